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
// Clock time groups come once a minute: two in a row agree when the second
// is no more than this after the first.
constexpr qint64 ClockSpreadSecs = 120;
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

RdsDecoder::RdsDecoder(QObject* parent) : QObject(parent), m_ps(PsSegments, 2, false)
{}

void RdsDecoder::reset()
{
    for (bool& h : m_have)
        h = false;
    m_lastSlot = -1;
    m_piCandidate = -1;
    m_ptyCandidate = -1;
    m_clockCandidate = QDateTime();
    const bool hadData = m_station != RdsStation();
    clearStation();
    if (hadData)
        emit changed();
}

void RdsDecoder::setTunedKHz(int kHz)
{
    m_af.setTunedKHz(kHz);
    const RdsStation before = m_station;
    m_station.af = m_af.list();
    if (m_station != before)
        emit changed();
}

void RdsDecoder::clearStation()
{
    m_station = RdsStation();
    m_af.clear();
    m_ps.clear();
    m_rt.clear();
    m_rtPlus.clear();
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
        m_corrected[slot] = block.corrected;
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
    if (!m_have[SlotB]) {
        // Whatever it was, the segments around it are no longer known to
        // have come in a row.
        m_ps.lost();
        m_rt.lost();
        return;
    }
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
    const bool trusted =
        !m_corrected[SlotB] && (!haveD || !m_corrected[SlotD]) && (!haveC || versionB || !m_corrected[SlotC]);
    if (haveD && haveC && !versionB && m_rtPlus.groupCode() == (b >> 11) && type != 2 && type != 0)
        takeRtPlus(b, m_data[SlotC], m_data[SlotD]);
    switch (type) {
    case 0:
        if (haveC && !versionB && trusted) {
            m_af.receive(m_data[SlotC]);
            m_station.afValid = m_af.known();
            m_station.af = m_af.list();
        }
        if (haveD && m_ps.receive(b & 0x3, codes(m_data[SlotD]), trusted)) {
            m_station.ps = m_ps.text();
            m_station.psValid = !m_station.ps.isEmpty();
        }
        break;
    case 2:
        if (haveD && (versionB || haveC))
            takeRadioText(b, versionB, trusted);
        break;
    case 3:
        if (!versionB && haveD)
            m_rtPlus.announce(b, m_data[SlotD]);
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

void RdsDecoder::takeRadioText(quint16 b, bool versionB, bool trusted)
{
    const int flag = (b >> 4) & 1;
    const QByteArray chars = versionB ? codes(m_data[SlotD]) : codes(m_data[SlotC]) + codes(m_data[SlotD]);
    if (m_rt.receive(versionB, flag, b & 0xf, chars, trusted)) {
        m_rtPlus.textChanged(m_rt.fullText());
        showRadioText();
    }
}

void RdsDecoder::takeRtPlus(quint16 b, quint16 c, quint16 d)
{
    if (m_rtPlus.receive(b, c, d, m_rt.fullText()))
        showRadioText();
}

void RdsDecoder::showRadioText()
{
    m_station.rt = m_rt.text();
    m_station.rtValid = !m_station.rt.isEmpty();
    m_station.title = m_rtPlus.title();
    m_station.artist = m_rtPlus.artist();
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
    const QDateTime clock = utc.toOffsetFromUtc((west ? -1 : 1) * halfHours * 1800);
    // One group could be a wrong one that passed the checks: the time
    // counts once the next clock group agrees with it.
    const QDateTime before = m_clockCandidate;
    m_clockCandidate = clock;
    if (!before.isValid() || before.offsetFromUtc() != clock.offsetFromUtc())
        return;
    const qint64 spread = before.secsTo(clock);
    if (spread < 0 || spread > ClockSpreadSecs)
        return;
    m_station.clock = clock;
    m_station.clockValid = true;
}
