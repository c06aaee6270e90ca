// Fuzz target for the wave decoder: any bytes decode without harm, reading nothing past the image (the
// fuzzer hands over a block of exactly its size), and what comes out keeps the size bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "sound/WaveDecoder.h"

namespace {

// Small, so that images claiming long sounds are refused quickly rather than converted.
constexpr std::size_t LargestBytes = 1 << 20;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (int rate : {48000, 11025}) {
        const DecodedWave wave = DecodeWave(data, size, rate, LargestBytes);
        require((wave.frames == 0) == (wave.samples == nullptr));
        require(wave.frames * sizeof(std::int16_t) <= LargestBytes);

        const WaveSamples own = SamplesAsTheyStand(data, size, rate, LargestBytes);
        if (own.bytes != nullptr) {
            // As they stand means within the image and the same as the conversion.
            require(own.bytes >= data && own.bytes + own.frames * 2 <= data + size);
            require(own.frames == wave.frames);
            require(std::memcmp(own.bytes, wave.samples.get(), own.frames * 2) == 0);
        }
    }
    return 0;
}
