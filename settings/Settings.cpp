// Applying the options, and the settings file.
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "app/AppInfo.h"
#include "app/TSys.h"
#include "platform/DisplaySession.h"
#include "platform/FrameExtents.h"
#include "platform/IniFile.h"
#include "platform/PlatformError.h"
#include "sound/AppSound.h"

void TSys::ApplyOptions(const AppSystemOption& o) {
    options.speed = o.speed;
    options.sound = o.sound;
    options.characters = o.characters;
    options.highscore = o.highscore;
    options.windowPosition = o.windowPosition;
    // Passed unchanged: only the dialog bounds the speed.
    Timer->setInterval(options.speed);
    sound->SetEnabled(options.sound);
}

void TSys::LoadSettings() {
    IniFile file(QFile::encodeName(SettingsPath).toStdString());
    try {
        AppSystemOption r;
        r.speed = file.ReadInteger("system", "speed", r.speed);
        r.sound = file.ReadBool("system", "sound", r.sound);
        r.characters = file.ReadBool("system", "characters", r.characters);
        r.highscore = file.ReadBool("system", "highscore", r.highscore);
        r.windowPosition = file.ReadBool("system", "windowPosition", r.windowPosition);
        ApplyOptions(r);

        // Centred on the primary screen, even where it does not start at the desktop's origin; a
        // window larger than the screen gets a negative position, used as it is.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize frame = OuterSizeBeforeShow(*this);
        const int cx = screen.left() + (screen.width() - frame.width()) / 2;
        const int cy = screen.top() + (screen.height() - frame.height()) / 2;

        std::int32_t h = 0;
        if (options.highscore) {
            h = file.ReadInteger("value", "highscore", 0);
        }
        std::int32_t left = cx;
        std::int32_t top = cy;
        // A native Wayland window cannot be placed, nor its place read: the stored one is kept as is.
        if (options.windowPosition && !OnNativeWayland()) {
            left = file.ReadInteger("value", "left", cx);
            top = file.ReadInteger("value", "top", cy);
        }
        player.highScore = h;
        move(left, top);
        file.UpdateFile();
    } catch (const PlatformError&) {
        // The settings are a convenience: what was read so far stays, the rest keeps its defaults.
    }
}

void TSys::SaveSettings() {
    IniFile file(QFile::encodeName(SettingsPath).toStdString());
    try {
        file.WriteInteger("system", "speed", options.speed);
        file.WriteBool("system", "sound", options.sound);
        file.WriteBool("system", "characters", options.characters);
        file.WriteBool("system", "highscore", options.highscore);
        file.WriteBool("system", "windowPosition", options.windowPosition);
        // With an option off its remembered value is left alone, so switching it on again finds it.
        if (options.highscore) {
            file.WriteInteger("value", "highscore", player.highScore);
        }
        if (options.windowPosition && !OnNativeWayland()) {
            const QPoint position = frameGeometry().topLeft();
            file.WriteInteger("value", "left", position.x());
            file.WriteInteger("value", "top", position.y());
        }
        file.UpdateFile();
    } catch (const PlatformError&) {
        // A folder the player made read-only, or a full disk: the game ends quietly, the old file intact.
    }
}
