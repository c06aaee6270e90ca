// Runs benchmarks under a QApplication on the offscreen platform, with the game pointed at an empty folder.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/ProgramPaths.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    const QTemporaryDir folder;
    InitProgramPaths(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
