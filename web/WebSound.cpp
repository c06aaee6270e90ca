// WebSound: the effects decoded for the page's audio.
#include "web/WebSound.h"

#include <string>

#include "web/Page.h"

// Keeps each effect's file as fetched and hands the page decoded samples once both the file and
// the audio rate are there, whichever comes first. Playing goes by effect number alone.
void WebSound::Fetch() {
    if (fetched) {
        return;
    }
    fetched = true;
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        web_fetch_file(effect, (std::string("sound/") + EffectFileNames[effect]).c_str());
    }
}

void WebSound::TakeFile(int effect, std::vector<std::uint8_t> image) {
    if (effect < 0 || effect >= SoundEffectCount) {
        return;
    }
    images[effect] = std::move(image);
    // A rate of 0 means no audio yet; the image then waits for AudioReady, which prepares every
    // effect.
    if (rate > 0) {
        prepare(effect);
    }
}

void WebSound::AudioReady(int newRate) {
    rate = newRate;
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        prepare(effect);
    }
}

void WebSound::prepare(int effect) {
    // The encoded image is kept after decoding, so a later AudioReady can decode it again at
    // another rate.
    const std::vector<std::uint8_t>& image = images[effect];
    // The page copies the samples into its own buffer; an image that is no playable wave gives none.
    const DecodedWave sound = DecodeWave(image.data(), image.size(), rate, LargestSoundBytes);
    web_audio_effect(effect, sound.samples.get(), static_cast<int>(sound.frames), rate);
}

void WebSound::Play(std::int32_t effect) {
    if (!enabled || effect < 0 || effect >= SoundEffectCount) {
        return;
    }
    web_audio_play(effect);
}

void WebSound::SetEnabled(bool on) {
    enabled = on;
    web_audio_enable(on ? 1 : 0);
}

void WebSound::KeepRunning(bool on) {
    web_audio_keep(on && enabled ? 1 : 0);
}
