// x11_clip get            prints the CLIPBOARD selection as UTF-8 text
// x11_clip set FILE       owns CLIPBOARD with the UTF-8 text of FILE and
//                         serves it until killed; prints "ready" once owner
// A stand-in for a foreign program on the same X display, so the tests read
// and fill the clipboard from another process.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

// The atom is created on the server when it does not exist yet, since only_if_exists is False. So
// the names used below always yield an atom.
Atom atom(Display* d, const char* name) {
    return XInternAtom(d, name, False);
}

// Reads the clipboard through a small unmapped window. It asks the owner to convert CLIPBOARD to
// UTF8_STRING and store it in the KIROGI_CLIP property of that window. It then waits up to 20
// seconds for the SelectionNotify, skipping every other event.
int get(Display* d) {
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = atom(d, "CLIPBOARD");
    const Atom utf8 = atom(d, "UTF8_STRING");
    const Atom target = atom(d, "KIROGI_CLIP");
    XConvertSelection(d, clipboard, utf8, target, w, CurrentTime);
    // Without this flush the request stays in Xlib's output buffer and the owner never answers.
    XFlush(d);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // Polling with short sleeps, rather than a blocking XNextEvent, lets the deadline end the
        // wait when no owner replies.
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != SelectionNotify) continue;
            // The owner answers with property None when it refuses the conversion.
            if (e.xselection.property == None) {
                std::fprintf(stderr, "x11_clip: the clipboard holds no text\n");
                return 1;
            }
            Atom type;
            int format;
            unsigned long items, after;
            unsigned char* data = nullptr;
            // The property is deleted as it is read. For the 8-bit text expected here, items is
            // the number of bytes written out.
            XGetWindowProperty(d, w, target, 0, 64L << 20, True, AnyPropertyType, &type, &format,
                               &items, &after, &data);
            if (data) {
                std::fwrite(data, 1, items * (format / 8), stdout);
                XFree(data);
            }
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::fprintf(stderr, "x11_clip: no answer from the clipboard's owner\n");
    return 1;
}

// The whole file is read before ownership is taken, so every request gets the same bytes. The loop
// ends with 0 when another client takes CLIPBOARD, which arrives as SelectionClear.
int set(Display* d, const char* file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = atom(d, "CLIPBOARD");
    const Atom utf8 = atom(d, "UTF8_STRING");
    const Atom targets = atom(d, "TARGETS");
    // XSetSelectionOwner reports no failure, so ownership is checked with the server. Only then is
    // "ready" printed, so a test waiting for that line cannot race the takeover.
    XSetSelectionOwner(d, clipboard, w, CurrentTime);
    if (XGetSelectionOwner(d, clipboard) != w) {
        std::fprintf(stderr, "x11_clip: could not own the clipboard\n");
        return 1;
    }
    std::printf("ready\n");
    // Flushed at once because a piped stdout is fully buffered.
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == SelectionClear) return 0;
        if (e.type != SelectionRequest) continue;
        const XSelectionRequestEvent& r = e.xselectionrequest;
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = r.requestor;
        reply.xselection.selection = r.selection;
        reply.xselection.target = r.target;
        reply.xselection.time = r.time;
        // A requestor that names no property gets the answer stored under the target atom.
        reply.xselection.property = r.property ? r.property : r.target;
        // TARGETS lists the two offered atoms. A STRING request gets the same bytes, but typed
        // UTF8_STRING.
        if (r.target == targets) {
            const Atom offered[] = {targets, utf8};
            XChangeProperty(d, r.requestor, reply.xselection.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 2);
        } else if (r.target == utf8 || r.target == XA_STRING) {
            XChangeProperty(d, r.requestor, reply.xselection.property, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
        } else {
            reply.xselection.property = None;
        }
        // The notify is sent on refusals too, so no requestor is left waiting.
        XSendEvent(d, r.requestor, False, NoEventMask, &reply);
        XFlush(d);
    }
}

} // namespace

int main(int argc, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x11_clip: cannot open the display\n");
        return 1;
    }
    int rc = 2;
    if (argc == 2 && std::strcmp(argv[1], "get") == 0)
        rc = get(d);
    else if (argc == 3 && std::strcmp(argv[1], "set") == 0)
        rc = set(d, argv[2]);
    else
        std::fprintf(stderr, "usage: x11_clip get | x11_clip set FILE\n");
    XCloseDisplay(d);
    return rc;
}
