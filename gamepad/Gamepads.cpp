// Gamepads: inotify on the device folder, a reader on each pad's node, and SDL read only when one speaks.
#include "gamepad/Gamepads.h"

#include <QSocketNotifier>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <linux/input.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "gamepad/PadInput.h"
#include "platform/FileSystem.h"
#include "platform/GameLibrary.h"

namespace {

constexpr std::uint32_t FolderEvents = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO |
                                       IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::uint32_t ParentEvents = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;

// The player's mapping file is small text; anything larger is no such file.
constexpr std::size_t LargestMappingFile = 1024 * 1024;

// The player's own mappings, read here rather than by SDL, which would open a FIFO and wait for ever, or
// read a huge file whole, on the game's thread. Empty when there are none to add; a file that is there but
// cannot be used is said in one line.
std::string ReadMappings(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    const WholeFile file = ReadWholeFile(path, LargestMappingFile);
    const char* why = nullptr;
    switch (file.outcome) {
    case WholeFile::Read:
        return {reinterpret_cast<const char*>(file.bytes.get()), file.length};
    case WholeFile::Missing:
        return {};
    case WholeFile::NotRegular:
        why = "not a regular file";
        break;
    case WholeFile::TooLarge:
        why = "larger than 1 MiB";
        break;
    case WholeFile::Unreadable:
        why = std::strerror(file.error);
        break;
    }
    std::fprintf(stderr, "vornidel: gamepad mappings not read: %s: %s\n", path.c_str(), why);
    return {};
}

// Without the folder's notifications the pads there at the start still steer; those plugged in later
// go unnoticed, which the player is told in one line.
void SayHotPlugOff(int error) {
    std::fprintf(stderr, "vornidel: gamepads plugged in later are not seen: %s\n", std::strerror(error));
}

bool TestBit(const unsigned long* bits, int bit) {
    constexpr int PerLong = 8 * sizeof(unsigned long);
    return (bits[bit / PerLong] >> (bit % PerLong)) & 1U;
}

} // namespace

bool OffersPadButtons(const std::string& node) {
    const std::string_view name = std::string_view(node).substr(node.rfind('/') + 1);
    if (!name.starts_with("event")) {
        return false;
    }
    // A node the player may not read (a keyboard, a mouse) is no pad of theirs.
    const int device = open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device < 0) {
        return false;
    }
    unsigned long keys[KEY_MAX / (8 * sizeof(unsigned long)) + 1] = {};
    const bool read = ioctl(device, EVIOCGBIT(EV_KEY, sizeof keys), keys) >= 0;
    close(device);
    if (!read) {
        return false;
    }
    const auto any = [&keys](int first, int last) {
        for (int bit = first; bit <= last; ++bit) {
            if (TestBit(keys, bit)) {
                return true;
            }
        }
        return false;
    };
    return any(BTN_JOYSTICK, BTN_THUMBR) || any(BTN_DPAD_UP, BTN_DPAD_RIGHT) ||
           any(BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY40);
}

int StartNotifications() {
    return inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

int AddWatch(int notifications, const std::string& path, std::uint32_t events) {
    return inotify_add_watch(notifications, path.c_str(), events);
}

Gamepads::Gamepads(Places places_, QObject* owner) : QObject(owner), places(std::move(places_)) {}

Gamepads::~Gamepads() {
    for (auto& [id, pad] : pads) {
        delete pad.notifier;
        if (pad.reader >= 0) {
            close(pad.reader);
        }
    }
    pads.clear();
    if (input != nullptr) {
        input->end();
    }
    delete folderNotifier;
    if (notifications >= 0) {
        close(notifications);
    }
}

void Gamepads::start() {
    if (notifications >= 0) {
        return;
    }
    notifications = places.startNotifications();
    if (notifications >= 0) {
        folderNotifier = new QSocketNotifier(notifications, QSocketNotifier::Read, this);
        connect(folderNotifier, &QSocketNotifier::activated, this, &Gamepads::folderChanged);
        watchFolder();
    } else {
        // The per-user limit of inotify instances, which busy desktops reach.
        SayHotPlugOff(errno);
        lookNow();
    }
    if (qEnvironmentVariableIsSet("VORNIDEL_VIRTUAL_PAD") && load()) {
        input->attachVirtual(true);
        update();
    }
}

void Gamepads::watchFolder() {
    folderWatch = places.addWatch(notifications, places.deviceFolder, FolderEvents);
    if (folderWatch < 0) {
        // /dev/input appears with the first input device; until then its parent tells when.
        const std::string parent = std::filesystem::path(places.deviceFolder).parent_path();
        parentWatch = places.addWatch(notifications, parent, ParentEvents);
        // It may have been made just now.
        folderWatch = places.addWatch(notifications, places.deviceFolder, FolderEvents);
    }
    if (folderWatch < 0 && parentWatch >= 0) {
        return;
    }
    if (folderWatch < 0) {
        // Neither can be watched (the per-user limit of watches): only the pads there now are found.
        SayHotPlugOff(errno);
    } else if (parentWatch >= 0) {
        inotify_rm_watch(notifications, parentWatch);
        parentWatch = -1;
    }
    lookNow();
}

void Gamepads::lookNow() {
    if (loaded()) {
        update();
    } else if (holdsPad()) {
        load();
    }
}

bool Gamepads::holdsPad() const {
    DIR* folder = opendir(places.deviceFolder.c_str());
    if (folder == nullptr) {
        return false;
    }
    bool found = false;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.' && places.mayBePad(places.deviceFolder + '/' + entry->d_name)) {
            found = true;
            break;
        }
    }
    closedir(folder);
    return found;
}

void Gamepads::folderChanged() {
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    bool candidate = false;
    bool rewatch = false;
    const std::string base = std::filesystem::path(places.deviceFolder).filename();
    for (;;) {
        const ssize_t length = read(notifications, buffer, sizeof buffer);
        if (length <= 0) {
            break;
        }
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const std::string name = event->len > 0 ? event->name : "";
            if (event->mask & IN_Q_OVERFLOW) {
                changed = true; // events were lost: look at the whole folder again
                candidate = candidate || (!loaded() && holdsPad());
            } else if (event->wd == parentWatch) {
                rewatch = rewatch || name == base;
            } else if (event->wd == folderWatch) {
                if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                    inotify_rm_watch(notifications, folderWatch);
                    folderWatch = -1;
                    rewatch = true;
                    continue;
                }
                changed = true;
                // A node is readable to the player only once its permissions are set: created, then changed.
                if (!loaded() && !name.empty() && (event->mask & (IN_CREATE | IN_ATTRIB | IN_MOVED_TO)) &&
                    places.mayBePad(places.deviceFolder + '/' + name)) {
                    candidate = true;
                }
            }
        }
    }
    if (rewatch && folderWatch < 0) {
        watchFolder();
    } else if (candidate) {
        load();
    } else if (changed && loaded()) {
        update();
    }
}

bool Gamepads::load() {
    if (input != nullptr) {
        return true;
    }
    const PadInputApi* api = LoadGameLibrary<PadInputApi>(PadInputLibrary, PadInputEntry, "gamepads");
    if (api == nullptr) {
        return false;
    }
    const std::string mappings = ReadMappings(places.mappingFile);
    if (!api->start(mappings.data(), static_cast<int>(mappings.size()))) {
        return false;
    }
    input = api;
    update();
    return true;
}

void Gamepads::update() {
    if (input == nullptr) {
        return;
    }
    constexpr int Batch = 32;
    PadEvent events[Batch];
    int count = Batch;
    while (count == Batch) {
        count = input->update(events, Batch);
        for (int index = 0; index < count; ++index) {
            const PadEvent& event = events[index];
            if (event.kind == PadAdded && pads.count(event.pad) == 0) {
                Pad& pad = pads[event.pad];
                pad.reader = input->watch(event.pad);
                if (pad.reader >= 0) {
                    pad.notifier = new QSocketNotifier(pad.reader, QSocketNotifier::Read, this);
                    connect(pad.notifier, &QSocketNotifier::activated, this,
                            [this, id = event.pad] { padReadable(id); });
                }
            } else if (event.kind == PadRemoved) {
                forget(event.pad);
            }
            const std::uint16_t key = steering.take(event);
            if (key != 0 && onKey) {
                onKey(key);
            }
        }
    }
}

void Gamepads::padReadable(std::int32_t id) {
    const auto found = pads.find(id);
    if (found == pads.end()) {
        return;
    }
    // Only that something came matters: SDL reads the same input from its own descriptor.
    alignas(input_event) char buffer[64 * sizeof(input_event)];
    for (;;) {
        const ssize_t length = read(found->second.reader, buffer, sizeof buffer);
        if (length > 0 || (length < 0 && errno == EINTR)) {
            continue;
        }
        if (length < 0 && errno == EAGAIN) {
            break;
        }
        // Unplugged: the node stays readable until closed, which SDL's removal of the pad does.
        found->second.notifier->setEnabled(false);
        break;
    }
    update();
}

void Gamepads::forget(std::int32_t id) {
    const auto found = pads.find(id);
    if (found == pads.end()) {
        return;
    }
    // This may run inside the pad's own notifier.
    if (found->second.notifier != nullptr) {
        found->second.notifier->setEnabled(false);
        found->second.notifier->deleteLater();
    }
    if (found->second.reader >= 0) {
        close(found->second.reader);
    }
    pads.erase(found);
}
