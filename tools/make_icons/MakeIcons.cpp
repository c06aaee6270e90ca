// make_icons: writes the application icon as PNG files for the desktop's hicolor theme.
// Usage: make_icons <folder> <icon name>; writes <folder>/<size>x<size>/apps/<icon name>.png for each size.
#include <cstdio>
#include <filesystem>
#include <string>

#include <QImage>
#include <QString>

#include "display/AppIcon.h"

namespace {

// The icon design is 16 units square; the theme sizes are whole-unit enlargements of it.
constexpr int UnitsPerSize[] = {1, 2, 3, 16};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons <folder> <icon name>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string name = argv[2];
    for (const int unitPixels : UnitsPerSize) {
        const QImage icon = ApplicationIconImage(unitPixels);
        const std::string size = std::to_string(icon.width()) + "x" + std::to_string(icon.height());
        const std::filesystem::path apps = folder / size / "apps";
        std::filesystem::create_directories(apps);
        const std::filesystem::path file = apps / (name + ".png");
        // No application object: the PNG writer is built into Qt's GUI library, so no display is needed.
        if (!icon.save(QString::fromStdString(file.string()), "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
