// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/config/vxconfig.h"
#include "store/bandcontent.h"
#include "store/fmradio_band.h"
#include "store/fmradio_banditerator.h"
#include "store/fmradio_preset.h"
#include "store/stationdatabase.h"

#include <QString>

#include <memory>
#include <vector>

// The station store: settings, the open station database and the bands with
// their presets. One per process, made by instance() and filled by load().
// Editing operations write the database first and change memory only after
// it succeeded; false means nothing changed. Deleting the store writes the
// bands' last frequency and current preset, the current band and the volume
// back, and makes the next instance() call build a fresh store.
class FMRADIO_DataManager
{
public:
    static FMRADIO_DataManager* instance();
    virtual ~FMRADIO_DataManager();

    FMRADIO_DataManager(const FMRADIO_DataManager&) = delete;
    FMRADIO_DataManager& operator=(const FMRADIO_DataManager&) = delete;

    // Reads the settings, sets the tuner's channel spacing and loads the
    // database. Called once, at start-up. The band list holds TotalBand
    // bands afterwards even when the database failed (databaseReady false);
    // such stand-in bands are then never written.
    // `configureTuner` false leaves the tuner alone (working on the presets
    // with no radio running).
    void load(bool configureTuner = true);
    bool loadDatabase();
    // Writes the band states and then CurrentBandIndex and Volume; nothing
    // when the database is not loaded, and no settings when a band row
    // could not be written.
    bool saveBands();

    // Index < 0: the current band. Null for an index with no band.
    FMRADIO_Band* band(int index);
    bool setCurrentBand(quint16 index);
    FMRADIO_Preset* findPreset(int slot, int bandIndex);
    bool selectPreset(int slot, int bandIndex);
    FMRADIO_Preset* stepPreset(int direction);
    quint32 nextFrequency(bool up);
    bool isInBand(quint32 kHz) const;
    // Turns following alternative frequencies on or off and writes it to
    // the settings file at once; false when the file cannot be written.
    bool setAltFrequencies(bool on);
    bool setFrequency(quint32 kHz);
    bool setVolume(int level);
    bool renameBand(const QString& name, bool& unique, int bandIndex);
    bool storePreset(int slot, int kHz, QString& name, int bandIndex);
    bool clearPreset(int slot, int bandIndex);
    bool clearAllPresets(int bandIndex);
    // Adds `bands` after the last band, with their presets, and writes the
    // grown TotalBand; all or nothing. Their names are taken as given.
    bool addBands(const std::vector<BandContent>& bands);
    // `wanted`, or with " (2)", " (3)", ... added when a band or one of
    // `alsoTaken` carries it; `wanted` is shortened where the number would
    // make the name longer than a band name may be.
    QString freeBandName(const QString& wanted, const QStringList& alsoTaken = {}) const;
    // Every band's presets into a preset file (see PresetFile).
    bool exportPresets(const QString& path, QString* why) const;
    // The file's bands added as new bands (a name a band carries already
    // gets " (2)", ...); a malformed file changes nothing.
    bool importPresets(const QString& path, QString* why);
    int bandCount() const { return int(m_bands.size()); }
    // A new iterator on the first band; the caller deletes it.
    FMRADIO_BandIterator* bandIterator() const;

    // frequencyFormat applied to kHz / 1000.0: "87.5" for 87500 at 100 kHz
    // spacing, "87.55" for 87550 at 50 kHz.
    QString formatFrequency(quint32 kHz) const;

    QString frequencyFormat = QStringLiteral("%.1f");
    bool muted = false;
    bool databaseOpen = false;
    bool databaseReady = false;
    bool forceMono = false;
    // [SETTINGS] RecordFormat: "opus" (the default) or "flac".
    QString recordFormat = QStringLiteral("opus");
    quint16 volume = 5;
    quint16 currentBandIndex = 0;
    quint16 selectedBandIndex = 0;
    bool byLoudSpeaker = false;
    // The radio follows the programme to its alternative frequencies
    // ("AlternativeFrequencies", on unless turned off).
    bool altFrequencies = true;
    // [SETTINGS] RegionalVariants: the programme is followed to its regional
    // variants too (a PI that differs only in its regional area), as a car
    // radio with its regional mode off does; off unless turned on.
    bool regionalVariants = false;
    quint32 bandLimitLow = 87500;
    quint32 bandLimitHigh = 108000;
    bool deemphasisFlag = false;
    quint16 totalBand = 3;
    int channelSpacing = 100;
    qint16 searchStopLevel = 25;
    qint16 searchValidLevel = 20;
    bool hcc = true;
    bool snc = true;
    bool softmute = true;
    bool defaultInjection = false;
    FMRADIO_Band* currentBand = nullptr;

private:
    FMRADIO_DataManager();

    static QString newBandName(int index);
    void readSettings();
    void buildStandInBands();
    // The band at `index`, the current band when index < 0; null for none.
    FMRADIO_Band* targetBand(int index, int& resolved);
    // True when the database may be written: loaded, and open (opened here
    // when needed).
    bool ensureWritable();

    std::vector<std::unique_ptr<FMRADIO_Band>> m_bands;
    VxConfig m_config;
    StationDatabase m_db;
};
