// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preloader.h"

#include "platform/toolkit/skin/res_icon_reader.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

Preloader::Preloader()
    : m_thread([application = m_application.get_future(), pictures = m_pictures.get_future()]() mutable {
          // Parsing fontconfig's configuration is most of the work, and
          // needs no application object.
          FcInit();
          // Qt's font database is safe to use from any thread; its first use
          // fills it, the calls after it wait for that.
          if (!application.get())
              return;
          QFontDatabase::families();
          RES_ICON_Reader::readAhead(pictures.get());
      })
{}

Preloader::~Preloader()
{
    wait();
}

void Preloader::applicationMade()
{
    if (!m_toldApplication) {
        m_toldApplication = true;
        m_application.set_value(true);
    }
}

void Preloader::readPictures(const QStringList& paths)
{
    if (!m_toldPictures) {
        m_toldPictures = true;
        m_pictures.set_value(paths);
    }
}

void Preloader::wait()
{
    if (!m_toldApplication) {
        m_toldApplication = true;
        m_application.set_value(false);
    }
    readPictures({});
    if (m_thread.joinable())
        m_thread.join();
}
