// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/fmradio_datamanager.h"

#include "platform/config/setuputility.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/radio.h"
#include "store/storelog.h"

#include <cmath>

namespace {

// The one store of the process; set by instance() and cleared again by that store's destructor.
FMRADIO_DataManager* s_instance = nullptr;

const QString Flex = QStringLiteral("FLEX");
const QString Settings = QStringLiteral("SETTINGS");
const quint16 MaxVolume = 7;

} // namespace

FMRADIO_DataManager* FMRADIO_DataManager::instance()
{
    // Created on first use; once the store is deleted, the next call builds a new, unloaded one.
    if (!s_instance)
        s_instance = new FMRADIO_DataManager();
    return s_instance;
}

FMRADIO_DataManager::FMRADIO_DataManager()
    : m_config(VxConfig::getSettingDirectory() + QStringLiteral("vesk_fmradio.cfg"), false)
{}

FMRADIO_DataManager::~FMRADIO_DataManager()
{
    // Saved before the bands are released, since saveBands writes them; currentBand is nulled
    // first so it never points at a freed band.
    saveBands();
    currentBand = nullptr;
    m_bands.clear();
    m_db.close();
    databaseOpen = false;
    if (s_instance == this)
        s_instance = nullptr;
}

// Passed to the database as the namer of bands it has to create: index 0 gives "FM 1".
QString FMRADIO_DataManager::newBandName(int index)
{
    return vxTr("FMT_RID_LIST_A_FM_1", "FM %1").arg(index + 1);
}

void FMRADIO_DataManager::readSettings()
{
    totalBand = quint16(m_config.readNumEntry(Flex, QStringLiteral("TotalBand"), 3));
    // A configured count of 0 or 1 becomes 2; with no entry the count is 3.
    if (totalBand < 2)
        totalBand = 2;
    bandLimitLow = quint32(m_config.readNumEntry(Flex, QStringLiteral("BandLimitLow"), 87500));
    bandLimitHigh = quint32(m_config.readNumEntry(Flex, QStringLiteral("BandLimitHigh"), 108000));
    deemphasisFlag = m_config.readNumEntry(Flex, QStringLiteral("Deemphasis"), 50) != 50;
    {
        SETUP_Utility setup;
        bool fiftyKHz = false;
        // 50 kHz only when the flex bit can be read and is set; a failed read leaves 100.
        channelSpacing = setup.getFlexBit(264, fiftyKHz) && fiftyKHz ? 50 : 100;
    }
    frequencyFormat = channelSpacing == 50 ? QStringLiteral("%.2f") : QStringLiteral("%.1f");
    byLoudSpeaker = m_config.readBoolEntry(Settings, QStringLiteral("ByLoudSpeaker"), false);
    altFrequencies = m_config.readBoolEntry(Settings, QStringLiteral("AlternativeFrequencies"), true);
    regionalVariants = m_config.readBoolEntry(Settings, QStringLiteral("RegionalVariants"), false);
    recordFormat =
        m_config.readEntry(Settings, QStringLiteral("RecordFormat"), QStringLiteral("opus")).toLower();
    hcc = m_config.readBoolEntry(Flex, QStringLiteral("HCC"), true);
    snc = m_config.readBoolEntry(Flex, QStringLiteral("SNC"), true);
    softmute = m_config.readBoolEntry(Flex, QStringLiteral("Softmute"), true);
    defaultInjection = m_config.readBoolEntry(Flex, QStringLiteral("DefaultInjection"), false);
    searchStopLevel = qint16(m_config.readNumEntry(Flex, QStringLiteral("SearchStopLevel"), 25));
    searchValidLevel = qint16(m_config.readNumEntry(Flex, QStringLiteral("SearchValidLevel"), 20));
}

void FMRADIO_DataManager::load(bool configureTuner)
{
    // A second call only warns; settings, bands and current band stay as they are.
    if (!m_bands.empty()) {
        qCWarning(lcStore) << "store already loaded";
        return;
    }
    readSettings();
    if (configureTuner)
        radio_set_space(channelSpacing);
    // Without a database the radio still runs, on default bands that are never saved.
    if (!loadDatabase())
        buildStandInBands();

    currentBandIndex = quint16(m_config.readNumEntry(Settings, QStringLiteral("CurrentBandIndex"), 0));
    // An index past the last configured band, e.g. 5 with TotalBand 3, falls back to 0; the list
    // is indexed directly, so it must hold totalBand bands here.
    if (currentBandIndex >= totalBand)
        currentBandIndex = 0;
    currentBand = m_bands[currentBandIndex].get();
    volume = quint16(m_config.readNumEntry(Settings, QStringLiteral("Volume"), 5));
    if (volume > MaxVolume)
        volume = MaxVolume;
    forceMono = m_config.readBoolEntry(Settings, QStringLiteral("ForceMono"), false);
    muted = false;
}

bool FMRADIO_DataManager::loadDatabase()
{
    // Cleared first so any failure below leaves the store marked as not loaded and saveBands()
    // writes nothing.
    databaseReady = false;
    // An already open database is reused; a failed open leaves databaseOpen false so a later call
    // tries again.
    if (!databaseOpen) {
        if (!m_db.open(totalBand, &FMRADIO_DataManager::newBandName))
            return false;
        databaseOpen = true;
    }
    std::vector<std::unique_ptr<FMRADIO_Band>> bands;
    if (!m_db.loadBands(totalBand, &FMRADIO_DataManager::newBandName, bands)) {
        m_db.close();
        databaseOpen = false;
        return false;
    }
    // Presets are written at once, a band's current preset and frequency
    // only at quit. After a run that ended without that save, the stored
    // position may lie past the list or name another station; either way
    // no preset is current.
    for (const auto& b : bands) {
        const FMRADIO_Preset* p = b->current();
        // Example: position 2 is kept only when a third preset exists and its frequency equals
        // lastfreq; 98000 against a lastfreq of 101200 clears it.
        if (!p || p->freq != b->lastfreq)
            b->currentPreset = NO_PRESET;
    }
    m_bands = std::move(bands);
    // The move released the old band objects, so currentBand is looked up again.
    currentBand = currentBandIndex < m_bands.size() ? m_bands[currentBandIndex].get() : nullptr;
    databaseReady = true;
    return true;
}

void FMRADIO_DataManager::buildStandInBands()
{
    qCWarning(lcStore) << "station database not available; bands and presets will not be stored";
    currentBand = nullptr;
    m_bands.clear();
    for (int i = 0; i < totalBand; ++i) {
        auto b = std::make_unique<FMRADIO_Band>();
        b->bandid = quint16(i);
        b->currentPreset = NO_PRESET;
        b->lastfreq = NewBandFrequency;
        b->name = newBandName(i);
        m_bands.push_back(std::move(b));
    }
}

bool FMRADIO_DataManager::saveBands()
{
    if (!databaseReady || !databaseOpen)
        return false;
    if (!m_db.saveBandStates(m_bands)) {
        qCWarning(lcStore) << "band states not saved; settings left as they were";
        return false;
    }
    // Settings go after the band rows; the result is whether the settings file could be flushed.
    m_config.writeEntry(Settings, QStringLiteral("CurrentBandIndex"), int(currentBandIndex));
    m_config.writeEntry(Settings, QStringLiteral("Volume"), static_cast<unsigned int>(volume));
    return m_config.flush();
}

FMRADIO_Band* FMRADIO_DataManager::band(int index)
{
    if (index < 0)
        return currentBand;
    return std::size_t(index) < m_bands.size() ? m_bands[std::size_t(index)].get() : nullptr;
}

FMRADIO_Band* FMRADIO_DataManager::targetBand(int index, int& resolved)
{
    // `resolved` is the band's index, the basis of its channels (index * 10 + slot), even when no
    // band is found.
    resolved = index < 0 ? int(currentBandIndex) : index;
    return band(index);
}

bool FMRADIO_DataManager::setCurrentBand(quint16 index)
{
    // An index with no band changes nothing; the choice is kept in memory and written only by
    // saveBands().
    if (index >= m_bands.size())
        return false;
    currentBandIndex = index;
    currentBand = m_bands[index].get();
    return true;
}

FMRADIO_Preset* FMRADIO_DataManager::findPreset(int slot, int bandIndex)
{
    const FMRADIO_Band* b = band(bandIndex);
    if (!b || slot < 0)
        return nullptr;
    for (const auto& p : b->presets) {
        // Only the slot digit is compared: in band 2, slot 4 is channel 24. A slot above 8 never
        // matches.
        if (p->channel % 10 == slot)
            return p.get();
    }
    return nullptr;
}

bool FMRADIO_DataManager::selectPreset(int slot, int bandIndex)
{
    if (bandIndex >= 0) {
        if (std::size_t(bandIndex) >= m_bands.size())
            return false;
        currentBandIndex = quint16(bandIndex);
    }
    if (currentBandIndex >= m_bands.size())
        return false;
    currentBand = m_bands[currentBandIndex].get();
    const int channel = currentBandIndex * 10 + slot;
    for (std::size_t pos = 0; pos < currentBand->presets.size(); ++pos) {
        if (currentBand->presets[pos]->channel == channel) {
            currentBand->currentPreset = quint16(pos);
            currentBand->lastfreq = currentBand->presets[pos]->freq;
            return true;
        }
    }
    return false;
}

FMRADIO_Preset* FMRADIO_DataManager::stepPreset(int direction)
{
    // Null with no current band or an empty band, for any direction.
    if (!currentBand || currentBand->presets.empty())
        return nullptr;
    FMRADIO_Preset* now = currentBand->current();
    // Direction 0 reports the current preset, possibly null, and moves nothing.
    if (direction == 0)
        return now;
    const std::size_t count = currentBand->presets.size();
    // With no current preset, counting starts at 0, so up lands on position 1 and down on the
    // last; with 3 presets, up from 2 wraps to 0.
    std::size_t pos = now ? currentBand->currentPreset : 0;
    if (direction > 0)
        pos = pos + 1 == count ? 0 : pos + 1;
    else
        pos = pos == 0 ? count - 1 : pos - 1;
    FMRADIO_Preset* next = currentBand->presets[pos].get();
    currentBand->currentPreset = quint16(pos);
    currentBand->lastfreq = next->freq;
    return next;
}

quint32 FMRADIO_DataManager::nextFrequency(bool up)
{
    if (!currentBand)
        return bandLimitLow;
    const quint32 step = quint32(channelSpacing);
    // One channel step from lastfreq; leaving the band jumps to the other limit: 108000 up at 100
    // kHz gives 87500, 87500 down gives 108000.
    const quint32 f = up ? quint32(currentBand->lastfreq) + step : quint32(currentBand->lastfreq) - step;
    if (f < bandLimitLow)
        return bandLimitHigh;
    if (f > bandLimitHigh)
        return bandLimitLow;
    return f;
}

bool FMRADIO_DataManager::isInBand(quint32 kHz) const
{
    return bandLimitLow <= kHz && kHz <= bandLimitHigh;
}

bool FMRADIO_DataManager::setFrequency(quint32 kHz)
{
    if (!isInBand(kHz) || !currentBand)
        return false;
    // Off-grid values go to the nearest channel: 87550 at 100 kHz is 875.5 channels, rounded to
    // 876, giving 87600; 87450 rounds to 874, giving 87400.
    if (channelSpacing > 0 && kHz % quint32(channelSpacing) != 0) {
        // Single precision with the current rounding mode: a value halfway
        // between two channels goes to the even one.
        const float channels = std::nearbyint(float(kHz) / float(channelSpacing));
        kHz = quint32(channels) * quint32(channelSpacing);
    }
    currentBand->lastfreq = qint32(kHz);
    // A tuned frequency never counts as a preset, even when a preset holds it.
    currentBand->currentPreset = NO_PRESET;
    return true;
}

bool FMRADIO_DataManager::setAltFrequencies(bool on)
{
    altFrequencies = on;
    m_config.writeEntry(Settings, QStringLiteral("AlternativeFrequencies"), on ? 1 : 0);
    return m_config.flush();
}

bool FMRADIO_DataManager::setVolume(int level)
{
    // Levels are clamped, e.g. 9 to 7 and -2 to 0, so the call always succeeds; saveBands() stores
    // it.
    volume = quint16(qBound(0, level, int(MaxVolume)));
    return true;
}

FMRADIO_BandIterator* FMRADIO_DataManager::bandIterator() const
{
    return new FMRADIO_BandIterator(m_bands);
}

QString FMRADIO_DataManager::formatFrequency(quint32 kHz) const
{
    // The format goes to asprintf as Latin-1 bytes; 98750 kHz with "%.2f" gives "98.75".
    return QString::asprintf(frequencyFormat.toLatin1().constData(), kHz / 1000.0);
}
