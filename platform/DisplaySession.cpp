// DisplaySession: the platform choice before Qt starts, and what the chosen platform allows.
#include "platform/DisplaySession.h"

#include <QGuiApplication>

namespace {

bool& choiceMade() {
    static bool made = false;
    return made;
}

std::optional<bool>& nativeWaylandOverride() {
    static std::optional<bool> native;
    return native;
}

} // namespace

QByteArray PlatformForSession(const QProcessEnvironment& env) {
    if (!env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) {
        return {};
    }
    // The same signs of a Wayland session that Qt itself goes by.
    const bool wayland = !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         env.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland");
    if (!wayland || env.value(QStringLiteral("DISPLAY")).isEmpty()) {
        return {};
    }
    // Wayland stays as the fall-back, for an X server that was announced but does not answer.
    return QByteArrayLiteral("xcb;wayland");
}

void ChooseSessionPlatform() {
    const QByteArray platform = PlatformForSession(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
        choiceMade() = true;
    }
}

void ForgetSessionPlatform() {
    if (choiceMade()) {
        qunsetenv("QT_QPA_PLATFORM");
        choiceMade() = false;
    }
}

bool OnNativeWayland() {
    if (nativeWaylandOverride()) {
        return *nativeWaylandOverride();
    }
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

void SetNativeWaylandForTesting(std::optional<bool> native) {
    nativeWaylandOverride() = native;
}
