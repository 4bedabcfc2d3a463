// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the tuner back-end, on the real fmradio process: each form
// of --tuner, the environment variable, and named back-ends that cannot be
// used. The machine's own receivers are not touched: where it has some, the
// cases that assume none are skipped.
#include "platform/tuner/tunerchooser.h"
#include "tests/common/testsupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Outcome of one fmradio run. status stays -1 when the program never starts. errLines keeps only
// stderr lines that begin with "fmradio: ". finished is true only when the process ended within
// the waits in runRadio, and never after a kill.
struct Run
{
    int status = -1;
    QByteArray out;
    QStringList errLines;
    bool finished = false;
};

// Runs fmradio with `arguments` and FMRADIO_TUNER set to `env` (unset when
// null), in `locale` where one is given. A radio that starts is ended by SIGTERM once it has said which
// tuner it took.
Run runRadio(const QStringList& arguments, const QString& env, const QString& locale = QString())
{
    QProcess radio;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // The variable is removed from the inherited environment so that rows passing a null env
    // really run without it; otherwise a value set in the caller's shell would decide the "nothing
    // given is auto" row.
    e.remove(QStringLiteral("FMRADIO_TUNER"));
    // LANGUAGE is dropped so that only LC_ALL and LANG, both set to the row's locale, choose the
    // language.
    if (!locale.isEmpty()) {
        e.remove(QStringLiteral("LANGUAGE"));
        e.insert(QStringLiteral("LANG"), locale);
        e.insert(QStringLiteral("LC_ALL"), locale);
    }
    // A null QString leaves the variable unset. An empty but non-null one would set it to an empty
    // value.
    if (!env.isNull())
        e.insert(QStringLiteral("FMRADIO_TUNER"), env);
    radio.setProcessEnvironment(e);
    radio.start(testsupport::builtProgram(QStringLiteral("fmradio")), arguments);
    Run r;
    // If the program fails to start within 5 s, the default Run is returned with finished false,
    // so the caller's QVERIFY(r.finished) fails.
    if (!radio.waitForStarted(5000))
        return r;
    QByteArray err;
    // This polls for up to 20 s and collects stderr as it goes. An error line such as "fmradio:
    // tuner v4l2:/dev/null: ..." lacks the colon right after "tuner", so it does not match; runs
    // with such errors wait for the process to exit instead.
    const bool said = testsupport::waitFor(
        [&] {
            err += radio.readAllStandardError();
            return err.contains("fmradio: tuner: ") || radio.state() == QProcess::NotRunning;
        },
        20000);
    // Only a radio that is still running after naming its tuner is sent SIGTERM. Runs that already
    // exited, such as error cases or list, are left as they are.
    if (said && radio.state() == QProcess::Running) {
        // Give a second line, were there one, the chance to show.
        QTest::qWait(300);
        radio.terminate();
    }
    // If the process has already stopped, there is no wait. Otherwise it gets up to 20 s to honour
    // SIGTERM and is killed after that. finished then stays false, so the test fails rather than
    // hangs.
    r.finished = radio.state() == QProcess::NotRunning || radio.waitForFinished(20000);
    if (!r.finished)
        radio.kill();
    // This reads once more after the end, so that text written between the last poll and the exit
    // is not lost.
    err += radio.readAllStandardError();
    r.status = radio.exitCode();
    r.out = radio.readAllStandardOutput();
    // A trailing newline leaves an empty last piece. The prefix check drops it along with the
    // lines of other areas.
    for (const QByteArray& line : err.split('\n')) {
        // Lines of other areas (the bus, the toolkit) are not this test's.
        if (line.startsWith("fmradio: "))
            r.errLines.append(QString::fromUtf8(line));
    }
    return r;
}

// True when TunerChooser lists any V4L2 receiver or any RTL-SDR dongle. Rows whose expected text
// says none were found are skipped on such machines.
bool machineHasReceivers()
{
    return !TunerChooser::receivers().isEmpty() || !TunerChooser::dongles().isEmpty();
}

// A short I/Q recording of nothing (unsigned 8-bit pairs at their middle).
QString silentRecording()
{
    // Every call rewrites the same file and returns the same path, so a data row may call it more
    // than once. A failed open is ignored and the path is still returned. Its 240000 bytes are
    // 120000 I/Q pairs, which is 0.05 s at 2.4M samples per second.
    const QString path = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/silence.cu8");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(240000, char(127)));
    return path;
}

} // namespace

class TestTunerChoice : public QObject
{
    Q_OBJECT
private slots:
    void usableChoiceIsWrittenOnce_data();
    void usableChoiceIsWrittenOnce();
    void unusableChoiceEndsWithOneLine_data();
    void unusableChoiceEndsWithOneLine();
    void listPrintsReceiversAndEnds();
    void answersReadInTheUsersLanguage_data();
    void answersReadInTheUsersLanguage();
    void choiceComesFromOptionThenEnvironment_data();
    void choiceComesFromOptionThenEnvironment();
};

// needsNoReceivers marks rows whose expected line only holds on a machine with no FM receiver or
// dongle.
void TestTunerChoice::usableChoiceIsWrittenOnce_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("env");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("needsNoReceivers");

    QTest::newRow("--tuner=simulated")
        << QStringList{"--tuner=simulated"} << QString() << "fmradio: tuner: simulated" << false;
    QTest::newRow("environment") << QStringList{} << "simulated"
                                 << "fmradio: tuner: simulated" << false;
    // The environment names a device that does not exist, yet the expected result is a working
    // simulated tuner. So the option is taken and the environment's value is never opened.
    QTest::newRow("option wins over environment") << QStringList{"--tuner=simulated"} << "v4l2:/nonexistent"
                                                  << "fmradio: tuner: simulated" << false;
    QTest::newRow("auto without a receiver") << QStringList{"--tuner=auto"} << QString()
                                             << "fmradio: tuner: simulated (no FM receiver found)" << true;
    QTest::newRow("nothing given is auto")
        << QStringList{} << QString() << "fmradio: tuner: simulated (no FM receiver found)" << true;
    const QString iq = "iq:" + silentRecording() + ",rate=2.4M,centre=98M";
    QTest::newRow("I/Q recording") << QStringList{"--tuner=" + iq} << QString() << "fmradio: tuner: " + iq
                                   << false;
}

// The filter catches both the "fmradio: tuner: " success line and "fmradio: tuner X: " error
// lines. Comparing against exactly one line therefore rules out a second choice or an error.
// Status 0 requires the radio to end with code 0 on the SIGTERM that runRadio sends.
void TestTunerChoice::usableChoiceIsWrittenOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, env);
    QFETCH(QString, line);
    QFETCH(bool, needsNoReceivers);
    if (needsNoReceivers && machineHasReceivers())
        QSKIP("this machine has FM receivers");
    const Run r = runRadio(arguments, env);
    QVERIFY(r.finished);
    QCOMPARE(r.errLines.filter(QStringLiteral("fmradio: tuner")), QStringList{line});
    QCOMPARE(r.status, 0);
}

void TestTunerChoice::unusableChoiceEndsWithOneLine_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("needsNoReceivers");

    QTest::newRow("not a device") << "v4l2:/dev/null"
                                  << "fmradio: tuner v4l2:/dev/null: is not a V4L2 device" << false;
    QTest::newRow("no such path") << "v4l2:/nonexistent/radio9"
                                  << "fmradio: tuner v4l2:/nonexistent/radio9: no such file or directory"
                                  << false;
    QTest::newRow("a folder") << "v4l2:/"
                              << "fmradio: tuner v4l2:/: is a directory" << false;
    QTest::newRow("unknown back-end")
        << "tin-can"
        << "fmradio: unknown tuner 'tin-can' (use auto, simulated, v4l2, v4l2:DEVICE, rtlsdr, rtlsdr:INDEX, "
           "rtltcp:HOST:PORT, iq:FILE,rate=RATE,centre=FREQUENCY or list)"
        << false;
    // Both silentRecording calls give the same path, so the expected line names the file passed in
    // the choice.
    QTest::newRow("recording without a rate")
        << "iq:" + silentRecording()
        << "fmradio: tuner iq:" + silentRecording() + ": no sample rate (rate=...)" << false;
    QTest::newRow("recording that is not there")
        << "iq:/nonexistent/x.cu8,rate=2.4M,centre=98M"
        << "fmradio: tuner iq:/nonexistent/x.cu8,rate=2.4M,centre=98M: cannot read /nonexistent/x.cu8: No "
           "such file or directory"
        << false;
    // Nothing is expected to listen on port 1 of the loopback address, so the connection is
    // refused.
    QTest::newRow("rtl_tcp server not there")
        << "rtltcp:127.0.0.1:1"
        << "fmradio: tuner rtltcp:127.0.0.1:1: cannot connect to 127.0.0.1:1: Connection refused" << false;
    QTest::newRow("dongle not there") << "rtlsdr:7"
                                      << "fmradio: tuner rtlsdr:7: no RTL-SDR dongle found" << true;
    QTest::newRow("v4l2 without a receiver") << "v4l2"
                                             << "fmradio: tuner v4l2: no V4L2 FM receiver found" << true;
}

// Each choice is tried twice, as --tuner=value and as FMRADIO_TUNER. Both ways must exit with
// status 2, print exactly the one expected line and write nothing to stdout.
void TestTunerChoice::unusableChoiceEndsWithOneLine()
{
    QFETCH(QString, choice);
    QFETCH(QString, line);
    QFETCH(bool, needsNoReceivers);
    if (needsNoReceivers && machineHasReceivers())
        QSKIP("this machine has FM receivers");
    for (bool fromEnv : {false, true}) {
        const Run r =
            fromEnv ? runRadio({}, choice) : runRadio({QStringLiteral("--tuner=") + choice}, QString());
        QVERIFY(r.finished);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.errLines, QStringList{line});
        QVERIFY(r.out.isEmpty());
    }
}

void TestTunerChoice::listPrintsReceiversAndEnds()
{
    // FMRADIO_TUNER is set to simulated, yet list given as the option still prints the list and
    // exits with 0.
    const Run r = runRadio({QStringLiteral("--tuner=list")}, QStringLiteral("simulated"));
    QVERIFY(r.finished);
    QCOMPARE(r.status, 0);
    const QStringList found = TunerChooser::receivers() + TunerChooser::dongles();
    // The simulated tuner is always there; an empty machine is said so.
    const QString out = QString::fromUtf8(r.out);
    // SkipEmptyParts drops the empty piece after the final newline. The expected output is each
    // receiver and dongle in the order TunerChooser gives, with the simulated tuner last.
    QCOMPARE(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             found + QStringList{QStringLiteral("simulated\tthe simulated tuner")});
    // The stderr notice appears only when the machine has neither receivers nor dongles.
    QCOMPARE(r.errLines, found.isEmpty() ? QStringList{"fmradio: no FM receiver or RTL-SDR dongle found"}
                                         : QStringList{});
}

void TestTunerChoice::answersReadInTheUsersLanguage_data()
{
    // What the radio says of a tuner, in the language it speaks; the values
    // of --tuner stay as they are typed.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("German, unknown back-end")
        << "de_DE.UTF-8"
        << "tin-can" << QString()
        << QString::fromUtf8(
               "fmradio: unbekannter Tuner „tin-can“ (möglich: auto, simulated, v4l2, v4l2:DEVICE, "
               "rtlsdr, rtlsdr:INDEX, rtltcp:HOST:PORT, iq:FILE,rate=RATE,centre=FREQUENCY or list)");
    QTest::newRow("French, not a device")
        << "fr_FR.UTF-8"
        << "v4l2:/dev/null" << QString()
        << QString::fromUtf8("fmradio: tuner v4l2:/dev/null : n’est pas un périphérique V4L2");
    QTest::newRow("Polish, recording without a rate")
        << "pl_PL.UTF-8"
        << "iq:" + silentRecording() << QString()
        << QString::fromUtf8("fmradio: tuner iq:") + silentRecording() +
               QString::fromUtf8(": brak częstotliwości próbkowania (rate=...)");
    QTest::newRow("Swedish, the list")
        << "sv_SE.UTF-8"
        << "list" << QString::fromUtf8("simulated\tden simulerade mottagaren") << QString();
}

// An empty out column selects the error path, which expects status 2 and one stderr line.
// Otherwise the expected line may appear anywhere in stdout, and the raw stdout is shown if it is
// missing.
void TestTunerChoice::answersReadInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, choice);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run r = runRadio({QStringLiteral("--tuner=") + choice}, QString(), locale);
    QVERIFY(r.finished);
    if (!out.isEmpty()) {
        QCOMPARE(r.status, 0);
        QVERIFY2(QString::fromUtf8(r.out).split(QLatin1Char('\n')).contains(out), r.out.constData());
    } else {
        QCOMPARE(r.status, 2);
        QCOMPARE(r.errLines, QStringList{err});
    }
}

// These rows call TunerChooser::choiceFrom inside the test process; fmradio is not run. The first
// argument stands in argv's place as the program name.
void TestTunerChoice::choiceComesFromOptionThenEnvironment_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("env");
    QTest::addColumn<QString>("choice");

    QTest::newRow("option") << QStringList{"fmradio", "--tuner=v4l2:/dev/radio3"} << "simulated"
                            << "v4l2:/dev/radio3";
    QTest::newRow("last option counts")
        << QStringList{"fmradio", "--tuner=list", "--tuner=simulated"} << QString() << "simulated";
    QTest::newRow("option and value apart")
        << QStringList{"fmradio", "--tuner", "v4l2:/dev/radio3"} << "simulated"
        << "v4l2:/dev/radio3";
    // "--" ends the options, so the --tuner=simulated after it is not read as the option. With no
    // environment value, the choice falls back to auto.
    QTest::newRow("nothing after --")
        << QStringList{"fmradio", "--", "--tuner=simulated"} << QString() << "auto";
    QTest::newRow("option and value apart")
        << QStringList{"fmradio", "--tuner", "v4l2:/dev/radio3"} << "simulated"
        << "v4l2:/dev/radio3";
    QTest::newRow("nothing after --")
        << QStringList{"fmradio", "--", "--tuner=simulated"} << QString() << "auto";
    // An unrelated option leaves the choice to the environment.
    QTest::newRow("environment") << QStringList{"fmradio", "--scale=2"} << "v4l2"
                                 << "v4l2";
    QTest::newRow("neither") << QStringList{"fmradio"} << QString() << "auto";
    // An empty but set variable gives auto, the same as an unset one.
    QTest::newRow("empty environment") << QStringList{"fmradio"} << ""
                                       << "auto";
}

void TestTunerChoice::choiceComesFromOptionThenEnvironment()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, env);
    QFETCH(QString, choice);
    // The test process's own environment is changed. Every row sets or unsets the variable, so no
    // row inherits the previous row's value.
    if (env.isNull())
        qunsetenv("FMRADIO_TUNER");
    else
        qputenv("FMRADIO_TUNER", env.toUtf8());
    QCOMPARE(TunerChooser::choiceFrom(arguments), choice);
}

QTEST_GUILESS_MAIN(TestTunerChoice)
#include "tst_tunerchoice.moc"
