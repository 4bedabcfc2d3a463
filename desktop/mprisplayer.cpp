// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/mprisplayer.h"

#include "desktop/mprisservice.h"

// The adaptor is a child of the service, so MprisService::start() exports its properties and slots
// under the service's object path through ExportAdaptors.
MprisPlayer::MprisPlayer(MprisService* service) : QDBusAbstractAdaptor(service), m_service(service)
{}

QString MprisPlayer::playbackStatus() const
{
    return m_service->playbackStatus();
}

QVariantMap MprisPlayer::metadata() const
{
    return m_service->metadata();
}

double MprisPlayer::volume() const
{
    return m_service->volume();
}

void MprisPlayer::setVolume(double volume)
{
    m_service->setVolume(volume);
}

bool MprisPlayer::controlsEnabled() const
{
    return m_service->controlsEnabled();
}

bool MprisPlayer::canPlay() const
{
    return m_service->canPlay();
}

// Next and Previous only step when the service finds the controls enabled; the adaptor does no
// checking of its own.
void MprisPlayer::Next()
{
    m_service->next();
}

void MprisPlayer::Previous()
{
    m_service->previous();
}

void MprisPlayer::Pause()
{
    m_service->pause();
}

void MprisPlayer::PlayPause()
{
    m_service->playPause();
}

void MprisPlayer::Stop()
{
    m_service->stop();
}

void MprisPlayer::Play()
{
    m_service->play();
}

// Seek, SetPosition and OpenUri do nothing, matching CanSeek false and a position that is always
// 0.
void MprisPlayer::Seek(qlonglong)
{}

void MprisPlayer::SetPosition(const QDBusObjectPath&, qlonglong)
{}

void MprisPlayer::OpenUri(const QString&)
{}
