// WebWindow: the start and the end, the window's side of the rules, the commands and the settings.
#include "web/WebWindow.h"

#include <cstdlib>
#include <emscripten/eventloop.h>

#include "display/CharacterImages.h"
#include "resources/AppInfo.h"
#include "settings/IniMemory.h"
#include "web/Page.h"

namespace {

// The message boxes' flags, as the design gives them.
constexpr int MB_OKCANCEL = 0x01;
constexpr int MB_ICONQUESTION = 0x20;
// The icon is a value, not a single bit: 0x30 contains the question's 0x20, so a test of that bit
// alone would match both. OK and Cancel with a question make 0x21.
constexpr int MB_ICONWARNING = 0x30;

// The dialogs the page opens.
constexpr int OptionDialog = 0;
constexpr int AboutDialog = 1;

// A text the page handed back, freed here.
std::string taken(char* text) {
    // Null becomes an empty string, and the text is copied before its memory is released; free
    // accepts null.
    std::string value = text != nullptr ? text : "";
    std::free(text);
    return value;
}

std::string Translate(const GameText& text) {
    char* translation = web_translate(text.context, text.english);
    // Null means there is no translation, so the English text stands in.
    return translation != nullptr ? taken(translation) : text.english;
}

// The icon is the desktop's 16-unit design at two pixels a unit.
constexpr int IconUnitPixels = 2;

// The timer takes a plain function, so the window travels as the user pointer that SwitchTimer
// registers.
void timerTick(void* window) {
    static_cast<WebWindow*>(window)->TimerTimer();
}

} // namespace

// The order matters: the playfield is built on the session's board and options, loading the
// settings needs the session, and the session opens last, with the settings in place.
void WebWindow::FormCreate() {
    const PixelImage icon = IconImage(IconUnitPixels, PixelOrder::Rgba);
    web_set_identity(AppInfo.title, Translate(text::Playfield).c_str(), icon.Bits(), icon.Width());
    setLabels();
    session = std::make_unique<GameSession>(*this);
    game = &session->game;
    const int scale = web_device_scale();
    // PlayfieldWindow is a private base, so the conversion has to happen here inside the class;
    // make_unique could not do it.
    PlayfieldWindow& shown = *this;
    playfield = std::make_unique<Playfield>(game->board, game->options, shown, PixelOrder::Rgba, scale);
    web_canvas_scale(playfield->Scale());
    // The effects are asked for first, as the desktop reads them before the settings.
    sound.Fetch();
    LoadSettings();
    session->Open();
}

// Without a session there is nothing to end, so a second call is harmless. The settings are saved
// while the session still exists, and the playfield goes before the session whose board and
// options it was given.
void WebWindow::FormDestroy() {
    if (session == nullptr) {
        return;
    }
    session->Close();
    SaveSettings();
    playfield.reset();
    game = nullptr;
    session.reset();
}

void WebWindow::setLabels() {
    const struct {
        const char* id;
        const GameText& text;
    } labels[] = {
        {"MainMenu_Game", text::MenuGame},
        {"MainMenu_Game_Start", text::MenuStart},
        {"MainMenu_Game_Option", text::MenuOption},
        {"MainMenu_Game_Exit", text::MenuExit},
        {"MainMenu_Help", text::MenuHelp},
        {"MainMenu_Help_Help", text::MenuHelp},
        {"MainMenu_Help_About", text::MenuAbout},
        {"PopupMenu_Start", text::MenuStart},
        {"PopupMenu_Option", text::MenuOption},
        {"TOptionDialog", text::OptionCaption},
        {"Ok_Button", text::OptionOk},
        {"Cancel_Button", text::OptionCancel},
        {"Default_Button", text::OptionDefault},
        {"Speed_Label1", text::OptionSpeed},
        {"Speed_Label2", text::OptionSpeedUnit},
        {"Sound_ChkBox", text::OptionSound},
        {"Characters_ChkBox", text::OptionCharacters},
        {"Highscore_ChkBox", text::OptionHighscore},
        {"WindowPosition_ChkBox", text::OptionWindowPosition},
        {"TAboutDialog", text::AboutCaption},
        {"OkButton", text::AboutOk},
        // The message boxes' buttons take the dialog's words.
        {"Box_Ok", text::OptionOk},
        {"Box_Cancel", text::OptionCancel},
    };
    for (const auto& label : labels) {
        web_set_label(label.id, Translate(label.text).c_str());
    }
    web_set_about(AboutLine(Translate).c_str());
    // The direction comes from the translation itself: a language whose text for it is exactly
    // "RTL" runs right to left, any other left to right.
    web_set_direction(Translate(text::LayoutDirection) == "RTL" ? 1 : 0);
}

// Input.

void WebWindow::FormKeyDown(std::uint16_t key) {
    // A set modalDone doubles as the sign that a dialog or box is open, so no separate flag has to
    // be kept in step.
    if (game != nullptr && !modalDone) {
        game->FormKeyDown(key);
    }
}

void WebWindow::FormMouseDown(MouseButton button) {
    if (game != nullptr && !modalDone) {
        game->FormMouseDown(button);
    }
}

void WebWindow::TimerTimer() {
    // Unlike keys and clicks, ticks are not held back by an open dialog; the commands that open
    // one call LeaveRun first.
    if (game != nullptr) {
        game->TimerTimer();
    }
}

void WebWindow::ApplicationMinimize() {
    if (game != nullptr) {
        game->ApplicationMinimize();
    }
}

void WebWindow::PageHidden() {
    // The game reacts to being hidden before the save, so the save sees the state it leaves
    // behind.
    ApplicationMinimize();
    SaveSettings();
}

void WebWindow::PageLeft() {
    SaveSettings();
}

void WebWindow::Rescale(int scale) {
    if (playfield == nullptr || scale == playfield->Scale()) {
        return;
    }
    playfield->SetScale(scale);
    // The canvas takes its scale from the playfield after the change, and the redraw follows, so
    // that buffer and canvas agree when the whole area is copied.
    web_canvas_scale(playfield->Scale());
    playfield->DrawEveryCell();
    playfield->FillStatus();
    CopyRect(layout::WholeRect);
}

// The commands.

void WebWindow::MainMenu_GameClick(int sender) {
    if (session == nullptr || modalDone) {
        return;
    }
    if (sender == MainMenu_Game_Start) {
        session->Start();
    } else if (sender == MainMenu_Game_Option) {
        session->LeaveRun();
        SetOptions(game->options);
        ShowModal(OptionDialog, [this](int result) {
            // This runs in a later call, when the dialog closes, so the session is checked again.
            // GetOptions reads the fields last stored, so the page must hand them over before it
            // reports the close.
            if (result == mrOk && session != nullptr) {
                session->OptionsConfirmed(GetOptions());
            }
        });
    } else if (sender == MainMenu_Game_Exit) {
        // A tab cannot be closed by its page: the game ends as on the desktop, settings saved, and starts
        // again on its title screen.
        FormDestroy();
        // The window object outlives the restart: the effects are not fetched again and a storage
        // notice already shown is not repeated, while the settings are read afresh from storage.
        FormCreate();
    }
}

void WebWindow::MainMenu_HelpClick(int sender) {
    if (session == nullptr || modalDone) {
        return;
    }
    if (sender == MainMenu_Help_Help) {
        session->LeaveRun();
        const std::string question =
            Translate(text::HelpQuestion) + AppInfo.lineBreak + AppInfo.lineBreak + Translate(text::HelpSure);
        MessageBox(question, Translate(text::HelpCaption), MB_OKCANCEL | MB_ICONQUESTION, [this](int result) {
            if (result != mrOk) {
                return;
            }
            // Still within the player's press of OK, so the browser lets the page open a tab.
            const std::string helpPath = taken(web_help_address(taken(web_language()).c_str()));
            // A result of 0 means the address did not open. The error box can be opened from here
            // because ModalClosed has already cleared the finished one.
            if (web_open_address(helpPath.c_str()) == 0) {
                const std::string error = Translate(text::HelpFailed) + AppInfo.lineBreak +
                                          AppInfo.lineBreak + "`" + helpPath + "`";
                MessageBox(error, Translate(text::ErrorCaption), MB_ICONWARNING, [](int) {});
            }
        });
    } else if (sender == MainMenu_Help_About) {
        session->LeaveRun();
        ShowModal(AboutDialog, [](int) {});
    }
}

void WebWindow::PopupMenuClick(int sender) {
    if (sender == PopupMenu_Start) {
        MainMenu_GameClick(MainMenu_Game_Start);
    } else if (sender == PopupMenu_Option) {
        MainMenu_GameClick(MainMenu_Game_Option);
    }
}

void WebWindow::ShowModal(int dialog, std::function<void(int)> done) {
    // Even a dialog whose result does not matter needs a callable here, such as About's empty
    // lambda, since an empty function would leave the game taking input.
    modalDone = std::move(done);
    web_open_dialog(dialog);
}

void WebWindow::MessageBox(const std::string& text, const std::string& caption, int flags,
                           std::function<void(int)> done) {
    modalDone = std::move(done);
    web_message_box(text.c_str(), caption.c_str(), flags);
}

void WebWindow::ModalClosed(int result) {
    // Cleared first: what it does may open the next box.
    std::function<void(int)> done = std::move(modalDone);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; otherwise
    // input could stay blocked.
    modalDone = nullptr;
    if (done) {
        done(result);
    }
}

// The options dialog's controls.

void WebWindow::SetOptions(const AppSystemOption& o) {
    // The fields are kept as well as shown, so GetOptions has valid values even before the page
    // hands any back.
    dialogFields = FieldsFromOptions(o, Translate(text::Digits));
    web_set_options(dialogFields.speed.c_str(), dialogFields.sound, dialogFields.characters,
                    dialogFields.highscore, dialogFields.windowPosition);
}

void WebWindow::TakeOptionFields(const OptionFields& fields) {
    dialogFields = fields;
}

AppSystemOption WebWindow::GetOptions() const {
    // Speed is text in the language's own digits, so reading it takes the same translated digits
    // that SetOptions wrote it with.
    AppSystemOption chosen = OptionsFromFields(dialogFields, Translate(text::Digits));
    // A tab has no place of its own to keep: the option stays as stored, shown but not offered.
    chosen.windowPosition = game->options.windowPosition;
    return chosen;
}

void WebWindow::Default_ButtonClick() {
    AppSystemOption defaults;
    // Defaults leave the window position as the game has it; without a game the built-in default
    // stays.
    defaults.windowPosition = game != nullptr ? game->options.windowPosition : defaults.windowPosition;
    SetOptions(defaults);
}

// What the rules ask of the window.

void WebWindow::CopyRect(const layout::Rect& rect) {
    // The rectangle goes over unscaled, with the buffer's start and the scale beside it.
    web_copy_rect(playfield->Buffer().Bits(), playfield->Scale(), rect.left, rect.top, rect.width,
                  rect.height);
}

void WebWindow::FillWindow() {
    playfield->FillWindow();
}

void WebWindow::RedrawBoard() {
    playfield->RedrawBoard();
}

void WebWindow::FlushDirtyCells() {
    playfield->FlushDirtyCells();
}

void WebWindow::ShowStatus(const StatusLine& line) {
    const std::string text =
        FormatStatus(Translate(StatusTemplate(line.kind)), line, Translate(text::Digits));
    playfield->FillStatus();
    web_show_status(text.c_str(), layout::StatusTextColour);
    CopyRect(layout::StatusRect);
}

void WebWindow::PlayEffect(SoundEffect effect) {
    sound.Play(effect);
}

void WebWindow::SwitchTimer(bool on, std::int32_t interval) {
    sound.KeepRunning(on);
    // A running interval is cleared first, so switching on twice replaces the timer rather than
    // adding a second one that would double the ticks.
    if (timer != 0) {
        emscripten_clear_interval(timer);
        timer = 0;
    }
    if (on) {
        timer = emscripten_set_interval(timerTick, interval, this);
    }
}

void WebWindow::EnableEffects(bool on) {
    sound.SetEnabled(on);
}

// Options and the settings.

void WebWindow::ApplyOptions(const AppSystemOption& o) {
    session->ApplyOptions(o);
}

void WebWindow::LoadSettings() {
    int length = 0;
    char* text = web_storage_read(&length);
    // Null stands for refused storage and is kept apart from an empty text, which is simply read
    // as settings with nothing in them. After a refusal SaveSettings writes nothing.
    storageRefused = text == nullptr;
    storedText = storageRefused ? std::string() : std::string(text, static_cast<std::size_t>(length));
    std::free(text);
    if (storageRefused) {
        StorageNotice();
    }
    IniMemory memory(storedText);
    // A tab has no place on a screen: the centre is never asked for, and the stored place stays.
    session->Load(ReadStoredSettings(memory, [] { return std::pair<std::int32_t, std::int32_t>{0, 0}; }));
}

void WebWindow::SaveSettings() {
    if (session == nullptr || storageRefused) {
        return;
    }
    StoredSettings stored = session->Stored();
    stored.placeKnown = false;
    // Writing starts from the last known text, so an unchanged result can be recognised and the
    // page's storage left alone.
    IniMemory memory(storedText);
    WriteStoredSettings(memory, stored);
    if (!memory.Changed()) {
        return;
    }
    if (web_storage_write(memory.Text().data(), static_cast<int>(memory.Text().size())) != 0) {
        // Updated only when the write succeeded (nonzero). After a failure the old text stays, so
        // the next save finds the difference again and retries.
        storedText = memory.Text();
    } else {
        StorageNotice();
    }
}

void WebWindow::StorageNotice() {
    if (noticeShown) {
        return;
    }
    // Not reset by FormDestroy, so repeated failed saves and restarts through Exit show the notice
    // once.
    noticeShown = true;
    web_notice(Translate(text::StorageRefused).c_str());
}
