// TSys: the main window and the game controller in one.
//
// Its members are defined in the folder of the concern they belong to: start and stop here in app/,
// the states, input and the tick in game/, drawing in display/, options and the settings file in
// settings/, and the menu commands in app/.
#pragma once

#include <QMainWindow>
#include <cstdint>

#include "game/AppPlayer.h"
#include "game/GameTypes.h"
#include "settings/AppSystemOption.h"

class QAction;
class QPainter;
class QMenu;
class QTimer;
class AppPattern;
class AppSound;
class BackBuffer;
class CharacterImages;
class ClientArea;

enum MouseButton { mbLeft, mbRight, mbMiddle };

class TSys : public QMainWindow {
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

    // Game states (game/GameStates.cpp).
    void ChangeState(GameState newState);
    void OnTitle(bool entering);
    void OnReady(bool entering);
    void OnPlaying(bool entering);
    void OnGameOver(bool entering);
    void OnClosing(bool entering);

    // Steering (game/Tick.cpp).
    void SetDirection(std::uint32_t key);

    // Drawing (display/Renderer.cpp).
    void DrawCell(std::int32_t x, std::int32_t y, std::int32_t kind, bool copyToWindow);
    void FlushDirtyCells();
    void RedrawBoard();
    void ShowStatus(const QString& text);

    // Options and the settings file (settings/Settings.cpp).
    void ApplyOptions(const AppSystemOption& o);
    void LoadSettings();
    void SaveSettings();

    // Fields.
    GameState state = gsNone;
    BackBuffer* backBuffer = nullptr;
    AppPattern* board = nullptr;
    AppSound* sound = nullptr;
    AppPlayer player;
    AppSystemOption options;

    // The widget that shows the back buffer; rectangles copied to the window go through it.
    ClientArea* client = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createMenus();
};

// The three forms, filled by the main routine and valid until the program ends.
class TOptionDialog;
class TAboutDialog;
extern TSys* Sys;
extern TOptionDialog* OptionDialog;
extern TAboutDialog* AboutDialog;
