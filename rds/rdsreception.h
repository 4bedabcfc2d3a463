// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rds/rdsblock.h"
#include "rds/rdsdecoder.h"

#include <QHash>
#include <QObject>
#include <QString>

// The RDS of whatever the tuner is on: one decoder, reset whenever the tuner
// moves, and the last confirmed station name heard on each frequency, so a
// preset can be named after its station. One per process.
class RdsReception : public QObject
{
    Q_OBJECT
public:
    static RdsReception& instance();

    void push(const RdsBlock& block);
    // The tuner is now on `kHz`; 0 while it moves or is off.
    void tuned(int kHz);

    int frequency() const { return m_kHz; }
    const RdsStation& station() const { return m_decoder.station(); }
    // The last station name heard on `kHz`, empty when none was.
    QString nameAt(int kHz) const { return m_names.value(kHz); }
    void forgetNames() { m_names.clear(); }

signals:
    // The station record changed (or was cleared by a retune).
    void changed();

private:
    RdsReception();
    void onDecoderChanged();

    RdsDecoder m_decoder;
    int m_kHz = 0;
    QHash<int, QString> m_names;
};
