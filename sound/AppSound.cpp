// AppSound: reads the four effect files once, keeps them for the whole run and plays them on request.
#include "sound/AppSound.h"

#include <QFile>
#include <cassert>
#include <filesystem>
#include <fstream>

#include "platform/PlatformError.h"

namespace {

const char* const EffectFileNames[SoundEffectCount] = {"title.wav", "target.wav", "next.wav", "gameover.wav"};

} // namespace

AppSound::AppSound(const QString& soundFolder) {
    enabled = true;
    loadFailed = false;
    waves = std::make_unique<WaveImage[]>(SoundEffectCount);
    try {
        for (int effect = 0; effect < SoundEffectCount; ++effect) {
            LoadEffect(effect, soundFolder + QLatin1String(EffectFileNames[effect]));
        }
    } catch (const PlatformError&) {
        DropEffects();
        loadFailed = true;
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

// A file that cannot be read whole costs only its own effect. One that is read but is no playable wave
// image keeps its bytes and plays nothing.
void AppSound::LoadEffect(int effect, const QString& path) {
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    std::error_code error;
    // Only a regular file: a directory has no size, and opening a pipe would wait for a writer.
    if (!std::filesystem::is_regular_file(file, error)) {
        return;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream.is_open()) {
        return;
    }
    const std::streamoff size = stream.seekg(0, std::ios::end).tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > LargestWaveFile) {
        return;
    }
    const auto length = static_cast<std::size_t>(size);
    WaveImage image = std::make_unique_for_overwrite<std::uint8_t[]>(length);
    stream.seekg(0, std::ios::beg);
    stream.read(reinterpret_cast<char*>(image.get()), size);
    if (stream.gcount() != size) {
        return;
    }
    stream.close();

    waves[effect] = std::move(image);
    waveLengths[effect] = length;
    sounds[effect] = output.prepare(waves[effect].get(), length);
}

void AppSound::DropEffects() {
    // The audio thread may be reading a sound until playback is stopped.
    assert(!output.isPlaying());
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
    output.play(sounds[effect].get());
}

void AppSound::StopAll() {
    output.stop();
}

void AppSound::SetEnabled(bool on) {
    enabled = on;
}
