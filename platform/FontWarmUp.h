// FontWarmUp: reads the desktop's font configuration on a thread of its own while the rest of the start
// goes on. The first text the window measures (its menu bar) would otherwise wait for it.
#pragma once

#include <thread>

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp(); // waits for the thread: from then on the configuration is there for Qt
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread loader;
};
