// Page: the functions of the page that the game calls, one per job, each as narrow as one thing the game
// asks of its window. web/library.js implements them over the page's own script (web/page/page.js).
//
// Texts travel as UTF-8; a text the page hands back was allocated with malloc and is the caller's to free.
#pragma once

#include <cstdint>

extern "C" {

// The canvas and its strip.
// The whole number of device pixels per design pixel the page shows the playfield at.
int web_device_scale();
// Sizes the canvas for the playfield at `scale`.
void web_canvas_scale(int scale);
// Shows the rectangle (design pixels) of the playfield's buffer, `pixels` being its RGBA bytes at `scale`;
// a rectangle over the status strip writes the strip's text again on top.
void web_copy_rect(const std::uint32_t* pixels, int scale, int x, int y, int width, int height);
// The strip's text from now on, in `colour` (0xRRGGBB), written over the strip's pixels.
void web_show_status(const char* text, std::uint32_t colour);

// Texts.
// The page's translation of a text of the game, or null where it has none.
char* web_translate(const char* context, const char* english);
// Gives the page's element `id` its label (a caption with "&" before an access key).
void web_set_label(const char* id, const char* label);
// The page's title, the playfield's accessible name and the icon (RGBA, `size` pixels square).
void web_set_identity(const char* title, const char* playfieldName, const std::uint32_t* icon, int size);
// Shows a notice beside the game, once.
void web_notice(const char* text);
// Lays the menus, the dialogs and the notice out right to left (1) or left to right (0), as the language
// is written; the playfield keeps its own picture.
void web_set_direction(int rightToLeft);

// Files.
// Fetches a file of the site (a path relative to the page); its bytes reach the game through
// vornidel_file(tag, ...), or none when it could not be fetched.
void web_fetch_file(int tag, const char* path);

// Storage.
// The settings' text as stored, its `length` bytes counted, since a damaged text may hold a NUL; "" when
// none is stored; null when the browser refuses its storage.
char* web_storage_read(int* length);
// Stores the settings' text of `length` bytes; 0 when the browser refuses.
int web_storage_write(const char* text, int length);

// Sound.
// Whether effects may play: off, no audio is ever started.
void web_audio_enable(int on);
// While on (a run), the audio keeps running between effects; off, it rests after the last one.
void web_audio_keep(int on);
// Effect `index` from now on: `frames` signed 16-bit samples at `rate`, or nothing (frames 0).
void web_audio_effect(int index, const std::int16_t* samples, int frames, int rate);
// Starts effect `index`, cutting off the one playing; an effect without samples only cuts it off.
void web_audio_play(int index);

// Dialogs. Each opens at once and reports its end later through the game's exported functions.
// Fills the options dialog's controls.
void web_set_options(const char* speed, int sound, int characters, int highscore, int windowPosition);
// Opens a dialog modally: 0 the options, 1 the about box.
void web_open_dialog(int dialog);
// A message box with the design's flags (buttons and icon).
void web_message_box(const char* text, const char* caption, int flags);
// The about box's line.
void web_set_about(const char* line);

// Help.
// The help page's full address in a language ("" for English).
char* web_help_address(const char* language);
// Opens an address in a new tab; 0 when the browser would not.
int web_open_address(const char* address);
// The language the page speaks: "" for English.
char* web_language();
}
