// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// What the radio showed while one log went through the decoder.
struct LogResult
{
    int groups = 0;
    QSet<QString> ps; // every name shown, blanks at both ends removed
    QSet<QString> rt; // every RadioText shown, likewise
    int firstPs = -1; // groups read until the first name showed; -1: never
    int firstRt = -1;

    // Runs the log at `path` through a new decoder. False when it cannot
    // be read.
    bool run(const QString& path);
};

// True when `shown` is not one of `values` but can be put together from
// the segments (two characters each) of others at the same places: two or
// more names pieced together (one name alone shifted is none). Values come without their blanks, so every
// place a value could have stood in the name's eight characters is tried.
bool isMix(const QString& shown, const QStringList& values);
// True when `shown` is not one of `values` but one of them with one or two
// characters changed: a block that passed its check word wrongly.
bool isDamaged(const QString& shown, const QStringList& values);
