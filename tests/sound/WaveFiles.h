// Wave images written to and read from files named by Qt's paths, for the tests around the sound folder
// and its player.
#pragma once

#include <QFile>
#include <QString>

#include "WaveImages.h"
#include "sound/AppSound.h"

namespace wave {

inline std::string ReadFile(const QString& path) {
    return ReadFile(QFile::encodeName(path).toStdString());
}

inline void WriteFile(const QString& path, const std::string& bytes) {
    WriteFile(QFile::encodeName(path).toStdString(), bytes);
}

} // namespace wave
