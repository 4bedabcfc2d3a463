#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The simulated tuner's state at start, read from simulated-tuner.cfg in the
// settings folder:
//
//   [Tuner]
//   Headset=true         headset plugged in (default true)
//   AudioHeld=false      another application holds the audio (default false)
//   InitFailures=0       the next N radio_init calls fail (default 0)
//   [Stations]
//   List=88100:62, 96700:85   kHz:level entries replacing the built-in table
//
// Levels run 0 to 100; a level above 0 is a station a search stops at.
struct SimulatedTunerConfig
{
    bool headset = true;
    bool audioHeld = false;
    int initFailures = 0;
    QList<QPair<int, int>> stations = builtInStations();

    static QList<QPair<int, int>> builtInStations();

    // $XDG_CONFIG_HOME/vesk/simulated-tuner.cfg
    static QString defaultPath();

    // Defaults when the file does not exist or cannot be parsed; a malformed
    // value or station entry is skipped with one warning.
    static SimulatedTunerConfig load(const QString& path);
};
