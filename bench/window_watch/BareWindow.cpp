// bare_window: an empty Qt window of the game's size, the yardstick for the game's start-up figures.
// Built a second time as bare_sdl_window, which also opens an SDL audio device before showing the
// window, as the game does: the difference between the two is what the sound library costs.
#include <QApplication>
#include <QWidget>

#ifdef WITH_SDL_AUDIO
#include <SDL.h>
#endif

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
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(304, 354);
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
