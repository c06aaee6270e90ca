// Wave images built in memory for the sound tests, and a real one from the system's sample sounds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/GameTypes.h"

namespace wave {

// Shipped by alsa-utils: mono 16-bit PCM at 48 kHz.
inline const char* const AlsaSample = "/usr/share/sounds/alsa/Front_Center.wav";

enum class Encoding { Unsigned8, Signed16, Signed24, Signed32, Float32 };

struct Format {
    Encoding encoding = Encoding::Signed16;
    int channels = 1;
    int rate = 48000;
};

inline void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// The fields of a format chunk; `extra`, when there is any, follows its sixteen common bytes after its
// own size.
struct FormatChunk {
    std::uint16_t tag = 1;
    int channels = 1;
    int rate = 48000;
    int blockAlign = 2;
    int bits = 16;
    int framesPerBlock = 1; // more for the block-coded encodings
    std::string extra = {};
};

// A RIFF WAVE image of a format chunk and a data chunk holding `data` as it stands.
inline std::string Riff(const FormatChunk& header, const std::string& data) {
    std::string format;
    PutLittleEndian(format, header.tag, 2);
    PutLittleEndian(format, static_cast<std::uint32_t>(header.channels), 2);
    PutLittleEndian(format, static_cast<std::uint32_t>(header.rate), 4);
    PutLittleEndian(format,
                    static_cast<std::uint32_t>(header.rate * header.blockAlign / header.framesPerBlock), 4);
    PutLittleEndian(format, static_cast<std::uint32_t>(header.blockAlign), 2);
    PutLittleEndian(format, static_cast<std::uint32_t>(header.bits), 2);
    if (!header.extra.empty()) {
        PutLittleEndian(format, static_cast<std::uint32_t>(header.extra.size()), 2);
        format += header.extra;
    }
    std::string image = "RIFF";
    PutLittleEndian(image, static_cast<std::uint32_t>(4 + 8 + format.size() + 8 + data.size()), 4);
    image += "WAVEfmt ";
    PutLittleEndian(image, static_cast<std::uint32_t>(format.size()), 4);
    image += format + "data";
    PutLittleEndian(image, static_cast<std::uint32_t>(data.size()), 4);
    return image + data;
}

// A canonical RIFF WAVE image holding `samples` (one channel's worth) in `format`; with two
// channels every sample is sent to both.
inline std::string Image(const std::vector<std::int16_t>& samples, const Format& format = {}) {
    const int bits = format.encoding == Encoding::Unsigned8  ? 8
                     : format.encoding == Encoding::Signed16 ? 16
                     : format.encoding == Encoding::Signed24 ? 24
                                                             : 32;
    const int frameBytes = bits / 8 * format.channels;
    std::string data;
    for (std::int16_t sample : samples) {
        for (int channel = 0; channel < format.channels; ++channel) {
            switch (format.encoding) {
            case Encoding::Unsigned8:
                data.push_back(static_cast<char>((sample >> 8) + 128));
                break;
            case Encoding::Signed16:
                PutLittleEndian(data, static_cast<std::uint16_t>(sample), 2);
                break;
            case Encoding::Signed24:
                PutLittleEndian(data, static_cast<std::uint32_t>(sample) << 8, 3);
                break;
            case Encoding::Signed32:
                PutLittleEndian(data, static_cast<std::uint32_t>(sample) << 16, 4);
                break;
            case Encoding::Float32: {
                const float value = static_cast<float>(sample) / 32768.0f;
                std::uint32_t bitsOfValue = 0;
                std::memcpy(&bitsOfValue, &value, sizeof value);
                PutLittleEndian(data, bitsOfValue, 4);
                break;
            }
            }
        }
    }
    return Riff({.tag = format.encoding == Encoding::Float32 ? std::uint16_t{3} : std::uint16_t{1},
                 .channels = format.channels,
                 .rate = format.rate,
                 .blockAlign = frameBytes,
                 .bits = bits},
                data);
}

// `count` samples that are never zero, starting at `first` and climbing by one to `first + span - 1`
// before starting over; effects made with disjoint ranges can be told apart in a recording.
inline std::vector<std::int16_t> Pattern(std::size_t count, int first, int span) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(first + static_cast<int>(i % static_cast<std::size_t>(span)));
    }
    return samples;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.flush()) << path;
}

// The 16-bit samples of a mono PCM image with a canonical 44-byte header.
inline std::vector<std::int16_t> SamplesOf(const std::string& image) {
    std::vector<std::int16_t> samples((image.size() - 44) / 2);
    std::memcpy(samples.data(), image.data() + 44, samples.size() * 2);
    return samples;
}

// A number's bits as another type of the same size (std::bit_cast, which the browser's library lacks).
template <typename To, typename From> To BitsOf(From value) {
    static_assert(sizeof(To) == sizeof(From));
    To bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline const char* const FileNames[SoundEffectCount] = {"title.wav", "target.wav", "next.wav",
                                                        "gameover.wav"};

} // namespace wave
