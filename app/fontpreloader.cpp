// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fontpreloader.h"

#include <QFontDatabase>
#include <QStringList>

FontPreloader::FontPreloader()
    : m_thread([] {
          // Qt's font database is safe to use from any thread; its first use
          // fills it, the calls after it wait for that.
          QFontDatabase::families();
      })
{}

FontPreloader::~FontPreloader()
{
    wait();
}

void FontPreloader::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
