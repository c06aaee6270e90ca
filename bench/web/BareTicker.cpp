// The yardstick for a running tick: a module of its own that, every 30 ms from the start, paints one
// 18 x 18 cell of a 16 x 16 board into the page's canvas and puts that rectangle alone, as a run's
// cheapest tick would.
#include <array>
#include <cstddef>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

EM_JS(void, bare_put_cell, (const std::uint8_t* pixels, int size, int x, int y), {
    const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, size * size * 4), size, size);
    document.getElementById('Bare').getContext('2d').putImageData(image, x, y);
});

namespace {

constexpr int Cells = 16;
constexpr int CellPixels = 18;
constexpr int Margin = 8;
constexpr int Interval = 30;

std::array<std::uint8_t, CellPixels * CellPixels * 4> cell;
int step = 0;

void tick(void*) {
    // The cell walks the board row by row, each lap in the other colour, so that every put changes pixels.
    const int at = step % (Cells * Cells);
    const std::uint8_t shade = (step / (Cells * Cells)) % 2 == 0 ? 0xE0 : 0x40;
    ++step;
    for (std::size_t i = 0; i < cell.size(); i += 4) {
        cell[i] = shade;
        cell[i + 1] = 0x60;
        cell[i + 2] = 0x20;
        cell[i + 3] = 0xFF;
    }
    bare_put_cell(cell.data(), CellPixels, Margin + CellPixels * (at % Cells),
                  Margin + CellPixels * (at / Cells));
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void bare_start() {
    emscripten_set_interval(tick, Interval, nullptr);
}
