// What a tick costs the renderer: three dirty cells and a status line; and a whole-board redraw; each
// at one and at two device pixels per design pixel.
#include <benchmark/benchmark.h>

#include "app/TSys.h"
#include "display/Renderer.h"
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
    f.form.renderer->SetScale(static_cast<int>(state.range(1)));
    int score = 0;
    for (auto _ : state) {
        f.form.game->board.SetCell(1, 1, ckSpent);
        f.form.game->board.SetCell(7, 9, ckSpent);
        f.form.game->board.SetCell(12, 3, ckTrail);
        f.form.FlushDirtyCells();
        f.form.ShowStatus({StatusKind::Score, ++score});
    }
}
// At scale 2 every design pixel is a 2 x 2 block: a screen at 200 %.
BENCHMARK(FlushThreeCellsAndShowStatus)->ArgNames({"characters", "scale"})->ArgsProduct({{1, 0}, {1, 2}});

void RedrawBoard(benchmark::State& state) {
    Form f;
    f.form.game->options.characters = state.range(0) != 0;
    f.form.renderer->SetScale(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        f.form.RedrawBoard();
    }
}
BENCHMARK(RedrawBoard)->ArgNames({"characters", "scale"})->ArgsProduct({{1, 0}, {1, 2}});

} // namespace
