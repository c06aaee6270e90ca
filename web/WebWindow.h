// WebWindow: the page as the game's window. It owns the session and the playfield, and gives the rules a
// canvas to show, the page's audio and a timer; its handlers, named as the design names them, hand the
// page's events on. Dialogs and message boxes open at once and report their end later (ModalClosed): while
// one is open, the game takes no input.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "display/Playfield.h"
#include "game/GameFrontEnd.h"
#include "session/GameSession.h"
#include "session/OptionFields.h"
#include "web/WebPads.h"
#include "web/WebSound.h"

class WebWindow : public GameFrontEnd, private PlayfieldWindow {
public:
    // The menus' items, as the design names them; the page reports a click with the number.
    enum MenuItem {
        MainMenu_Game_Start = 1,
        MainMenu_Game_Option,
        MainMenu_Game_Exit,
        MainMenu_Help_Help,
        MainMenu_Help_About,
        PopupMenu_Start,
        PopupMenu_Option,
    };
    // What closed a dialog or a box.
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    WebWindow() = default;
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    // The start and the end, as on the desktop. Exit in a tab ends the game and starts it again.
    void FormCreate();
    void FormDestroy();

    // The page's events.
    void FormKeyDown(std::uint16_t key);
    void FormMouseDown(MouseButton button);
    void TimerTimer();
    void ApplicationMinimize();
    void MainMenu_GameClick(int sender);
    void MainMenu_HelpClick(int sender);
    void PopupMenuClick(int sender);
    // The open dialog or box closed with `result` (mrOk, mrCancel, or the number of a box's button).
    void ModalClosed(int result);
    // The options dialog's controls as they stood when it closed.
    void TakeOptionFields(const OptionFields& fields);
    void Default_ButtonClick();
    // The page was hidden (the browser's nearest thing to minimising), or is being left.
    void PageHidden();
    void PageLeft();
    // The screen's density changed: everything is drawn again at the new scale.
    void Rescale(int scale);

    // What the rules ask of the window.
    void FillWindow() override;
    void RedrawBoard() override;
    void FlushDirtyCells() override;
    void ShowStatus(const StatusLine& line) override;
    void PlayEffect(SoundEffect effect) override;
    void SwitchTimer(bool on, std::int32_t interval) override;
    void EnableEffects(bool on) override;

    // Options and the settings, kept in the browser's storage as the text of settings.ini.
    void ApplyOptions(const AppSystemOption& o);
    void LoadSettings();
    void SaveSettings();

    std::unique_ptr<GameSession> session;
    AppGame* game = nullptr;
    std::unique_ptr<Playfield> playfield;
    WebSound sound;
    // The pads steer the game the page shows, as the keyboard does.
    WebPads pads;

private:
    void CopyRect(const layout::Rect& rect) override;
    void setLabels();
    void SetOptions(const AppSystemOption& o);
    AppSystemOption GetOptions() const;
    void ShowModal(int dialog, std::function<void(int)> done);
    void MessageBox(const std::string& text, const std::string& caption, int flags,
                    std::function<void(int)> done);
    // Says once that the browser keeps nothing of the game's.
    void StorageNotice();

    std::function<void(int)> modalDone; // set while a dialog or box is open
    OptionFields dialogFields;
    std::string storedText; // the settings' text as last read or written
    bool storageRefused = false;
    bool noticeShown = false;
    long timer = 0; // the page's interval, 0 while the timer is off
};
