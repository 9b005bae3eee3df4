#include "platform/x11_foreign_windows.h"

#include "engine/text_codec.h"

// Qt before Xlib: Xlib's macros (None, Bool, Status …) would break Qt's
// headers.
#include <QGuiApplication>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

namespace kirogi {

struct X11ForeignWindows::Connection {
    Display* d = nullptr;
    ::Window root = 0;
    OwnWindow own;
    Atom activeWindow, supported, wmCheck, wmName, utf8, wmPid, windowType, typeDesktop, typeDock;

    ~Connection() {
        if (d) XCloseDisplay(d);
    }

    // A property of 32-bit items (windows, atoms, cardinals); empty when the
    // window or the property is missing or of another type.
    std::vector<unsigned long> items(::Window w, Atom property, Atom type) const;
    std::string text(::Window w, Atom property, Atom type) const;

    void drain() const;
    bool windowManagerRuns() const;
    ::Window active() const;
    ::Window topLevelOf(::Window w) const;
    bool mayReceive(::Window w) const;
    std::u16string title(::Window w) const;
    bool exists(::Window w, XWindowAttributes& attributes) const;
};

namespace {

// Collects the errors of one display's requests while it lives (a window
// that closed under us gives BadWindow) instead of the default handler,
// which ends the process. Errors of other displays go to the handler that
// was installed before. Traps do not nest: one request or one short run of
// requests at a time.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* d) : d_(d) {
        XSync(d_, False);
        watched_ = d_;
        failed_ = false;
        previous_ = XSetErrorHandler(&ErrorTrap::handler);
    }
    ~ErrorTrap() {
        XSync(d_, False);
        XSetErrorHandler(previous_);
        watched_ = nullptr;
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    bool failed() {
        XSync(d_, False);
        return failed_;
    }

private:
    static int handler(Display* d, XErrorEvent* e) {
        if (d == watched_) {
            failed_ = true;
            return 0;
        }
        return previous_ ? previous_(d, e) : 0;
    }

    Display* d_;
    static inline Display* watched_ = nullptr;
    static inline bool failed_ = false;
    static inline int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

std::u16string latin1(const unsigned char* s, std::size_t n) {
    return std::u16string(s, s + n);
}

} // namespace

std::vector<unsigned long> X11ForeignWindows::Connection::items(::Window w, Atom property,
                                                                Atom type) const {
    ErrorTrap trap(d);
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(d, w, property, 0, 1024, False, type, &actual, &format, &count, &after,
                           &data) == Success &&
        data && actual == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        out.assign(longs, longs + count);
    }
    if (data) XFree(data);
    if (trap.failed()) out.clear();
    return out;
}

std::string X11ForeignWindows::Connection::text(::Window w, Atom property, Atom type) const {
    ErrorTrap trap(d);
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string out;
    if (XGetWindowProperty(d, w, property, 0, 4096, False, type, &actual, &format, &count, &after,
                           &data) == Success &&
        data && actual == type && format == 8)
        out.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    if (trap.failed()) out.clear();
    return out;
}

// The connection selects no events, but keyboard mapping changes reach
// every client: they are taken off the queue and refresh the key codes that
// the paste looks up.
void X11ForeignWindows::Connection::drain() const {
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MappingNotify) XRefreshKeyboardMapping(&e.xmapping);
    }
}

// An EWMH window manager runs: its check window names itself and it
// announces the active-window property.
bool X11ForeignWindows::Connection::windowManagerRuns() const {
    const std::vector<unsigned long> check = items(root, wmCheck, XA_WINDOW);
    if (check.empty() || check[0] == 0) return false;
    const std::vector<unsigned long> self = items(check[0], wmCheck, XA_WINDOW);
    if (self.empty() || self[0] != check[0]) return false;
    const std::vector<unsigned long> atoms = items(root, supported, XA_ATOM);
    return std::find(atoms.begin(), atoms.end(), activeWindow) != atoms.end();
}

// The active window: the window manager's, or else the top-level window
// holding the input focus. 0 for none.
::Window X11ForeignWindows::Connection::active() const {
    if (windowManagerRuns()) {
        const std::vector<unsigned long> w = items(root, activeWindow, XA_WINDOW);
        return w.empty() ? 0 : w[0];
    }
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    if (focus == None || focus == PointerRoot || focus == root) return 0;
    return topLevelOf(focus);
}

// The child of the root that holds w.
::Window X11ForeignWindows::Connection::topLevelOf(::Window w) const {
    ErrorTrap trap(d);
    for (;;) {
        ::Window rootReturn = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d, w, &rootReturn, &parent, &children, &n)) return 0;
        if (children) XFree(children);
        if (parent == 0 || parent == root) return w;
        w = parent;
    }
}

// Neither the desktop, a dock or panel, nor one of this program's windows.
bool X11ForeignWindows::Connection::mayReceive(::Window w) const {
    if (w == 0 || w == root) return false;
    if (own && own(w)) return false;
    const std::vector<unsigned long> pid = items(w, wmPid, XA_CARDINAL);
    if (!pid.empty() && pid[0] == static_cast<unsigned long>(::getpid())) return false;
    for (unsigned long type : items(w, windowType, XA_ATOM))
        if (type == typeDesktop || type == typeDock) return false;
    return true;
}

// The window manager's UTF-8 title, else the older WM_NAME.
std::u16string X11ForeignWindows::Connection::title(::Window w) const {
    const std::string name = text(w, wmName, utf8);
    if (!name.empty()) return U16(name);
    ErrorTrap trap(d);
    XTextProperty property{};
    std::u16string out;
    if (XGetWMName(d, w, &property) && property.value) {
        if (property.encoding == XA_STRING) {
            out = latin1(property.value, property.nitems);
        } else if (property.encoding == utf8) {
            out = U16(
                std::string_view(reinterpret_cast<const char*>(property.value), property.nitems));
        } else {
            char** list = nullptr;
            int count = 0;
            if (Xutf8TextPropertyToTextList(d, &property, &list, &count) >= Success && list) {
                if (count > 0 && list[0]) out = U16(list[0]);
                XFreeStringList(list);
            }
        }
    }
    if (property.value) XFree(property.value);
    return out;
}

bool X11ForeignWindows::Connection::exists(::Window w, XWindowAttributes& attributes) const {
    ErrorTrap trap(d);
    return XGetWindowAttributes(d, w, &attributes) != 0 && !trap.failed();
}

X11ForeignWindows::X11ForeignWindows(std::unique_ptr<Connection> x) : x_(std::move(x)) {}
X11ForeignWindows::~X11ForeignWindows() = default;

std::unique_ptr<X11ForeignWindows> X11ForeignWindows::Open(const char* displayName,
                                                           OwnWindow ownWindow) {
    auto x = std::make_unique<Connection>();
    x->d = XOpenDisplay(displayName);
    if (!x->d) return nullptr;
    x->root = DefaultRootWindow(x->d);
    x->own = std::move(ownWindow);
    const auto atom = [&](const char* name) { return XInternAtom(x->d, name, False); };
    x->activeWindow = atom("_NET_ACTIVE_WINDOW");
    x->supported = atom("_NET_SUPPORTED");
    x->wmCheck = atom("_NET_SUPPORTING_WM_CHECK");
    x->wmName = atom("_NET_WM_NAME");
    x->utf8 = atom("UTF8_STRING");
    x->wmPid = atom("_NET_WM_PID");
    x->windowType = atom("_NET_WM_WINDOW_TYPE");
    x->typeDesktop = atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    x->typeDock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    return std::unique_ptr<X11ForeignWindows>(new X11ForeignWindows(std::move(x)));
}

std::optional<ForeignWindow> X11ForeignWindows::ForegroundWindow() {
    x_->drain();
    const ::Window w = x_->active();
    if (!x_->mayReceive(w)) return std::nullopt;
    XWindowAttributes attributes;
    if (!x_->exists(w, attributes)) return std::nullopt;
    return ForeignWindow{w, x_->title(w)};
}

bool X11ForeignWindows::Activate(std::uint64_t id) {
    const ::Window w = static_cast<::Window>(id);
    XWindowAttributes attributes;
    if (id == 0 || !x_->exists(w, attributes)) return false;
    Display* d = x_->d;
    if (x_->windowManagerRuns()) {
        // Asked as a pager would (source 2), which window managers honour.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = x_->activeWindow;
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2;
        e.xclient.data.l[1] = CurrentTime;
        // The window manager may take a while; the caller looks for the
        // window in front before it types.
        ErrorTrap trap(d);
        XSendEvent(d, x_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        return !trap.failed();
    }
    if (attributes.map_state != IsViewable) return false;
    bool failed = false;
    {
        ErrorTrap trap(d);
        XRaiseWindow(d, w);
        XSetInputFocus(d, w, RevertToParent, CurrentTime);
        failed = trap.failed();
    }
    return !failed && x_->active() == w;
}

bool X11ForeignWindows::SendPaste() {
    x_->drain();
    Display* d = x_->d;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d, &event, &error, &major, &minor)) return false;
    const KeyCode control = XKeysymToKeycode(d, XK_Control_L);
    const KeyCode v = XKeysymToKeycode(d, XK_v);
    if (control == 0 || v == 0) return false;
    XTestFakeKeyEvent(d, control, True, CurrentTime);
    XTestFakeKeyEvent(d, v, True, CurrentTime);
    XTestFakeKeyEvent(d, v, False, CurrentTime);
    XTestFakeKeyEvent(d, control, False, CurrentTime);
    XFlush(d);
    return true;
}

std::unique_ptr<ForeignWindows> MakeForeignWindows() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display) {
        auto ownWindow = [](std::uint64_t id) {
            const QWindowList windows = QGuiApplication::topLevelWindows();
            return std::any_of(windows.begin(), windows.end(), [id](const QWindow* w) {
                return w->handle() && static_cast<std::uint64_t>(w->winId()) == id;
            });
        };
        if (auto windows = X11ForeignWindows::Open(XDisplayString(display), ownWindow))
            return windows;
    }
    return std::make_unique<NoForeignWindows>();
}

} // namespace kirogi
