// What a tick costs the renderer: three dirty cells and a status line; and a whole-board redraw.
#include <benchmark/benchmark.h>

#include "app/TSys.h"
#include <string>

#include "game/AppPattern.h"

namespace {

struct Form {
    Form() {
        form.FormCreate();
        form.FormKeyDown(0x20);
    }
    ~Form() { form.FormDestroy(); }
    TSys form;
};

void FlushThreeCellsAndShowStatus(benchmark::State& state) {
    Form f;
    f.form.game->options.characters = state.range(0) != 0;
    int score = 0;
    for (auto _ : state) {
        f.form.game->board.SetCell(1, 1, ckSpent);
        f.form.game->board.SetCell(7, 9, ckSpent);
        f.form.game->board.SetCell(12, 3, ckTrail);
        f.form.FlushDirtyCells();
        f.form.ShowStatus("Score : " + std::to_string(++score));
    }
}
BENCHMARK(FlushThreeCellsAndShowStatus)->ArgName("characters")->Arg(1)->Arg(0);

void RedrawBoard(benchmark::State& state) {
    Form f;
    f.form.game->options.characters = state.range(0) != 0;
    for (auto _ : state) {
        f.form.RedrawBoard();
    }
}
BENCHMARK(RedrawBoard)->ArgName("characters")->Arg(1)->Arg(0);

} // namespace
