// Where a top-level window's frame stands on the screen.
#pragma once

#include <QPoint>

class QWidget;

namespace kirogi {

// The frame's top left corner. Qt's own idea of it goes stale under a
// window manager that places a new window without telling it so; on X11 the
// server is asked. Elsewhere (and when asking fails) Qt's answer stands.
QPoint FramePosition(const QWidget& window);

} // namespace kirogi
