// The desktop's frames of a board the browser also deals, for the browser's pixel test (pixels.py): the
// real main window on the offscreen platform, its folder given (with any settings.ini the test put there),
// its deals from the seed given. It writes the back buffer as it stands on the title screen, on the ready
// board after Space, and at the start of a run after Left, before any tick: title.png, ready.png, run.png.
// The scale is the environment's (QT_SCALE_FACTOR).
#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <memory>

#include "app/ProgramPaths.h"
#include "app/TSys.h"
#include "display/Renderer.h"
#include "game/Random.h"
#include "game/VirtualKeys.h"

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    bool seedRead = false;
    const unsigned seed = arguments.size() == 3 ? arguments[2].toUInt(&seedRead) : 0;
    if (!seedRead) {
        std::fprintf(stderr, "usage: %s FOLDER SEED\n", argv[0]);
        return 2;
    }
    const QDir folder(arguments[1]);
    InitProgramPaths(folder.absolutePath());
    auto form = std::make_unique<TSys>();
    form->FormCreate();
    // The window seeded its deals with the time; the browser's page was given this seed as its time.
    SeedRandom(seed);

    const auto write = [&](const char* name) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!form->renderer->backBuffer.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        return true;
    };
    bool written = write("title.png");
    form->FormKeyDown(vk::Space);
    written = written && write("ready.png");
    // No event is handled before the buffer is written, so no tick comes between.
    form->FormKeyDown(vk::Left);
    written = written && write("run.png");
    form->FormDestroy();
    return written ? 0 : 1;
}
