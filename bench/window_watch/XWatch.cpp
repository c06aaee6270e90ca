// XWatch: window, map and damage events of another program, and keys typed into it.
#include "bench/window_watch/XWatch.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <poll.h>
#include <stdexcept>

#include <xcb/xtest.h>

namespace {

// xcb hands out replies that the caller frees with free().
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
// A null reply may be wrapped too: unique_ptr skips its deleter for null, so callers only have to
// test the result.
template <typename T> Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

} // namespace

// A constructor that throws never gets its destructor run, so each failing path disconnects by
// itself first.
XWatch::XWatch() {
    int screenNumber = 0;
    connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect hands back a connection object even when it fails, so the error must be asked
    // for, and the object still has to be released.
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        throw std::runtime_error("cannot connect to the X server in $DISPLAY");
    }
    // The display string can name a screen other than the first; stepping the iterator that many
    // times reaches its root window.
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    root = screens.data->root;

    // These two replies belong to the connection's cache and must not be freed, unlike the ones
    // passed to owned().
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection, &xcb_test_id);
    if (damage == nullptr || damage->present == 0 || test == nullptr || test->present == 0) {
        xcb_disconnect(connection);
        throw std::runtime_error("the X server lacks the DAMAGE or the XTEST extension");
    }
    // The server assigns extension event numbers at run time, so translate() needs this base to
    // recognise a damage event.
    damageEventBase = damage->first_event;
    // The server speaks DAMAGE only to a client that has asked for its version.
    std::free(
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));

    const char name[] = "_NET_WM_PID";
    // The 1 asks for the atom only if it already exists, and the length leaves out the terminating
    // zero.
    auto atom = owned(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
    if (atom) {
        pidAtom = atom->atom;
    }
}

XWatch::~XWatch() {
    xcb_disconnect(connection);
}

// Selecting substructure events on the root brings the create and map events of its direct
// children. xcb buffers requests, so without the flush a program started right afterwards could
// open its window before the server had seen this one.
void XWatch::WatchTopLevelWindows() {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

void XWatch::WatchDrawing(xcb_window_t window) {
    // Raw rectangles: one event for every drawing request, nothing accumulated that would need clearing.
    xcb_damage_create(connection, xcb_generate_id(connection), window,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // The server greets a new damage object on a shown window with the whole window, which nobody drew:
    // wait until it has been sent and drop it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    // Only the first drawn event for this window is taken as the greeting; a second one is real
    // drawing and is kept.
    bool greeted = false;
    // The round trip above has already pulled in whatever the server sent before its reply, so
    // looking at the queue alone is enough here and never waits.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection)) {
        std::optional<WatchEvent> watched = translate(event);
        std::free(event);
        if (watched && watched->kind == WatchEvent::Drawn && watched->window == window && !greeted) {
            greeted = true;
            continue;
        }
        if (watched) {
            // Creations, mappings and other windows' drawing may sit in the same queue; Next()
            // hands them out later in the order they were read.
            pending.push_back(*watched);
        }
    }
}

// Asks each child of the root in turn and returns the first match.
std::optional<xcb_window_t> XWatch::FindMappedWindow(std::uint32_t pid) {
    auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree) {
        return std::nullopt;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t window = children[i];
        auto attributes = owned(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr));
        // The attributes are null if the window vanished after the tree was read.
        // Override-redirect windows are such things as menus and tooltips, which the window
        // manager leaves alone.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->override_redirect) {
            continue;
        }
        auto property = owned(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        // A window without the property gives a length of 0, so the check for 4 bytes comes before
        // the value is read as one 32-bit number.
        if (property && xcb_get_property_value_length(property.get()) == 4 &&
            *static_cast<const std::uint32_t*>(xcb_get_property_value(property.get())) == pid) {
            return window;
        }
    }
    return std::nullopt;
}

// The deadline limits only the waiting: events already held or readable are returned even if it
// has passed, so a caller can drain what is there.
std::optional<WatchEvent> XWatch::Next(Clock::time_point deadline) {
    if (!pending.empty()) {
        const WatchEvent event = pending.front();
        pending.pop_front();
        return event;
    }
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            std::optional<WatchEvent> watched = translate(event);
            std::free(event);
            if (watched) {
                return watched;
            }
        }
        // A broken connection also makes the poll return null, so without this check the loop
        // would keep going until the deadline as if nothing had happened.
        if (xcb_connection_has_error(connection) != 0) {
            throw std::runtime_error("the X connection broke");
        }
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            return std::nullopt;
        }
        // ppoll takes seconds and nanoseconds apart: 1.5 s left becomes 1 and 500,000,000.
        const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec timeout{static_cast<time_t>(nanoseconds / 1'000'000'000),
                               static_cast<long>(nanoseconds % 1'000'000'000)};
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        // The result isn't needed: after data, a timeout or a signal, the loop polls and checks
        // the deadline again.
        ppoll(&socket, 1, &timeout, nullptr);
    }
}

// Reads the event without freeing it; that stays with the caller.
std::optional<WatchEvent> XWatch::translate(xcb_generic_event_t* event) {
    const Clock::time_point now = Clock::now();
    // The top bit only marks events that another client sent with SendEvent; the rest is the type.
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (created->parent == root && created->override_redirect == 0) {
            return WatchEvent{WatchEvent::Created, created->window, now};
        }
    } else if (type == XCB_MAP_NOTIFY) {
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        // The event field tells whose selection delivered this; requiring the root leaves out
        // notices that came through the window itself.
        if (mapped->event == root && mapped->override_redirect == 0) {
            return WatchEvent{WatchEvent::Mapped, mapped->window, now};
        }
    } else if (type == damageEventBase + XCB_DAMAGE_NOTIFY) {
        const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        // One rectangle of 18 x 18 counts as 324 pixels. Overlapping rectangles arrive as separate
        // events, so a sum over them counts the overlap twice.
        return WatchEvent{WatchEvent::Drawn, damaged->drawable, now,
                          damaged->area.width * damaged->area.height};
    }
    return std::nullopt; // errors for windows that went away, and everything else
}

// Faked keys go to whichever window has the focus, so this has to come before Press().
void XWatch::Focus(xcb_window_t window) {
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

// The keycode is looked up first, so an unknown keysym throws before any key goes down.
void XWatch::Press(std::uint32_t keysym) {
    const xcb_keycode_t keycode = keycodeOf(keysym);
    xcb_test_fake_input(connection, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
}

xcb_keycode_t XWatch::keycodeOf(std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // Both ends of the range count: keycodes 8 to 255 make 248 rows.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto mapping = owned(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr));
    if (mapping) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        for (int i = 0; i < count; ++i) {
            // Only the first column of each row is compared, the symbol without Shift, as Press()
            // holds no modifier. With 7 symbols a row, a match at index 399 is row 57, and with a
            // lowest keycode of 8 that is keycode 65.
            if (keysyms[i * mapping->keysyms_per_keycode] == keysym) {
                return static_cast<xcb_keycode_t>(setup->min_keycode + i);
            }
        }
    }
    throw std::runtime_error("no key on the keyboard gives keysym " + std::to_string(keysym));
}
