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

    // Blocks of the frequency tuned, or of a check that retuned.
    void push(const RdsBlock& block);
    // Blocks of a check heard aside; dropped when none runs.
    void pushChecked(const RdsBlock& block);
    // The tuner is now on `kHz`; 0 while it moves or is off. Ends a check.
    void tuned(int kHz);
    // The tuner listens at `kHz` for a moment to check another frequency
    // (0: back on its station): its blocks go to a decoder of their own,
    // started anew, and the station's record stays as it was. `aside`: the
    // tuner listens there on a second channel while the station plays on,
    // and the station's blocks keep coming (through push, the check's
    // through pushChecked).
    void check(int kHz, bool aside = false);
    int checking() const { return m_checkKHz; }
    bool checkingAside() const { return m_checkKHz > 0 && m_checkAside; }
    const RdsStation& checkedStation() const { return m_checkDecoder.station(); }

    int frequency() const { return m_kHz; }
    const RdsStation& station() const { return m_decoder.station(); }
    // The last station name heard on `kHz`, empty when none was.
    QString nameAt(int kHz) const { return m_names.value(kHz); }
    void forgetNames() { m_names.clear(); }

signals:
    // The station record changed (or was cleared by a retune).
    void changed();
    // What the check heard changed.
    void checkChanged();
    // A retune ended a check that was running.
    void checkEnded();

private:
    RdsReception();
    void onDecoderChanged();

    RdsDecoder m_decoder;
    RdsDecoder m_checkDecoder;
    int m_kHz = 0;
    int m_checkKHz = 0;
    bool m_checkAside = false;
    QHash<int, QString> m_names;
};
