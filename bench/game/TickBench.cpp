// One tick with its drawing and repaint requests: a plain step, and the hit that ends a deal.
#include <benchmark/benchmark.h>

#include "app/TSys.h"
#include "display/Renderer.h"
#include "game/AppPattern.h"

namespace {

// A run whose marker at (0, 0) walks right along an empty row.
void setUpWalk(TSys& form) {
    form.FormKeyDown(0x20);
    form.game->board.FillAll(ckEmpty);
    form.game->player.x = 0;
    form.game->player.y = 0;
    form.game->board.SetCell(0, 0, ckAvatar);
    form.FormKeyDown(0x27);
}

void PlainStep(benchmark::State& state) {
    TSys form;
    form.FormCreate();
    form.renderer->SetScale(static_cast<int>(state.range(0)));
    setUpWalk(form);
    for (auto _ : state) {
        form.TimerTimer(); // wraps around the row forever over its own trail
    }
    form.FormDestroy();
}
BENCHMARK(PlainStep)->ArgName("scale")->Arg(1)->Arg(2);

void HitThatEndsADeal(benchmark::State& state) {
    TSys form;
    form.FormCreate();
    form.renderer->SetScale(static_cast<int>(state.range(0)));
    setUpWalk(form);
    for (auto _ : state) {
        state.PauseTiming();
        // Two live targets: the one ahead and one to jump to; the hit uses up the deal.
        form.game->board.FillAll(ckEmpty);
        form.game->board.ClearDirty();
        form.game->player.x = 0;
        form.game->player.y = 0;
        form.game->player.dx = 1;
        form.game->player.dy = 0;
        form.game->board.SetCell(1, 0, ckTarget);
        form.game->board.SetCell(9, 9, ckTarget);
        form.FlushDirtyCells();
        state.ResumeTiming();
        form.TimerTimer();
    }
    form.FormDestroy();
}
BENCHMARK(HitThatEndsADeal)->ArgName("scale")->Arg(1)->Arg(2);

} // namespace
