// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// What a station of the simulated tuner sends by RDS: its name (PS, up to 8
// characters) and a RadioText (up to 64, may be empty).
struct SimulatedRds
{
    QByteArray ps;
    QByteArray rt;
    bool operator==(const SimulatedRds& o) const { return ps == o.ps && rt == o.rt; }
};

// The simulated tuner's state at start, read from simulated-tuner.cfg in the
// settings folder:
//
//   [Tuner]
//   Headset=true         headset plugged in (default true)
//   AudioHeld=false      another application holds the audio (default false)
//   InitFailures=0       the next N radio_init calls fail (default 0)
//   [Stations]
//   List=88100:62, 96700:85:CITY FM   kHz:level[:NAME] entries replacing the
//                                      built-in table
//
// Levels run 0 to 100; a level above 0 is a station a search stops at. A
// station with a NAME sends it by RDS (up to 8 printable ASCII characters).
struct SimulatedTunerConfig
{
    bool headset = true;
    bool audioHeld = false;
    int initFailures = 0;
    QList<QPair<int, int>> stations = builtInStations();
    // kHz -> what the station there sends by RDS.
    QMap<int, SimulatedRds> rds = builtInRds();

    static QList<QPair<int, int>> builtInStations();
    static QMap<int, SimulatedRds> builtInRds();

    // $XDG_CONFIG_HOME/vesk/simulated-tuner.cfg
    static QString defaultPath();

    // Defaults when the file does not exist or cannot be parsed; a malformed
    // value or station entry is skipped with one warning.
    static SimulatedTunerConfig load(const QString& path);
};
