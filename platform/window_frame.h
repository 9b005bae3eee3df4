// Where a top-level window stands on the screen, with the frame its window
// manager draws around it.
#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

namespace kirogi {

struct ScreenPlace {
    QPoint inside;       // top left corner of the window's inside
    QMargins frame;      // the window manager's frame around it
    bool framed = false; // the window manager has said how large the frame is

    QPoint frameCorner() const { return inside - QPoint(frame.left(), frame.top()); }
};

// Qt's own idea of the place goes stale under a window manager that places
// a new window without telling it so; on X11 the server is asked. Elsewhere
// (and when asking fails) Qt's answer stands, without a frame.
ScreenPlace PlaceOnScreen(const QWidget& window);

// Asks for the window's frame to stand at corner, given the frame the window
// manager draws: on X11 straight from the server, which Qt's stale idea of
// the place could not stop; elsewhere through Qt.
void MoveFrameTo(QWidget& window, QPoint corner, const QMargins& frame);

} // namespace kirogi
