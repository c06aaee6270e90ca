// AppSound: reads the four effect files once, keeps them for the whole run and plays them on request.
#include "sound/AppSound.h"

#include <cassert>

#include "platform/FileSystem.h"

namespace {

// One effect as read from its file: the image (null when the file could not be read whole) and its samples.
struct ReadEffect {
    AppSound::WaveImage image;
    std::size_t length = 0;
    std::unique_ptr<WaveSound> sound;
};

// A file that cannot be read whole gives nothing. One that is read but is no playable wave image keeps
// its bytes and has no samples.
ReadEffect ReadEffectFile(const std::string& path) {
    ReadEffect effect;
    WholeFile file = ReadWholeFile(path, LargestWaveFile);
    if (file.outcome != WholeFile::Read) {
        return effect;
    }
    // Playback reads the image itself where it can; the image is kept as long as the sound.
    effect.sound = WavePlayer::PrepareInPlace(file.bytes.get(), file.length);
    effect.image = std::move(file.bytes);
    effect.length = file.length;
    return effect;
}

} // namespace

AppSound::AppSound(const std::string& soundFolder) {
    waves = std::make_unique<WaveImage[]>(SoundEffectCount);
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        ReadEffect one = ReadEffectFile(soundFolder + EffectFileNames[effect]);
        waves[effect] = std::move(one.image);
        waveLengths[effect] = one.length;
        sounds[effect] = std::move(one.sound);
    }
}

AppSound::~AppSound() {
    // The audio thread must let go of the samples before they are freed.
    StopAll();
    DropEffects();
}

void AppSound::DropEffects() {
    // The audio thread may be reading a sound until playback is stopped.
    assert(!player.IsPlaying());
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        sounds[effect].reset();
        waves[effect].reset();
        waveLengths[effect] = 0;
    }
}

void AppSound::Play(std::int32_t effect) {
    if (!enabled) {
        return;
    }
    if (effect < 0 || effect >= SoundEffectCount) {
        return;
    }
    // A missing or unplayable effect still cuts off the one playing, as a new sound would.
    player.Play(sounds[effect].get());
}

void AppSound::StopAll() {
    player.Stop();
}

void AppSound::SetEnabled(bool on) {
    enabled = on;
}

void AppSound::KeepOutputOpen(bool on) {
    player.KeepOpen(on && enabled);
}
