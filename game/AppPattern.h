// AppPattern: the 16 x 16 board, with its dirty list and its registry of live targets.
//
// Every change of a cell goes through SetCell, which keeps both lists in step with the grid. All storage
// is fixed inside the object, so nothing is allocated after construction.
#pragma once

#include <cstdint>

#include "game/GameTypes.h"

class AppPattern {
public:
    AppPattern(); // an empty board; also seeds the C runtime's generator with the time
    AppPattern(const AppPattern&) = delete;
    AppPattern& operator=(const AppPattern&) = delete;
    virtual ~AppPattern() = default;

    CellKind GetCell(std::int32_t x, std::int32_t y) const { return cells[x][y]; }
    // Sets the kind, keeps the target registry, and marks the cell dirty even when nothing changed.
    void SetCell(std::int32_t x, std::int32_t y, CellKind kind);
    // SetCell on every cell, x outside and y inside.
    void FillAll(CellKind kind);
    // SetCell(to) on every cell that holds `from` when it is visited, in FillAll's order.
    void ReplaceKind(CellKind from, CellKind to);

    std::int32_t DirtyCount() const { return dirtyCount; }
    CellPos DirtyCell(std::int32_t i) const { return dirtyList[i]; }
    void ClearDirty();

    std::int32_t TargetCount() const { return targetCount; }
    CellPos TargetCell(std::int32_t i) const { return targetList[i]; }

    // Deals sixteen targets, one per row and column, none on (ax, ay); 32 or 33 random draws.
    void PlaceTargets(std::int32_t ax, std::int32_t ay);

private:
    CellKind cells[BoardSize][BoardSize];
    std::int32_t dirtyCount = 0;
    CellPos dirtyList[BoardSize * BoardSize];
    bool dirtyFlags[BoardSize][BoardSize];
    std::int32_t targetCount = 0;
    CellPos targetList[BoardSize * BoardSize];
    std::int32_t targetIndex[BoardSize][BoardSize];
};
