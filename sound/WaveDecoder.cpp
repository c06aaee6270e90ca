// WaveDecoder: the RIFF chunks, the sample encodings (PCM, float, G.711 and the two ADPCM kinds), and a
// mix-down and rate change of our own.
#include "sound/WaveDecoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr std::uint16_t TagPcm = 1;
constexpr std::uint16_t TagMsAdpcm = 2;
constexpr std::uint16_t TagFloat = 3;
constexpr std::uint16_t TagALaw = 6;
constexpr std::uint16_t TagMuLaw = 7;
constexpr std::uint16_t TagImaAdpcm = 0x11;
constexpr std::uint16_t TagExtensible = 0xFFFE;
constexpr int MostChannels = 8;
constexpr std::uint32_t HighestRate = 768000;

// What follows the encoding's two bytes in every sub-format GUID of an extensible format.
constexpr std::uint8_t GuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

constexpr std::int16_t ImaSteps[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int ImaIndexShift[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int MsAdaptation[16] = {230, 230, 230, 230, 307, 409, 512, 614,
                                  768, 614, 512, 409, 307, 230, 230, 230};
// The predictor pairs a Microsoft ADPCM image inside an extensible format cannot carry itself.
constexpr std::int16_t MsStandardCoefficients[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                                       {240, 0}, {460, -208}, {392, -232}};
constexpr std::size_t MostCoefficients = 256;
constexpr std::int64_t MostMsStep = 1 << 24;

std::uint32_t Read16(const std::uint8_t* bytes) {
    return bytes[0] | (std::uint32_t{bytes[1]} << 8);
}

std::uint32_t Read32(const std::uint8_t* bytes) {
    return bytes[0] | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
           (std::uint32_t{bytes[3]} << 24);
}

std::int16_t Clamp16(std::int32_t value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

// G.711: eight bits, a sign, a segment and a step within it.
std::int16_t FromMuLaw(std::uint8_t byte) {
    const int code = ~byte & 0xFF;
    const int magnitude = ((((code & 0x0F) << 3) + 0x84) << ((code & 0x70) >> 4)) - 0x84;
    return static_cast<std::int16_t>((code & 0x80) != 0 ? -magnitude : magnitude);
}

std::int16_t FromALaw(std::uint8_t byte) {
    const int code = byte ^ 0x55;
    const int segment = (code & 0x70) >> 4;
    int magnitude = (code & 0x0F) << 4;
    magnitude += segment == 0 ? 8 : 0x108;
    if (segment > 1) {
        magnitude <<= segment - 1;
    }
    return static_cast<std::int16_t>((code & 0x80) != 0 ? magnitude : -magnitude);
}

struct Layout {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    int bytesPerSample = 0; // uncompressed encodings only
    const std::uint8_t* data = nullptr;
    std::size_t dataBytes = 0;
    std::size_t frames = 0;
    // The two ADPCM encodings: blocks of `blockAlign` bytes, each opening with a header per channel.
    std::size_t blockAlign = 0;
    std::size_t framesPerBlock = 0;
    const std::uint8_t* coefficients = nullptr; // Microsoft's predictor pairs, as stored
    std::size_t coefficientCount = 0;
    bool compressed() const { return tag == TagImaAdpcm || tag == TagMsAdpcm; }
};

// Frames a block of `bytes` holds whole: a block cut short (the last one) keeps what it holds.
std::size_t FramesInBlock(const Layout& layout, std::size_t bytes) {
    const auto channels = static_cast<std::size_t>(layout.channels);
    if (layout.tag == TagImaAdpcm) {
        // A header of four bytes, then four bytes (eight samples) per channel by turns.
        return bytes < 4 * channels ? 0 : 1 + (bytes - 4 * channels) / (4 * channels) * 8;
    }
    // Seven bytes of header, then a sample in every half byte, the channels by turns.
    return bytes < 7 * channels ? 0 : 2 + (bytes - 7 * channels) * 2 / channels;
}

bool ReadFormat(const std::uint8_t* chunk, std::size_t size, Layout& layout) {
    if (size < 16) {
        return false;
    }
    layout.tag = static_cast<std::uint16_t>(Read16(chunk));
    layout.channels = static_cast<int>(Read16(chunk + 2));
    layout.rate = Read32(chunk + 4);
    const std::uint32_t blockAlign = Read16(chunk + 12);
    const std::uint32_t bits = Read16(chunk + 14);
    const std::uint32_t extra = size >= 18 ? Read16(chunk + 16) : 0;
    const bool extensible = layout.tag == TagExtensible;
    if (extensible) {
        // The real encoding is the first two bytes of the sub-format's GUID.
        if (size < 40 || extra < 22 || std::memcmp(chunk + 26, GuidTail, sizeof GuidTail) != 0) {
            return false;
        }
        layout.tag = static_cast<std::uint16_t>(Read16(chunk + 24));
    }
    if (layout.channels < 1 || layout.channels > MostChannels || layout.rate == 0 ||
        layout.rate > HighestRate) {
        return false;
    }
    const auto channels = static_cast<std::uint32_t>(layout.channels);
    layout.blockAlign = blockAlign;
    switch (layout.tag) {
    case TagPcm:
        layout.bytesPerSample = static_cast<int>(bits / 8);
        return (bits == 8 || bits == 16 || bits == 24 || bits == 32) && blockAlign == channels * bits / 8;
    case TagFloat:
        layout.bytesPerSample = static_cast<int>(bits / 8);
        return (bits == 32 || bits == 64) && blockAlign == channels * bits / 8;
    case TagALaw:
    case TagMuLaw:
        layout.bytesPerSample = 1;
        return bits == 8 && blockAlign == channels;
    case TagImaAdpcm:
    case TagMsAdpcm:
        break;
    default:
        return false;
    }
    if (bits != 4 || (layout.tag == TagImaAdpcm && blockAlign % (4 * channels) != 0)) {
        return false;
    }
    const std::size_t held = FramesInBlock(layout, blockAlign);
    if (held < 2) {
        return false;
    }
    // Frames per block as the format says (the same field serves the extensible format); it may not claim
    // more than a block holds.
    const std::size_t said = extra >= 2 && size >= 20 ? Read16(chunk + 18) : held;
    if (said == 0 || said > held) {
        return false;
    }
    layout.framesPerBlock = said;
    if (layout.tag == TagMsAdpcm) {
        if (extensible || extra < 4 || size < 22) {
            layout.coefficients = nullptr;
            layout.coefficientCount = std::size(MsStandardCoefficients);
            return extensible;
        }
        // The predictor pairs must lie whole inside the chunk.
        const std::size_t count = Read16(chunk + 20);
        if (count == 0 || count > MostCoefficients || 22 + 4 * count > size || 4 + 4 * count > extra) {
            return false;
        }
        layout.coefficients = chunk + 22;
        layout.coefficientCount = count;
    }
    return true;
}

// Checks every block's header before anything is allocated: a step index or predictor out of its table
// makes the whole image unplayable. Works out the frames, cut to the "fact" chunk's count when it is less.
bool ReadBlocks(Layout& layout, std::uint64_t factFrames) {
    const auto channels = static_cast<std::size_t>(layout.channels);
    std::size_t frames = 0;
    for (std::size_t at = 0; at < layout.dataBytes; at += layout.blockAlign) {
        const std::size_t bytes = std::min(layout.blockAlign, layout.dataBytes - at);
        const std::size_t held = std::min(FramesInBlock(layout, bytes), layout.framesPerBlock);
        if (held == 0) {
            break; // a last block too short for its header is left out
        }
        const std::uint8_t* block = layout.data + at;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            const bool valid = layout.tag == TagImaAdpcm ? block[4 * channel + 2] < std::size(ImaSteps)
                                                         : block[channel] < layout.coefficientCount;
            if (!valid) {
                return false;
            }
        }
        frames += held;
    }
    layout.frames = static_cast<std::size_t>(std::min<std::uint64_t>(frames, factFrames));
    return true;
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
    std::uint64_t factFrames = UINT64_MAX;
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
        } else if (std::memcmp(header, "fact", 4) == 0 && size >= 4) {
            factFrames = Read32(image + body);
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat) {
                return false;
            }
            layout.data = image + body;
            layout.dataBytes = static_cast<std::size_t>(size);
            if (layout.compressed()) {
                if (!ReadBlocks(layout, factFrames)) {
                    return false;
                }
            } else {
                layout.frames =
                    layout.dataBytes / static_cast<std::size_t>(layout.channels * layout.bytesPerSample);
            }
            return layout.frames > 0;
        }
        at = body + size + (size & 1); // chunks are padded to even lengths
    }
    return false;
}

// One sample on the 16-bit scale.
double Sample(const Layout& layout, const std::uint8_t* at) {
    switch (layout.tag) {
    case TagFloat: {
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
        // Clamped before it is scaled: far past full scale the rounding would overflow, and two opposite
        // infinities would mix to NaN. An infinity is full scale; NaN is silence.
        return std::isnan(value) ? 0.0 : std::clamp(value, -1.0, 1.0) * 32768.0;
    }
    case TagALaw:
        return FromALaw(at[0]);
    case TagMuLaw:
        return FromMuLaw(at[0]);
    default:
        break;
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

// Expands one IMA ADPCM block into `out` (frames by channels), `frames` of them.
void ExpandIma(const Layout& layout, const std::uint8_t* block, std::size_t frames, std::int16_t* out) {
    const auto channels = static_cast<std::size_t>(layout.channels);
    for (std::size_t channel = 0; channel < channels; ++channel) {
        const std::uint8_t* header = block + 4 * channel;
        std::int32_t value = static_cast<std::int16_t>(Read16(header));
        int index = header[2];
        out[channel] = static_cast<std::int16_t>(value);
        // After the headers, each channel's next eight samples are four bytes, low half first.
        for (std::size_t frame = 1; frame < frames; ++frame) {
            const std::size_t nibble = frame - 1;
            const std::size_t byte =
                4 * channels + (nibble / 8) * 4 * channels + 4 * channel + (nibble % 8) / 2;
            const int code = (nibble % 2 == 0 ? block[byte] : block[byte] >> 4) & 0x0F;
            const int step = ImaSteps[index];
            int difference = step >> 3;
            if ((code & 4) != 0) {
                difference += step;
            }
            if ((code & 2) != 0) {
                difference += step >> 1;
            }
            if ((code & 1) != 0) {
                difference += step >> 2;
            }
            value = Clamp16((code & 8) != 0 ? value - difference : value + difference);
            index = std::clamp(index + ImaIndexShift[code & 7], 0, static_cast<int>(std::size(ImaSteps)) - 1);
            out[frame * channels + channel] = static_cast<std::int16_t>(value);
        }
    }
}

// Expands one Microsoft ADPCM block: per channel a predictor, a step and the first two samples (the
// older first), then a sample in every half byte, high half first, the channels by turns.
void ExpandMs(const Layout& layout, const std::uint8_t* block, std::size_t frames, std::int16_t* out) {
    const auto channels = static_cast<std::size_t>(layout.channels);
    struct Channel {
        std::int64_t coefficient1, coefficient2, step, newer, older;
    } state[MostChannels];
    for (std::size_t channel = 0; channel < channels; ++channel) {
        const std::size_t predictor = block[channel];
        if (layout.coefficients != nullptr) {
            state[channel].coefficient1 =
                static_cast<std::int16_t>(Read16(layout.coefficients + 4 * predictor));
            state[channel].coefficient2 =
                static_cast<std::int16_t>(Read16(layout.coefficients + 4 * predictor + 2));
        } else {
            state[channel].coefficient1 = MsStandardCoefficients[predictor][0];
            state[channel].coefficient2 = MsStandardCoefficients[predictor][1];
        }
        state[channel].step = static_cast<std::int16_t>(Read16(block + channels + 2 * channel));
        state[channel].newer = static_cast<std::int16_t>(Read16(block + 3 * channels + 2 * channel));
        state[channel].older = static_cast<std::int16_t>(Read16(block + 5 * channels + 2 * channel));
        out[channel] = static_cast<std::int16_t>(state[channel].older);
        if (frames > 1) {
            out[channels + channel] = static_cast<std::int16_t>(state[channel].newer);
        }
    }
    for (std::size_t index = 2 * channels; index < frames * channels; ++index) {
        const std::size_t nibble = index - 2 * channels;
        const std::uint8_t byte = block[7 * channels + nibble / 2];
        const int code = (nibble % 2 == 0 ? byte >> 4 : byte) & 0x0F;
        Channel& c = state[index % channels];
        const std::int64_t predicted = (c.newer * c.coefficient1 + c.older * c.coefficient2) >> 8;
        const auto value = static_cast<std::int16_t>(
            std::clamp<std::int64_t>(predicted + (code >= 8 ? code - 16 : code) * c.step, -32768, 32767));
        // A step past any sample's range saturates every sample as well; the bound only keeps a hostile
        // image's step from overflowing.
        c.step = std::clamp<std::int64_t>((MsAdaptation[code] * c.step) >> 8, 16, MostMsStep);
        c.older = c.newer;
        c.newer = value;
        out[index] = value;
    }
}

// Reads frames in any encoding; compressed ones a block at a time, the block last asked for kept, since
// the conversion asks for frames in order.
class FrameReader {
public:
    explicit FrameReader(const Layout& layout_) : layout(layout_) {
        if (layout.compressed()) {
            block = std::unique_ptr<std::int16_t[]>(
                new std::int16_t[layout.framesPerBlock * static_cast<std::size_t>(layout.channels)]);
        }
    }

    // One frame, its channels mixed down to one.
    double operator()(std::size_t frame) {
        const auto channels = static_cast<std::size_t>(layout.channels);
        double sum = 0;
        if (layout.compressed()) {
            const std::size_t index = frame / layout.framesPerBlock;
            if (index != cached) {
                expand(index);
            }
            const std::int16_t* at = block.get() + (frame % layout.framesPerBlock) * channels;
            for (std::size_t channel = 0; channel < channels; ++channel) {
                sum += at[channel];
            }
        } else {
            const std::size_t frameBytes = channels * static_cast<std::size_t>(layout.bytesPerSample);
            const std::uint8_t* at = layout.data + frame * frameBytes;
            for (std::size_t channel = 0; channel < channels; ++channel) {
                sum += Sample(layout, at + channel * static_cast<std::size_t>(layout.bytesPerSample));
            }
        }
        return sum / static_cast<double>(channels);
    }

private:
    void expand(std::size_t index) {
        const std::size_t offset = index * layout.blockAlign;
        const std::size_t bytes = std::min(layout.blockAlign, layout.dataBytes - offset);
        const std::size_t frames = std::min(FramesInBlock(layout, bytes), layout.framesPerBlock);
        if (layout.tag == TagImaAdpcm) {
            ExpandIma(layout, layout.data + offset, frames, block.get());
        } else {
            ExpandMs(layout, layout.data + offset, frames, block.get());
        }
        cached = index;
    }

    const Layout& layout;
    std::unique_ptr<std::int16_t[]> block;
    std::size_t cached = SIZE_MAX;
};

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
    wave.samples = std::unique_ptr<std::int16_t[]>(new std::int16_t[wave.frames]);
    const std::size_t last = layout.frames - 1;
    FrameReader read(layout);
    if (InOutputFormat(layout, outputRate)) {
        // As the shipped effects are: copied as it stands, which keeps the start short.
        for (std::size_t i = 0; i < wave.frames; ++i) {
            wave.samples[i] = static_cast<std::int16_t>(Read16(layout.data + 2 * i));
        }
    } else if (rate == static_cast<std::uint64_t>(outputRate)) {
        for (std::size_t i = 0; i < wave.frames; ++i) {
            wave.samples[i] = ToSample(read(i));
        }
    } else if (rate < static_cast<std::uint64_t>(outputRate)) {
        // Raising the rate: straight lines between the original samples.
        const double step = static_cast<double>(rate) / outputRate;
        for (std::size_t i = 0; i < wave.frames; ++i) {
            const double position = static_cast<double>(i) * step;
            const auto before = std::min(static_cast<std::size_t>(position), last);
            const std::size_t after = std::min(before + 1, last);
            const double weight = position - static_cast<double>(before);
            wave.samples[i] = ToSample(read(before) * (1 - weight) + read(after) * weight);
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
                sum += read(frame);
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
