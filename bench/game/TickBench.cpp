// One tick with its drawing and repaint requests: a plain step, and the hit that ends a deal.
#include <benchmark/benchmark.h>

#include "app/TSys.h"
#include "game/AppPattern.h"

namespace {

// A run whose marker at (0, 0) walks right along an empty row.
void setUpWalk(TSys& form) {
    form.FormKeyDown(0x20);
    form.board->FillAll(ckEmpty);
    form.player.x = 0;
    form.player.y = 0;
    form.board->SetCell(0, 0, ckAvatar);
    form.FormKeyDown(0x27);
}

void PlainStep(benchmark::State& state) {
    TSys form;
    form.FormCreate();
    setUpWalk(form);
    for (auto _ : state) {
        form.TimerTimer(); // wraps around the row forever over its own trail
    }
    form.FormDestroy();
}
BENCHMARK(PlainStep);

void HitThatEndsADeal(benchmark::State& state) {
    TSys form;
    form.FormCreate();
    setUpWalk(form);
    for (auto _ : state) {
        state.PauseTiming();
        // Two live targets: the one ahead and one to jump to; the hit uses up the deal.
        form.board->FillAll(ckEmpty);
        form.board->ClearDirty();
        form.player.x = 0;
        form.player.y = 0;
        form.player.dx = 1;
        form.player.dy = 0;
        form.board->SetCell(1, 0, ckTarget);
        form.board->SetCell(9, 9, ckTarget);
        form.FlushDirtyCells();
        state.ResumeTiming();
        form.TimerTimer();
    }
    form.FormDestroy();
}
BENCHMARK(HitThatEndsADeal);

} // namespace
