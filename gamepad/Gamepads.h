// Gamepads: finds the player's pads as they come and go, and hands on the keys they stand for.
//
// Nothing of SDL is loaded until a device that may be a pad shows up in the device folder (or, for tests
// and measurements, a virtual pad is asked for). Until then the game only has the folder watched through
// inotify; afterwards it also watches each open pad's device node, and lets SDL read only when one of
// them has something. So an idle game without a pad never wakes, and one with a pad at rest neither.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "gamepad/PadSteering.h"

class QSocketNotifier;
struct PadInputApi;

// True for an evdev node that offers joystick or gamepad buttons: worth loading SDL for.
bool OffersPadButtons(const std::string& node);
// inotify's own calls: a descriptor or a watch, or -1 with errno set.
int StartNotifications();
int AddWatch(int notifications, const std::string& path, std::uint32_t events);

class Gamepads : public QObject {
    Q_OBJECT

public:
    struct Places {
        std::string deviceFolder = "/dev/input";
        std::string mappingFile; // the player's own SDL mappings; may be missing
        std::function<bool(const std::string& node)> mayBePad = OffersPadButtons;
        // How the folder's notifications are had; tests make them fail, as the per-user limits can.
        std::function<int()> startNotifications = StartNotifications;
        std::function<int(int notifications, const std::string& path, std::uint32_t events)> addWatch =
            AddWatch;
    };

    explicit Gamepads(Places places, QObject* owner = nullptr);
    ~Gamepads() override;

    // Each key a pad stands for, as the pad gives it.
    std::function<void(std::uint16_t key)> onKey;

    // Watches the device folder from now on (or its parent, until it exists), and loads SDL's pads at
    // once when a pad may already be there. Without the folder's notifications, the pads already there
    // are still found. With VORNIDEL_VIRTUAL_PAD set it attaches a virtual pad.
    void start();
    // Loads and starts SDL's pads now, unless done; false when they cannot be had.
    bool load();
    bool loaded() const { return input != nullptr; }
    // The library's interface once loaded (tests drive its virtual pads), else null.
    const PadInputApi* api() const { return input; }
    std::size_t padCount() const { return steering.padCount(); }
    // Lets SDL look at the devices and the pads, and hands on what they did.
    void update();

    Places places;

private:
    struct Pad {
        int reader = -1; // a descriptor of its own on the pad's device node
        QSocketNotifier* notifier = nullptr;
    };
    void watchFolder();
    // Looks at the folder as it is now: SDL's pads updated, or loaded when a pad may be there.
    void lookNow();
    bool holdsPad() const;
    void folderChanged();
    void padReadable(std::int32_t pad);
    void forget(std::int32_t pad);

    const PadInputApi* input = nullptr;
    int notifications = -1; // inotify
    int folderWatch = -1;
    int parentWatch = -1;
    QSocketNotifier* folderNotifier = nullptr;
    std::map<std::int32_t, Pad> pads;
    PadSteering steering;
};
