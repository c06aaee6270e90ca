// PLACEHOLDER until the wave player lands: silent.
#include "sound/AppSound.h"
#include "app/AppInfo.h"
AppSound::AppSound() : AppSound(ProgramFolder + QStringLiteral("sound/")) {}
AppSound::AppSound(const QString&) {}
AppSound::~AppSound() { StopAll(); }
void AppSound::Play(std::int32_t) {}
void AppSound::StopAll() {}
void AppSound::SetEnabled(bool on) { enabled = on; }
