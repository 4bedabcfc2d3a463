// SPDX-License-Identifier: GPL-3.0-or-later
// Bands added to FMRADIO_DataManager (by auto-store and from preset files),
// and the presets written to and read from a file.
#include "store/fmradio_datamanager.h"

#include "store/presetfile.h"
#include "store/storelog.h"

#include <algorithm>

namespace {

const QString Flex = QStringLiteral("FLEX");
const QString TotalBandKey = QStringLiteral("TotalBand");
const quint32 EmptyBandFrequency = 87500;

} // namespace

QString FMRADIO_DataManager::freeBandName(const QString& wanted, const QStringList& alsoTaken) const
{
    // A name counts as taken when any band or any entry of alsoTaken carries it, compared exactly.
    auto taken = [&](const QString& name) {
        return alsoTaken.contains(name) ||
               std::any_of(m_bands.cbegin(), m_bands.cend(), [&](const auto& b) { return b->name == name; });
    };
    if (!taken(wanted))
        return wanted;
    // Tries " (2)", " (3)", ... until a name is free; the taken names are finite, so the loop
    // ends. With "Rock" and "Rock (2)" taken, "Rock (3)".
    for (int n = 2;; ++n) {
        const QString number = QStringLiteral(" (%1)").arg(n);
        // The base is cut to leave room for the number: a 20-character name with " (2)" keeps its
        // first 16 characters.
        QString base = wanted.left(std::max(0, NameLengthLimit - int(number.size())));
        // Never half a character.
        if (base.size() < wanted.size() && !base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
        // Trimmed so a cut that ends on a space does not leave two spaces before the number.
        const QString name = base.trimmed() + number;
        if (!taken(name))
            return name;
    }
}

bool FMRADIO_DataManager::addBands(const std::vector<BandContent>& bands)
{
    if (bands.empty() || !ensureWritable())
        return false;
    // New bands take the indexes after the existing ones: with 3 bands, the first added is band 3
    // with channels 30 to 38.
    const int first = int(m_bands.size());
    std::vector<std::unique_ptr<FMRADIO_Band>> made;
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const int index = first + int(k);
        QVector<BandContent::Preset> presets = bands[k].presets;
        // Sorting puts the presets in the ascending channel order a band keeps, and a repeated
        // slot next to its twin so the back() check below finds it.
        std::sort(presets.begin(), presets.end(),
                  [](const BandContent::Preset& a, const BandContent::Preset& b) { return a.slot < b.slot; });
        auto band = std::make_unique<FMRADIO_Band>();
        band->bandid = quint16(index);
        band->name = bands[k].name;
        band->currentPreset = NO_PRESET;
        // The band starts on its lowest slot's station, or 87500 kHz when it has no preset.
        band->lastfreq = qint32(presets.isEmpty() ? EmptyBandFrequency : presets.front().kHz);
        for (const BandContent::Preset& p : presets) {
            // A bad or repeated slot refuses the whole call before anything is written.
            if (p.slot < 0 || p.slot > 8 ||
                (!band->presets.empty() && band->presets.back()->channel == index * 10 + p.slot))
                return false;
            auto preset = std::make_unique<FMRADIO_Preset>();
            preset->freq = qint32(p.kHz);
            preset->name = p.name;
            preset->channel = index * 10 + p.slot;
            band->presets.push_back(std::move(preset));
        }
        band->presetCount = quint16(band->presets.size());
        made.push_back(std::move(band));
    }

    // The band count goes to the settings file inside the database's
    // transaction: a failed write of either leaves both as they were.
    const int oldTotal = m_config.readNumEntry(Flex, TotalBandKey, 3);
    const int newTotal = first + int(made.size());
    bool settingsTouched = false;
    bool settingsWritten = false;
    // Handed to appendBands as a callback; its result says whether the file took the new count,
    // and the flags tell the cleanup below how far it got.
    auto writeTotal = [&]() {
        settingsTouched = true;
        m_config.writeEntry(Flex, TotalBandKey, newTotal);
        settingsWritten = m_config.flush();
        if (!settingsWritten)
            qCWarning(lcStore).noquote() << "cannot write the band count to" << m_config.fileName();
        return settingsWritten;
    };
    if (!m_db.appendBands(first, made, writeTotal)) {
        // The callback never ran, so the settings file was not touched.
        if (!settingsTouched)
            return false;
        // A pending write would otherwise reach the file at the next flush.
        m_config.writeEntry(Flex, TotalBandKey, oldTotal);
        // The old count is flushed again only when the new one had reached the file.
        if (settingsWritten && !m_config.flush())
            qCWarning(lcStore).noquote()
                << "band count in" << m_config.fileName() << "could not be set back to" << oldTotal;
        return false;
    }
    // The bands are owned through pointers: currentBand stays valid.
    for (auto& band : made)
        m_bands.push_back(std::move(band));
    // totalBand follows the grown list, matching the TotalBand just written.
    totalBand = quint16(m_bands.size());
    return true;
}

bool FMRADIO_DataManager::exportPresets(const QString& path, QString* why) const
{
    if (!databaseReady) {
        if (why)
            *why = QStringLiteral("the station database is not loaded");
        return false;
    }
    std::vector<BandContent> bands;
    for (const auto& b : m_bands) {
        BandContent content{b->name, {}};
        for (const auto& p : b->presets)
            content.presets.push_back(BandContent::Preset{p->channel % 10, quint32(p->freq), p->name});
        bands.push_back(std::move(content));
    }
    return PresetFile::write(path, bands, why);
}

bool FMRADIO_DataManager::importPresets(const QString& path, QString* why)
{
    if (!databaseReady) {
        if (why)
            *why = QStringLiteral("the station database is not loaded");
        return false;
    }
    std::vector<BandContent> bands;
    if (!PresetFile::read(path, bandLimitLow, bandLimitHigh, bands, why))
        return false;
    QStringList names;
    for (BandContent& band : bands) {
        // Also apart from the file's earlier bands, which are not stored yet.
        band.name = freeBandName(band.name, names);
        names << band.name;
    }
    // addBands() is all or nothing, so a failure here adds no band.
    if (!addBands(bands)) {
        if (why)
            *why = QStringLiteral("the bands could not be stored (see the warnings above)");
        return false;
    }
    return true;
}
