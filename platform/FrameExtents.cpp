// FrameExtents over xcb: the EWMH request a window manager answers for a window it has not framed yet.
#include "platform/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace {

// A window manager answers at once; without an answer the window is placed as if it had no frame.
constexpr auto AnswerWait = std::chrono::milliseconds(200);

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The names this asks about, interned in one round trip.
struct Atoms {
    xcb_atom_t request = XCB_ATOM_NONE;   // _NET_REQUEST_FRAME_EXTENTS
    xcb_atom_t extents = XCB_ATOM_NONE;   // _NET_FRAME_EXTENTS
    xcb_atom_t check = XCB_ATOM_NONE;     // _NET_SUPPORTING_WM_CHECK
    xcb_atom_t supported = XCB_ATOM_NONE; // _NET_SUPPORTED
};

Atoms internAtoms(xcb_connection_t* c) {
    const char* names[] = {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK",
                           "_NET_SUPPORTED"};
    xcb_intern_atom_cookie_t cookies[4];
    for (int i = 0; i < 4; ++i) {
        cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    }
    xcb_atom_t found[4] = {};
    for (int i = 0; i < 4; ++i) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr),
                                                      &std::free);
        found[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return {found[0], found[1], found[2], found[3]};
}

xcb_get_property_cookie_t askProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type) {
    return xcb_get_property(c, 0, window, name, type, 0, 1024);
}

// The 32-bit values of a property, empty when it is not set.
std::vector<std::uint32_t> property32(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// True when a live window manager says it answers the request (a stale _NET_SUPPORTED left by one
// that has gone would only make the game wait).
bool managerAnswers(xcb_connection_t* c, xcb_window_t root, const Atoms& atoms) {
    const auto ownerCookie = askProperty(c, root, atoms.check, XCB_ATOM_WINDOW);
    const auto supportedCookie = askProperty(c, root, atoms.supported, XCB_ATOM_ATOM);
    const std::vector<std::uint32_t> owner = property32(c, ownerCookie);
    const std::vector<std::uint32_t> supported = property32(c, supportedCookie);
    if (owner.empty() || std::find(supported.begin(), supported.end(), atoms.request) == supported.end()) {
        return false;
    }
    return property32(c, askProperty(c, owner[0], atoms.check, XCB_ATOM_WINDOW)) == owner;
}

// left, right, top, bottom in device pixels, once the window manager has set them for window.
std::optional<std::vector<std::uint32_t>> askFrameExtents(xcb_connection_t* c, xcb_window_t root,
                                                          const Atoms& atoms, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms.request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
    do {
        std::vector<std::uint32_t> values =
            property32(c, askProperty(c, window, atoms.extents, XCB_ATOM_CARDINAL));
        if (values.size() == 4) {
            return values;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

} // namespace

QSize OuterSizeBeforeShow(QWidget& window) {
    const QSize known = window.frameGeometry().size();
    // Only Qt's X11 platform has a window manager to ask (the offscreen one offers the interface too).
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr ||
        x11->connection() == nullptr || window.frameGeometry() != window.geometry()) {
        return known;
    }
    xcb_connection_t* c = x11->connection();
    // The first screen's root: the one an X server of a desktop has.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const Atoms atoms = internAtoms(c);
    if (atoms.request == XCB_ATOM_NONE || !managerAnswers(c, root, atoms)) {
        return known;
    }
    // The question is put for a stand-in with the same flags and fixed size, since the frame depends on
    // both: creating the window itself now would make Qt place it by its inside instead of its frame.
    QWidget standIn(nullptr, window.windowFlags());
    standIn.setFixedSize(known);
    const auto extents = askFrameExtents(c, root, atoms, static_cast<xcb_window_t>(standIn.winId()));
    if (!extents) {
        return known;
    }
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](std::uint32_t pixels) { return qRound(pixels / ratio); };
    const std::vector<std::uint32_t>& e = *extents;
    return known + QSize(logical(e[0]) + logical(e[1]), logical(e[2]) + logical(e[3]));
}
