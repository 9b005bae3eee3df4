/*
 * Finds and sets a top-level window's screen position, asking the X server directly when Qt runs
 * on X11. The window manager's frame extents come from the _NET_FRAME_EXTENTS property. When the X
 * calls are unavailable or fail, the code uses Qt's own geometry and move.
 */
#include "platform/window_frame.h"

// Qt before Xlib: Xlib's macros would break Qt's headers.
#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kirogi {
namespace {

Display* displayOf(const QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* d = x11 ? x11->display() : nullptr;
    // Null unless Qt runs on X11 and the window is visible with a native id.
    return d && window.isVisible() && window.internalWinId() ? d : nullptr;
}

} // namespace

ScreenPlace PlaceOnScreen(const QWidget& window) {
    ScreenPlace place;
    place.inside = window.geometry().topLeft();
    Display* d = displayOf(window);
    if (!d) return place;
    const auto w = static_cast<::Window>(window.internalWinId());
    int x = 0, y = 0;
    ::Window child = 0;
    // When the translation fails, the place keeps Qt's geometry and has no frame.
    if (!XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child)) return place;
    place.inside = {x, y};
    // _NET_FRAME_EXTENTS: left, right, top, bottom.
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Passing True yields 0 when no client has created the atom, and the frame is then left
    // unknown.
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", True);
    if (extents != 0 &&
        XGetWindowProperty(d, w, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (format == 32 && count == 4) {
            const auto* v = reinterpret_cast<const long*>(data);
            // The property order is left, right, top, bottom, but QMargins takes left, top, right,
            // bottom.
            place.frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
            place.framed = true;
        }
        XFree(data);
    }
    return place;
}

void MoveFrameTo(QWidget& window, QPoint corner, const QMargins& frame) {
    Display* d = displayOf(window);
    if (!d) {
        window.move(corner);
        return;
    }
    // The inside goes to corner plus the frame's left and top, which puts the frame's corner at
    // corner.
    XMoveWindow(d, static_cast<::Window>(window.internalWinId()), corner.x() + frame.left(),
                corner.y() + frame.top());
    // The request is sent to the server now instead of waiting in Xlib's buffer.
    XFlush(d);
}

} // namespace kirogi
