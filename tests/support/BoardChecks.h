// Checks of the board's invariants, shared by the board, tick and soak tests.
#pragma once

#include <gtest/gtest.h>

#include "game/AppPattern.h"

// The registry lists exactly the target cells, each once; the dirty list holds no cell twice.
inline void ExpectBoardConsistent(const AppPattern& board) {
    bool listed[BoardSize][BoardSize] = {};
    int targets = 0;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            targets += board.GetCell(x, y) == ckTarget ? 1 : 0;
        }
    }
    ASSERT_EQ(board.TargetCount(), targets);
    for (int i = 0; i < board.TargetCount(); ++i) {
        const CellPos cell = board.TargetCell(i);
        ASSERT_EQ(board.GetCell(cell.x, cell.y), ckTarget) << "registry entry " << i;
        ASSERT_FALSE(listed[cell.x][cell.y]) << "registry lists (" << cell.x << ", " << cell.y << ") twice";
        listed[cell.x][cell.y] = true;
    }
    bool dirty[BoardSize][BoardSize] = {};
    ASSERT_LE(board.DirtyCount(), BoardSize * BoardSize);
    for (int i = 0; i < board.DirtyCount(); ++i) {
        const CellPos cell = board.DirtyCell(i);
        ASSERT_FALSE(dirty[cell.x][cell.y]) << "dirty list holds a cell twice";
        dirty[cell.x][cell.y] = true;
    }
}

// Exactly one target in every row and every column.
inline void ExpectOneTargetPerRowAndColumn(const AppPattern& board) {
    for (int i = 0; i < BoardSize; ++i) {
        int inColumn = 0;
        int inRow = 0;
        for (int j = 0; j < BoardSize; ++j) {
            inColumn += board.GetCell(i, j) == ckTarget ? 1 : 0;
            inRow += board.GetCell(j, i) == ckTarget ? 1 : 0;
        }
        ASSERT_EQ(inColumn, 1) << "column " << i;
        ASSERT_EQ(inRow, 1) << "row " << i;
    }
}
