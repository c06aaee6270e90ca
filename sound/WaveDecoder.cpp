// WaveDecoder: the RIFF chunks, the sample encodings, and a mix-down and rate change of our own.
#include "sound/WaveDecoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr std::uint16_t TagPcm = 1;
constexpr std::uint16_t TagFloat = 3;
constexpr std::uint16_t TagExtensible = 0xFFFE;
constexpr int MostChannels = 8;
constexpr std::uint32_t HighestRate = 768000;

std::uint32_t Read16(const std::uint8_t* bytes) {
    return bytes[0] | (std::uint32_t{bytes[1]} << 8);
}

std::uint32_t Read32(const std::uint8_t* bytes) {
    return bytes[0] | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
           (std::uint32_t{bytes[3]} << 24);
}

struct Layout {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    int bytesPerSample = 0;
    const std::uint8_t* data = nullptr;
    std::size_t frames = 0;
};

bool ReadFormat(const std::uint8_t* chunk, std::size_t size, Layout& layout) {
    if (size < 16) {
        return false;
    }
    layout.tag = static_cast<std::uint16_t>(Read16(chunk));
    layout.channels = static_cast<int>(Read16(chunk + 2));
    layout.rate = Read32(chunk + 4);
    const std::uint32_t blockAlign = Read16(chunk + 12);
    const std::uint32_t bits = Read16(chunk + 14);
    if (layout.tag == TagExtensible) {
        // The real encoding is the first two bytes of the sub-format's GUID.
        if (size < 40) {
            return false;
        }
        layout.tag = static_cast<std::uint16_t>(Read16(chunk + 24));
    }
    const bool pcm = layout.tag == TagPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floating = layout.tag == TagFloat && (bits == 32 || bits == 64);
    layout.bytesPerSample = static_cast<int>(bits / 8);
    return (pcm || floating) && layout.channels >= 1 && layout.channels <= MostChannels && layout.rate > 0 &&
           layout.rate <= HighestRate && blockAlign == static_cast<std::uint32_t>(layout.channels) * bits / 8;
}

// Finds "fmt " and then "data" among the chunks the RIFF header covers; the data must lie whole inside.
bool ReadLayout(const std::uint8_t* image, std::size_t length, Layout& layout) {
    if (image == nullptr || length < 12 || std::memcmp(image, "RIFF", 4) != 0 ||
        std::memcmp(image + 8, "WAVE", 4) != 0) {
        return false;
    }
    const std::uint64_t end = std::uint64_t{Read32(image + 4)} + 8;
    if (end > length) {
        return false;
    }
    bool haveFormat = false;
    std::uint64_t at = 12;
    while (at + 8 <= end) {
        const std::uint8_t* header = image + at;
        const std::uint64_t size = Read32(header + 4);
        const std::uint64_t body = at + 8;
        if (size > end - body) {
            return false;
        }
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (!ReadFormat(image + body, static_cast<std::size_t>(size), layout)) {
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat) {
                return false;
            }
            const auto frameBytes = static_cast<std::uint64_t>(layout.channels * layout.bytesPerSample);
            layout.data = image + body;
            layout.frames = static_cast<std::size_t>(size / frameBytes);
            return layout.frames > 0;
        }
        at = body + size + (size & 1); // chunks are padded to even lengths
    }
    return false;
}

// One sample on the 16-bit scale.
double Sample(const Layout& layout, const std::uint8_t* at) {
    if (layout.tag == TagFloat) {
        double value = 0;
        if (layout.bytesPerSample == 4) {
            float single = 0;
            const std::uint32_t bits = Read32(at);
            std::memcpy(&single, &bits, sizeof single);
            value = single;
        } else {
            const std::uint64_t bits = Read32(at) | (std::uint64_t{Read32(at + 4)} << 32);
            std::memcpy(&value, &bits, sizeof value);
        }
        return std::isfinite(value) ? value * 32768.0 : 0.0;
    }
    switch (layout.bytesPerSample) {
    case 1:
        return (static_cast<int>(at[0]) - 128) * 256.0;
    case 2:
        return static_cast<std::int16_t>(Read16(at));
    case 3:
        return static_cast<std::int32_t>((std::uint32_t{at[0]} << 8) | (std::uint32_t{at[1]} << 16) |
                                         (std::uint32_t{at[2]} << 24)) /
               65536.0;
    default:
        return static_cast<std::int32_t>(Read32(at)) / 65536.0;
    }
}

// One frame, its channels mixed down to one.
double Frame(const Layout& layout, std::size_t frame) {
    const std::size_t frameBytes = static_cast<std::size_t>(layout.channels * layout.bytesPerSample);
    const std::uint8_t* at = layout.data + frame * frameBytes;
    double sum = 0;
    for (int channel = 0; channel < layout.channels; ++channel) {
        sum += Sample(layout, at + static_cast<std::size_t>(channel * layout.bytesPerSample));
    }
    return sum / layout.channels;
}

// Already the output's own format: 16-bit PCM in one channel at its rate.
bool InOutputFormat(const Layout& layout, int outputRate) {
    return layout.tag == TagPcm && layout.channels == 1 && layout.bytesPerSample == 2 &&
           layout.rate == static_cast<std::uint32_t>(outputRate);
}

std::int16_t ToSample(double value) {
    return static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
}

} // namespace

DecodedWave DecodeWave(const std::uint8_t* image, std::size_t length, int outputRate,
                       std::size_t largestBytes) {
    Layout layout;
    if (outputRate <= 0 || !ReadLayout(image, length, layout)) {
        return {};
    }
    const std::uint64_t rate = layout.rate;
    const std::uint64_t out =
        std::max<std::uint64_t>(1, (layout.frames * std::uint64_t(outputRate) + rate / 2) / rate);
    if (out > largestBytes / sizeof(std::int16_t)) {
        return {};
    }
    DecodedWave wave;
    wave.frames = static_cast<std::size_t>(out);
    wave.samples = std::make_unique_for_overwrite<std::int16_t[]>(wave.frames);
    const std::size_t last = layout.frames - 1;
    if (InOutputFormat(layout, outputRate)) {
        // As the shipped effects are: copied as it stands, which keeps the start short.
        for (std::size_t i = 0; i < wave.frames; ++i) {
            wave.samples[i] = static_cast<std::int16_t>(Read16(layout.data + 2 * i));
        }
    } else if (rate == static_cast<std::uint64_t>(outputRate)) {
        for (std::size_t i = 0; i < wave.frames; ++i) {
            wave.samples[i] = ToSample(Frame(layout, i));
        }
    } else if (rate < static_cast<std::uint64_t>(outputRate)) {
        // Raising the rate: straight lines between the original samples.
        const double step = static_cast<double>(rate) / outputRate;
        for (std::size_t i = 0; i < wave.frames; ++i) {
            const double position = static_cast<double>(i) * step;
            const auto before = std::min(static_cast<std::size_t>(position), last);
            const std::size_t after = std::min(before + 1, last);
            const double weight = position - static_cast<double>(before);
            wave.samples[i] = ToSample(Frame(layout, before) * (1 - weight) + Frame(layout, after) * weight);
        }
    } else {
        // Lowering it: each new sample is the mean of the span it covers, which keeps out what the new
        // rate cannot carry from folding back as noise.
        const double step = static_cast<double>(rate) / outputRate;
        for (std::size_t i = 0; i < wave.frames; ++i) {
            const auto from = std::min(static_cast<std::size_t>(static_cast<double>(i) * step), last);
            const auto to = std::clamp(static_cast<std::size_t>(static_cast<double>(i + 1) * step), from + 1,
                                       layout.frames);
            double sum = 0;
            for (std::size_t frame = from; frame < to; ++frame) {
                sum += Frame(layout, frame);
            }
            wave.samples[i] = ToSample(sum / static_cast<double>(to - from));
        }
    }
    return wave;
}

WaveSamples SamplesAsTheyStand(const std::uint8_t* image, std::size_t length, int outputRate,
                               std::size_t largestBytes) {
    Layout layout;
    if constexpr (std::endian::native != std::endian::little) {
        return {};
    }
    if (outputRate <= 0 || !ReadLayout(image, length, layout) || !InOutputFormat(layout, outputRate) ||
        layout.frames > largestBytes / sizeof(std::int16_t)) {
        return {};
    }
    return {layout.data, layout.frames};
}
