// Plugs SDL's virtual joysticks in and out as a device would be: the joystick is attached, and a node
// stands for it in a scratch device folder, whose notification is what makes the game look.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SDL_gamecontroller.h>
#include <map>
#include <string>

#include "gamepad/Gamepads.h"
#include "gamepad/PadInput.h"

class VirtualPads {
public:
    // A folder of "nodes" that are plain files; those named event* stand for pads.
    Gamepads::Places places(const std::string& mappingFile = {}) const {
        Gamepads::Places chosen;
        chosen.deviceFolder = folder();
        chosen.mappingFile = mappingFile;
        chosen.mayBePad = [](const std::string& node) {
            return node.substr(node.rfind('/') + 1).starts_with("event");
        };
        return chosen;
    }
    std::string folder() const { return devices.filePath(QStringLiteral("input")).toStdString(); }

    // Attaches a virtual joystick (loading SDL's pads when first needed) and makes its node; the pad's
    // id, or -1.
    std::int32_t plug(Gamepads& pads, bool standard = true) {
        if (!pads.load()) {
            ADD_FAILURE() << "the pad library cannot be loaded";
            return -1;
        }
        const std::int32_t id = pads.api()->attachVirtual(standard);
        if (id >= 0) {
            QDir().mkpath(QString::fromStdString(folder()));
            QFile node(nodeOf(id));
            EXPECT_TRUE(node.open(QIODevice::WriteOnly));
        }
        return id;
    }

    // Detaches it and takes its node away.
    void unplug(Gamepads& pads, std::int32_t id) {
        EXPECT_TRUE(pads.api()->detachVirtual(id));
        EXPECT_TRUE(QFile::remove(nodeOf(id)));
    }

    // Sets a button or an axis of a virtual pad, as the player's hand would.
    static void hold(Gamepads& pads, std::int32_t id, int button, bool down) {
        EXPECT_TRUE(pads.api()->setVirtualButton(id, button, down));
    }
    static void tilt(Gamepads& pads, std::int32_t id, int axis, int value) {
        EXPECT_TRUE(pads.api()->setVirtualAxis(id, axis, value));
    }

private:
    QString nodeOf(std::int32_t id) const {
        return QString::fromStdString(folder()) + QStringLiteral("/event%1").arg(id);
    }

    QTemporaryDir devices;
};

// Waits for `done`, handling events meanwhile, as the game's loop would.
template <typename Condition> bool WaitFor(Condition done, int milliseconds = 5000) {
    return QTest::qWaitFor(done, milliseconds);
}
