// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/presetfilecommand.h"

#include "desktop/remotecall.h"
#include "platform/toolkit/app/vxapplication.h"
#include "platform/toolkit/text/vxtext.h"
#include "store/fmradio_datamanager.h"
#include "store/storelock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>

#include <cstdio>

namespace {

// Always returns status 1, writing one line prefixed with "fmradio: " like the program's other
// errors.
int refuse(const QString& line)
{
    std::fprintf(stderr, "fmradio: %s\n", qPrintable(line));
    return 1;
}

} // namespace

int runPresetFileCommand(int& argc, char** argv, bool import, const QString& path)
{
    QCoreApplication app(argc, argv);
    // A database made here for the first time names its bands in the
    // user's language.
    vxInstallTranslations();
    // A radio that runs does the work itself: the store has one writer.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()->isServiceRegistered(VxApplication::instanceServiceName())) {
        const QString command = import ? QStringLiteral("import-presets") : QStringLiteral("export-presets");
        // The path is made absolute because the running radio resolves paths from its own working
        // directory, not this one.
        return deliverToRunningRadio({{command, QFileInfo(path).absoluteFilePath()}});
    }
    // The lock lives until the function returns, so it covers the loading, the file work and the
    // deletion of the store.
    StoreLock lock;
    switch (lock.acquire()) {
    case StoreLock::Result::Taken:
        break;
    case StoreLock::Result::HeldByOther:
        return refuse(
            vxTr("FMT_RID_CMDLINE_A_RADIO_IS_RUNNING_PROCESS_1",
                 "a radio is running (process %1); the presets are changed by one program at a time")
                .arg(lock.holderPid()));
    case StoreLock::Result::Unavailable:
        return refuse(
            vxTr("FMT_RID_CMDLINE_CANNOT_LOCK_THE_STATION_STORE_1", "cannot lock the station store (%1)")
                .arg(lock.path()));
    }
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    store->load(false);
    QString why;
    bool ok = false;
    // On failure the reason comes either from here or from the store call, and refuse() prints it.
    if (!store->databaseReady)
        why = vxTr("TXT_RID_CMDLINE_THE_STATION_DATABASE_CANNOT_BE_OPENED",
                   "the station database cannot be opened");
    else
        ok = import ? store->importPresets(path, &why) : store->exportPresets(path, &why);
    // The store is deleted on both outcomes, before the status is returned.
    delete store;
    return ok ? 0 : refuse(why);
}
