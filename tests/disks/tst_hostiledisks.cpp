// SPDX-License-Identifier: GPL-3.0-or-later
// The preset list and the store on disks that misbehave: a folder that
// fills up, folders mounted read-only, a database deleted or replaced
// while the radio runs. The test runs in a mount namespace of its own
// (in-mount-namespace.sh), so its mounts are seen by no one else.
#include "platform/config/vxconfig.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "store/fmradio_datamanager.h"
#include "tests/store/storefixture.h"
#include "tests/ui/presets/presetsfixture.h"
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/mount.h>

using namespace presetsfixture;
using View = FMRADIO_UI_BandSummaryView;

namespace {

const QString NotStored = QStringLiteral("The preset was not able to be stored. Please try again.");
const QString NotRenamed = QStringLiteral("The preset was not able to be renamed. Please try again.");
const QString NotCleared = QStringLiteral("The preset was not able to be cleared. Please try again.");

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QList<QStringList> presetRows()
{
    return storefixture::rows("SELECT channel, freq, name FROM fmradio_table_4 ORDER BY channel");
}

// Every file under the folders with its contents.
QMap<QString, QByteArray> snapshot(const QStringList& dirs)
{
    QMap<QString, QByteArray> files;
    for (const QString& dir : dirs) {
        QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, storefixture::fileBytes(path));
        }
    }
    return files;
}

// Writes a file until the file system is full; false when it never fills.
bool fillUp(const QString& path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray chunk(4096, 'x');
    for (int i = 0; i < 1 << 20; ++i) {
        if (filler.write(chunk) != chunk.size() || !filler.flush())
            return true;
    }
    return false;
}

} // namespace

class TestHostileDisks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullDisk();
    void readOnlyFolders();
    void databaseGoneWhileRunning_data();
    void databaseGoneWhileRunning();

private:
    bool mountHere(const char* source, const QString& target, const char* type, unsigned long flags,
                   const char* options);
    // Stores the tuned frequency into `slot` through the list's menu and
    // returns the text of the last dialog shown.
    QString storeThroughView(int slot, int kHz);

    QStringList m_mounts;
    QPointer<View> m_view;
};

bool TestHostileDisks::mountHere(const char* source, const QString& target, const char* type,
                                 unsigned long flags, const char* options)
{
    if (::mount(source, QFile::encodeName(target).constData(), type, flags, options) != 0) {
        qWarning("mount on %s failed: %s", qPrintable(target), std::strerror(errno));
        return false;
    }
    if (!(flags & MS_REMOUNT))
        m_mounts.prepend(target);
    return true;
}

void TestHostileDisks::initTestCase()
{
    installDialogHook();
    const QString probe = dataHome() + QStringLiteral("/probe");
    QVERIFY(QDir().mkpath(probe));
    if (::mount("tmpfs", QFile::encodeName(probe).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("needs root in a mount namespace of its own (run through in-mount-namespace.sh)");
    ::umount2(QFile::encodeName(probe).constData(), MNT_DETACH);
    QDir(probe).removeRecursively();
}

void TestHostileDisks::init()
{
    freshStore();
}

void TestHostileDisks::cleanup()
{
    delete m_view;
    storefixture::quitStore();
    for (const QString& target : std::as_const(m_mounts))
        ::umount2(QFile::encodeName(target).constData(), MNT_DETACH);
    m_mounts.clear();
    storefixture::resetAll();
}

QString TestHostileDisks::storeThroughView(int slot, int kHz)
{
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    store->setCurrentBand(1);
    store->setFrequency(quint32(kHz));
    if (!m_view)
        m_view = openView(0);
    m_view->listBox()->setCurrentItem(slot);
    const int before = dialogs().size();
    answerWith(1);
    answerWith(1);
    if (!choose(m_view, View::MenuStore))
        return QStringLiteral("<no Store item>");
    answers().clear();
    return dialogs().size() > before ? dialogs().last().text : QStringLiteral("<no dialog>");
}

void TestHostileDisks::fullDisk()
{
    // A tiny file system under the data folder, the store on it.
    storefixture::quitStore();
    QVERIFY(mountHere("tmpfs", dataHome(), "tmpfs", 0, "size=192k,mode=0700"));
    FMRADIO_DataManager* store = storefixture::loadStore();
    QVERIFY(store->databaseReady);
    QVERIFY(putPreset(0, 0, 88100, QStringLiteral("Kept")));
    QVERIFY(putPreset(0, 4, 99900));
    const QString filler = dataHome() + QStringLiteral("/filler");
    QVERIFY(fillUp(filler));

    // Stores until the disk refuses one: each store acknowledged stays.
    QList<QStringList> expected = presetRows();
    QString failure;
    int slot = 1;
    for (int round = 0; round < 200 && failure.isEmpty(); ++round, slot = slot % 8 + 1) {
        if (slot == 4)
            continue;
        const int kHz = 90000 + 100 * round;
        const QString shown = storeThroughView(slot, kHz);
        if (shown == NotStored) {
            failure = shown;
            break;
        }
        expected = presetRows();
        QCOMPARE(store->findPreset(slot, 0)->freq, kHz);
    }
    QCOMPARE(failure, NotStored);
    QCOMPARE(presetRows(), expected);
    QCOMPARE(store->findPreset(0, 0)->name, QStringLiteral("Kept"));

    // Space again: the radio stores again, without a restart.
    QVERIFY(QFile::remove(filler));
    const QString shown = storeThroughView(slot, 107900);
    QVERIFY2(shown != NotStored, qPrintable(shown));
    QCOMPARE(store->findPreset(slot, 0)->freq, 107900);
    store = reloadStore();
    QVERIFY(store->databaseReady);
    QCOMPARE(store->findPreset(slot, 0)->freq, 107900);
    QCOMPARE(store->findPreset(0, 0)->name, QStringLiteral("Kept"));
}

void TestHostileDisks::readOnlyFolders()
{
    QVERIFY(putPreset(0, 0, 88100, QStringLiteral("Kept")));
    QVERIFY(putPreset(0, 2, 93300));
    storefixture::quitStore();
    const QString dataDir = QFileInfo(storefixture::dbPath()).absolutePath();
    const QString configDir = VxConfig::getSettingDirectory();
    const QMap<QString, QByteArray> before = snapshot({dataDir, configDir});
    QVERIFY(!before.isEmpty());
    for (const QString& dir : {dataDir, configDir}) {
        QVERIFY(mountHere(qPrintable(dir), dir, nullptr, MS_BIND, nullptr));
        QVERIFY(mountHere(nullptr, dir, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr));
    }

    // The radio starts with its stations.
    FMRADIO_DataManager* store = storefixture::loadStore();
    QVERIFY(store->databaseReady);
    m_view = openView(0);
    QCOMPARE(rowTexts(m_view).value(0), QStringLiteral("Kept"));
    QCOMPARE(rowTexts(m_view).value(2), QStringLiteral("93.3"));

    // Edits are refused with their notices and change nothing shown.
    QCOMPARE(storeThroughView(5, 101100), NotStored);
    QCOMPARE(storeThroughView(2, 101100), NotStored);
    m_view->listBox()->setCurrentItem(0);
    answerWith(1);
    answerWith(1);
    QVERIFY(choose(m_view, View::MenuClear));
    QCOMPARE(dialogs().last().text, NotCleared);
    QCOMPARE(rowTexts(m_view).value(0), QStringLiteral("Kept"));
    QCOMPARE(store->band(0)->presetCount, quint16(2));

    // Quitting saves what it can, and here that is nothing.
    delete m_view;
    storefixture::quitStore();
    QCOMPARE(snapshot({dataDir, configDir}), before);
}

void TestHostileDisks::databaseGoneWhileRunning_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("deleted") << false;
    QTest::newRow("replaced by another database") << true;
}

void TestHostileDisks::databaseGoneWhileRunning()
{
    QFETCH(bool, replaced);
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    QVERIFY(putPreset(0, 0, 88100, QStringLiteral("Kept")));
    const QString path = storefixture::dbPath();

    QList<QStringList> otherRows;
    if (replaced) {
        // A copy with a row of its own moved over the open file.
        const QString other = path + QStringLiteral(".other");
        QVERIFY(storefixture::sql(qPrintable(QStringLiteral("VACUUM INTO '%1'").arg(other))));
        QCOMPARE(std::rename(qPrintable(other), qPrintable(path)), 0);
        QVERIFY(storefixture::sql(
            "INSERT INTO fmradio_table_4 (freq, name, channel) VALUES (107000, 'Theirs', 8)"));
        otherRows = presetRows();
    } else {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
    }

    // The edit is refused and shown as failed, never reported done into a
    // file that is gone or mixed into someone else's.
    QCOMPARE(storeThroughView(3, 95000), NotStored);
    QVERIFY(!store->findPreset(3, 0));
    QCOMPARE(store->findPreset(0, 0)->name, QStringLiteral("Kept"));
    QString name = QStringLiteral("New name");
    QVERIFY(!store->storePreset(0, 0, name, 0));
    QCOMPARE(QFileInfo::exists(path), replaced);
    if (replaced)
        QCOMPARE(presetRows(), otherRows);

    // The next start uses what is at the path now.
    delete m_view;
    store = reloadStore();
    QVERIFY(store->databaseReady);
    QCOMPARE(store->findPreset(8, 0) != nullptr, replaced);
    QVERIFY(putPreset(0, 3, 95000));
}

QTEST_MAIN(TestHostileDisks)
#include "tst_hostiledisks.moc"
