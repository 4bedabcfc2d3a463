// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsdecoder.h"

#include <QDate>
#include <QTime>

namespace {

enum Slot
{
    SlotA = 0,
    SlotB = 1,
    SlotC = 2,
    SlotD = 3
};

constexpr int PsSegments = 4;
constexpr int RtSegments = 16;
// The Modified Julian Date is the Julian day number less 2400000.5; a day
// of QDate starts at the Julian day's noon, hence the extra one.
constexpr qint64 MjdToJulianDay = 2400001;
// Local offsets run to 14 hours either way, in half hours.
constexpr int MaxOffsetHalfHours = 28;

QByteArray codes(quint16 word)
{
    QByteArray out(2, '\0');
    out[0] = char(word >> 8);
    out[1] = char(word & 0xff);
    return out;
}

} // namespace

RdsDecoder::RdsDecoder(QObject* parent)
    : QObject(parent), m_ps(PsSegments, 2, false), m_rt(RtSegments, 4, true)
{}

void RdsDecoder::reset()
{
    for (bool& h : m_have)
        h = false;
    m_lastSlot = -1;
    m_piCandidate = -1;
    m_ptyCandidate = -1;
    const bool hadData = m_station != RdsStation();
    clearStation();
    if (hadData)
        emit changed();
}

void RdsDecoder::clearStation()
{
    m_station = RdsStation();
    m_ps.clear();
    m_rt.clear();
    m_rtFlag = -1;
}

void RdsDecoder::pushBlock(const RdsBlock& block)
{
    int slot;
    switch (block.offset) {
    case 0:
        slot = SlotA;
        break;
    case 1:
        slot = SlotB;
        break;
    case 2:
    case 3:
        slot = SlotC;
        break;
    case 4:
        slot = SlotD;
        break;
    default:
        return; // not an offset of an RDS group
    }
    if (slot <= m_lastSlot)
        endGroup();
    m_lastSlot = slot;
    if (!block.uncorrectable) {
        m_data[slot] = block.data;
        m_have[slot] = true;
        if (slot == SlotC)
            m_cPrime = block.offset == 3;
    }
    if (slot == SlotD)
        endGroup();
}

void RdsDecoder::endGroup()
{
    const RdsStation before = m_station;
    decodeGroup();
    for (bool& h : m_have)
        h = false;
    m_lastSlot = -1;
    if (m_station != before)
        emit changed();
}

void RdsDecoder::decodeGroup()
{
    if (m_have[SlotA])
        takePi(m_data[SlotA]);
    if (!m_have[SlotB])
        return;
    const quint16 b = m_data[SlotB];
    const int type = b >> 12;
    const bool versionB = (b & 0x0800) != 0;
    // Version B groups repeat PI in C'; a C that does not fit the version
    // is from a broken group and is not used.
    const bool haveC = m_have[SlotC] && m_cPrime == versionB;
    if (haveC && versionB)
        takePi(m_data[SlotC]);
    takePty((b >> 5) & 0x1f);

    const bool haveD = m_have[SlotD];
    switch (type) {
    case 0:
        if (haveD) {
            m_ps.receive(b & 0x3, codes(m_data[SlotD]));
            if (m_ps.complete()) {
                m_station.ps = m_ps.text();
                m_station.psValid = true;
            }
        }
        break;
    case 2:
        if (haveD && (versionB || haveC))
            takeRadioText(b, versionB);
        break;
    case 4:
        if (!versionB && haveC && haveD)
            takeClock(b, m_data[SlotC], m_data[SlotD]);
        break;
    default:
        break;
    }
}

void RdsDecoder::takePi(quint16 pi)
{
    if (pi != m_piCandidate) {
        m_piCandidate = pi;
        return;
    }
    if (m_station.piValid && m_station.pi == pi)
        return;
    // Another station: what was known belongs to the one before.
    if (m_station.piValid)
        clearStation();
    m_station.pi = pi;
    m_station.piValid = true;
}

void RdsDecoder::takePty(int pty)
{
    if (pty != m_ptyCandidate) {
        m_ptyCandidate = pty;
        return;
    }
    m_station.pty = pty;
    m_station.ptyValid = true;
}

void RdsDecoder::takeRadioText(quint16 b, bool versionB)
{
    const int flag = (b >> 4) & 1;
    const int segmentLength = versionB ? 2 : 4;
    if (flag != m_rtFlag || segmentLength != m_rt.segmentLength()) {
        // A new text begins: the old one is no longer shown.
        if (segmentLength != m_rt.segmentLength())
            m_rt = RdsText(RtSegments, segmentLength, true);
        m_rt.clear();
        m_rtFlag = flag;
        m_station.rt.clear();
        m_station.rtValid = false;
    }
    const QByteArray chars = versionB ? codes(m_data[SlotD]) : codes(m_data[SlotC]) + codes(m_data[SlotD]);
    m_rt.receive(b & 0xf, chars);
    if (m_rt.complete()) {
        m_station.rt = m_rt.text();
        m_station.rtValid = true;
    }
}

void RdsDecoder::takeClock(quint16 b, quint16 c, quint16 d)
{
    const qint64 mjd = (qint64(b & 0x3) << 15) | (c >> 1);
    const int hour = ((c & 0x1) << 4) | (d >> 12);
    const int minute = (d >> 6) & 0x3f;
    const int halfHours = d & 0x1f;
    const bool west = (d & 0x20) != 0;
    if (mjd == 0 || hour > 23 || minute > 59 || halfHours > MaxOffsetHalfHours)
        return; // not a clock time: a broken group or a station without a clock
    const QDate date = QDate::fromJulianDay(mjd + MjdToJulianDay);
    if (!date.isValid())
        return;
    const QDateTime utc(date, QTime(hour, minute), Qt::UTC);
    m_station.clock = utc.toOffsetFromUtc((west ? -1 : 1) * halfHours * 1800);
    m_station.clockValid = true;
}
