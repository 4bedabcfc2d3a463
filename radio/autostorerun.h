// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "radio/stationpick.h"

#include <QMetaObject>
#include <QObject>
#include <QStringList>

// The state of one auto-store: the band scanned once from its bottom, then
// the strongest stations visited in turn for their RDS names.
struct AutoStoreRun
{
    ~AutoStoreRun() { QObject::disconnect(rdsConnection); }

    QVector<FoundStation> found;  // in the order the scan met them
    QVector<FoundStation> picked; // once the scan is over
    QStringList names;            // for picked, empty where none arrived
    bool naming = false;          // the scan is over, names are being gathered
    int next = 0;                 // the picked station being named
    int startKHz = 0;             // where the radio was: back there when nothing is found
    QMetaObject::Connection rdsConnection;
};
