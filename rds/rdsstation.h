// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rds/rdsaltfrequencies.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

// What RDS told about the station on the tuned frequency. Each part has its
// own validity flag: a part is valid only once it has been received whole
// and confirmed.
struct RdsStation
{
    bool piValid = false;
    quint16 pi = 0;

    // Programme service name, up to 8 characters, trailing blanks removed.
    bool psValid = false;
    QString ps;

    // RadioText, up to 64 characters, trailing blanks removed.
    bool rtValid = false;
    QString rt;

    // RadioText Plus: the title and artist of the item playing, cut from
    // the RadioText by the station's tags; empty where it sends none.
    QString title;
    QString artist;

    bool ptyValid = false;
    int pty = 0; // 0 to 31

    // The clock time the station sent, with its local offset from UTC.
    bool clockValid = false;
    QDateTime clock;

    // Alternative frequencies of the programme, once a list was confirmed.
    bool afValid = false;
    QList<RdsAltFrequency> af;

    bool operator==(const RdsStation& o) const
    {
        return afValid == o.afValid && af == o.af && piValid == o.piValid && pi == o.pi &&
               psValid == o.psValid && ps == o.ps && rtValid == o.rtValid && rt == o.rt && title == o.title &&
               artist == o.artist && ptyValid == o.ptyValid && pty == o.pty && clockValid == o.clockValid &&
               clock == o.clock;
    }
    bool operator!=(const RdsStation& o) const { return !(*this == o); }
};
