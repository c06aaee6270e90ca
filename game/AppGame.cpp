// AppGame: the game states (ChangeState, the five handlers, the input that switches states), then the
// rules of a run (steering and one tick of the game timer).
#include <string>

#include "game/AppGame.h"
#include "game/Random.h"
#include "game/VirtualKeys.h"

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

AppGame::AppGame(GameFrontEnd& frontEnd_) : frontEnd(frontEnd_) {}

void AppGame::ChangeState(GameState newState) {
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

void AppGame::OnTitle(bool entering) {
    if (!entering) {
        frontEnd.PlayEffect(seTitle);
        return;
    }
    frontEnd.FillWindow();

    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            switch (TitleBanner[y][x]) {
            case '0':
                board.SetCell(x, y, ckEmpty);
                break;
            case '1':
                board.SetCell(x, y, ckTarget);
                break;
            case '2':
                board.SetCell(x, y, ckTrail);
                break;
            default:
                break;
            }
        }
    }
    RedrawBoard();
    frontEnd.ShowStatus({StatusKind::Hello});
}

void AppGame::OnReady(bool entering) {
    if (!entering) {
        return;
    }
    board.FillAll(ckEmpty);
    player.x = RandomBelow(BoardSize);
    player.y = RandomBelow(BoardSize);
    player.dx = 0;
    player.dy = 0;
    player.score = 0;
    board.SetCell(player.x, player.y, ckAvatar);
    board.PlaceTargets(player.x, player.y);
    RedrawBoard();
    frontEnd.ShowStatus({StatusKind::Ready});
}

void AppGame::OnPlaying(bool entering) {
    if (!entering) {
        frontEnd.SwitchTimer(false, options.speed);
        return;
    }
    board.SetCell(player.x, player.y, ckTrail);
    FlushDirtyCells();
    frontEnd.ShowStatus({StatusKind::Started});
    // A hand-edited speed of 0 or below leaves the run standing still: a timer at 0 would spin.
    if (options.speed > 0) {
        frontEnd.SwitchTimer(true, options.speed);
    }
}

void AppGame::OnGameOver(bool entering) {
    if (!entering) {
        return;
    }
    if (player.score > player.highScore) {
        player.highScore = player.score;
    }
    board.SetCell(player.x, player.y, ckAvatar);
    FlushDirtyCells();
    frontEnd.ShowStatus({StatusKind::GameOver, player.score, player.highScore});
    frontEnd.PlayEffect(seGameOver);
}

void AppGame::OnClosing(bool) {}

void AppGame::FormKeyDown(std::uint16_t key) {
    if (state == gsReady) {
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
        ChangeState(gsReady);
    }
}

void AppGame::FormMouseDown(MouseButton button) {
    if (button == mbLeft && state == gsTitle) {
        ChangeState(gsReady);
    }
}

void AppGame::ApplicationMinimize() {
    if (state == gsPlaying) {
        ChangeState(gsReady);
    }
}

// Drawing.

void AppGame::RedrawBoard() {
    frontEnd.RedrawBoard();
    board.ClearDirty();
}

void AppGame::FlushDirtyCells() {
    frontEnd.FlushDirtyCells();
    board.ClearDirty();
}

// The rules of a run.

void AppGame::SetDirection(std::uint32_t key) {
    switch (key) {
    case vk::Left:
    case vk::KeyS:
        player.dx = -1;
        player.dy = 0;
        break;
    case vk::Right:
    case vk::KeyF:
        player.dx = 1;
        player.dy = 0;
        break;
    case vk::Up:
    case vk::KeyE:
        player.dx = 0;
        player.dy = -1;
        break;
    case vk::Down:
    case vk::KeyD:
        player.dx = 0;
        player.dy = 1;
        break;
    default:
        break;
    }
}

void AppGame::TimerTimer() {
    // The board wraps around at every edge.
    const std::int32_t nx = (player.x + player.dx + BoardSize) % BoardSize;
    const std::int32_t ny = (player.y + player.dy + BoardSize) % BoardSize;

    switch (board.GetCell(nx, ny)) {
    case ckEmpty:
    case ckTrail:
        player.x = nx;
        player.y = ny;
        board.SetCell(nx, ny, ckTrail);
        FlushDirtyCells();
        return;
    case ckSpent:
        // The marker stays where it was; game over shows it there.
        ChangeState(gsGameOver);
        return;
    case ckTarget:
        break;
    default:
        return;
    }

    // A hit consumes the target reached and throws the marker onto another live one, consumed as well.
    board.SetCell(nx, ny, ckSpent);
    const std::int32_t live = board.TargetCount();
    if (live > 0) {
        const CellPos landing = board.TargetCell(RandomBelow(live));
        player.x = landing.x;
        player.y = landing.y;
    } else {
        player.x = nx;
        player.y = ny;
    }
    board.SetCell(player.x, player.y, ckSpent);
    if (board.TargetCount() > 0) {
        frontEnd.PlayEffect(seTarget);
    } else {
        frontEnd.PlayEffect(seNext);
        board.ReplaceKind(ckSpent, ckEmpty);
        board.PlaceTargets(player.x, player.y);
    }
    FlushDirtyCells();
    ++player.score;
    frontEnd.ShowStatus({StatusKind::Score, player.score});
}
