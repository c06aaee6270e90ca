// AppSound: reads the four effect files once, keeps them for the whole run and plays them on request.
#include "sound/AppSound.h"

#include <QFile>
#include <cassert>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const EffectFileNames[SoundEffectCount] = {"title.wav", "target.wav", "next.wav", "gameover.wav"};

// One effect as read from its file: the image (null when the file could not be read whole) and its samples.
struct ReadEffect {
    AppSound::WaveImage image;
    std::size_t length = 0;
    std::unique_ptr<WaveSound> sound;
};

struct CloseFile {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// A file that cannot be read whole gives nothing. One that is read but is no playable wave image keeps
// its bytes and has no samples.
ReadEffect ReadEffectFile(const QString& path) {
    ReadEffect effect;
    // Opened without waiting, and read only as a regular file: a folder has no size, and a pipe would
    // wait for a writer.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return effect;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return effect;
    }
    // C's streams rather than C++'s: the C++ ones would bring their locale machinery into memory for
    // four reads, about a third of a megabyte of it.
    const std::unique_ptr<std::FILE, CloseFile> stream(::fdopen(descriptor, "rb"));
    if (stream == nullptr) {
        ::close(descriptor);
        return effect;
    }
    const off_t size = info.st_size;
    if (size < 0 || static_cast<std::uint64_t>(size) > LargestWaveFile) {
        return effect;
    }
    const auto length = static_cast<std::size_t>(size);
    AppSound::WaveImage image = std::make_unique_for_overwrite<std::uint8_t[]>(length);
    if (std::fread(image.get(), 1, length, stream.get()) != length) {
        return effect;
    }
    // Playback reads the image itself where it can; the image is kept as long as the sound.
    effect.sound = WavePlayer::PrepareInPlace(image.get(), length);
    effect.image = std::move(image);
    effect.length = length;
    return effect;
}

} // namespace

AppSound::AppSound(const QString& soundFolder) {
    enabled = true;
    loadFailed = false;
    waves = std::make_unique<WaveImage[]>(SoundEffectCount);
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        ReadEffect one = ReadEffectFile(soundFolder + QLatin1String(EffectFileNames[effect]));
        waves[effect] = std::move(one.image);
        waveLengths[effect] = one.length;
        sounds[effect] = std::move(one.sound);
    }
}

AppSound::~AppSound() {
    // The audio thread must let go of the samples before they are freed.
    StopAll();
    if (waves != nullptr) {
        DropEffects();
    }
    waves.reset();
}

void AppSound::DropEffects() {
    // The audio thread may be reading a sound until playback is stopped.
    assert(!output.IsPlaying());
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        sounds[effect].reset();
        waves[effect].reset();
        waveLengths[effect] = 0;
    }
}

void AppSound::Play(std::int32_t effect) {
    if (!enabled || loadFailed) {
        return;
    }
    if (effect < seTitle || effect > seGameOver) {
        return;
    }
    // A missing or unplayable effect still cuts off the one playing, as a new sound would.
    output.Play(sounds[effect].get());
}

void AppSound::StopAll() {
    output.Stop();
}

void AppSound::SetEnabled(bool on) {
    enabled = on;
}

void AppSound::KeepOutputOpen(bool on) {
    output.KeepOpen(on && enabled && !loadFailed);
}
