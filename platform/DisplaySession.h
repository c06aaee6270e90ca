// DisplaySession: which of the desktop's window systems the game runs on, and what that allows.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <optional>

// The platform Qt should use in a session described by env, or empty to leave the choice to Qt. On a
// Wayland session that also offers an X server (XWayland) the X server comes first: there the game can
// place its window and see it minimised, which a Wayland client cannot. A QT_QPA_PLATFORM the player
// set always wins.
QByteArray PlatformForSession(const QProcessEnvironment& env);

// Applies PlatformForSession to this process; call before the application object exists.
void ChooseSessionPlatform();

// Takes the choice back out of the environment once Qt has read it, so that the programs the game
// starts (the help page's browser) make their own.
void ForgetSessionPlatform();

// True when the game runs as a native Wayland client: it can neither place its window nor learn
// where it is, and it is never told that it was minimised.
bool OnNativeWayland();

// Tests pretend to be on (or off) a native Wayland platform; nullopt asks Qt again.
void SetNativeWaylandForTesting(std::optional<bool> native);
