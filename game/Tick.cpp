// The rules of a run: steering and one tick of the game timer.
#include <string>

#include "game/AppGame.h"
#include "game/Random.h"
#include "platform/VirtualKeys.h"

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
        frontEnd.FlushDirtyCells();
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
    frontEnd.FlushDirtyCells();
    ++player.score;
    frontEnd.ShowStatus("Score : " + std::to_string(player.score));
}
