// Applying the options, and the settings file.
#include <QTimer>

#include "app/TSys.h"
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

// PLACEHOLDER until the settings file lands.
void TSys::LoadSettings() { ApplyOptions(AppSystemOption()); }
void TSys::SaveSettings() {}
