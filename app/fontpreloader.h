// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the system's font list (fontconfig's configuration and caches, into
// Qt's font database) on a thread of its own while the program goes on
// starting. The first widget that measures a text waits for it there, if it
// is not done yet, instead of doing it all itself. Needs the application
// object; wait() before that goes.
class FontPreloader
{
public:
    FontPreloader();
    ~FontPreloader();
    FontPreloader(const FontPreloader&) = delete;
    FontPreloader& operator=(const FontPreloader&) = delete;

    void wait();

private:
    std::thread m_thread;
};
