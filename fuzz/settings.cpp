// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file reader: the input is the file.
#include "fuzz/fuzzsupport.h"
#include "platform/config/inifile.h"
#include "platform/config/vxconfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::setUp();
    const QByteArray text = fuzzsupport::bytes(data, size);

    // What the reader keeps, written back, reads back the same.
    IniFile ini;
    ini.parse(text);
    const QByteArray written = ini.serialize();
    IniFile again;
    again.parse(written);
    if (again.serialize() != written)
        fuzzsupport::fail("a written settings file reads back as written");

    // Typed reads of the keys the radio uses fall back to their defaults.
    static const QString path = VxConfig::getSettingDirectory() + QStringLiteral("vesk_fmradio.cfg");
    fuzzsupport::writeFile(path, text);
    VxConfig config(path);
    static const char* const numbers[] = {"TotalBand",        "BandLimitLow",    "BandLimitHigh",
                                          "Deemphasis",       "SearchStopLevel", "SearchValidLevel",
                                          "CurrentBandIndex", "Volume"};
    for (const char* key : numbers) {
        for (const char* group : {"FLEX", "SETTINGS"}) {
            const QString raw = ini.value(QLatin1String(group), QLatin1String(key));
            const int value = config.readNumEntry(QLatin1String(group), QLatin1String(key), -12345);
            if (raw.isNull() && value != -12345)
                fuzzsupport::fail("a missing key reads as the default");
        }
    }
    for (const char* key : {"ByLoudSpeaker", "ForceMono", "HCC", "SNC", "Softmute", "DefaultInjection"}) {
        config.readBoolEntry(QStringLiteral("SETTINGS"), QLatin1String(key), false);
        config.readBoolEntry(QStringLiteral("FLEX"), QLatin1String(key), true);
    }
    return 0;
}
