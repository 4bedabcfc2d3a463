// SPDX-License-Identifier: GPL-3.0-or-later
// Times the station store on a real SQLite file against the same database
// work written with bare sqlite3 calls, run alternately in the same process,
// and prints the medians and their ratio.
#include "bench/store/baseline.h"
#include "platform/config/vxconfig.h"
#include "platform/db/database.h"
#include "store/fmradio_datamanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// The setting folder's path is joined with no separator, so it has to end in one.
QString settingsPath()
{
    return VxConfig::getSettingDirectory() + QStringLiteral("vesk_fmradio.cfg");
}

// Sorts a copy and takes the middle element, the upper of the two middles for an even count; 0
// when empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Wall time of one call to `work`, in milliseconds with fractions taken from nanoseconds.
double timeMs(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

// A zero bare median prints a ratio of 0 instead of dividing by zero; stdout is flushed so each
// line shows as soon as its benchmark ends.
void report(const char* what, const std::vector<double>& store, const std::vector<double>& bare)
{
    const double s = median(store), b = median(bare);
    std::printf("%-34s store %9.3f ms   sqlite3 %9.3f ms   ratio %5.2f\n", what, s, b, b > 0 ? s / b : 0.0);
    std::fflush(stdout);
}

sqlite3* openBare()
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(Database::defaultPath()).constData(), &db, SQLITE_OPEN_READWRITE,
                    nullptr);
    sqlite3_busy_timeout(db, 1000);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return db;
}

// Fresh files: TotalBand bands, each with presets in all nine slots.
bool prepare(int totalBand)
{
    // Removing both folders leaves nothing from an earlier run, so each benchmark starts from the
    // same files.
    QDir(VxConfig::getSettingDirectory()).removeRecursively();
    QDir(QFileInfo(Database::defaultPath()).absolutePath()).removeRecursively();
    QFile settings(settingsPath());
    if (!settings.open(QIODevice::WriteOnly))
        return false;
    settings.write("[FLEX]\nTotalBand=" + QByteArray::number(totalBand) + "\n[SETTINGS]\nVolume=4\n");
    settings.close();
    // One load by the store makes the database that openBare() can only open, not create; the
    // instance is deleted before any timing.
    FMRADIO_DataManager::instance()->load();
    const bool ready = FMRADIO_DataManager::instance()->databaseReady;
    delete FMRADIO_DataManager::instance();
    if (!ready)
        return false;
    sqlite3* db = openBare();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    // Nine presets per band in one transaction. Channel b * 10 + slot follows the tens-and-units
    // split of baseline::load; band 12, slot 3 gets 87500 + 3000 + 200 = 90700.
    for (int b = 0; b < totalBand; ++b)
        for (int slot = 0; slot < 9; ++slot)
            baseline::insertPreset(db, 87500 + slot * 1000 + b % 10 * 100, b * 10 + slot);
    const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

bool benchLoad(int totalBand, int runs)
{
    if (!prepare(totalBand))
        return false;
    const QByteArray settings = QFile::encodeName(settingsPath());
    const QByteArray dbPath = QFile::encodeName(Database::defaultPath());
    std::vector<double> store, bare;
    for (int i = 0; i < runs; ++i) {
        bool ok = true;
        const auto runStore = [&] {
            FMRADIO_DataManager* s = nullptr;
            store.push_back(timeMs([&] {
                s = FMRADIO_DataManager::instance();
                s->load();
            }));
            // Checked outside the timed part: the last band must hold all nine presets. The
            // instance is deleted after each run.
            ok = ok && s->databaseReady && s->band(totalBand - 1)->presetCount == 9;
            delete s;
        };
        const auto runBare = [&] {
            std::vector<baseline::Band> bands;
            sqlite3* db = nullptr;
            bare.push_back(timeMs(
                [&] { db = baseline::load(settings.constData(), dbPath.constData(), totalBand, bands); }));
            // sqlite3_close accepts null, so a failed load needs no case of its own.
            ok = ok && db && int(bands.size()) == totalBand;
            sqlite3_close(db);
        };
        // Alternate which goes first, so neither always finds the other's leftovers.
        if (i % 2) {
            runBare();
            runStore();
        } else {
            runStore();
            runBare();
        }
        if (!ok)
            return false;
    }
    const QByteArray label = "load(), " + QByteArray::number(totalBand) + " bands of 9 presets";
    report(label.constData(), store, bare);
    return true;
}

bool benchEdits(int runs)
{
    if (!prepare(3))
        return false;
    FMRADIO_DataManager* s = FMRADIO_DataManager::instance();
    s->load();
    // Slot 4 of band 0 (channel 4 in the bare insert) is emptied first so that each timed
    // storePreset() fills an empty slot; every round empties it again, untimed.
    if (!s->databaseReady || !s->clearPreset(4, 0))
        return false;
    sqlite3* db = openBare();
    const long long bandUid = s->band(0)->UID;

    std::vector<double> store, bare;
    bool ok = true;
    for (int i = 0; i < runs && ok; ++i) {
        QString name;
        store.push_back(timeMs([&] { ok = s->storePreset(4, 95000, name, 0); }));
        ok = ok && s->clearPreset(4, 0);
        long long uid = -1;
        bare.push_back(timeMs([&] { uid = baseline::insertPreset(db, 95000, 4); }));
        // The bare row is deleted by the UID the insert returned, so the table ends each round as
        // it began.
        ok = ok && uid > 0 && baseline::deletePreset(db, uid);
    }
    if (ok)
        report("storePreset() into an empty slot", store, bare);

    store.clear();
    bare.clear();
    for (int i = 0; i < runs && ok; ++i) {
        const QString name = QStringLiteral("Band name %1").arg(i);
        bool unique = false;
        // A new name every round, so each rename changes the row; `unique` must come back true.
        // The bare side uses names of its own, distinct from the store's.
        store.push_back(timeMs([&] { ok = s->renameBand(name, unique, 1) && unique; }));
        const QByteArray bareName = QStringLiteral("Other name %1").arg(i).toUtf8();
        bare.push_back(timeMs([&] { ok = ok && baseline::renameBand(db, bandUid, bareName.constData()); }));
    }
    if (ok)
        report("renameBand()", store, bare);
    sqlite3_close(db);
    delete s;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The files live in a fresh folder under the given one (default: the
    // current folder), so the writes reach a real file system.
    const QString parent = argc > 1 ? QFile::decodeName(argv[1]) : QDir::currentPath();
    // QTemporaryDir fills in the XXXXXX and removes the folder with all it holds when main
    // returns.
    QTemporaryDir dir(parent + QStringLiteral("/fmradio-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a folder under %s\n", qPrintable(parent));
        return 1;
    }
    // Set before the application object and before any store call, so the store's files land in
    // the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    QCoreApplication app(argc, argv);
    // Turns off the store's info logging, so only the report lines print.
    QLoggingCategory::setFilterRules(QStringLiteral("fmradio.*.info=false"));

    std::printf("Medians on %s; ratio = store / bare sqlite3 (target 1.2 or less)\n",
                qPrintable(Database::defaultPath()));
    // Small and large databases for load(), then edits; each step runs only if the one before
    // succeeded. The run counts are odd, so each median is one middle sample.
    bool ok = benchLoad(3, 41);
    ok = ok && benchLoad(1000, 15);
    ok = ok && benchEdits(41);
    if (!ok)
        std::fprintf(stderr, "benchmark run failed\n");
    return ok ? 0 : 1;
}
