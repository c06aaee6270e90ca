// TSys: the main form's construction, its menus, start-up and shutdown.
#include "app/TSys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <ctime>

#include "app/AppInfo.h"
#include "display/BackBuffer.h"
#include "display/CharacterImages.h"
#include "display/ClientArea.h"
#include "game/AppPattern.h"
#include "platform/DisplaySession.h"
#include "platform/VirtualKeys.h"
#include "sound/AppSound.h"

TSys* Sys = nullptr;
TOptionDialog* OptionDialog = nullptr;
TAboutDialog* AboutDialog = nullptr;

namespace {

// The pictures never change, so every form shares one set.
const CharacterImages& sharedPictures() {
    static const CharacterImages pictures;
    return pictures;
}

} // namespace

TSys::TSys(QWidget* owner) : QMainWindow(owner) {
    // A fixed frame with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);

    ChrImgList = &sharedPictures();
    Timer = new QTimer(this);
    Timer->setTimerType(Qt::PreciseTimer);
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, &TSys::TimerTimer);

    client = new ClientArea(*this);
    setCentralWidget(client);
    createMenus();
    // The window takes exactly the size of the menu bar and the client area, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The designed caption is replaced by FormCreate; the window never shows it.
    setWindowTitle(QStringLiteral("Sys"));
}

TSys::~TSys() = default;

void TSys::createMenus() {
    MainMenu_Game = menuBar()->addMenu(QStringLiteral("&Game"));
    MainMenu_Game_Start = MainMenu_Game->addAction(QStringLiteral("&Start"));
    MainMenu_Game_Start->setShortcut(QKeySequence(Qt::Key_F2));
    N1 = MainMenu_Game->addSeparator();
    MainMenu_Game_Option = MainMenu_Game->addAction(QStringLiteral("&Option"));
    MainMenu_Game_Option->setShortcut(QKeySequence(Qt::Key_F4));
    N2 = MainMenu_Game->addSeparator();
    MainMenu_Game_Exit = MainMenu_Game->addAction(QStringLiteral("E&xit"));

    MainMenu_Help = menuBar()->addMenu(QStringLiteral("&Help"));
    MainMenu_Help_Help = MainMenu_Help->addAction(QStringLiteral("&Help"));
    MainMenu_Help_Help->setShortcut(QKeySequence(Qt::Key_F1));
    N3 = MainMenu_Help->addSeparator();
    MainMenu_Help_About = MainMenu_Help->addAction(QStringLiteral("&About"));

    PopupMenu = new QMenu(this);
    PopupMenu_Start = PopupMenu->addAction(QStringLiteral("&Start"));
    N4 = PopupMenu->addSeparator();
    PopupMenu_Option = PopupMenu->addAction(QStringLiteral("&Option"));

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
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    QCoreApplication::setApplicationName(AppInfo.title);
    // The minimise hook is changeEvent, which calls ApplicationMinimize.
    setWindowTitle(AppInfo.title);
    // The client area is fixed at 304 x 332; the fixed-size layout would otherwise size the window only
    // when it is shown, and the settings place it by its real outer size.
    layout()->activate();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(32, 96, 32));
    setPalette(colours);
    // The colour is the playfield's; the menu bar keeps the desktop's own look.
    QPalette menuColours = menuBar()->palette();
    menuColours.setColor(QPalette::Window, QApplication::palette(menuBar()).color(QPalette::Window));
    menuBar()->setPalette(menuColours);
    backBuffer = new BackBuffer;
    board = new AppPattern;
    sound = new AppSound;
    backBuffer->image = QImage(ClientWidth, ClientHeight, QImage::Format_RGB32);
    backBuffer->font = QFont(QStringLiteral("Arial"));
    backBuffer->font.setPixelSize(16);
    // Whole-pixel advances without kerning measure and place text the way the game was laid out.
    backBuffer->font.setKerning(false);
    backBuffer->font.setHintingPreference(QFont::PreferFullHinting);
    backBuffer->font.setStyleStrategy(QFont::NoSubpixelAntialias);
    LoadSettings();
    ChangeState(gsTitle);
}

void TSys::FormDestroy() {
    ChangeState(gsClosing);
    SaveSettings();
    delete sound;
    sound = nullptr;
    delete board;
    board = nullptr;
    delete backBuffer;
    backBuffer = nullptr;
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
