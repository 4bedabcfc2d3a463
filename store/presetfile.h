// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/bandcontent.h"

#include <QString>

#include <vector>

// Presets in a file: UTF-8 CSV (RFC 4180 quoting) with the header line
// "band,slot,frequency_khz,name" and one line per preset, slot 1 to 9 as
// the keys show it, the frequency in kHz, the name empty for a preset shown
// by its frequency. The lines of one band share its name.
class PresetFile
{
public:
    static const char* const Header;

    // Writes `bands` (their presets in slot order; a band without presets
    // gives no line) in place of `path`, all or nothing.
    static bool write(const QString& path, const std::vector<BandContent>& bands, QString* why);

    // Reads `path` into `bands`, in the order the bands first appear. A
    // malformed file is refused as a whole, `why` naming the first bad line:
    // not a number, a slot outside 1-9 or given twice in a band, a frequency
    // outside lowKHz..highKHz, an empty band name, a name longer than
    // NameLengthLimit, broken quoting, a wrong header or field count.
    static bool read(const QString& path, quint32 lowKHz, quint32 highKHz, std::vector<BandContent>& bands,
                     QString* why);
};
