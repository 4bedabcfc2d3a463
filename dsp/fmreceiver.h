// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dsp/cmaequaliser.h"
#include "dsp/firdecimator.h"
#include "dsp/firresampler.h"
#include "dsp/rdsblocksync.h"
#include "dsp/rdsdemodulator.h"
#include "dsp/stereodecoder.h"

#include <complex>
#include <functional>
#include <vector>

struct resamp_crcf_s;

// One FM station out of complex samples: the station is mixed to zero,
// filtered and brought to 240 kHz, frequency demodulated into its multiplex
// (1.0 = 75 kHz deviation; the discriminator's droop undone, the mean that a
// frequency error leaves taken out), and from there decoded into stereo audio at
// 48 kHz and into RDS blocks. Where the multiplex's empty band above 60 kHz
// fills with noise (the carrier is weak or gone), the audio is turned down
// to a soft hiss; as the difference signal's own noise grows, stereo fades
// towards mono. Not thread-safe: one thread feeds it.
class FmReceiver
{
public:
    using AudioSink = std::function<void(const float* interleavedStereo, int frames, int sampleRate)>;
    using BlockSink = RdsBlockSync::BlockSink;

    explicit FmReceiver(double inputRate);
    ~FmReceiver();
    FmReceiver(const FmReceiver&) = delete;
    FmReceiver& operator=(const FmReceiver&) = delete;

    void setAudioSink(AudioSink sink) { m_audioSink = std::move(sink); }
    void setBlockSink(BlockSink sink) { m_blockSink = std::move(sink); }

    // The station's frequency relative to the samples' centre.
    void setOffset(double hz);
    void setDeemphasis(int microseconds) { m_stereo.setDeemphasis(microseconds); }
    void setStereoAllowed(bool allowed) { m_stereo.setStereoAllowed(allowed); }
    // Stereo fades towards mono as its hiss grows (the default), or not.
    void setStereoBlend(bool allowed) { m_stereo.setBlendAllowed(allowed); }
    void setRdsEnabled(bool enabled) { m_rdsEnabled = enabled; }
    // The echo equaliser before the discriminator: on its own where the
    // channel shows an echo (the default), always, or never.
    enum class Equaliser
    {
        Auto,
        On,
        Off
    };
    void setEqualiser(Equaliser mode);
    bool equaliserActive() const { return m_equaliserMode != Equaliser::Off && m_equaliser.active(); }
    // Forgets the station: filters, pilot lock and RDS sync start afresh.
    void reset();

    void process(const std::complex<float>* samples, int count);

    double inputRate() const { return m_inputRate; }
    bool stereo() const { return m_stereo.stereo(); }
    // How much of the difference signal stereo keeps: 1 whole, 0 none.
    float stereoBlend() const { return m_stereo.blend(); }
    bool rdsSynced() const { return m_blockSync.synced(); }
    // The audio's gain, 1 down to the hiss level as noise takes over.
    float softMuteGain() const { return m_gain; }

private:
    double m_inputRate;
    AudioSink m_audioSink;
    BlockSink m_blockSink;
    bool m_rdsEnabled = true;
    // Mixer: a rotating phasor.
    std::complex<float> m_phasor{1, 0};
    std::complex<float> m_step{1, 0};
    // Channel filter: integer decimators down to the lowest rate at or
    // above 240 kHz (2.4 MS/s: 5 and 2; 2.048 MS/s: 4 and 2), then a
    // fractional resampler where that rate is not 240 kHz: a polyphase one
    // where the ratio is one of small whole numbers (1.024 MS/s: 15/16 after
    // the decimation by 4), liquid-dsp's arbitrary one elsewhere.
    std::vector<FirDecimator> m_decimators;
    std::vector<FirResampler> m_rational;
    resamp_crcf_s* m_channel = nullptr;
    std::vector<std::complex<float>> m_stage[2];
    Equaliser m_equaliserMode = Equaliser::Auto;
    CmaEqualiser m_equaliser;
    // The discriminator's previous input.
    std::complex<float> m_previous{0, 0};
    std::vector<float> m_product;
    // The discriminator's droop compensation: the last four inputs, newest first.
    float m_droopHistory[4] = {};
    float m_dc = 0;
    bool m_dcKnown = false;
    // The noise filter's taps and its history: the last NoiseTaps - 1
    // multiplex samples, then the block's.
    std::vector<float> m_noiseTaps;
    std::vector<float> m_noiseWindow;
    float m_noisePower = 0;
    int m_noisePhase = 0;
    float m_gain = 0.1f;
    StereoDecoder m_stereo;
    RdsBlockSync m_blockSync;
    RdsDemodulator m_rds;
    std::vector<std::complex<float>> m_mixed;
    std::vector<std::complex<float>> m_channelSamples;
    std::vector<float> m_mpx;
    std::vector<float> m_audio;
};
