// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUuid>

// Channel and message names the radio shares with the rest of the phone.
namespace channels {

inline const QString Application = QStringLiteral("VESK/Application/FMRADIO");
inline const QString Idle = QStringLiteral("VESK/Application/IDLE");
inline const QString System = QStringLiteral("VESK/System");
inline const QString Launcher = QStringLiteral("/AM/Launcher");
inline const QString AudioPath = QStringLiteral("/app/phone/sys/audio/path");

namespace msg {
inline const char AppLaunched[] = "FMRADIO app launched";
inline const char AppQuit[] = "FMRADIO app quit";
inline const char Display[] = "FMRADIO display";
inline const char RequestKillApp[] = "requestKillApp";
inline const char ReturnToIdle[] = "ReturnToIdle(int)";
inline const char IdleStartUp[] = "idle screen start up";
inline const char HeadsetStatus[] = "HEADSET STATUS";
inline const char KeyMsg[] = "keyMsg(int,int)";
inline const char AudioPathUpdate[] = "AudioPathUpdateMsg";
inline const char MediaPlayerActivated[] = "MEDIAPLAYER activated";
} // namespace msg

// The application the launcher is asked to close when the radio starts.
inline const QUuid KillAppId(0x5e2d7c41, 0x93b8, 0x4f06, 0xa1, 0xc4, 0x0d, 0x8e, 0x6b, 0x2f, 0x7a, 0x93);

// Payload of "ReturnToIdle(int)" sent by the player's Hide option.
constexpr int ReturnToIdleCode = -5000;

} // namespace channels
