// SPDX-License-Identifier: GPL-3.0-or-later
// Recording end to end on the simulated tuner: from the options menu into
// the music folder, decoded again and its tone and tags checked; muted; ended
// by standby, by SIGTERM and by a disk that fills (a real tmpfs in the
// test's own mount namespace).
#include "app/fmradio_application.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "platform/tuner/simulated/stationsound.h"
#include "radio/fmradio_ui_manager.h"
#include "radio/recordingname.h"
#include "rds/rdsreception.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/soundfile.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"
#include "ui/player/recordingmark.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <sndfile.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace playerfixture;
using Frame = FMRADIO_UI_MainFrame;

namespace {

constexpr int StationKHz = 87500; // where a fresh radio starts

QString musicDir()
{
    // The test's music folder; setUpStation points XDG_MUSIC_DIR at the same place.
    return QDir::homePath() + QStringLiteral("/Tunes");
}

// A station with a name on the start frequency, and a music folder of the
// user's own choosing, as xdg-user-dirs writes it.
void setUpStation()
{
    SimulatedTuner::instance().setStations({{StationKHz, 80}});
    // The RDS name becomes both the file's name and its title tag.
    SimulatedTuner::instance().setStationRds(StationKHz, "JAZZ FM");
    // user-dirs.dirs is written into the writable config location and truncated first, so each
    // test starts from this single line; the $HOME in it is left for the reader to expand.
    const QString dirs = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/user-dirs.dirs");
    QFile f(dirs);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("# written by the test\nXDG_MUSIC_DIR=\"$HOME/Tunes\"\n");
}

// Null if the radio does not start or no valid station name arrives within 5 s, so callers check
// one pointer.
Frame* startHearingTheStation()
{
    Frame* frame = startRadio();
    if (!frame)
        return nullptr;
    // The name is what the file is called after.
    if (!testsupport::waitFor([] { return RdsReception::instance().station().psValid; }, 5000))
        return nullptr;
    return frame;
}

// The Record item's text shows the state, "Record" to start and "Stop Recording" while one runs;
// on a mismatch the actual text is printed and nothing is chosen.
bool chooseRecord(Frame* frame, const QString& expectedText)
{
    if (!openOptions(frame))
        return false;
    VxOptionsMenu* menu = frame->optionsMenuWidget();
    if (menu->text(Frame::ItemRecord) != expectedText) {
        qWarning("the item says %s", qPrintable(menu->text(Frame::ItemRecord)));
        return false;
    }
    return choose(menu, Frame::ItemRecord);
}

// The station's two notes, taking turns: each about half the time.
void verifyStationTone(const SoundFile& file)
{
    const auto notes = StationSound::notesFor(StationKHz);
    const double first = file.toneAmplitude(notes.first);
    const double second = file.toneAmplitude(notes.second);
    // The midpoint between the notes checks that the sound is in the notes and not spread: each
    // note over 0.1, together over 0.3, the midpoint under 0.05.
    const double between = file.toneAmplitude((notes.first + notes.second) / 2.0);
    QVERIFY2(first > 0.1 && second > 0.1 && first + second > 0.3 && between < 0.05,
             qPrintable(QStringLiteral("%1 Hz: %2, %3 Hz: %4, between: %5")
                            .arg(notes.first)
                            .arg(first)
                            .arg(notes.second)
                            .arg(second)
                            .arg(between)));
}

} // namespace

class TestRecording : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The music folder is removed first so names and files from earlier tests cannot change
        // what this one finds; then the station and the user-dirs file are set up again.
        resetAll();
        QDir(musicDir()).removeRecursively();
        setUpStation();
    }
    // Only once at the end; init resets at the start of each test.
    void cleanupTestCase() { resetAll(); }

    void recordsTheStationFromTheMenu_data();
    void recordsTheStationFromTheMenu();
    void refusesWithAReason();
    void standbyAndSigtermEndIt_data();
    void standbyAndSigtermEndIt();
    void fullDiskEndsItWithANotice();
    void fileNames_data();
    void fileNames();
};

void TestRecording::recordsTheStationFromTheMenu_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("major");
    // Columns are the config text, muting, the expected extension and libsndfile's major format;
    // an empty config writes no file, so the default applies.
    QTest::newRow("Ogg Opus by default") << QByteArray() << false << "ogg" << int(SF_FORMAT_OGG);
    QTest::newRow("FLAC on request, muted")
        << QByteArray("[SETTINGS]\nRecordFormat=FLAC\n") << true << "flac" << int(SF_FORMAT_FLAC);
    // An unknown format name falls back to Ogg Opus.
    QTest::newRow("an unknown format records Ogg Opus")
        << QByteArray("[SETTINGS]\nRecordFormat=mp3\n") << false << "ogg" << int(SF_FORMAT_OGG);
}

void TestRecording::recordsTheStationFromTheMenu()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, muted);
    QFETCH(QString, extension);
    QFETCH(int, major);
    if (!settings.isEmpty())
        QVERIFY(testsupport::writeConfigFile("vesk_fmradio.cfg", settings));
    Frame* frame = startHearingTheStation();
    QVERIFY(frame);
    QVERIFY(manager()->canRecord());
    if (muted) {
        // Muting happens before recording; verifyStationTone runs for every row, so a muted radio
        // must still record the station's tone.
        frame->toggleMuteItem();
        QVERIFY(SimulatedTuner::instance().isMuted());
    }

    QElapsedTimer recording;
    // Started before Record is chosen, so elapsed is an upper bound on the file's length.
    recording.start();
    QVERIFY(chooseRecord(frame, QStringLiteral("Record")));
    QVERIFY(manager()->isRecording());
    RecordingMark* mark = frame->recordingMark();
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->timeText(), QStringLiteral("0:00"));
    // The mark counts whole seconds; a loaded machine may hold this thread
    // past "0:02", so the file is held against what the mark said last and
    // the time that went by.
    const auto shownSeconds = [mark] {
        const QStringList parts = mark->timeText().split(':');
        // "m:ss" becomes seconds, "1:05" giving 65; any other text gives -1, so the wait keeps
        // going.
        return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shownSeconds() >= 2, 4000);
    const int shown = shownSeconds();
    QVERIFY(chooseRecord(frame, QStringLiteral("Stop Recording")));
    // Read straight after the stop, so it includes the time the menu took.
    const double elapsed = recording.elapsed() / 1000.0;
    QVERIFY(!manager()->isRecording());
    QVERIFY(!mark->isVisible());
    // A stop from the menu shows no dialog.
    QVERIFY(dialogs().isEmpty());

    const QString path = manager()->recordingPath();
    // Recordings go into "FM Radio" under the music folder user-dirs names.
    QCOMPARE(QFileInfo(path).absolutePath(), musicDir() + QStringLiteral("/FM Radio"));
    // The name is the station, the date, hours-minutes and the extension.
    const QRegularExpression name(QStringLiteral("^JAZZ FM \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d\\.") +
                                  extension + '$');
    QVERIFY2(name.match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));

    const SoundFile file = SoundFile::read(path);
    QVERIFY2(file.ok, qPrintable(file.error));
    // TYPEMASK keeps only the container type, dropping the encoding subtype.
    QCOMPARE(file.format & SF_FORMAT_TYPEMASK, major);
    QCOMPARE(file.sampleRate, 48000);
    // The length must lie between the mark's seconds less 0.2 and the elapsed time plus 0.2: with
    // the mark at 2 and 2.6 s gone by, between 1.8 and 2.8 s.
    QVERIFY2(file.seconds() > shown - 0.2 && file.seconds() < elapsed + 0.2,
             qPrintable(QString("%1 s recorded, the mark said %2 s, %3 s went by")
                            .arg(file.seconds())
                            .arg(shown)
                            .arg(elapsed)));
    verifyStationTone(file);
    QCOMPARE(file.title, QStringLiteral("JAZZ FM"));
    // 87500 kHz is written as 87.5 MHz.
    QCOMPARE(file.comment, QStringLiteral("Frequency: 87.5 MHz"));
    // The date tag starts with today's ISO date, whatever time part follows.
    QVERIFY2(file.date.startsWith(QDate::currentDate().toString(Qt::ISODate)), qPrintable(file.date));
}

void TestRecording::refusesWithAReason()
{
    Frame* frame = startHearingTheStation();
    QVERIFY(frame);
    QString why;
    // Stopping when nothing records fails and fills in the reason.
    QVERIFY(!manager()->stopRecording(&why));
    QCOMPARE(why, QStringLiteral("not recording"));

    QVERIFY(manager()->startRecording(&why));
    // A second start while recording fails and names the file in use.
    QVERIFY(!manager()->startRecording(&why));
    QVERIFY2(why.startsWith(QStringLiteral("already recording to ")), qPrintable(why));
    QVERIFY(manager()->stopRecording(&why));

    // A second recording within the same minute gets a name of its own.
    const QString first = manager()->recordingPath();
    QVERIFY(manager()->startRecording(&why));
    QVERIFY(manager()->stopRecording(&why));
    QVERIFY(manager()->recordingPath() != first);
    // The first file is kept alongside the second.
    QVERIFY(QFile::exists(first));

    // In standby there is nothing to record.
    manager()->handleStandbyEvent(0);
    QVERIFY(!manager()->startRecording(&why));
    QCOMPARE(why, QStringLiteral("nothing to record: the radio is not playing"));
    QVERIFY(dialogs().isEmpty()); // no recording ran into the standby
}

void TestRecording::standbyAndSigtermEndIt_data()
{
    QTest::addColumn<bool>("sigterm");
    QTest::newRow("standby") << false;
    QTest::newRow("SIGTERM") << true;
}

void TestRecording::standbyAndSigtermEndIt()
{
    QFETCH(bool, sigterm);
    Frame* frame = startHearingTheStation();
    QVERIFY(frame);
    QString why;
    QVERIFY2(manager()->startRecording(&why), qPrintable(why));
    const QString path = manager()->recordingPath();
    // 1.5 s of sound before the end, so the file can be checked for more than 1.2 s.
    QTest::qWait(1500);

    if (sigterm) {
        // The process signals itself; the handler main installs turns SIGTERM into the radio
        // quitting, which QTRY_VERIFY waits for.
        QVERIFY(::kill(::getpid(), SIGTERM) == 0);
        QTRY_VERIFY(manager()->hasQuit());
    } else {
        QVERIFY(manager()->handleStandbyEvent(0));
        // Standby shows exactly one dialog, its title, text and icon joined by "|".
        QTRY_COMPARE(dialogs().size(), 1);
        QCOMPARE(dialogs().first(),
                 QStringLiteral("Recording Stopped|The radio went to standby. The recording "
                                "is kept in %1.|alert_pop.gif")
                     .arg(vxBreakablePath(path)));
    }
    QVERIFY(!manager()->isRecording());
    // After SIGTERM the mark is not checked, since the radio has quit.
    QVERIFY(!frame->recordingMark()->isVisible() || sigterm);
    const SoundFile file = SoundFile::read(path);
    QVERIFY2(file.ok, qPrintable(file.error));
    QVERIFY2(file.seconds() > 1.2, qPrintable(QString::number(file.seconds())));
    verifyStationTone(file);
}

void TestRecording::fullDiskEndsItWithANotice()
{
    QVERIFY(QDir().mkpath(musicDir()));
    const QByteArray mountPoint = QFile::encodeName(musicDir());
    // A 1 MiB tmpfs over the music folder fills fast; mounting needs root in a mount namespace of
    // its own, and without it the test is skipped.
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("needs root in a mount namespace of its own (run through in-mount-namespace.sh)");
    // Detached lazily on every way out, failed checks included, so the mount does not outlive the
    // test.
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

    Frame* frame = startHearingTheStation();
    QVERIFY(frame);
    QString why;
    QVERIFY2(manager()->startRecording(&why), qPrintable(why));
    const QString path = manager()->recordingPath();
    // The recording must land on the small tmpfs.
    QVERIFY(path.startsWith(musicDir()));
    QTest::qWait(1500);
    // Another program takes the rest of the disk.
    {
        QFile filler(musicDir() + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray chunk(4096, 'x');
        // 4 KiB chunks are written until a write or flush falls short, which is when the disk is
        // full; the file closes at the block's end.
        while (filler.write(chunk) == chunk.size() && filler.flush()) {
        }
    }
    // The recorder must notice the full disk and stop within 3 s.
    QTRY_VERIFY_WITH_TIMEOUT(!manager()->isRecording(), 3000);
    QVERIFY(!frame->recordingMark()->isVisible());
    QTRY_COMPARE(dialogs().size(), 1);
    QCOMPARE(dialogs().first(),
             QStringLiteral(
                 "Recording Stopped|The disk is full. The recording so far is kept in %1.|alert_pop.gif")
                 .arg(vxBreakablePath(path)));
    const SoundFile file = SoundFile::read(path);
    QVERIFY2(file.ok, qPrintable(file.error));
    // What was written before the disk filled stays readable: over 1 s of the 1.5 s.
    QVERIFY2(file.seconds() > 1.0, qPrintable(QString::number(file.seconds())));
    verifyStationTone(file);
    QCOMPARE(file.title, QStringLiteral("JAZZ FM"));
}

void TestRecording::fileNames_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("fileName");
    // Each row maps a station name to a file name; the start 07:30:12 gives "07-30", seconds
    // dropped.
    QTest::newRow("a name") << "Jazz FM"
                            << "Jazz FM 2026-12-13 07-30.ogg";
    QTest::newRow("a frequency") << "96.7 MHz"
                                 << "96.7 MHz 2026-12-13 07-30.ogg";
    // A slash and a colon each become an underscore.
    QTest::newRow("a slash and a colon") << "AC/DC: Live"
                                         << "AC_DC_ Live 2026-12-13 07-30.ogg";
    QTest::newRow("a path that climbs") << "../../etc"
                                        << "_.._etc 2026-12-13 07-30.ogg";
    // A tab and a run of blanks become one space, the control character an underscore, and the
    // trailing blank is dropped.
    QTest::newRow("control characters, runs of blanks")
        << QStringLiteral("R\tA  D\x01IO ") << "R A D_IO 2026-12-13 07-30.ogg";
    // A name of blanks only is replaced by "Recording".
    QTest::newRow("blank") << "   "
                           << "Recording 2026-12-13 07-30.ogg";
    // 300 characters are cut to 100 before the date.
    QTest::newRow("too long") << QString(300, QLatin1Char('x'))
                              << QString(100, QLatin1Char('x')) + " 2026-12-13 07-30.ogg";
}

void TestRecording::fileNames()
{
    QFETCH(QString, station);
    QFETCH(QString, fileName);
    // The temporary folder is removed when it goes out of scope.
    QTemporaryDir dir;
    const QDateTime start(QDate(2026, 12, 13), QTime(7, 30, 12));
    const QString path = RecordingName::path(dir.path(), station, start, QStringLiteral("ogg"));
    QCOMPARE(path, dir.filePath(fileName));
    // A file of that name is never replaced: the next gets a number.
    QFile(path).open(QIODevice::WriteOnly);
    const QString second = RecordingName::path(dir.path(), station, start, QStringLiteral("ogg"));
    // chopped(4) drops ".ogg", and " (2).ogg" is added.
    QCOMPARE(QFileInfo(second).fileName(), fileName.chopped(4) + QStringLiteral(" (2).ogg"));
}

int main(int argc, char** argv)
{
    // The program's own application class is built so its termination handler can be installed.
    FMRADIO_Application app(argc, argv);
    // SIGTERM reaches the radio as it does in the program.
    if (!app.installTerminationHandler())
        return 1;
    TestRecording test;
    // qExec gets the command line, so test functions and rows can be chosen as usual.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recording.moc"
