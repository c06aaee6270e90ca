// The game states: ChangeState, the five handlers, and the input that switches states.
#include <QPainter>
#include <QTimer>

#include "app/AppInfo.h"
#include "app/TSys.h"
#include "display/BackBuffer.h"
#include "display/ClientArea.h"
#include "game/AppPattern.h"
#include "game/Random.h"
#include "platform/VirtualKeys.h"
#include "sound/AppSound.h"

namespace {

// The title screen, row y of the table being row y of the board:
// '0' empty, '1' target, '2' trail.
constexpr const char* TitleBanner[BoardSize] = {
    "0000000000000000", "1010111011101100", "1010101010101010", "1010101011001010",
    "0100111010101010", "0000000000000000", "1110110011101000", "0100101010001000",
    "0100101011001000", "1110110011101110", "0000000000000000", "0000000000000000",
    "0000000000002020", "0000000000002220", "0000000000002220", "0000000000000000",
};

} // namespace

// Runs the handlers twice around one assignment: going from gsTitle to gsReady calls
// OnTitle(false), sets the state, then calls OnReady(true). Passing the current state leaves and
// re-enters it, and from gsNone only the entry runs. A handler must not call ChangeState itself,
// because the assignment after it would overwrite the nested state.
void TSys::ChangeState(GameState newState) {
    // Leaving sees the old state, entering already sees the new one.
    for (const bool entering : {false, true}) {
        switch (state) {
        case gsTitle:
            OnTitle(entering);
            break;
        case gsReady:
            OnReady(entering);
            break;
        case gsPlaying:
            OnPlaying(entering);
            break;
        case gsGameOver:
            OnGameOver(entering);
            break;
        case gsClosing:
            OnClosing(entering);
            break;
        default:
            break;
        }
        state = newState;
    }
}

void TSys::OnTitle(bool entering) {
    if (!entering) {
        sound->Play(seTitle);
        return;
    }
    QPainter canvas(&backBuffer->image);
    canvas.fillRect(WholeRect, QColor(32, 96, 32));
    canvas.end();
    client->CopyRect(WholeRect);

    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            // The table is indexed row first, the board column first: the '1' that opens row 1
            // becomes a target at x 0, y 1.
            switch (TitleBanner[y][x]) {
            case '0':
                board->SetCell(x, y, ckEmpty);
                break;
            case '1':
                board->SetCell(x, y, ckTarget);
                break;
            case '2':
                board->SetCell(x, y, ckTrail);
                break;
            default:
                break;
            }
        }
    }
    RedrawBoard();
    ShowStatus(QStringLiteral("H e l l o !"));
}

void TSys::OnReady(bool entering) {
    if (!entering) {
        return;
    }
    // Clearing through SetCell also unregisters leftover targets, such as the title's, so the new
    // deal starts from a count of zero.
    board->FillAll(ckEmpty);
    player.x = RandomBelow(BoardSize);
    player.y = RandomBelow(BoardSize);
    // A zero step marks that no direction is chosen yet; FormKeyDown tests it to start the run.
    player.dx = 0;
    player.dy = 0;
    player.score = 0;
    board->SetCell(player.x, player.y, ckAvatar);
    // Comes after the marker is placed and avoids its cell, so no target overwrites it.
    board->PlaceTargets(player.x, player.y);
    RedrawBoard();
    ShowStatus(QStringLiteral("Ready."));
}

void TSys::OnPlaying(bool entering) {
    if (!entering) {
        // Every way out of a run passes here, so no timer keeps running in the next state.
        Timer->stop();
        return;
    }
    board->SetCell(player.x, player.y, ckTrail);
    FlushDirtyCells();
    ShowStatus(QStringLiteral("Started."));
    // A hand-edited speed of 0 or below leaves the run standing still: a Qt timer at 0 would spin.
    if (Timer->interval() > 0) {
        Timer->start();
    }
}

void TSys::OnGameOver(bool entering) {
    if (!entering) {
        return;
    }
    // Settled before the status is built, so 12 points against an old best of 9 show as 12 and 12.
    if (player.score > player.highScore) {
        player.highScore = player.score;
    }
    board->SetCell(player.x, player.y, ckAvatar);
    FlushDirtyCells();
    ShowStatus(QStringLiteral("Gameover.    Score : ") + QString::number(player.score) +
               QStringLiteral("    High : ") + QString::number(player.highScore));
    sound->Play(seGameOver);
}

// Nothing to do on either pass; in gsClosing the input methods below change nothing.
void TSys::OnClosing(bool) {}

void TSys::FormKeyDown(std::uint16_t key) {
    if (state == gsReady) {
        // The step is set before the state changes, so the starting key also steers. A key that
        // leaves it zero falls through to the test below.
        SetDirection(key);
        if (player.dx != 0 || player.dy != 0) {
            ChangeState(gsPlaying);
            return;
        }
    } else if (state == gsPlaying) {
        SetDirection(key);
        return;
    }
    if ((state == gsTitle || state == gsReady || state == gsGameOver) &&
        (key == vk::Space || key == vk::Return)) {
        // From gsReady this deals a fresh board.
        ChangeState(gsReady);
    }
}

void TSys::FormMouseDown(MouseButton button) {
    if (button == mbLeft && state == gsTitle) {
        ChangeState(gsReady);
    }
}

// Abandons the run: the score is reset without passing OnGameOver, so it cannot become the high
// score.
void TSys::ApplicationMinimize() {
    if (state == gsPlaying) {
        ChangeState(gsReady);
    }
}
