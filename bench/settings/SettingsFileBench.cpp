// Loading and saving the settings when the file has grown to 1 MB of keys this game does not know.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/ProgramPaths.h"
#include "app/TSys.h"
#include "settings/IniText.h"

namespace {

// Other programs' sections first, then ours, each of ours also crowded with unknown keys: every
// look-up has to pass the whole megabyte.
std::string crowdedSettings() {
    std::string text = "; shared with other tools\n";
    int section = 0;
    while (text.size() < 1000000) {
        text += "[tool" + std::to_string(section++) + "]\n";
        for (int key = 0; key < 40; ++key) {
            text += "option" + std::to_string(key) + " = some value of that tool\n";
        }
    }
    for (const char* ours : {"system", "value"}) {
        text += std::string("\n[") + ours + "]\n";
        for (int key = 0; key < 200; ++key) {
            text += "unknown" + std::to_string(key) + "=1\n";
        }
    }
    text += "[system]\nspeed=100\n"; // a second "system" section is never read
    return text;
}

class Game {
public:
    Game() {
        InitProgramPaths(folder.path());
        QFile file(SettingsPath);
        file.open(QIODevice::WriteOnly);
        const std::string text = crowdedSettings();
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        size = text.size();
        form = std::make_unique<TSys>();
        form->FormCreate();
    }
    ~Game() { form->FormDestroy(); }

    QTemporaryDir folder;
    std::unique_ptr<TSys> form;
    std::size_t size = 0;
};

// The usual end of a run: a new best score, so the save really replaces the file.
void LoadAndSaveWithANewBestScore(benchmark::State& state) {
    Game game;
    int score = 0;
    for (auto _ : state) {
        game.form->LoadSettings();
        game.form->game->player.highScore = ++score;
        game.form->SaveSettings();
    }
    state.counters["file_bytes"] = static_cast<double>(game.size);
}
BENCHMARK(LoadAndSaveWithANewBestScore)->Unit(benchmark::kMillisecond)->UseRealTime();

// Nothing changed during the run: the save finds every value in place and leaves the file alone.
void LoadAndSaveWithNothingChanged(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.form->LoadSettings();
        game.form->SaveSettings();
    }
}
BENCHMARK(LoadAndSaveWithNothingChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

// Parsing alone, without the disk.
void ParseAMegabyte(benchmark::State& state) {
    const std::string text = crowdedSettings();
    for (auto _ : state) {
        IniText parsed(text);
        benchmark::DoNotOptimize(parsed.Find("value", "highscore"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseAMegabyte)->Unit(benchmark::kMillisecond);

} // namespace
