// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rds/rdsaltfrequencies.h"
#include "rds/rdsblock.h"
#include "rds/rdsradiotext.h"
#include "rds/rdsrtplus.h"
#include "rds/rdsstation.h"
#include "rds/rdstext.h"

#include <QDateTime>
#include <QObject>

// Decodes RDS blocks into the station record: PI, the programme service
// name, RadioText with its RadioText Plus title and artist, programme type,
// clock time and the alternative frequencies. Blocks arrive in order A, B, C (or C'), D; a block whose
// offset does not follow the one before starts a new group, and blocks
// marked uncorrectable are left out. Nothing here knows where the blocks
// come from.
class RdsDecoder : public QObject
{
    Q_OBJECT
public:
    explicit RdsDecoder(QObject* parent = nullptr);

    void pushBlock(const RdsBlock& block);
    // Forgets everything: the tuner moved to another frequency.
    void reset();
    // The frequency tuned, to pick the station's own list of alternative
    // frequencies where it sends several (method B); 0 while unknown.
    void setTunedKHz(int kHz);

    const RdsStation& station() const { return m_station; }

signals:
    // The station record changed.
    void changed();

private:
    void endGroup();
    void decodeGroup();
    void takePi(quint16 pi);
    void takePty(int pty);
    void takeRadioText(quint16 b, bool versionB, bool trusted);
    void takeRtPlus(quint16 b, quint16 c, quint16 d);
    void takeClock(quint16 b, quint16 c, quint16 d);
    void showRadioText();
    void clearStation();

    // The group being assembled: A, B, C or C', D.
    quint16 m_data[4] = {};
    bool m_have[4] = {};
    bool m_corrected[4] = {};
    bool m_cPrime = false;
    int m_lastSlot = -1;

    RdsStation m_station;
    // A value counts once it has arrived twice in a row.
    int m_piCandidate = -1;
    int m_ptyCandidate = -1;
    QDateTime m_clockCandidate;
    RdsText m_ps;
    RdsRadioText m_rt;
    RdsRtPlus m_rtPlus;
    RdsAltFrequencies m_af;
};
