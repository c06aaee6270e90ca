// TSys: the main form's construction, its menus, start-up and shutdown, and the window's side of the rules.
#include "app/TSys.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>

#include "app/ProgramPaths.h"
#include "app/QtKeys.h"
#include "display/CharacterImages.h"
#include "display/ClientArea.h"
#include "display/Geometry.h"
#include "display/Renderer.h"
#include "display/StatusText.h"
#include "display/TranslatedText.h"
#include "game/Random.h"
#include "gamepad/Gamepads.h"
#include "platform/DisplaySession.h"
#include "platform/FrameExtents.h"
#include "resources/AppInfo.h"
#include "settings/SettingsFile.h"
#include "sound/AppSound.h"

TSys* Sys = nullptr;
TOptionDialog* OptionDialog = nullptr;
TAboutDialog* AboutDialog = nullptr;

TSys::TSys(QWidget* owner) : QMainWindow(owner) {
    // A fixed frame with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);

    Timer = new QTimer(this);
    Timer->setTimerType(Qt::PreciseTimer);
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, &TSys::TimerTimer);

    client = new ClientArea(this);
    client->onPaint = [this](QPainter& window) { FormPaint(window); };
    client->onMouseDown = [this](MouseButton button) { FormMouseDown(button); };
    client->onContextMenu = [this](const QPoint& at) { PopupMenu->popup(at); };
    setCentralWidget(client);
    // The playfield is the same picture in every language: a language written right to left mirrors the
    // menus and dialogs, never the board, its cells or the status strip.
    client->setLayoutDirection(Qt::LeftToRight);
    // What a screen reader calls the playfield; its description is the status line.
    client->setAccessibleName(Translated(text::Playfield));
    createMenus();
    // The window takes exactly the size of the menu bar and the client area, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The designed caption is replaced by FormCreate; the window never shows it.
    setWindowTitle(QStringLiteral("Sys"));
}

TSys::~TSys() = default;

void TSys::createMenus() {
    MainMenu_Game = menuBar()->addMenu(Translated(text::MenuGame));
    MainMenu_Game_Start = MainMenu_Game->addAction(Translated(text::MenuStart));
    MainMenu_Game_Start->setShortcut(QKeySequence(Qt::Key_F2));
    N1 = MainMenu_Game->addSeparator();
    MainMenu_Game_Option = MainMenu_Game->addAction(Translated(text::MenuOption));
    MainMenu_Game_Option->setShortcut(QKeySequence(Qt::Key_F4));
    N2 = MainMenu_Game->addSeparator();
    MainMenu_Game_Exit = MainMenu_Game->addAction(Translated(text::MenuExit));

    MainMenu_Help = menuBar()->addMenu(Translated(text::MenuHelp));
    MainMenu_Help_Help = MainMenu_Help->addAction(Translated(text::MenuHelp));
    MainMenu_Help_Help->setShortcut(QKeySequence(Qt::Key_F1));
    N3 = MainMenu_Help->addSeparator();
    MainMenu_Help_About = MainMenu_Help->addAction(Translated(text::MenuAbout));

    PopupMenu = new QMenu(this);
    PopupMenu_Start = PopupMenu->addAction(Translated(text::MenuStart));
    N4 = PopupMenu->addSeparator();
    PopupMenu_Option = PopupMenu->addAction(Translated(text::MenuOption));

    for (QAction* item : {MainMenu_Game_Start, MainMenu_Game_Option, MainMenu_Game_Exit}) {
        connect(item, &QAction::triggered, this, [this, item] { MainMenu_GameClick(item); });
    }
    for (QAction* item : {MainMenu_Help_Help, MainMenu_Help_About}) {
        connect(item, &QAction::triggered, this, [this, item] { MainMenu_HelpClick(item); });
    }
    for (QAction* item : {PopupMenu_Start, PopupMenu_Option}) {
        connect(item, &QAction::triggered, this, [this, item] { PopupMenuClick(item); });
    }
}

void TSys::FormCreate() {
    SeedRandomWithTime();
    QCoreApplication::setApplicationName(AppInfo.title);
    // The minimise hook is changeEvent, which calls ApplicationMinimize.
    setWindowTitle(AppInfo.title);
    // The client area is fixed at 304 x 332; the fixed-size layout would otherwise size the window only
    // when it is shown, and the settings place it by its real outer size.
    layout()->activate();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(WindowColour));
    setPalette(colours);
    // The colour is the playfield's; the menu bar keeps the desktop's own look.
    QPalette menuColours = menuBar()->palette();
    menuColours.setColor(QPalette::Window, QApplication::palette(menuBar()).color(QPalette::Window));
    menuBar()->setPalette(menuColours);
    session = std::make_unique<GameSession>(*this);
    game = &session->game;
    // One device pixel per design pixel on an ordinary screen, a whole square of them on a dense one.
    renderer = std::make_unique<Renderer>(game->board, game->options, *client, clientScale());
    ChrImgList = &renderer->Pictures();
    sound = new AppSound(QFile::encodeName(SoundFolder).toStdString());
    Gamepads::Places padPlaces;
    if (const std::string folder = PlayerConfigFolder(); !folder.empty()) {
        padPlaces.mappingFile = folder + "/gamecontrollerdb.txt";
    }
    pads = new Gamepads(std::move(padPlaces), this);
    // A pad steers the window the player is looking at, as the keyboard does.
    pads->onKey = [this](std::uint16_t key) {
        if (isActiveWindow()) {
            FormKeyDown(key);
        }
    };
    // Nothing of SDL before the first frame: the pads are looked for once it is out. Showing the window
    // rendered its icon's sizes into Qt's pixmap cache, which nothing reads again; emptied now, the
    // cache's aging timer no longer wakes an idle game 30 s after its start.
    client->AfterFirstPaint([this] {
        QPixmapCache::clear();
        if (pads != nullptr) {
            pads->start();
        }
    });
    LoadSettings();
    session->Open();
}

void TSys::FormDestroy() {
    session->Close();
    SaveSettings();
    // The settings are written before the sound ends, as its end may end the process (a stuck sound
    // server). The sound's thread may be inside SDL, whose subsystems the pads' end changes too.
    delete sound;
    sound = nullptr;
    delete pads;
    pads = nullptr;
    ChrImgList = nullptr;
    renderer.reset();
    game = nullptr;
    session.reset();
}

int TSys::clientScale() const {
    return std::max(1, qRound(client->devicePixelRatioF()));
}

void TSys::FormPaint(QPainter& window) {
    if (renderer == nullptr) {
        return;
    }
    // Moved to a screen of another density: draw everything again at its scale.
    if (renderer->Scale() != clientScale()) {
        renderer->SetScale(clientScale());
    }
    renderer->FormPaint(window);
}

void TSys::FormKeyDown(std::uint16_t key) {
    game->FormKeyDown(key);
}

void TSys::FormMouseDown(MouseButton button) {
    game->FormMouseDown(button);
}

void TSys::TimerTimer() {
    game->TimerTimer();
}

void TSys::ApplicationMinimize() {
    game->ApplicationMinimize();
}

void TSys::FillWindow() {
    renderer->FillWindow();
}

void TSys::RedrawBoard() {
    renderer->RedrawBoard();
}

void TSys::FlushDirtyCells() {
    renderer->FlushDirtyCells();
}

void TSys::ShowStatus(const StatusLine& line) {
    const QString text = StatusText(line);
    renderer->ShowStatus(text);
    // A screen reader reads the strip from the playfield's description and hears each change of it.
    client->setAccessibleDescription(text);
}

void TSys::PlayEffect(SoundEffect effect) {
    sound->Play(effect);
}

void TSys::SwitchTimer(bool on, std::int32_t interval) {
    // A run's first hit should not wait for the output to open; idle screens still let it close.
    sound->KeepOutputOpen(on);
    if (on) {
        Timer->start(interval);
    } else {
        Timer->stop();
        if (helpFailureHeld) {
            // The run is over: the help's error box held back for it comes now, from the event loop.
            helpFailureHeld = false;
            QTimer::singleShot(0, this, [this] { HelpFailed(); });
        }
    }
}

void TSys::EnableEffects(bool on) {
    sound->SetEnabled(on);
}

void TSys::ApplyOptions(const AppSystemOption& o) {
    // The speed reaches the timer unchanged when a run starts: only the dialog bounds it.
    session->ApplyOptions(o);
}

void TSys::LoadSettings() {
    // Centred on the primary screen, even where it does not start at the desktop's origin; a window
    // larger than the screen gets a negative position, used as it is. Worked out only where no stored
    // place is used, since the frame's size is asked of the window manager.
    const auto centre = [this] {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize frame = OuterSizeBeforeShow(*this);
        return std::pair{screen.left() + (screen.width() - frame.width()) / 2,
                         screen.top() + (screen.height() - frame.height()) / 2};
    };
    const StoredSettings stored = LoadSettingsFile(SettingsFiles, centre);
    session->Load(stored);
    // A native Wayland window cannot be placed: the compositor chooses.
    if (OnNativeWayland()) {
        const auto [cx, cy] = centre();
        move(cx, cy);
    } else {
        move(stored.left, stored.top);
    }
}

void TSys::SaveSettings() {
    StoredSettings stored = session->Stored();
    const QPoint position = frameGeometry().topLeft();
    stored.left = position.x();
    stored.top = position.y();
    // Nor can it read its place; what Qt reports there is made up, so the stored place is kept.
    stored.placeKnown = !OnNativeWayland();
    SaveSettingsFile(SettingsFiles, stored);
}

void TSys::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(VirtualKeyFromQt(event->key()));
}

void TSys::changeEvent(QEvent* event) {
    // A Wayland client is never told it was minimised: there, losing the keyboard stands in for it.
    if ((event->type() == QEvent::WindowStateChange && isMinimized()) ||
        (event->type() == QEvent::ActivationChange && !isActiveWindow() && OnNativeWayland())) {
        ApplicationMinimize();
    }
    QMainWindow::changeEvent(event);
}
