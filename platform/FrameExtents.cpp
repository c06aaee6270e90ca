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

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, empty when it is not set.
std::vector<std::uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type) {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr), &std::free);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// True when a live window manager says it answers the request (a stale _NET_SUPPORTED left by one
// that has gone would only make the game wait).
bool managerAnswers(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> owner = property32(c, root, check, XCB_ATOM_WINDOW);
    if (owner.empty() || property32(c, owner[0], check, XCB_ATOM_WINDOW) != owner) {
        return false;
    }
    const std::vector<std::uint32_t> supported =
        property32(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

// left, right, top, bottom in device pixels, once the window manager has set them for window.
std::optional<std::vector<std::uint32_t>> askFrameExtents(xcb_connection_t* c, xcb_window_t root,
                                                          xcb_atom_t request, xcb_window_t window) {
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
    do {
        std::vector<std::uint32_t> values = property32(c, window, extents, XCB_ATOM_CARDINAL);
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
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || !managerAnswers(c, root, request)) {
        return known;
    }
    // The question is put for a stand-in with the same flags and fixed size, since the frame depends on
    // both: creating the window itself now would make Qt place it by its inside instead of its frame.
    QWidget standIn(nullptr, window.windowFlags());
    standIn.setFixedSize(known);
    const auto extents = askFrameExtents(c, root, request, static_cast<xcb_window_t>(standIn.winId()));
    if (!extents) {
        return known;
    }
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](std::uint32_t pixels) { return qRound(pixels / ratio); };
    const std::vector<std::uint32_t>& e = *extents;
    return known + QSize(logical(e[0]) + logical(e[1]), logical(e[2]) + logical(e[3]));
}
