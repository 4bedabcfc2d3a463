// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <future>
#include <thread>

// Reads what the first screen needs on a thread of its own while the
// program goes on starting: fontconfig's configuration and caches at once,
// from before the application object is made; Qt's font database from them
// once applicationMade() says there is one; then the pictures that
// readPictures() names (RES_ICON_Reader::readAhead). The first widget that
// measures a text waits for the font database there, if it is not done
// yet, instead of doing it all itself; a picture not read yet is read where
// it is asked for. wait() before the application object goes.
class Preloader
{
public:
    Preloader();
    ~Preloader();
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;

    void applicationMade();
    // Resource paths, from RES_ICON_Reader::resourcePaths().
    void readPictures(const QStringList& paths);
    void wait();

private:
    std::promise<bool> m_application;
    std::promise<QStringList> m_pictures;
    bool m_toldApplication = false;
    bool m_toldPictures = false;
    std::thread m_thread;
};
