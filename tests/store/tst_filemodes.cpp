// SPDX-License-Identifier: GPL-3.0-or-later
// Files and folders the radio creates are for their owner only, whatever
// the umask lets through.
#include "platform/config/vxconfig.h"
#include "store/fmradio_datamanager.h"
#include "store/storelock.h"
#include "tests/store/storefixture.h"

#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The permission bits of `path`, -1 when it does not exist.
int modeOf(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

} // namespace

class TestFileModes : public QObject
{
    Q_OBJECT

private slots:
    void createdForOwnerOnly();
};

void TestFileModes::createdForOwnerOnly()
{
    // A umask that would let everyone read.
    const mode_t oldMask = ::umask(022);
    storefixture::resetAll();
    // Taken before the store opens, as at start-up: the lock makes the
    // data folder when it is missing.
    StoreLock lock;
    QCOMPARE(lock.acquire(), StoreLock::Result::Taken);
    FMRADIO_DataManager* store = storefixture::loadStore();
    QVERIFY(store->databaseReady);
    QString name;
    QVERIFY(store->storePreset(0, 88100, name, 0));
    QVERIFY(store->saveBands()); // writes the settings file

    // The database's journal files exist while the store is open.
    const QString db = storefixture::dbPath();
    const QString settings = storefixture::settingsPath();
    const QList<QPair<QString, int>> expected{
        {db, 0600},
        {lock.path(), 0600},
        {db + QStringLiteral("-wal"), 0600},
        {db + QStringLiteral("-shm"), 0600},
        {QFileInfo(db).absolutePath(), 0700},
        {settings, 0600},
        {QFileInfo(settings).absolutePath(), 0700},
    };
    for (const auto& [path, mode] : expected)
        QVERIFY2(modeOf(path) == mode,
                 qPrintable(QStringLiteral("%1 has mode %2").arg(path).arg(modeOf(path), 0, 8)));
    storefixture::quitStore();
    QCOMPARE(modeOf(settings), 0600);
    ::umask(oldMask);
}

QTEST_GUILESS_MAIN(TestFileModes)
#include "tst_filemodes.moc"
