// A front end that draws, plays and times nothing: it writes down what the rules asked of it.
#pragma once

#include <string>
#include <vector>

#include "game/AppPattern.h"
#include "game/GameFrontEnd.h"

class RecordingFrontEnd : public GameFrontEnd {
public:
    // The board whose dirty list the flushes read.
    const AppPattern* board = nullptr;

    // Every call in order: "fill", "redraw", "flush", "status Ready.", "effect 2", "timer on 100",
    // "timer off", "effects on", "effects off".
    std::vector<std::string> calls;
    // The cells each flush drew, in the order it drew them.
    std::vector<std::vector<CellPos>> flushes;
    std::vector<SoundEffect> effects;
    std::string status;
    bool timerOn = false;
    std::int32_t timerInterval = 0;
    bool effectsOn = true;

    void Clear() {
        calls.clear();
        flushes.clear();
        effects.clear();
    }

    void FillWindow() override { calls.emplace_back("fill"); }

    void RedrawBoard() override { calls.emplace_back("redraw"); }

    void FlushDirtyCells() override {
        calls.emplace_back("flush");
        std::vector<CellPos>& cells = flushes.emplace_back();
        for (int i = 0; i < board->DirtyCount(); ++i) {
            cells.push_back(board->DirtyCell(i));
        }
    }

    // Written down in the game's English, as the design words it.
    void ShowStatus(const StatusLine& line) override {
        status = EnglishStatus(line);
        calls.push_back("status " + status);
    }

    void PlayEffect(SoundEffect effect) override {
        effects.push_back(effect);
        calls.push_back("effect " + std::to_string(effect));
    }

    void SwitchTimer(bool on, std::int32_t interval) override {
        timerOn = on;
        timerInterval = interval;
        calls.push_back(on ? "timer on " + std::to_string(interval) : "timer off");
    }

    void EnableEffects(bool on) override {
        effectsOn = on;
        calls.emplace_back(on ? "effects on" : "effects off");
    }
};
