// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/config/setuputility.h"
#include "platform/config/vxconfig.h"
#include "tests/common/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

#include <csignal>

namespace {

// Returns the permission bits, including setuid, setgid and sticky, through the 07777 mask, or -1
// when stat fails.
int posixMode(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Each child round writes 400 keys plus Round, all set to the round number. A file cut off
// mid-write would show keys that disagree with Round.
const int LoopKeys = 400;

// getSettingDirectory ends in a slash, as settingDirectoryEndsInSlash checks, so the name is
// appended directly.
QString settingsPath(const QString& name)
{
    return VxConfig::getSettingDirectory() + name;
}

// A file that cannot be opened reads as "<missing>", so comparing it with expected contents fails
// visibly instead of matching an empty file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Child mode: rewrites the file with every key holding the round number,
// round after round, until killed.
int flushLoop(const QString& path)
{
    // Each round builds a new VxConfig, which reads the file again. The loop only returns, with 1,
    // when a flush fails, and otherwise runs until the parent kills it.
    for (int round = 1;; ++round) {
        VxConfig config(path);
        for (int k = 0; k < LoopKeys; ++k)
            config.writeEntry(QStringLiteral("LOOP"), QStringLiteral("Key%1").arg(k), round);
        config.writeEntry(QStringLiteral("LOOP"), QStringLiteral("Round"), round);
        if (!config.flush())
            return 1;
    }
}

} // namespace

class TstVxConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void settingDirectoryEndsInSlash();
    void typedRoundTripThroughFlush();
    void readsFallBackToDefaults_data();
    void readsFallBackToDefaults();
    void unflushedWritesNeverReachTheFile();
    void flushKeepsWhatOthersChangedMeanwhile();
    void flushOntoADirectoryFails();
    void killedFlushNeverLeavesAPartialFile();
    void flexBit_data();
    void flexBit();
};

// Clears the settings folder before each test so no file is left over from an earlier one.
void TstVxConfig::init()
{
    QDir(VxConfig::getSettingDirectory()).removeRecursively();
}

void TstVxConfig::settingDirectoryEndsInSlash()
{
    const QString dir = VxConfig::getSettingDirectory();
    // init() has just removed this folder, so the isDir check needs getSettingDirectory to have
    // recreated it.
    QCOMPARE(dir, qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/vesk/"));
    QVERIFY(QFileInfo(dir).isDir());
}

void TstVxConfig::typedRoundTripThroughFlush()
{
    const QString path = settingsPath(QStringLiteral("round.cfg"));
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("round.cfg"), "[FLEX]\nTotalBand=5\nList=a, b\n"));
    {
        VxConfig config(path);
        config.writeEntry(QStringLiteral("SETTINGS"), QStringLiteral("CurrentBandIndex"), -3);
        config.writeEntry(QStringLiteral("SETTINGS"), QStringLiteral("Volume"), 7u);
        // 4000000000 is above INT_MAX (2147483647). Reading it back as a number gives the default
        // of 11.
        config.writeEntry(QStringLiteral("SETTINGS"), QStringLiteral("Big"), 4000000000u);
        // Written values read back before the flush as well.
        QCOMPARE(config.readNumEntry(QStringLiteral("SETTINGS"), QStringLiteral("Volume"), 0), 7);
        QVERIFY(config.flush());
    }
    // The flushed file must be readable and writable by its owner only.
    QCOMPARE(posixMode(path), 0600);

    const VxConfig fresh(path);
    QCOMPARE(fresh.readNumEntry(QStringLiteral("SETTINGS"), QStringLiteral("CurrentBandIndex"), 0), -3);
    QCOMPARE(fresh.readNumEntry(QStringLiteral("SETTINGS"), QStringLiteral("Volume"), 0), 7);
    // Beyond int: not an int, so the default.
    QCOMPARE(fresh.readNumEntry(QStringLiteral("SETTINGS"), QStringLiteral("Big"), 11), 11);
    // Entries that were in the file stay, a list included.
    QCOMPARE(fresh.readNumEntry(QStringLiteral("FLEX"), QStringLiteral("TotalBand"), 0), 5);
    QVERIFY(readAll(path).contains("List=a, b"));
    // Nothing but the settings file is left in the folder.
    QCOMPARE(QDir(VxConfig::getSettingDirectory()).entryList(QDir::Files),
             QStringList{QStringLiteral("round.cfg")});
}

void TstVxConfig::readsFallBackToDefaults_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("num");   // FLEX/N read with default 42
    QTest::addColumn<bool>("flag"); // FLEX/B read with default true

    // A null QByteArray writes no file (see readsFallBackToDefaults), while an empty one writes a
    // zero-length file.
    QTest::newRow("no file") << QByteArray() << 42 << true;
    QTest::newRow("empty file") << QByteArray("") << 42 << true;
    QTest::newRow("missing keys") << QByteArray("[FLEX]\nOther=1\n") << 42 << true;
    QTest::newRow("plain values") << QByteArray("[FLEX]\nN=-17\nB=false\n") << -17 << false;
    QTest::newRow("spaces and case") << QByteArray("[FLEX]\nN = 12 \nB=FALSE\n") << 12 << false;
    QTest::newRow("digit flag") << QByteArray("[FLEX]\nN=0\nB=0\n") << 0 << false;
    QTest::newRow("words") << QByteArray("[FLEX]\nN=abc\nB=maybe\n") << 42 << true;
    // The whole value has to parse: "12abc" is no number and "falsey" is no boolean, so both fall
    // back to their defaults.
    QTest::newRow("trailing junk") << QByteArray("[FLEX]\nN=12abc\nB=falsey\n") << 42 << true;
    // A hex number is rejected, and the digit 2 is not a boolean; only 0 counts, as the "digit
    // flag" row shows.
    QTest::newRow("hex and float") << QByteArray("[FLEX]\nN=0x10\nB=2\n") << 42 << true;
    // 99999999999 is beyond int, and an empty B counts as missing, so both defaults apply.
    QTest::newRow("beyond int") << QByteArray("[FLEX]\nN=99999999999\nB=\n") << 42 << true;
    QTest::newRow("lists") << QByteArray("[FLEX]\nN=1, 2\nB=true, false\n") << 42 << true;
    QTest::newRow("other group") << QByteArray("[SETTINGS]\nN=3\nB=false\n") << 42 << true;

    // The fixed seed 7 gives the same 4096 bytes on every run, so a failure can be repeated.
    QByteArray binary(4096, '\0');
    QRandomGenerator gen(7);
    for (char& c : binary)
        c = char(gen.bounded(256));
    QTest::newRow("binary bytes") << binary << 42 << true;
}

void TstVxConfig::readsFallBackToDefaults()
{
    QFETCH(QByteArray, file);
    QFETCH(int, num);
    QFETCH(bool, flag);
    const QString path = settingsPath(QStringLiteral("read.cfg"));
    // isNull, not isEmpty, separates the "no file" row from the "empty file" row.
    if (!file.isNull())
        QVERIFY(testsupport::writeConfigFile(QStringLiteral("read.cfg"), file));
    const VxConfig config(path);
    QCOMPARE(config.readNumEntry(QStringLiteral("FLEX"), QStringLiteral("N"), 42), num);
    QCOMPARE(config.readBoolEntry(QStringLiteral("FLEX"), QStringLiteral("B"), true), flag);
}

void TstVxConfig::unflushedWritesNeverReachTheFile()
{
    const QByteArray before("[SETTINGS]\nVolume=3\n");
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("keep.cfg"), before));
    {
        VxConfig config(settingsPath(QStringLiteral("keep.cfg")));
        config.writeEntry(QStringLiteral("SETTINGS"), QStringLiteral("Volume"), 6);
    }
    // Destroying the object without calling flush must leave the file byte for byte as it was.
    QCOMPARE(readAll(settingsPath(QStringLiteral("keep.cfg"))), before);
}

void TstVxConfig::flushKeepsWhatOthersChangedMeanwhile()
{
    const QString path = settingsPath(QStringLiteral("shared.cfg"));
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("shared.cfg"),
                                         "[FLEX]\nTotalBand=5\n[SETTINGS]\nVolume=1\n"));
    // The object reads the file before the edit below. Its flush must still keep that edit's
    // TotalBand and HCC while its own Volume write wins.
    VxConfig config(path);
    // Someone edits the file while the object lives.
    QVERIFY(testsupport::writeConfigFile(QStringLiteral("shared.cfg"),
                                         "[FLEX]\nTotalBand=4\nHCC=false\n[SETTINGS]\nVolume=2\n"));
    config.writeEntry(QStringLiteral("SETTINGS"), QStringLiteral("Volume"), 6u);
    QVERIFY(config.flush());

    const VxConfig fresh(path);
    QCOMPARE(fresh.readNumEntry(QStringLiteral("FLEX"), QStringLiteral("TotalBand"), 0), 4);
    QCOMPARE(fresh.readBoolEntry(QStringLiteral("FLEX"), QStringLiteral("HCC"), true), false);
    QCOMPARE(fresh.readNumEntry(QStringLiteral("SETTINGS"), QStringLiteral("Volume"), 0), 6);
    // The object itself now sees the file as flushed.
    QCOMPARE(config.readNumEntry(QStringLiteral("FLEX"), QStringLiteral("TotalBand"), 0), 4);
}

void TstVxConfig::flushOntoADirectoryFails()
{
    const QString path = settingsPath(QStringLiteral("dir.cfg"));
    // With the path made a folder, the flush must fail. The check below shows it also leaves
    // nothing inside that folder.
    QVERIFY(QDir().mkpath(path));
    VxConfig config(path);
    config.writeEntry(QStringLiteral("SETTINGS"), QStringLiteral("Volume"), 6);
    QVERIFY(!config.flush());
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

void TstVxConfig::killedFlushNeverLeavesAPartialFile()
{
    const QString path = settingsPath(QStringLiteral("killed.cfg"));
    int roundsSeen = 0;
    // Fifteen times, this same test binary is started in --flush-loop mode. Once the file exists,
    // it runs for a random 5 to 119 ms and is then killed with SIGKILL.
    for (int attempt = 0; attempt < 15; ++attempt) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--flush-loop"), path});
        QVERIFY(child.waitForStarted());
        QVERIFY(testsupport::waitFor([&] { return QFileInfo::exists(path); }));
        QThread::msleep(QRandomGenerator::global()->bounded(5, 120));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        // Whatever instant the kill hits, the file must hold one whole round: Round above 0 and
        // every key equal to it.
        const VxConfig config(path);
        const int round = config.readNumEntry(QStringLiteral("LOOP"), QStringLiteral("Round"), -1);
        QVERIFY2(round > 0,
                 qPrintable(QStringLiteral("attempt %1: no complete round in the file").arg(attempt)));
        for (int k = 0; k < LoopKeys; ++k)
            QCOMPARE(config.readNumEntry(QStringLiteral("LOOP"), QStringLiteral("Key%1").arg(k), -1), round);
        // roundsSeen above 1 shows that at least one kill landed after the child had rewritten the
        // file more than once.
        roundsSeen = qMax(roundsSeen, round);
    }
    // The loop really rewrote the file while it was being killed.
    QVERIFY(roundsSeen > 1);
}

void TstVxConfig::flexBit_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("value");

    // Bit 264 is read from key "264" of the FLEX group in setup.cfg, so a "265" key does not
    // count.
    QTest::newRow("no file") << QByteArray() << false << false;
    QTest::newRow("no key") << QByteArray("[FLEX]\n265=true\n") << false << false;
    QTest::newRow("true") << QByteArray("[FLEX]\n264=true\n") << true << true;
    QTest::newRow("one") << QByteArray("[FLEX]\n264=1\n") << true << true;
    QTest::newRow("False") << QByteArray("[FLEX]\n264=False\n") << true << false;
    // "yes" is not accepted as a boolean, so the read fails just as it does for a missing key.
    QTest::newRow("not a boolean") << QByteArray("[FLEX]\n264=yes\n") << false << false;
}

void TstVxConfig::flexBit()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, read);
    QFETCH(bool, value);
    if (!file.isNull())
        QVERIFY(testsupport::writeConfigFile(QStringLiteral("setup.cfg"), file));
    SETUP_Utility setup;
    // A failed read leaves the caller's value alone.
    bool out = !value;
    QCOMPARE(setup.getFlexBit(264, out), read);
    // out starts as the opposite of the expected value. A successful read must set it, and a
    // failed read must leave it unchanged.
    QCOMPARE(out, read ? value : !value);
}

int main(int argc, char** argv)
{
    // Exactly two arguments, --flush-loop and a path, make this binary the child for
    // killedFlushNeverLeavesAPartialFile instead of running the tests.
    if (argc == 3 && qstrcmp(argv[1], "--flush-loop") == 0) {
        QCoreApplication app(argc, argv);
        return flushLoop(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TstVxConfig test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vxconfig.moc"
