// bare_window: an empty Qt window of the game's size, the yardstick for the game's start-up figures.
// Built a second time as bare_sdl_window, which also opens an SDL audio device before showing the
// window, as the game does: the difference between the two is what the sound library costs.
// Built a third time as bare_ticker, whose window repaints one cell-sized square every 30 ms and nothing
// else: the least any window ticking at the game's fastest speed costs, the yardstick for a run's CPU.
// Built a fourth time as text_window: a plain Qt main window with the game's text and nothing else, a
// menu bar of two menus over a playfield that shows one line in Arial, as the title screen does. The
// difference between it and the empty window is what showing any text costs a Qt program.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#ifdef WITH_SDL_AUDIO
#include <SDL.h>
#endif

namespace {

#ifdef WITH_TICKER
// Paints the square of each step in a colour of its own, so that every repaint changes pixels.
class Ticker : public QWidget {
public:
    explicit Ticker(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            ++step;
            repaint(19 * (step % 16), 19 * ((step / 16) % 16), 19, 19);
        });
        timer.start(30);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), step % 2 == 0 ? QColor(32, 96, 32) : QColor(255, 255, 0));
    }

private:
    QTimer timer;
    int step = 0;
};
#endif

#ifdef WITH_TEXT
class Playfield : public QWidget {
public:
    explicit Playfield(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(304, 332);
        font.setPixelSize(16);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(32, 96, 32));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 304, 304, 28), Qt::AlignCenter, QStringLiteral("H e l l o !"));
    }

private:
    QFont font{QStringLiteral("Arial")};
};
#endif

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
#ifdef WITH_SDL_AUDIO
    SDL_AudioDeviceID device = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec wanted{};
        wanted.freq = 22050;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 1024;
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0); // no callback: queued audio, paused
    }
#endif
#ifdef WITH_TEXT
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&Start"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.setCentralWidget(new Playfield(&window));
#else
    QWidget window;
    window.resize(304, 354);
#endif
    window.setWindowTitle(QStringLiteral("Bare"));
#ifdef WITH_TICKER
    auto* ticker = new Ticker(&window);
    ticker->setGeometry(0, 22, 304, 304);
#endif
    window.show();
    const int code = QApplication::exec();
#ifdef WITH_SDL_AUDIO
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
#endif
    return code;
}
