// The browser's key positions onto the game's codes: the steering and dealing keys wherever the layout
// puts their characters, the short-cuts, and nothing for the rest.
#include <gtest/gtest.h>

#include "game/VirtualKeys.h"
#include "web/WebKeys.h"

TEST(WebKeys, PositionsGiveTheDesktopsCodes) {
    const struct {
        const char* code;
        std::uint16_t key;
    } cases[] = {
        {"ArrowLeft", vk::Left},
        {"ArrowUp", vk::Up},
        {"ArrowRight", vk::Right},
        {"ArrowDown", vk::Down},
        {"KeyE", vk::KeyE},
        {"KeyS", vk::KeyS},
        {"KeyD", vk::KeyD},
        {"KeyF", vk::KeyF},
        {"Space", vk::Space},
        {"Enter", vk::Return},
        {"NumpadEnter", vk::Return},
        {"F1", vk::F1},
        {"F2", vk::F2},
        {"F4", vk::F4},
        {"F24", 0x87},
        {"KeyA", 'A'},
        {"Digit7", '7'},
        {"F25", 0},
        {"F0", 0},
        {"Fx", 0},
        {"Keya", 0},
        {"KeyAB", 0},
        {"ShiftLeft", 0},
        {"", 0},
        {"Numpad4", 0},
        {"Escape", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VirtualKeyFromCode(c.code), c.key) << '"' << c.code << '"';
    }
}
