// The yardstick for the first frame: a module of its own that, once the page starts it, puts one frame of the
// playfield's size into the page's canvas, and does nothing else.
#include <cstddef>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <vector>

namespace {

constexpr int Width = 304;
constexpr int Height = 332;

} // namespace

EM_JS(void, bare_put_frame, (const std::uint8_t* pixels, int width, int height), {
    const image =
        new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    document.getElementById('Bare').getContext('2d').putImageData(image, 0, 0);
});

extern "C" EMSCRIPTEN_KEEPALIVE void bare_start() {
    // The window's green, opaque, as RGBA bytes.
    std::vector<std::uint8_t> pixels(Width * Height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 0x20;
        pixels[i + 1] = 0x60;
        pixels[i + 2] = 0x20;
        pixels[i + 3] = 0xFF;
    }
    bare_put_frame(pixels.data(), Width, Height);
}
