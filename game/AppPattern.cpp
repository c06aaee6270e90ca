// AppPattern: board cells, the dirty list, the target registry and the deal.
#include "game/AppPattern.h"

#include <utility>

#include "game/Random.h"

AppPattern::AppPattern() {
    SeedRandomWithTime();
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            cells[x][y] = ckEmpty;
            dirtyFlags[x][y] = false;
        }
    }
}

void AppPattern::SetCell(std::int32_t x, std::int32_t y, CellKind kind) {
    if (cells[x][y] == ckTarget) {
        // The last entry jumps into the hole, so removal stays constant time.
        const std::int32_t hole = targetIndex[x][y];
        const CellPos last = targetList[targetCount - 1];
        targetIndex[last.x][last.y] = hole;
        targetList[hole] = last;
        --targetCount;
    }
    if (kind == ckTarget) {
        targetList[targetCount] = CellPos{x, y};
        targetIndex[x][y] = targetCount;
        ++targetCount;
    }
    cells[x][y] = kind;
    if (!dirtyFlags[x][y]) {
        dirtyList[dirtyCount] = CellPos{x, y};
        dirtyFlags[x][y] = true;
        ++dirtyCount;
    }
}

void AppPattern::FillAll(CellKind kind) {
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            SetCell(x, y, kind);
        }
    }
}

void AppPattern::ReplaceKind(CellKind from, CellKind to) {
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            if (cells[x][y] == from) {
                SetCell(x, y, to);
            }
        }
    }
}

void AppPattern::ClearDirty() {
    for (std::int32_t i = 0; i < dirtyCount; ++i) {
        dirtyFlags[dirtyList[i].x][dirtyList[i].y] = false;
    }
    dirtyCount = 0;
}

void AppPattern::PlaceTargets(std::int32_t ax, std::int32_t ay) {
    std::int32_t columns[BoardSize];
    std::int32_t rows[BoardSize];
    for (int i = 0; i < BoardSize; ++i) {
        columns[i] = i;
        rows[i] = i;
    }
    // Swapping with any position, not only later ones, is how the deal has always been shuffled.
    for (int i = 0; i < BoardSize; ++i) {
        std::swap(columns[i], columns[RandomBelow(BoardSize)]);
        std::swap(rows[i], rows[RandomBelow(BoardSize)]);
    }
    // A pair on the avoided cell trades its column with another pair; that pair keeps its own row,
    // which cannot be ay, so no target lands on the avoided cell.
    for (int i = 0; i < BoardSize; ++i) {
        if (columns[i] == ax && rows[i] == ay) {
            const int k = (i + 1 + RandomBelow(BoardSize - 1)) % BoardSize;
            std::swap(columns[i], columns[k]);
            break;
        }
    }
    for (int i = 0; i < BoardSize; ++i) {
        SetCell(columns[i], rows[i], ckTarget);
    }
}
