// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fontpreloader.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

FontPreloader::FontPreloader()
    : m_thread([application = m_application.get_future()]() mutable {
          // Parsing fontconfig's configuration is most of the work, and
          // needs no application object.
          FcInit();
          // Qt's font database is safe to use from any thread; its first use
          // fills it, the calls after it wait for that.
          if (application.get())
              QFontDatabase::families();
      })
{}

FontPreloader::~FontPreloader()
{
    wait();
}

void FontPreloader::applicationMade()
{
    if (!m_told) {
        m_told = true;
        m_application.set_value(true);
    }
}

void FontPreloader::wait()
{
    if (!m_told) {
        m_told = true;
        m_application.set_value(false);
    }
    if (m_thread.joinable())
        m_thread.join();
}
