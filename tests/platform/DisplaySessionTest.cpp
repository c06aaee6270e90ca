// The platform the game asks Qt for, from what the session offers.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <optional>

#include "platform/DisplaySession.h"

namespace {

// Checks which platform string is derived from a session's environment variables, and how that
// choice passes through the process's own environment. Each table row pairs a set of variables
// with the string expected for them, where an empty string means that no platform is asked for.
// The rows are tested on environment objects of their own, while the second test changes the real
// process environment and puts it back at its end.
struct Session {
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> variables;
    const char* platform;
};

TEST(DisplaySession, AWaylandSessionWithAnXServerRunsOnTheXServerUnlessThePlayerChose) {
    const Session sessions[] = {
        {"plain X11", {{"DISPLAY", ":0"}}, ""},
        {"Wayland only", {{"WAYLAND_DISPLAY", "wayland-0"}}, ""},
        {"Wayland with XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}}, "xcb;wayland"},
        {"Wayland told only by the session type",
         {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}},
         "xcb;wayland"},
        {"an X11 session type", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, ""},
        {"an empty DISPLAY", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, ""},
        {"an empty WAYLAND_DISPLAY", {{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}}, ""},
        {"the player's choice",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}, {"QT_QPA_PLATFORM", "wayland"}},
         ""},
        {"an empty choice counts as none",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}, {"QT_QPA_PLATFORM", ""}},
         "xcb;wayland"},
        {"nothing at all", {}, ""},
    };
    for (const Session& session : sessions) {
        // A new object for each row, so no variable carries over from the row before.
        QProcessEnvironment env(QProcessEnvironment::InheritFromParent);
        env.clear();
        for (const auto& [name, value] : session.variables) {
            env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        }
        EXPECT_EQ(PlatformForSession(env), QByteArray(session.platform)) << session.name;
    }
}

TEST(DisplaySession, TheChoiceLeavesTheEnvironmentOnceQtHasIt) {
    const char* names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
    // An optional tells an unset variable from one set to an empty value; qgetenv gives an empty
    // array for both.
    std::optional<QByteArray> saved[3];
    for (int i = 0; i < 3; ++i) {
        if (qEnvironmentVariableIsSet(names[i])) {
            saved[i] = qgetenv(names[i]);
        }
    }
    // A value already present would count as the player's choice and keep the session's from being
    // made.
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("DISPLAY", ":1");
    ChooseSessionPlatform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
    ForgetSessionPlatform();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));

    // The two display variables are still set as above, so only the player's value makes the
    // difference here.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ChooseSessionPlatform();
    ForgetSessionPlatform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"))
        << "the player's own choice was taken away";

    // Reached even when a check above fails, since those are EXPECTs, so later tests in this
    // process find the variables as they were.
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) {
            qputenv(names[i], *saved[i]);
        } else {
            qunsetenv(names[i]);
        }
    }
}

} // namespace
