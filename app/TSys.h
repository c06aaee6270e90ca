// TSys: the main window. It owns the game's rules (AppGame) and gives them a window to show, a sound
// player and a timer; its handlers, named as the design names them, hand the window's events on.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>

#include "game/AppGame.h"
#include "game/GameFrontEnd.h"
#include "session/GameSession.h"

class QAction;
class QPainter;
class QMenu;
class QTimer;
class AppSound;
class CharacterImages;
class ClientArea;
class Gamepads;
class Renderer;

class TSys : public QMainWindow, public GameFrontEnd {
    Q_OBJECT

public:
    explicit TSys(QWidget* owner = nullptr);
    ~TSys() override;

    // Components of the designed form.
    const CharacterImages* ChrImgList = nullptr;
    QTimer* Timer = nullptr;
    QMenu* MainMenu_Game = nullptr;
    QAction* MainMenu_Game_Start = nullptr;
    QAction* MainMenu_Game_Option = nullptr;
    QAction* MainMenu_Game_Exit = nullptr;
    QMenu* MainMenu_Help = nullptr;
    QAction* MainMenu_Help_Help = nullptr;
    QAction* MainMenu_Help_About = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* PopupMenu_Start = nullptr;
    QAction* PopupMenu_Option = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;

    // Event handlers.
    void FormCreate();
    void FormDestroy();
    void FormPaint(QPainter& window);
    void FormKeyDown(std::uint16_t key);
    void FormMouseDown(MouseButton button);
    void TimerTimer();
    void MainMenu_GameClick(QObject* sender);
    void MainMenu_HelpClick(QObject* sender);
    void PopupMenuClick(QObject* sender);
    void ApplicationMinimize();

    // What the rules ask of the window.
    void FillWindow() override;
    void RedrawBoard() override;
    void FlushDirtyCells() override;
    void ShowStatus(const StatusLine& line) override;
    void PlayEffect(SoundEffect effect) override;
    void SwitchTimer(bool on, std::int32_t interval) override;
    void EnableEffects(bool on) override;

    // Options and the settings file.
    void ApplyOptions(const AppSystemOption& o);
    void LoadSettings();
    void SaveSettings();

    // The rules with the policy around them, from FormCreate to FormDestroy; `game` is its rules, with
    // their state, board, player and options.
    std::unique_ptr<GameSession> session;
    AppGame* game = nullptr;
    // Draws the board into the back buffer; lives as long as the game.
    std::unique_ptr<Renderer> renderer;
    AppSound* sound = nullptr;
    // The player's gamepads, whose keys reach FormKeyDown while the window is active; from FormCreate to
    // FormDestroy. They are looked for once the first frame is out.
    Gamepads* pads = nullptr;

    // The widget that shows the back buffer; rectangles copied to the window go through it.
    ClientArea* client = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createMenus();
    int clientScale() const;

    // Help: verdicts of the opener still to come (the window shows a busy cursor meanwhile), and a failure
    // held back while a run started after the command goes on.
    int helpPending = 0;
    bool helpFailureHeld = false;
    void HelpFailed();
};

// The three forms, filled by the main routine and valid until the program ends.
class TOptionDialog;
class TAboutDialog;
extern TSys* Sys;
extern TOptionDialog* OptionDialog;
extern TAboutDialog* AboutDialog;
