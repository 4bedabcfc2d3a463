// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <future>
#include <thread>

// Reads the system's font list on a thread of its own while the program
// goes on starting: fontconfig's configuration and caches at once, from
// before the application object is made, and Qt's font database from them
// once applicationMade() says there is one. The first widget that measures
// a text waits for it there, if it is not done yet, instead of doing it all
// itself. wait() before the application object goes.
class FontPreloader
{
public:
    FontPreloader();
    ~FontPreloader();
    FontPreloader(const FontPreloader&) = delete;
    FontPreloader& operator=(const FontPreloader&) = delete;

    void applicationMade();
    void wait();

private:
    std::promise<bool> m_application;
    bool m_told = false;
    std::thread m_thread;
};
