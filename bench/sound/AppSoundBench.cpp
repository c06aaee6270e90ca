// The sound player's costs: starting an effect (target: under 5 µs, no allocation) and reading the four
// effects at start (target: under 5 ms), on the effects the build synthesises.
//
// The output is SDL's dummy driver unless SDL_AUDIODRIVER names another; FirstSoundOnTheDefaultDrivers
// lets SDL pick as the game does, which on a machine without sound measures the cost of finding none.
// The figures on real sound servers come from bench/sound/servers.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "sound/AppSound.h"

namespace {

const std::string EffectsFolder = VORNIDEL_SOUND_FOLDER "/";

[[maybe_unused]] const bool DummyUnlessTold = [] { return setenv("SDL_AUDIODRIVER", "dummy", 0) == 0; }();

// Allocations made by this thread while `countAllocations` is set: every malloc, calloc and realloc,
// which is also where operator new ends up.
thread_local bool countAllocations = false;
long allocations = 0;

std::string OutputName(const AppSound& sound) {
    if (!sound.player.HasOutput()) {
        return "no audio device";
    }
    const std::string driver = sound.player.Driver();
    return driver.empty() ? "output not opened yet" : driver;
}

void Play(benchmark::State& state) {
    AppSound sound(EffectsFolder);
    // The first sound opens the output, on the player's thread; what is measured is playing once it is open.
    sound.Play(seTitle);
    sound.player.Settle();
    if (!sound.player.HasOutput()) {
        state.SkipWithError("no audio output");
        return;
    }
    state.SetLabel(OutputName(sound));
    std::int32_t effect = seTitle;
    allocations = 0;
    countAllocations = true;
#if !defined(__SANITIZE_ADDRESS__)
    // The count means something only if it sees an allocation when there is one.
    benchmark::DoNotOptimize(std::make_unique<int>(1));
    if (allocations != 1) {
        state.SkipWithError("allocations are not being counted");
    }
    allocations = 0;
#endif
    for (auto _ : state) {
        sound.Play(effect);
        effect = (effect + 1) % SoundEffectCount;
    }
    countAllocations = false;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(Play);

void StartAndLoadTheFourEffects(benchmark::State& state) {
    for (auto _ : state) {
        auto sound = std::make_unique<AppSound>(EffectsFolder);
        benchmark::DoNotOptimize(sound->sounds[seGameOver].get());
        state.PauseTiming();
        state.SetLabel(OutputName(*sound));
        sound.reset(); // nothing was played, so nothing is open: this only ends the player's thread
        state.ResumeTiming();
    }
}
BENCHMARK(StartAndLoadTheFourEffects)->Unit(benchmark::kMillisecond);

// Decoding and converting alone, with the output already open.
void PrepareTheFourEffects(benchmark::State& state) {
    const WavePlayer player;
    std::string images[SoundEffectCount];
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        std::ifstream file(EffectsFolder + EffectFileNames[effect], std::ios::binary);
        images[effect].assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    for (auto _ : state) {
        for (const std::string& image : images) {
            auto sound = player.Prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
            benchmark::DoNotOptimize(sound.get());
        }
    }
}
BENCHMARK(PrepareTheFourEffects)->Unit(benchmark::kMillisecond);

// Everything the first sound costs, on the player's thread: loading SDL (once), starting its audio and
// opening the output, or finding none.
void FirstSoundOnTheDefaultDrivers(benchmark::State& state) {
    const QByteArray told = qgetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_AUDIODRIVER");
    for (auto _ : state) {
        state.PauseTiming();
        auto sound = std::make_unique<AppSound>(EffectsFolder);
        state.ResumeTiming();
        sound->Play(seTitle);
        sound->player.Settle();
        state.PauseTiming();
        state.SetLabel(OutputName(*sound));
        sound.reset();
        state.ResumeTiming();
    }
    qputenv("SDL_AUDIODRIVER", told);
}
BENCHMARK(FirstSoundOnTheDefaultDrivers)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

// Sanitizers bring their own allocator; counting is left to the release build.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) {
    allocations += countAllocations ? 1 : 0;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    allocations += countAllocations ? 1 : 0;
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
    allocations += countAllocations ? 1 : 0;
    return __libc_realloc(block, size);
}
}
#endif
