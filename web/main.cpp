// The game's entry points for the page: the start, and each event the page hands on. The page's script
// calls them by name once the module is ready.
#include <cstdint>
#include <cstdlib>
#include <emscripten/emscripten.h>
#include <vector>

#include "session/OptionFields.h"
#include "web/WebKeys.h"
#include "web/WebWindow.h"

namespace {

// The one window, as the desktop's main form; it lives as long as the page.
WebWindow window;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void vornidel_start() {
    window.FormCreate();
}

// A key pressed, by its position (KeyboardEvent.code).
EMSCRIPTEN_KEEPALIVE void vornidel_key(const char* code) {
    if (const std::uint16_t key = VirtualKeyFromCode(code); key != 0) {
        window.FormKeyDown(key);
    }
}

// A mouse button pressed on the playfield: 0 left, 1 middle, 2 right, as the page numbers them.
EMSCRIPTEN_KEEPALIVE void vornidel_mouse(int button) {
    window.FormMouseDown(button == 0 ? mbLeft : button == 2 ? mbRight : mbMiddle);
}

// A menu item chosen, numbered as WebWindow::MenuItem.
EMSCRIPTEN_KEEPALIVE void vornidel_menu(int item) {
    if (item >= WebWindow::PopupMenu_Start) {
        window.PopupMenuClick(item);
    } else if (item >= WebWindow::MainMenu_Help_Help) {
        window.MainMenu_HelpClick(item);
    } else {
        window.MainMenu_GameClick(item);
    }
}

// The open dialog or box closed; the options dialog hands its controls along.
EMSCRIPTEN_KEEPALIVE void vornidel_modal_closed(int result) {
    window.ModalClosed(result);
}

EMSCRIPTEN_KEEPALIVE void vornidel_option_fields(const char* speed, int sound, int characters, int highscore,
                                                 int windowPosition) {
    window.TakeOptionFields({speed, sound != 0, characters != 0, highscore != 0, windowPosition != 0});
}

EMSCRIPTEN_KEEPALIVE void vornidel_option_default() {
    window.Default_ButtonClick();
}

EMSCRIPTEN_KEEPALIVE void vornidel_page_hidden() {
    window.PageHidden();
}

EMSCRIPTEN_KEEPALIVE void vornidel_page_left() {
    window.PageLeft();
}

EMSCRIPTEN_KEEPALIVE void vornidel_rescale(int scale) {
    window.Rescale(scale);
}

// A file the game asked for (its tag is the effect's number), in memory the page took with malloc (null
// and 0: it could not be fetched); the game keeps a copy and frees the page's.
EMSCRIPTEN_KEEPALIVE void vornidel_file(int tag, std::uint8_t* bytes, int length) {
    std::vector<std::uint8_t> image;
    if (bytes != nullptr && length > 0) {
        image.assign(bytes, bytes + length);
    }
    std::free(bytes);
    window.sound.TakeFile(tag, std::move(image));
}

// The page's pads, by the browser's numbers for them: one came, one went, and one's state now (the buttons
// as WebPads::Held bits, the left stick from -1 to 1).
// The options dialog's buttons and speed row for the room their words need (design units), as the desktop
// places them: left, top, width and height of each, in the order of OptionPlaces.
EMSCRIPTEN_KEEPALIVE const int* vornidel_option_places(int buttonsNeeded, int speedLabelNeeded) {
    static OptionPlaces places;
    places = PlaceOptionControls(buttonsNeeded, speedLabelNeeded);
    static_assert(sizeof(OptionPlaces) == 6 * sizeof(DesignPlace) && sizeof(DesignPlace) == 4 * sizeof(int));
    return &places.ok.left;
}

EMSCRIPTEN_KEEPALIVE void vornidel_pad_connected(int pad) {
    window.pads.Connected(pad);
}

EMSCRIPTEN_KEEPALIVE void vornidel_pad_disconnected(int pad) {
    window.pads.Disconnected(pad);
}

EMSCRIPTEN_KEEPALIVE void vornidel_pad(int pad, unsigned buttons, double x, double y) {
    window.pads.State(pad, buttons, x, y, [](std::uint16_t key) { window.FormKeyDown(key); });
}

// The page's audio started, at this rate.
EMSCRIPTEN_KEEPALIVE void vornidel_audio_ready(int rate) {
    window.sound.AudioReady(rate);
}
}
