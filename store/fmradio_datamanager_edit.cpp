// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of FMRADIO_DataManager that change stored bands and
// presets: each writes the database first and changes memory only after the
// write succeeded.
#include "store/fmradio_datamanager.h"

#include "store/storelog.h"

namespace {

const int SlotsPerBand = 9;

} // namespace

bool FMRADIO_DataManager::ensureWritable()
{
    if (!databaseReady) {
        // The bands in memory are stand-ins that do not match the file.
        qCWarning(lcStore) << "station database not loaded; change not stored";
        return false;
    }
    if (!databaseOpen) {
        if (!m_db.open(totalBand, &FMRADIO_DataManager::newBandName))
            return false;
        databaseOpen = true;
    }
    return true;
}

bool FMRADIO_DataManager::renameBand(const QString& name, bool& unique, int bandIndex)
{
    unique = true;
    int index = 0;
    FMRADIO_Band* target = targetBand(bandIndex, index);
    if (!target)
        return false;
    for (const auto& b : m_bands) {
        if (b->name == name) {
            unique = false;
            return true;
        }
    }
    if (!ensureWritable() || !m_db.renameBand(target->UID, name))
        return false;
    target->name = name;
    return true;
}

bool FMRADIO_DataManager::storePreset(int slot, int kHz, QString& name, int bandIndex)
{
    // A slot beyond 8 would take a channel of the next band.
    if (slot < 0 || slot >= SlotsPerBand || kHz < 0)
        return false;
    int index = 0;
    FMRADIO_Band* target = targetBand(bandIndex, index);
    if (!target || !ensureWritable())
        return false;
    const qint32 channel = index * 10 + slot;

    std::size_t pos = 0;
    while (pos < target->presets.size() && target->presets[pos]->channel < channel)
        ++pos;

    if (pos < target->presets.size() && target->presets[pos]->channel == channel) {
        FMRADIO_Preset& preset = *target->presets[pos];
        const qint32 freq = kHz == 0 ? preset.freq : kHz; // 0: a rename only
        // Without a name the preset keeps its own while it stays on its
        // station; another station stored over it does not take the name of
        // the one it replaces.
        const QString kept = freq == preset.freq ? preset.name : QStringLiteral("");
        const QString newName = name.isNull() ? kept : name;
        if (!m_db.updatePreset(preset.UID, newName, freq))
            return false;
        if (kHz != 0) {
            target->currentPreset = quint16(pos);
            target->lastfreq = kHz;
        }
        preset.freq = freq;
        preset.name = newName;
        name = newName;
        return true;
    }

    // A new preset needs a frequency; it never carries a name.
    if (kHz == 0)
        return false;
    const QString empty = QStringLiteral("");
    qint32 uid = 0;
    if (!m_db.insertPreset(kHz, empty, channel, uid))
        return false;
    auto preset = std::make_unique<FMRADIO_Preset>();
    preset->freq = kHz;
    preset->name = empty;
    preset->channel = channel;
    preset->UID = uid;
    target->presets.insert(target->presets.begin() + std::ptrdiff_t(pos), std::move(preset));
    target->presetCount = quint16(target->presets.size());
    target->lastfreq = kHz;
    target->currentPreset = quint16(pos);
    name = empty;
    return true;
}

bool FMRADIO_DataManager::clearPreset(int slot, int bandIndex)
{
    if (slot < 0)
        return false;
    int index = 0;
    FMRADIO_Band* target = targetBand(bandIndex, index);
    if (!target)
        return false;
    const qint32 channel = index * 10 + slot;
    std::size_t pos = 0;
    while (pos < target->presets.size() && target->presets[pos]->channel != channel)
        ++pos;
    if (pos == target->presets.size())
        return false;
    if (!ensureWritable() || !m_db.deletePreset(target->presets[pos]->UID))
        return false;

    if (!target->current() || target->currentPreset == pos)
        target->currentPreset = NO_PRESET;
    else if (target->currentPreset > pos)
        --target->currentPreset;
    target->presets.erase(target->presets.begin() + std::ptrdiff_t(pos));
    target->presetCount = quint16(target->presets.size());
    return true;
}

bool FMRADIO_DataManager::clearAllPresets(int bandIndex)
{
    // Here a negative index names no band, not the current one.
    if (bandIndex < 0 || std::size_t(bandIndex) >= m_bands.size())
        return false;
    FMRADIO_Band& target = *m_bands[std::size_t(bandIndex)];
    if (target.presets.empty())
        return true;
    if (!ensureWritable() ||
        !m_db.deleteChannelRange(target.presets.front()->channel, target.presets.back()->channel))
        return false;
    target.presets.clear();
    target.presetCount = 0;
    target.currentPreset = NO_PRESET;
    return true;
}
