// The game's pads over SDL2's game controllers: the only code of the feature that calls SDL, built as a
// library of its own so that SDL is loaded when a pad may be there, not at start.
#include <SDL.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/eventfd.h>
#include <unistd.h>

#include "gamepad/PadInput.h"
#include "platform/SdlLock.h"

namespace {

std::map<SDL_JoystickID, SDL_GameController*> pads;

struct VirtualPad {
    SDL_Joystick* joystick;
    int ready; // an eventfd that stands in for the device node
};
std::map<SDL_JoystickID, VirtualPad> virtuals;

// The lock shared with the sound output's library, from the entry point.
const GameLibraryShared* shared = nullptr;

bool Start(const char* mappings, int length) {
    {
        const SdlLock lock(shared);
        SetGameHints();
        // SDL's own USB drivers read some pads' raw reports, which stream even from a pad at rest (motion
        // sensors, a few hundred a second); the kernel's drivers report only changes.
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        // Without udev SDL follows /dev/input through inotify, the very notifications the game wakes on, so
        // one look after each finds what changed; through udev it would learn of a pad a little later, with
        // nothing to wake the game then. A hint rather than the environment, which other threads read.
        SDL_SetHint("SDL_JOYSTICK_DISABLE_UDEV", "1");
        // The player's SDL_JOYSTICK_HIDAPI and SDL_JOYSTICK_DISABLE_UDEV win over both: SDL reads the
        // environment before its hints.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            return false;
        }
    }
    // Touchpads and motion sensors steer nothing.
    for (const Uint32 type : {SDL_CONTROLLERTOUCHPADDOWN, SDL_CONTROLLERTOUCHPADMOTION,
                              SDL_CONTROLLERTOUCHPADUP, SDL_CONTROLLERSENSORUPDATE}) {
        SDL_EventState(type, SDL_IGNORE);
    }
    // A pad already attached that the mappings name is announced as added.
    if (mappings != nullptr && length > 0) {
        SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(mappings, length), 1);
    }
    return true;
}

void End() {
    for (const auto& [id, controller] : pads) {
        SDL_GameControllerClose(controller);
    }
    pads.clear();
    for (const auto& [id, pad] : virtuals) {
        SDL_JoystickClose(pad.joystick);
        close(pad.ready);
    }
    virtuals.clear();
    // Virtual joysticks go with the joystick layer.
    const SdlLock lock(shared);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Translate(const SDL_Event& event, PadEvent& out) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (controller == nullptr) {
            return false;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // A pad is announced again when a mapping for it is added.
        if (!pads.emplace(id, controller).second) {
            SDL_GameControllerClose(controller);
            return false;
        }
        out = {PadAdded, PadSouth, 0, id};
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        const auto found = pads.find(event.cdevice.which);
        if (found == pads.end()) {
            return false;
        }
        SDL_GameControllerClose(found->second);
        pads.erase(found);
        out = {PadRemoved, PadSouth, 0, event.cdevice.which};
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN: {
        PadControl control;
        switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
            control = PadSouth;
            break;
        case SDL_CONTROLLER_BUTTON_START:
            control = PadStart;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            control = PadUp;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            control = PadDown;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            control = PadLeft;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            control = PadRight;
            break;
        default:
            return false;
        }
        out = {PadPressed, control, 0, event.cbutton.which};
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) {
            return false;
        }
        out = {PadMoved, event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? PadStickX : PadStickY,
               event.caxis.value, event.caxis.which};
        return true;
    default:
        return false;
    }
}

int Update(PadEvent* events, int capacity) {
    SDL_PumpEvents();
    int count = 0;
    SDL_Event event;
    // The game-controller events, in order; SDL's other events (the joysticks' raw ones, audio devices) are
    // of no use here and would only pile up.
    while (count < capacity &&
           SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_FINGERDOWN - 1) == 1) {
        if (Translate(event, events[count])) {
            ++count;
        }
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_CONTROLLERAXISMOTION - 1);
    SDL_FlushEvents(SDL_FINGERDOWN, SDL_LASTEVENT);
    return count;
}

int Watch(std::int32_t pad) {
    if (const auto found = virtuals.find(pad); found != virtuals.end()) {
        return fcntl(found->second.ready, F_DUPFD_CLOEXEC, 0);
    }
    const auto found = pads.find(pad);
    if (found == pads.end()) {
        return -1;
    }
    const char* node = SDL_GameControllerPath(found->second);
    if (node == nullptr || node[0] == '\0') {
        return -1;
    }
    // A reader of its own: the kernel hands each reader every event, so this one turns readable exactly
    // when SDL's does.
    return open(node, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int DeviceIndex(SDL_JoystickID id) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) {
            return index;
        }
    }
    return -1;
}

void Signal(const VirtualPad& pad) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(pad.ready, &one, sizeof one);
}

std::int32_t AttachVirtual(bool standard) {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    if (standard) {
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.name = "Virtual pad";
    } else {
        description.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        description.naxes = 2;
        description.nbuttons = 4;
        description.vendor_id = 0x1209; // a free-for-tests vendor, so no built-in mapping knows it
        description.product_id = 0x0001;
        description.name = "Virtual joystick";
    }
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0) {
        return -1;
    }
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    const int ready = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (joystick == nullptr || ready < 0) {
        if (joystick != nullptr) {
            SDL_JoystickClose(joystick);
        }
        if (ready >= 0) {
            close(ready);
        }
        SDL_JoystickDetachVirtual(index);
        return -1;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    virtuals[id] = {joystick, ready};
    return id;
}

bool DetachVirtual(std::int32_t pad) {
    const auto found = virtuals.find(pad);
    if (found == virtuals.end()) {
        return false;
    }
    // An unplugged device wakes its readers too.
    Signal(found->second);
    SDL_JoystickClose(found->second.joystick);
    close(found->second.ready);
    virtuals.erase(found);
    return SDL_JoystickDetachVirtual(DeviceIndex(pad)) == 0;
}

bool SetVirtualButton(std::int32_t pad, int button, bool down) {
    const auto found = virtuals.find(pad);
    if (found == virtuals.end() || SDL_JoystickSetVirtualButton(found->second.joystick, button,
                                                                down ? SDL_PRESSED : SDL_RELEASED) != 0) {
        return false;
    }
    Signal(found->second);
    return true;
}

bool SetVirtualAxis(std::int32_t pad, int axis, int value) {
    const auto found = virtuals.find(pad);
    if (found == virtuals.end() ||
        SDL_JoystickSetVirtualAxis(found->second.joystick, axis, static_cast<Sint16>(value)) != 0) {
        return false;
    }
    Signal(found->second);
    return true;
}

bool VirtualGuid(std::int32_t pad, char* text, int size) {
    const auto found = virtuals.find(pad);
    if (found == virtuals.end()) {
        return false;
    }
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(found->second.joystick), text, size);
    return true;
}

const PadInputApi Api{&Start,         &End,           &Update,           &Watch,
                      &AttachVirtual, &DetachVirtual, &SetVirtualButton, &SetVirtualAxis,
                      &VirtualGuid};

} // namespace

extern "C" __attribute__((visibility("default"))) const PadInputApi*
VornidelPadInput(const GameLibraryShared* sharedWithGame) {
    shared = sharedWithGame;
    return &Api;
}
