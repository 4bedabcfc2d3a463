// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// What a station of the simulated tuner sends by RDS: its name (PS, up to 8
// characters), a RadioText (up to 64, may be empty) and its programme
// identification (0: one of its own, made from the frequency). Stations
// with the same PI are transmitters of one programme: each lists the
// others as its alternative frequencies.
struct SimulatedRds
{
    QByteArray ps;
    QByteArray rt;
    quint16 pi = 0;
    // Where not empty, the alternative frequencies sent instead (kHz).
    QList<int> af;
    bool operator==(const SimulatedRds& o) const
    {
        return ps == o.ps && rt == o.rt && pi == o.pi && af == o.af;
    }
};

// A point of a drive: the levels of some stations `ms` after the tuner
// opened. Between points the levels change evenly; after the last they stay.
struct SimulatedDrivePoint
{
    qint64 ms = 0;
    QMap<int, int> levels; // kHz -> level
    bool operator==(const SimulatedDrivePoint& o) const { return ms == o.ms && levels == o.levels; }
};

// The simulated tuner's state at start, read from simulated-tuner.cfg in the
// settings folder:
//
//   [Tuner]
//   Headset=true         headset plugged in (default true)
//   AudioHeld=false      another application holds the audio (default false)
//   InitFailures=0       the next N radio_init calls fail (default 0)
//   [Stations]
//   List=88100:62, 96700:85:CITY FM   kHz:level[:NAME[:PI]] entries replacing
//                                      the built-in table
//   [Drive]
//   Points=0 96700:80 99100:5, 30 96700:5 99100:80
//                         levels over time: SECONDS then kHz:level pairs
//
// Levels run 0 to 100; a level above 0 is a station a search stops at. A
// station with a NAME sends it by RDS (up to 8 printable ASCII characters),
// with its PI where one is given (hexadecimal): stations of one PI are one
// programme on several transmitters and list each other as alternative
// frequencies. A drive replays its points from the moment the tuner opens,
// so a journey through the areas of several transmitters can be played.
struct SimulatedTunerConfig
{
    bool headset = true;
    bool audioHeld = false;
    int initFailures = 0;
    QList<QPair<int, int>> stations = builtInStations();
    // kHz -> what the station there sends by RDS.
    QMap<int, SimulatedRds> rds = builtInRds();
    QList<SimulatedDrivePoint> drive; // in time order; empty: levels stay

    static QList<QPair<int, int>> builtInStations();
    static QMap<int, SimulatedRds> builtInRds();

    // $XDG_CONFIG_HOME/vesk/simulated-tuner.cfg
    static QString defaultPath();

    // Defaults when the file does not exist or cannot be parsed; a malformed
    // value or station entry is skipped with one warning.
    static SimulatedTunerConfig load(const QString& path);
};
