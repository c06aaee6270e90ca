// WavePlayer: one SDL audio device, paused while silent, fed from samples prepared in advance.
#include "platform/WavePlayer.h"

#include <QCoreApplication>
#include <QTimer>
#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// 512 frames at 48 kHz is under 11 ms per buffer, which keeps a new sound within about 25 ms.
constexpr int OutputRate = 48000;
constexpr Uint16 OutputBufferFrames = 512;
constexpr Uint8 OutputChannels = 1;

std::uint32_t ReadLittleEndian32(const std::uint8_t* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
}

// The image's own header must not claim more bytes than it has; SDL checks the chunks inside it.
bool IsWholeRiffWave(const std::uint8_t* image, std::size_t length) {
    constexpr std::size_t HeaderBytes = 12;
    if (image == nullptr || length < HeaderBytes || length > INT_MAX) {
        return false;
    }
    if (std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) {
        return false;
    }
    return std::uint64_t{ReadLittleEndian32(image + 4)} + 8 <= length;
}

} // namespace

WavePlayer::WavePlayer(std::chrono::milliseconds quietSpell_) : quietSpell(quietSpell_) {
    // SDL would otherwise take over SIGINT and SIGTERM, and the game would ignore being told to stop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A data chunk shorter than its header says is refused rather than played in part.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    if (!name.isEmpty()) {
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.constData());
    }
    // Nothing plays at start, so SDL's audio starts only with the first sound: probing for a device
    // and shutting down a failed probe would cost the start-up tens of milliseconds.
    if (QCoreApplication::instance() != nullptr) {
        quietCheck = std::make_unique<QTimer>();
        quietCheck->setInterval(quietSpell / 2);
        QObject::connect(quietCheck.get(), &QTimer::timeout, [this] { closeWhenQuiet(); });
    }
}

// Opens the output, paused, in the one format the sounds are prepared in; SDL converts for a device
// that wants another. A machine without an output is found out once, at the first sound.
bool WavePlayer::openDevice() {
    if (outputMissing) {
        return false;
    }
    if (!audioStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            outputMissing = true;
            return false;
        }
        audioStarted = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = OutputRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = OutputChannels;
    wanted.samples = OutputBufferFrames;
    wanted.callback = &WavePlayer::fillBuffer;
    wanted.userdata = this;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        outputMissing = true;
        return false;
    }
    if (quietCheck != nullptr) {
        quietCheck->start();
    }
    return true;
}

void WavePlayer::closeWhenQuiet() {
    if (device == 0) {
        quietCheck->stop();
        return;
    }
    if (isPlaying() || std::chrono::steady_clock::now() - lastStart < quietSpell) {
        return;
    }
    SDL_CloseAudioDevice(device);
    device = 0;
    quietCheck->stop();
}

WavePlayer::~WavePlayer() {
    if (device != 0) {
        stop();
        SDL_CloseAudioDevice(device);
    }
    if (audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<WaveSound> WavePlayer::prepare(const std::uint8_t* image, std::size_t length) const {
    if (!IsWholeRiffWave(image, length)) {
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* decoded = nullptr;
    Uint32 decodedBytes = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(image, static_cast<int>(length)), 1, &spec, &decoded,
                       &decodedBytes) == nullptr) {
        return nullptr;
    }

    // SDL_AudioStream loses the end of a sound whose rate it changes; the one-shot converter keeps
    // every frame.
    SDL_AudioCVT converter{};
    if (SDL_BuildAudioCVT(&converter, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, OutputChannels,
                          OutputRate) < 0) {
        SDL_FreeWAV(decoded);
        return nullptr;
    }
    auto sound = std::make_unique<WaveSound>();
    sound->bytes = std::make_unique<std::uint8_t[]>(std::size_t{decodedBytes} * converter.len_mult);
    std::memcpy(sound->bytes.get(), decoded, decodedBytes);
    SDL_FreeWAV(decoded);
    converter.buf = sound->bytes.get();
    converter.len = static_cast<int>(decodedBytes);
    if (SDL_ConvertAudio(&converter) != 0) {
        return nullptr;
    }

    const std::size_t frameBytes = sizeof(Sint16) * OutputChannels;
    sound->frames = static_cast<std::size_t>(converter.len_cvt) / frameBytes;
    sound->size = sound->frames * frameBytes;
    if (sound->frames == 0) {
        return nullptr;
    }
    return sound;
}

void WavePlayer::play(const WaveSound* sound) {
    if (device == 0 && (sound == nullptr || !openDevice())) {
        return; // a closed output plays nothing, so there is nothing to stop
    }
    lastStart = std::chrono::steady_clock::now();
    SDL_LockAudioDevice(device);
    playing = sound;
    position = 0;
    SDL_PauseAudioDevice(device, sound == nullptr ? 1 : 0);
    SDL_UnlockAudioDevice(device);
}

void WavePlayer::stop() {
    play(nullptr);
}

bool WavePlayer::isPlaying() const {
    return device != 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING;
}

int WavePlayer::sampleRate() {
    return OutputRate;
}

int WavePlayer::channels() {
    return OutputChannels;
}

const WaveSound* WavePlayer::current() const {
    if (device == 0) {
        return nullptr;
    }
    SDL_LockAudioDevice(device);
    const WaveSound* sound = playing;
    SDL_UnlockAudioDevice(device);
    return sound;
}

// Runs on SDL's audio thread with the device locked.
void WavePlayer::fillBuffer(void* player, std::uint8_t* buffer, int length) {
    auto* self = static_cast<WavePlayer*>(player);
    const auto wanted = static_cast<std::size_t>(length);
    std::size_t copied = 0;
    if (self->playing != nullptr) {
        copied = std::min(wanted, self->playing->size - self->position);
        std::memcpy(buffer, self->playing->bytes.get() + self->position, copied);
        self->position += copied;
        if (self->position == self->playing->size) {
            // The rest of this buffer still sounds; after it the device rests until the next play.
            self->playing = nullptr;
            SDL_PauseAudioDevice(self->device, 1);
        }
    }
    std::memset(buffer + copied, 0, wanted - copied);
}
