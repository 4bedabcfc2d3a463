// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

struct sqlite3;

// The store's database work written with bare sqlite3 calls and the same
// pragmas, as the yardstick for the benchmark.
namespace baseline {

struct Preset
{
    long long uid;
    int freq;
    std::string name;
    int channel;
};

struct Band
{
    long long uid;
    int bandid, currentPreset, lastfreq;
    std::string name;
    std::vector<Preset> presets;
};

// Reads the settings file's bytes, opens the database with the store's
// checks and pragmas, reads `totalBand` bands and all presets in one read
// transaction. Returns the open connection (null on failure).
sqlite3* load(const char* settingsPath, const char* dbPath, int totalBand, std::vector<Band>& bands);

// One durable insert of a preset; its UID, or -1.
long long insertPreset(sqlite3* db, int freq, int channel);
bool deletePreset(sqlite3* db, long long uid);
bool renameBand(sqlite3* db, long long uid, const char* name);

} // namespace baseline
