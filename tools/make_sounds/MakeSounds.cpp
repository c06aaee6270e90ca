// make_sounds: synthesises the game's four effects as 16-bit PCM wave files into the folder it is given.
//
// Each effect is a short figure of notes with soft edges, so nothing clicks when one cuts off another.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "game/GameTypes.h"

namespace {

constexpr int SampleRate = 48000;
constexpr double Peak = 0.6; // of full scale, leaving headroom for the sound server's mixing

// Harmonic amplitudes of a tone: index 0 is the fundamental.
using Timbre = std::vector<double>;
const Timbre Warm{1.0, 0.3, 0.15};
const Timbre Hollow{1.0, 0.0, 0.33, 0.0, 0.2};
const Timbre Pure{1.0, 0.2};

struct Note {
    double startHz;
    double endHz; // the pitch glides from startHz to endHz over the note
    double seconds;
    double decay; // time constant of the fade after the attack, in seconds
    const Timbre* timbre;
};

using Samples = std::vector<double>;

void AppendNote(Samples& out, const Note& note) {
    constexpr double Attack = 0.004;
    constexpr double Release = 0.008;
    const auto count = static_cast<std::size_t>(note.seconds * SampleRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double glide = note.startHz * std::pow(note.endHz / note.startHz, t / note.seconds);
        phase += 2.0 * std::numbers::pi * glide / SampleRate;
        double value = 0.0;
        for (std::size_t h = 0; h < note.timbre->size(); ++h) {
            value += (*note.timbre)[h] * std::sin(phase * static_cast<double>(h + 1));
        }
        double envelope = std::exp(-t / note.decay);
        envelope *= std::min(1.0, t / Attack);
        envelope *= std::min(1.0, (note.seconds - t) / Release);
        out.push_back(value * envelope);
    }
}

Samples Figure(const std::vector<Note>& notes) {
    Samples out;
    for (const Note& note : notes) {
        AppendNote(out, note);
    }
    return out;
}

double Tone(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

Note Steady(int semitones, double seconds, double decay, const Timbre& timbre) {
    const double hz = Tone(semitones);
    return {hz, hz, seconds, decay, &timbre};
}

// A rising major arpeggio that rings out on the octave.
Samples TitleJingle() {
    return Figure({Steady(3, 0.085, 0.2, Warm), Steady(7, 0.085, 0.2, Warm), Steady(10, 0.085, 0.2, Warm),
                   Steady(15, 0.30, 0.12, Warm)});
}

// A short upward chirp.
Samples TargetBlip() {
    return Figure({{1400.0, 2100.0, 0.06, 0.025, &Pure}});
}

// Two bell-like notes a fifth apart.
Samples NextChime() {
    return Figure({Steady(12, 0.11, 0.08, Pure), Steady(19, 0.28, 0.1, Pure)});
}

// A falling figure that sinks a little further on its last, longer note.
Samples GameOverFigure() {
    const double last = Tone(-14);
    return Figure({Steady(-2, 0.15, 0.3, Hollow),
                   Steady(-5, 0.15, 0.3, Hollow),
                   Steady(-9, 0.15, 0.3, Hollow),
                   {last, last * 0.94, 0.45, 0.25, &Hollow}});
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A canonical 44-byte header followed by mono 16-bit samples, scaled so the loudest one reaches Peak.
bool WriteWave(const std::filesystem::path& path, const Samples& samples) {
    double loudest = 0.0;
    for (double s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    const double scale = loudest > 0.0 ? Peak * 32767.0 / loudest : 0.0;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);

    std::string image;
    image += "RIFF";
    PutLittleEndian(image, 36 + dataBytes, 4);
    image += "WAVEfmt ";
    PutLittleEndian(image, 16, 4);             // format chunk size
    PutLittleEndian(image, 1, 2);              // PCM
    PutLittleEndian(image, 1, 2);              // mono
    PutLittleEndian(image, SampleRate, 4);     // frames per second
    PutLittleEndian(image, SampleRate * 2, 4); // bytes per second
    PutLittleEndian(image, 2, 2);              // bytes per frame
    PutLittleEndian(image, 16, 2);             // bits per sample
    image += "data";
    PutLittleEndian(image, dataBytes, 4);
    for (double s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(s * scale));
        PutLittleEndian(image, static_cast<std::uint16_t>(value), 2);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(image.data(), static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(file.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "make_sounds: cannot create %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    const struct {
        const char* name;
        Samples samples;
    } effects[SoundEffectCount] = {
        {EffectFileNames[seTitle], TitleJingle()},
        {EffectFileNames[seTarget], TargetBlip()},
        {EffectFileNames[seNext], NextChime()},
        {EffectFileNames[seGameOver], GameOverFigure()},
    };
    for (const auto& effect : effects) {
        if (!WriteWave(folder / effect.name, effect.samples)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", (folder / effect.name).c_str());
            return 1;
        }
    }
    return 0;
}
