// WaveDecoder: reads a RIFF WAVE image and converts its samples to the output's format (signed 16-bit,
// one channel, one rate). Our own, so that the effects are checked and made ready at start without
// loading the audio library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Converted samples larger than this make a sound unplayable, on every front end.
inline constexpr std::size_t LargestSoundBytes = 16 * 1024 * 1024;

struct DecodedWave {
    std::unique_ptr<std::int16_t[]> samples;
    std::size_t frames = 0;
};

// Reads 8-, 16-, 24- or 32-bit PCM, 32- or 64-bit float, A-law, mu-law, IMA ADPCM and Microsoft ADPCM,
// plain or inside WAVE_FORMAT_EXTENSIBLE, at any rate, in one or more channels (mixed down to one),
// reading no byte beyond `length`. ADPCM images are cut to their "fact" chunk's length when it is
// shorter than their blocks. An image that is not whole and playable (ADPCM blocks included: a header
// out of its tables makes the whole image unplayable), or whose converted samples would take more than
// `largestBytes`, gives no frames and allocates nothing.
DecodedWave DecodeWave(const std::uint8_t* image, std::size_t length, int outputRate,
                       std::size_t largestBytes);

// The image's own samples, when they are already in the output's format: 16-bit PCM in one channel at
// `outputRate`, on a machine that keeps numbers little-endian as the file does. Null for any other
// image, and for one that is not whole and playable or whose samples take more than `largestBytes`.
struct WaveSamples {
    const std::uint8_t* bytes = nullptr;
    std::size_t frames = 0;
};
WaveSamples SamplesAsTheyStand(const std::uint8_t* image, std::size_t length, int outputRate,
                               std::size_t largestBytes);
