// The decoder against files another program wrote, and against images that lie about themselves.
//
// The samples in samples/ were made once by samples/make.sh with SoX 14.4.2 (Debian's sox): a 20 ms
// tone in each encoding, and beside every lossy one SoX's own decoding of it to 16-bit PCM
// (NAME.ref.wav). Our decoding must match SoX's sample for sample: the tolerance is 0 for every row,
// as G.711 and both ADPCM kinds are exact integer arithmetic and the lossless rows start from 16 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "WaveImages.h"
#include "sound/WaveDecoder.h"

namespace {

constexpr int OutputRate = 48000;
constexpr std::size_t Unbounded = 16 * 1024 * 1024;

std::string Sample(const std::string& name) {
    std::ifstream file(std::string(VORNIDEL_SAMPLE_FOLDER "/") + name, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

// Decoded from a heap block of exactly the image's size, so that AddressSanitizer sees any read past it.
std::vector<std::int16_t> Decode(const std::string& image, std::size_t largestBytes = Unbounded) {
    const auto exact = std::unique_ptr<std::uint8_t[]>(new std::uint8_t[image.size()]);
    std::memcpy(exact.get(), image.data(), image.size());
    const DecodedWave wave = DecodeWave(exact.get(), image.size(), OutputRate, largestBytes);
    if (wave.frames == 0) {
        EXPECT_EQ(wave.samples, nullptr) << "no frames, nothing allocated";
        return {};
    }
    return {wave.samples.get(), wave.samples.get() + wave.frames};
}

std::uint32_t Get16(const std::string& image, std::size_t at) {
    return static_cast<std::uint8_t>(image[at]) |
           (std::uint32_t{static_cast<std::uint8_t>(image[at + 1])} << 8);
}

std::uint32_t Get32(const std::string& image, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(image[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

void Put(std::string& image, std::size_t at, std::uint32_t value, int bytes) {
    std::string field;
    wave::PutLittleEndian(field, value, bytes);
    image.replace(at, static_cast<std::size_t>(bytes), field);
}

// Where a chunk's header starts; npos when the image has none of that name.
std::size_t ChunkAt(const std::string& image, const char* id) {
    for (std::size_t at = 12; at + 8 <= image.size();) {
        if (image.compare(at, 4, id) == 0) {
            return at;
        }
        const std::uint32_t size = Get32(image, at + 4);
        at += 8 + size + (size & 1);
    }
    return std::string::npos;
}

// The image with its data chunk (the last chunk in these files) cut to `bytes`, the sizes agreeing.
std::string WithDataCut(std::string image, std::size_t bytes) {
    const std::size_t data = ChunkAt(image, "data");
    image.resize(data + 8 + bytes);
    Put(image, data + 4, static_cast<std::uint32_t>(bytes), 4);
    Put(image, 4, static_cast<std::uint32_t>(image.size() - 8), 4);
    return image;
}

// The same image with its format rewritten as WAVE_FORMAT_EXTENSIBLE around the same encoding; the
// frames-per-block field of an ADPCM format sits where the extensible one keeps it.
std::string AsExtensible(const std::string& image) {
    const std::size_t fmt = ChunkAt(image, "fmt ");
    const std::uint32_t size = Get32(image, fmt + 4);
    const std::string plain = image.substr(fmt + 8, size);
    std::string format = plain.substr(0, 16);
    Put(format, 0, 0xFFFE, 2);
    wave::PutLittleEndian(format, 22, 2);
    wave::PutLittleEndian(format, size >= 20 ? Get16(plain, 18) : 16, 2);
    wave::PutLittleEndian(format, 0x4, 4); // the channel mask: front centre
    format += plain.substr(0, 2);          // the encoding, then the rest of the GUID every encoding shares
    format += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    std::string result = image.substr(0, fmt + 4);
    wave::PutLittleEndian(result, static_cast<std::uint32_t>(format.size()), 4);
    result += format + image.substr(fmt + 8 + size + (size & 1));
    Put(result, 4, static_cast<std::uint32_t>(result.size() - 8), 4);
    return result;
}

struct EncodingCase {
    const char* name;
    const char* file;
    const char* reference; // null: the file's own 16-bit samples
    std::size_t frames;    // at 48 kHz: the "fact" count of the ADPCM rows, converted
    int rateChange;        // frames at the end left out: they lean on frames past the "fact" count
};

const EncodingCase EncodingCases[] = {
    {"Pcm16", "source-mono.wav", nullptr, 960, 0},
    {"Pcm8", "pcm8.wav", "pcm8.ref.wav", 960, 0},
    {"Pcm24Extensible", "pcm24.wav", "source-mono.wav", 960, 0},
    {"Pcm32Extensible", "pcm32.wav", "source-mono.wav", 960, 0},
    {"Float32", "float32.wav", "source-mono.wav", 960, 0},
    {"ALaw", "alaw.wav", "alaw.ref.wav", 960, 0},
    {"MuLaw", "ulaw.wav", "ulaw.ref.wav", 960, 0},
    {"ImaAdpcm", "ima.wav", "ima.ref.wav", 960, 0},
    {"ImaAdpcmStereo22050", "ima-stereo-22050.wav", "ima-stereo-22050.ref.wav", 960, 2},
    {"MsAdpcm", "ms.wav", "ms.ref.wav", 960, 0},
    {"MsAdpcmStereo", "ms-stereo.wav", "ms-stereo.ref.wav", 960, 0},
};

class Encodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, DecodeAsTheReferenceToolDoes) {
    const EncodingCase& c = GetParam();
    const std::vector<std::int16_t> decoded = Decode(Sample(c.file));
    const std::vector<std::int16_t> reference =
        c.reference != nullptr ? Decode(Sample(c.reference)) : wave::SamplesOf(Sample(c.file));
    ASSERT_EQ(decoded.size(), c.frames);
    ASSERT_GE(reference.size(), c.frames); // SoX decodes ADPCM padding past the "fact" count too
    const std::size_t compared = c.frames - static_cast<std::size_t>(c.rateChange);
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(compared),
                           reference.begin()));
    EXPECT_NE(std::count(decoded.begin(), decoded.end(), std::int16_t{0}),
              static_cast<std::ptrdiff_t>(c.frames))
        << "a tone, not silence";
}

INSTANTIATE_TEST_SUITE_P(Samples, Encodings, ::testing::ValuesIn(EncodingCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WaveDecoder, AnyKnownEncodingInsideTheExtensibleFormatDecodesAsThePlainOne) {
    for (const char* file : {"alaw.wav", "ulaw.wav", "pcm8.wav", "float32.wav", "ima.wav", "ms.wav"}) {
        SCOPED_TRACE(file);
        const std::string plain = Sample(file);
        const std::vector<std::int16_t> expected = Decode(plain);
        ASSERT_FALSE(expected.empty());
        // Microsoft ADPCM inside it carries no predictor table: the standard seven are taken, as SoX wrote.
        EXPECT_EQ(Decode(AsExtensible(plain)), expected);
    }
    std::string foreign = AsExtensible(Sample("alaw.wav"));
    foreign[ChunkAt(foreign, "fmt ") + 8 + 39] ^= 1; // a sub-format of another family
    EXPECT_TRUE(Decode(foreign).empty());
}

// One block for each of Microsoft ADPCM's seven standard predictor pairs. The plain format carries the
// pairs in its table; inside the extensible one they cannot be carried, and the decoder's own are taken.
// The expected samples are SoX 14.4.2's decoding of the plain image (the format's arithmetic worked by
// hand gives the same); every coefficient moves the third sample of its block by at least 2.
TEST(WaveDecoder, EachStandardMsAdpcmPredictorDecodesAsTheReferenceToolDoes) {
    constexpr std::int16_t Pairs[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                          {240, 0}, {460, -208}, {392, -232}};
    constexpr std::int16_t Expected[7][12] = {
        {-567, 1234, 1334, 1957, 1531, 1913, 716, -924, 1040, 3980, 10553, -707},
        {-567, 1234, 3135, 5659, 7757, 10237, 11520, 11163, 12770, 17317, 28437, 28297},
        {-567, 1234, 100, 623, -426, 382, -1197, -1640, 1964, 2940, 6573, -11260},
        {-567, 1234, 883, 1593, 989, 1522, 191, -1117, 1174, 3541, 9522, -3234},
        {-567, 1234, 1256, 1800, 1261, 1564, 269, -1388, 662, 3560, 9910, -1970},
        {-567, 1234, 2778, 4612, 5604, 6704, 6296, 4226, 4442, 7488, 16418, 12157},
        {-567, 1234, 2503, 3337, 2415, 1055, -1771, -5308, -4559, 769, 11882, 6237},
    };
    std::string data;
    for (std::uint32_t predictor = 0; predictor < 7; ++predictor) {
        data.push_back(static_cast<char>(predictor));
        wave::PutLittleEndian(data, 100, 2);                              // the step
        wave::PutLittleEndian(data, 1234, 2);                             // the newer sample, played second
        wave::PutLittleEndian(data, static_cast<std::uint16_t>(-567), 2); // the older, played first
        data += std::string("\x17\xE2\x9C\x45\x7B", 5); // ten codes, both signs, small steps and large
    }
    std::string extra;
    wave::PutLittleEndian(extra, 12, 2); // frames per block
    wave::PutLittleEndian(extra, 7, 2);  // predictor pairs
    for (const auto& [first, second] : Pairs) {
        wave::PutLittleEndian(extra, static_cast<std::uint16_t>(first), 2);
        wave::PutLittleEndian(extra, static_cast<std::uint16_t>(second), 2);
    }
    const std::string plain = wave::Riff(
        {.tag = 2, .rate = OutputRate, .blockAlign = 12, .bits = 4, .framesPerBlock = 12, .extra = extra},
        data);
    const std::vector<std::int16_t> expected(&Expected[0][0], &Expected[0][0] + 7 * 12);
    EXPECT_EQ(Decode(plain), expected);
    EXPECT_EQ(Decode(AsExtensible(plain)), expected);
}

// Float samples past full scale are clamped before they are scaled; an infinity is full scale, NaN is
// silence.
TEST(WaveDecoder, FloatSamplesPastFullScaleAreClamped) {
    const auto single = [](std::initializer_list<float> values) {
        std::string data;
        for (const float value : values) {
            wave::PutLittleEndian(data, wave::BitsOf<std::uint32_t>(value), 4);
        }
        const int channels = static_cast<int>(values.size());
        return wave::Riff(
            {.tag = 3, .channels = channels, .rate = OutputRate, .blockAlign = 4 * channels, .bits = 32},
            data);
    };
    const auto twice = [](double value) {
        const auto bits = wave::BitsOf<std::uint64_t>(value);
        std::string data;
        wave::PutLittleEndian(data, static_cast<std::uint32_t>(bits), 4);
        wave::PutLittleEndian(data, static_cast<std::uint32_t>(bits >> 32), 4);
        return wave::Riff({.tag = 3, .rate = OutputRate, .blockAlign = 8, .bits = 64}, data);
    };
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        std::string image;
        std::int16_t sample;
    } cases[] = {
        {"1e30", single({1e30f}), 32767},
        {"-1e30", single({-1e30f}), -32768},
        {"1e308 in 64 bits", twice(1e308), 32767},
        {"+inf", single({Infinity}), 32767},
        {"-inf", single({-Infinity}), -32768},
        {"NaN", single({std::numeric_limits<float>::quiet_NaN()}), 0},
        {"+inf and -inf mixed to one channel", single({Infinity, -Infinity}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Decode(c.image), std::vector<std::int16_t>{c.sample});
    }
}

// ADPCM images whose blocks or tables lie are silent; nothing is read past the image (AddressSanitizer).
TEST(WaveDecoder, MalformedAdpcmIsSilentAndReadsNothingPastTheImage) {
    const std::string ima = Sample("ima.wav");
    const std::string ms = Sample("ms.wav");
    const std::string pcm = Sample("source-mono.wav"); // a canonical header: the data's size at 40
    const std::size_t imaFormat = ChunkAt(ima, "fmt ") + 8;
    const std::size_t imaData = ChunkAt(ima, "data") + 8;
    const std::size_t msFormat = ChunkAt(ms, "fmt ") + 8;
    const std::size_t msData = ChunkAt(ms, "data") + 8;
    const auto edited = [](std::string image, std::size_t at, std::uint32_t value, int bytes) {
        Put(image, at, value, bytes);
        return image;
    };
    const struct {
        const char* what;
        std::string image;
    } cases[] = {
        {"IMA: a step index past its table in the second block", edited(ima, imaData + 256 + 2, 89, 1)},
        {"IMA: frames per block beyond what a block holds", edited(ima, imaFormat + 18, 506, 2)},
        {"IMA: a block size that is no whole number of sample groups", edited(ima, imaFormat + 12, 258, 2)},
        {"IMA: a block too small for a header and a sample", edited(ima, imaFormat + 12, 4, 2)},
        {"IMA: no frames per block", edited(ima, imaFormat + 18, 0, 2)},
        {"IMA: eight bits a sample", edited(ima, imaFormat + 14, 8, 2)},
        {"MS: a predictor past the file's seven pairs", edited(ms, msData, 7, 1)},
        {"MS: more predictor pairs than the format holds", edited(ms, msFormat + 20, 9, 2)},
        {"MS: no predictor pairs", edited(ms, msFormat + 20, 0, 2)},
        {"MS: frames per block beyond what a block holds", edited(ms, msFormat + 18, 2037, 2)},
        {"MS: a block too small for its header", edited(ms, msFormat + 12, 6, 2)},
        {"MS: a format cut before its predictor table",
         [&] {
             std::string image = edited(ms, ChunkAt(ms, "fmt ") + 4, 20, 4);
             image.erase(msFormat + 20, 30);
             Put(image, 4, static_cast<std::uint32_t>(image.size() - 8), 4);
             return image;
         }()},
        {"IMA: a data chunk 2 bytes longer than the image", edited(ima, imaData - 4, 514, 4)},
        {"PCM: a data chunk 2 bytes longer than the image", edited(pcm, 40, 1922, 4)},
        {"IMA: a last block too short for its header", WithDataCut(ima, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Decode(c.image).empty());
    }
}

// A last block cut short keeps the samples it holds whole; SoX pads its last block, so the cut is ours.
TEST(WaveDecoder, ATruncatedLastBlockKeepsTheSamplesItHolds) {
    const struct {
        const char* file;
        std::size_t dataBytes;
        std::size_t frames;
    } cases[] = {
        {"ima.wav", 256 + 100, 505 + 1 + 24 * 8}, // a header, then 24 groups of eight samples
        {"ima.wav", 256 + 6, 505 + 1},            // half a group is left out
        {"ima.wav", 256 + 4, 505 + 1},            // the header alone still holds a sample
        {"ms.wav", 300, 2 + 293 * 2},             // a header of seven bytes, then two samples a byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + std::string(" cut to ") + std::to_string(c.dataBytes));
        const std::vector<std::int16_t> whole = Decode(Sample(c.file));
        const std::vector<std::int16_t> cut = Decode(WithDataCut(Sample(c.file), c.dataBytes));
        ASSERT_EQ(cut.size(), c.frames);
        EXPECT_TRUE(std::equal(cut.begin(), cut.end(), whole.begin()));
    }
}

// The bound is on the converted samples, checked before they are made: 4-bit samples grow fourfold.
TEST(WaveDecoder, TheSizeBoundCountsTheConvertedSamples) {
    for (const char* file : {"ima.wav", "ms-stereo.wav", "ulaw.wav", "ima-stereo-22050.wav"}) {
        SCOPED_TRACE(file);
        const std::string image = Sample(file);
        EXPECT_EQ(Decode(image, 960 * 2).size(), 960u);
        EXPECT_TRUE(Decode(image, 960 * 2 - 1).empty());
    }
}

// A changed rate's length is the exact length rounded to the nearest frame (half a frame up).
TEST(WaveDecoder, AChangedRateGivesTheRoundedLength) {
    const struct {
        int rate;
        std::size_t frames;
        std::size_t converted;
    } cases[] = {
        {44100, 1001, 1090}, // 1089.52
        {22050, 1000, 2177}, // 2176.87
        {96000, 3, 2},       // 1.5
        {11025, 441, 1920},  // exact
        {8000, 5, 30},       // exact
        {192000, 1, 1},      // 0.25, but never none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        const std::string image =
            wave::Image(std::vector<std::int16_t>(c.frames, 1000), {wave::Encoding::Signed16, 1, c.rate});
        EXPECT_EQ(Decode(image).size(), c.converted);
    }
}

} // namespace
