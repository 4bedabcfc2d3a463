// SPDX-License-Identifier: GPL-3.0-or-later
#include "rds/rdsreception.h"

RdsReception& RdsReception::instance()
{
    static RdsReception reception;
    return reception;
}

RdsReception::RdsReception()
{
    connect(&m_decoder, &RdsDecoder::changed, this, &RdsReception::onDecoderChanged);
}

void RdsReception::push(const RdsBlock& block)
{
    if (m_kHz > 0)
        m_decoder.pushBlock(block);
}

void RdsReception::tuned(int kHz)
{
    if (kHz == m_kHz)
        return;
    m_kHz = kHz;
    m_decoder.reset();
}

void RdsReception::onDecoderChanged()
{
    const RdsStation& s = m_decoder.station();
    if (m_kHz > 0 && s.psValid && !s.ps.isEmpty())
        m_names.insert(m_kHz, s.ps);
    emit changed();
}
