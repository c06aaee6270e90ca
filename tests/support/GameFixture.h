// A real main form on the offscreen platform, pointed at a scratch game folder.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/ProgramPaths.h"
#include "app/TSys.h"
#include "display/ClientArea.h"
#include "display/Geometry.h"
#include "display/Renderer.h"
#include "game/Random.h"

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        InitProgramPaths(folder.path());
        form = std::make_unique<TSys>();
        form->client->copyObserver = [this](const QRect& rect) { copies.push_back(rect); };
        form->FormCreate();
        // The window seeds the generator with the time; its deals here come from seed 1 instead.
        SeedRandom(1);
        copies.clear();
    }

    void TearDown() override {
        if (form->game != nullptr) {
            form->FormDestroy();
        }
    }

    // The status strip as it stands in the back buffer.
    QImage statusStrip() const { return form->renderer->backBuffer.image.copy(StatusRect); }

    // True when the strip shows exactly what ShowStatus(text) draws.
    bool statusShows(const QString& text) {
        const QImage before = statusStrip();
        form->renderer->ShowStatus(text);
        const bool same = statusStrip() == before;
        copies.pop_back();
        return same;
    }

    // A ready board laid out by hand: the marker at (x, y) and targets at the given cells.
    void layOutReadyBoard(int x, int y, std::initializer_list<std::pair<int, int>> targets) {
        form->FormKeyDown(0x20); // Space deals a ready board
        AppPattern& board = form->game->board;
        board.FillAll(ckEmpty);
        form->game->player.x = x;
        form->game->player.y = y;
        board.SetCell(x, y, ckAvatar);
        for (const auto& [tx, ty] : targets) {
            board.SetCell(tx, ty, ckTarget);
        }
        form->game->RedrawBoard();
        copies.clear();
    }

    QTemporaryDir folder;
    std::unique_ptr<TSys> form;
    std::vector<QRect> copies;
};
