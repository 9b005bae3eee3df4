#include "platform/window_frame.h"

// Qt before Xlib: Xlib's macros would break Qt's headers.
#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kirogi {

QPoint FramePosition(const QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* d = x11 ? x11->display() : nullptr;
    if (!d || !window.isVisible() || !window.internalWinId()) return window.pos();
    const auto w = static_cast<::Window>(window.internalWinId());
    int x = 0, y = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child))
        return window.pos();
    // The window manager's frame around the window: left, right, top, bottom.
    long left = 0, top = 0;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", True);
    if (extents != 0 &&
        XGetWindowProperty(d, w, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (format == 32 && count == 4) {
            const auto* v = reinterpret_cast<const long*>(data);
            left = v[0];
            top = v[2];
        }
        XFree(data);
    }
    return {x - static_cast<int>(left), y - static_cast<int>(top)};
}

} // namespace kirogi
