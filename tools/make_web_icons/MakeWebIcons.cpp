// make_web_icons: writes the browser's icons and the web app's manifest into the folder it is given: the
// icon's design at 192 and 512 pixels (whole units of it, drawn from the same tables as the desktop's
// icon), a maskable one at 512 whose figure keeps inside the circle every launcher leaves whole, and
// manifest.webmanifest naming them. Built for node with the browser's edition; node's zlib compresses.
#include <array>
#include <cstdint>
#include <cstdio>
#include <emscripten/emscripten.h>
#include <string>
#include <vector>

#include "display/CharacterImages.h"
#include "display/Layout.h"
#include "resources/AppInfo.h"

namespace {

// The bytes compressed as a zlib stream, as a PNG's image data is.
EM_JS(int, compressed_size, (const std::uint8_t* bytes, int length), {
    Module.zlibOut = require('zlib').deflateSync(HEAPU8.subarray(bytes, bytes + length), {level : 9});
    return Module.zlibOut.length;
});
EM_JS(void, take_compressed, (std::uint8_t * into), { HEAPU8.set(Module.zlibOut, into); });

std::vector<std::uint8_t> Deflated(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> out(
        static_cast<std::size_t>(compressed_size(bytes.data(), static_cast<int>(bytes.size()))));
    take_compressed(out.data());
    return out;
}

std::uint32_t Crc(const std::uint8_t* bytes, std::size_t length, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return crc;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void Chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    PutBig32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBig32(png, Crc(png.data() + start, png.size() - start) ^ 0xFFFFFFFFu);
}

// An RGBA picture as a PNG file: eight bits a channel, each row unfiltered.
std::vector<std::uint8_t> Png(const PixelImage& image) {
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < image.Height(); ++y) {
        rows.push_back(0);
        const auto* row = reinterpret_cast<const std::uint8_t*>(image.Row(y));
        rows.insert(rows.end(), row, row + image.Width() * 4);
    }
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(image.Width()));
    PutBig32(header, static_cast<std::uint32_t>(image.Height()));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Deflated(rows));
    Chunk(png, "IEND", {});
    return png;
}

// The design on the floor colour to the very edge, smaller, so that a launcher's mask of any shape
// (at the least the circle of 80 % of the side) leaves the letters and the figure whole.
PixelImage Maskable(int side) {
    const int unit = side * 3 / 4 / IconUnits;
    const PixelImage design = IconImage(unit, PixelOrder::Rgba);
    PixelImage icon(side, side, DevicePixel(FloorColour, PixelOrder::Rgba));
    const int offset = (side - design.Width()) / 2;
    for (int y = 0; y < design.Height(); ++y) {
        for (int x = 0; x < design.Width(); ++x) {
            if (design.At(x, y) >> 24 != 0) {
                icon.Row(offset + y)[offset + x] = design.At(x, y);
            }
        }
    }
    return icon;
}

std::string Hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
    return text;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_web_icons <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const struct {
        const char* name;
        PixelImage image;
    } icons[] = {
        {"icon-192.png", IconImage(192 / IconUnits, PixelOrder::Rgba)},
        {"icon-512.png", IconImage(512 / IconUnits, PixelOrder::Rgba)},
        {"icon-maskable-512.png", Maskable(512)},
    };
    for (const auto& icon : icons) {
        if (!Write(folder + icon.name, Png(icon.image))) {
            std::fprintf(stderr, "make_web_icons: cannot write %s%s\n", folder.c_str(), icon.name);
            return 1;
        }
    }
    const std::string colour = Hex(layout::WindowColour);
    const std::string manifest =
        std::string("{\n") + "  \"name\": \"" + AppInfo.title + "\",\n" + "  \"short_name\": \"" +
        AppInfo.title + "\",\n" +
        "  \"start_url\": \"./\",\n  \"scope\": \"./\",\n  \"display\": \"standalone\",\n" +
        "  \"theme_color\": \"" + colour + "\",\n  \"background_color\": \"" + colour +
        "\",\n  \"icons\": [\n" +
        "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n" +
        "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"},\n" +
        "    {\"src\": \"icon-maskable-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\", "
        "\"purpose\": \"maskable\"}\n  ]\n}\n";
    if (!Write(folder + "manifest.webmanifest",
               std::vector<std::uint8_t>(manifest.begin(), manifest.end()))) {
        std::fprintf(stderr, "make_web_icons: cannot write %smanifest.webmanifest\n", folder.c_str());
        return 1;
    }
    return 0;
}
