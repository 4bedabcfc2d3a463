// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio/displaylines.h"

#include "platform/toolkit/text/vxtext.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "store/fmradio_preset.h"

// The frequency line shows whenever a band is current; scanning wins over seeking, and only
// outside both is showsBand set and a station named.
DisplayLines DisplayLines::compose(FMRADIO_DataManager& store, bool seeking, bool scanning)
{
    DisplayLines lines;
    const FMRADIO_Band* band = store.currentBand;
    if (band)
        lines.frequency = vxTr("FMT_RID_MEDIA_CONTROL_A_1_FM", "%1 FM")
                              .arg(store.formatFrequency(static_cast<quint32>(band->lastfreq)));
    if (scanning) {
        lines.station = vxTr("TXT_RID_MEDIA_CONTROL_B_SCANNING", "Scanning");
        return lines;
    }
    if (seeking) {
        lines.station = vxTr("TXT_RID_MEDIA_CONTROL_B_SEEKING", "Seeking");
        return lines;
    }
    lines.showsBand = true;
    if (!band)
        return lines;
    const FMRADIO_Preset* preset = store.stepPreset(0);
    // With no preset, the band name alone shows. An unnamed preset shows channel % 10 + 1, so
    // channel 13 reads "Preset 4".
    if (!preset)
        lines.station = band->name;
    else if (preset->name.isEmpty())
        lines.station = band->name + QLatin1Char(' ') +
                        vxTr("FMT_RID_MEDIA_CONTROL_B_PRESET_1", "Preset %1").arg(preset->channel % 10 + 1);
    else
        lines.station = band->name + QLatin1Char(' ') + preset->name;
    return lines;
}
