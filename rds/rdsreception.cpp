// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsreception.h"

#include <algorithm>

// A function-local static built on first call; the constructor is private, so this is the only
// instance.
RdsReception& RdsReception::instance()
{
    static RdsReception reception;
    return reception;
}

RdsReception::RdsReception()
{
    // Station changes pass through onDecoderChanged so the name gets recorded; the check decoder's
    // changes are relayed as checkChanged directly.
    connect(&m_decoder, &RdsDecoder::changed, this, &RdsReception::onDecoderChanged);
    connect(&m_checkDecoder, &RdsDecoder::changed, this, &RdsReception::checkChanged);
}

void RdsReception::push(const RdsBlock& block)
{
    // A check that retuned means the tuner hears the checked frequency, so its blocks must not
    // reach the station's decoder; with nothing tuned (m_kHz 0) blocks are dropped.
    if (m_checkKHz > 0 && !m_checkAside)
        m_checkDecoder.pushBlock(block);
    else if (m_kHz > 0)
        m_decoder.pushBlock(block);
}

void RdsReception::pushChecked(const RdsBlock& block)
{
    if (m_checkKHz > 0 && m_checkAside)
        m_checkDecoder.pushBlock(block);
}

void RdsReception::tuned(int kHz)
{
    // Any retune ends a running check, even one back to the same frequency, so this comes before
    // the early return.
    if (m_checkKHz > 0) {
        m_checkKHz = 0;
        emit checkEnded();
    }
    if (kHz == m_kHz)
        return;
    m_kHz = kHz;
    m_decoder.setTunedKHz(kHz);
    m_decoder.reset();
}

void RdsReception::check(int kHz, bool aside)
{
    // The station's blocks stopped for a check that retuned.
    if (m_checkKHz > 0 && !m_checkAside && kHz == 0)
        m_decoder.interrupted();
    m_checkKHz = std::max(kHz, 0);
    m_checkAside = aside && m_checkKHz > 0;
    m_checkDecoder.reset();
    m_checkDecoder.setTunedKHz(m_checkKHz);
}

void RdsReception::onDecoderChanged()
{
    const RdsStation& s = m_decoder.station();
    // Only confirmed, nonempty names are kept, and none while m_kHz is 0.
    if (m_kHz > 0 && s.psValid && !s.ps.isEmpty())
        m_names.insert(m_kHz, s.ps);
    emit changed();
}
