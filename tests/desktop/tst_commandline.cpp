// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the parser's verdicts, and the real program's answers
// (text, exit status) to --help, --version and bad options.
#include "app/commandline.h"
#include "store/storelock.h"
#include "tests/common/testsupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Outcome of one run of the built program: its exit code, and the raw bytes it wrote to standard
// output and standard error.
struct Run
{
    // Stays -1 when the program did not end within the wait or crashed, so any comparison with an
    // expected status fails.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the built fmradio with `args` and waits for it to end. A non-empty `locale` is set as
// both LANG and LC_ALL. LANGUAGE is removed so that it cannot put another language ahead of the
// one asked for. An empty locale leaves the test's own environment in place.
Run runRadio(const QStringList& args, const QString& locale = QString())
{
    QProcess radio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty()) {
        env.remove("LANGUAGE");
        env.insert("LANG", locale);
        env.insert("LC_ALL", locale);
    }
    // With DISPLAY removed and the xcb platform forced, the program can never open a window. Every
    // answer checked here must come without a display, and a run that would show the radio ends
    // with the "no display" error instead.
    env.remove("DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    radio.setProcessEnvironment(env);
    radio.start(testsupport::builtProgram("fmradio"), args);
    Run run;
    // Waits at most 10 s. On a timeout or a crash the returned Run keeps status -1 and empty
    // output.
    if (!radio.waitForFinished(10000) || radio.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = radio.exitCode();
    // Both streams are read only after the process has ended, so they hold everything it wrote.
    run.out = radio.readAllStandardOutput();
    run.err = radio.readAllStandardError();
    return run;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// True only when the file could be opened, was truncated, and every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every option the program knows has its own line in the help, in every
// language, its explanation in one column (a continuation line starts there).
QString helpPattern()
{
    // Any number of continuation lines, each indented 26 spaces and then text. Column 26 is where
    // every option's explanation starts. For example, "  --tuner=BACKEND" is 2 + 15 = 17
    // characters, and 9 more spaces reach 26. "  --export-presets=FILE" is 2 + 21 = 23, and 3
    // spaces reach 26.
    const QString more = QStringLiteral("(?: {26}\\S[^\\n]*\\n)*");
    // The first line only has to contain " fmradio " between other text, so a translated usage
    // word still matches. The options must come in this order, each with exact padding. The
    // ".*\\n" before --record lets a heading or other lines sit between the two groups. Callers
    // use DotMatchesEverythingOption, so ".*" may span lines.
    return "^[^\\n]+ fmradio .*\\n  --tuner=BACKEND {9}\\S[^\\n]*\\n" + more +
           "  --scale=N {15}\\S[^\\n]*\\n" + more + "  --export-presets=FILE {3}\\S[^\\n]*\\n" + more +
           "  --import-presets=FILE {3}\\S[^\\n]*\\n" + more + "  -h, --help {14}\\S[^\\n]*\\n" + more +
           "  --version {15}\\S[^\\n]*\\n" +
           ".*\\n  --record {16}\\S[^\\n]*\\n  --stop-recording {8}\\S[^\\n]*\\n"
           "  --sleep=MINUTES {9}\\S[^\\n]*\\n" +
           more + "  --auto-store {12}\\S[^\\n]*\\n";
}

// What a terminal of 80 columns shows whole.
bool fitsTerminal(const QString& text, QString* wide)
{
    // The piece after the final newline is empty and passes. Lines of up to 79 characters fit, and
    // one of 80 is reported. size() counts UTF-16 code units, not screen columns.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.size() >= 80) {
            *wide = line;
            return false;
        }
    }
    return true;
}

} // namespace

// Parser checks run CommandLine in this process. The program checks start the real binary through
// runRadio and need no display.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void commands_data();
    void commands();
    void programAnswers_data();
    void programAnswers();
    void helpInEachLanguage_data();
    void helpInEachLanguage();
    void presetFilesWithNoRadioRunning();
    void presetFilesRefusedWhileARadioHoldsTheStore();
};

// `action` holds a CommandLine result as an int. For rows that are not refused, `scale` and
// `tuner` are the parser's values, with 0 and an empty string when no option sets them.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("tuner");

    QTest::newRow("nothing") << QStringList{} << int(CommandLine::Run) << 0 << QString();
    QTest::newRow("scale and tuner") << QStringList{"--scale=3", "--tuner=v4l2:/dev/radio1"}
                                     << int(CommandLine::Run) << 3 << "v4l2:/dev/radio1";
    // Qt's own options, including -platform with its value, are accepted and leave the radio's
    // values untouched.
    QTest::newRow("Qt's options pass")
        << QStringList{"-platform", "offscreen", "-reverse"} << int(CommandLine::Run) << 0 << QString();
    // --help decides the result even though a bad option follows it.
    QTest::newRow("help wins over a bad option")
        << QStringList{"--help", "--bogus"} << int(CommandLine::Help) << 0 << QString();
    // 0 and 5 are refused while 2 and 3 are accepted.
    QTest::newRow("scale 0") << QStringList{"--scale=0"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("scale too large") << QStringList{"--scale=5"} << int(CommandLine::Refused) << 0
                                     << QString();
    QTest::newRow("scale not a number")
        << QStringList{"--scale=2x"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("values apart") << QStringList{"--scale", "2", "--tuner", "list"} << int(CommandLine::Run)
                                  << 2 << "list";
    QTest::newRow("-- ends the options")
        << QStringList{"--scale=2", "--"} << int(CommandLine::Run) << 2 << QString();
    // After "--" the parser allows nothing more. "--scale=2" is then a plain argument and is
    // refused, like "radio" further down.
    QTest::newRow("an argument after --")
        << QStringList{"--", "--scale=2"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("scale without its value")
        << QStringList{"--scale"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("-h") << QStringList{"-h"} << int(CommandLine::Help) << 0 << QString();
    QTest::newRow("empty tuner") << QStringList{"--tuner="} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("a plain word") << QStringList{"radio"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("preset file") << QStringList{"--export-presets", "p.csv"} << int(CommandLine::Run) << 0
                                 << QString();
    QTest::newRow("preset file without its name")
        << QStringList{"--import-presets="} << int(CommandLine::Refused) << 0 << QString();
    // Exporting and importing in one run are refused together.
    QTest::newRow("export and import at once")
        << QStringList{"--export-presets=a.csv", "--import-presets=b.csv"} << int(CommandLine::Refused) << 0
        << QString();
}

// Prepends "fmradio" as the program name the parser expects first. A refusal must come with a
// one-line error. Scale and tuner are checked for Help rows too, which expect the defaults.
void TestCommandLine::parse()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(int, scale);
    QFETCH(QString, tuner);
    CommandLine line;
    QCOMPARE(int(line.parse(QStringList{"fmradio"} + args)), action);
    if (action == CommandLine::Refused) {
        QVERIFY(!line.error().isEmpty());
        QVERIFY(!line.error().contains('\n'));
        return;
    }
    QCOMPARE(line.scale(), scale);
    QCOMPARE(line.tuner(), tuner);
}

// Each command becomes "name argument" with a single space even when the argument is empty, as in
// "record ". --scale is an option, not a command, so it produces no entry. The order of the
// command line is kept.
void TestCommandLine::commands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("commands"); // "name argument", in order

    QTest::newRow("each command, in order")
        << QStringList{"--sleep=45", "--record", "--scale=2", "--stop-recording", "--auto-store"}
        << int(CommandLine::Run) << QStringList{"sleep 45", "record ", "stop-recording ", "auto-store "};
    // "015" is taken as the number 15, so the argument is the normalised value and not the text
    // given.
    QTest::newRow("sleep value apart, leading zero")
        << QStringList{"--sleep", "015"} << int(CommandLine::Run) << QStringList{"sleep 15"};
    QTest::newRow("sleep 0 cancels") << QStringList{"--sleep=0"} << int(CommandLine::Run)
                                     << QStringList{"sleep 0"};
    // 1440 minutes (24 hours) is the longest sleep accepted. 1441, negative and fractional values
    // are refused.
    QTest::newRow("longest sleep") << QStringList{"--sleep=1440"} << int(CommandLine::Run)
                                   << QStringList{"sleep 1440"};
    QTest::newRow("sleep too long") << QStringList{"--sleep=1441"} << int(CommandLine::Refused)
                                    << QStringList{};
    QTest::newRow("sleep negative") << QStringList{"--sleep=-5"} << int(CommandLine::Refused)
                                    << QStringList{};
    QTest::newRow("sleep not whole") << QStringList{"--sleep=1.5"} << int(CommandLine::Refused)
                                     << QStringList{};
    QTest::newRow("sleep without its value")
        << QStringList{"--sleep"} << int(CommandLine::Refused) << QStringList{};
    QTest::newRow("a command takes no value")
        << QStringList{"--record=now"} << int(CommandLine::Refused) << QStringList{};
}

// A refusal must be one line, begin with "fmradio: " and name the option. The option is the first
// argument up to any '=': "--sleep=1441" gives "--sleep", and "--sleep" stays "--sleep".
void TestCommandLine::commands()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QStringList, commands);
    CommandLine line;
    QCOMPARE(int(line.parse(QStringList{"fmradio"} + args)), action);
    if (action == CommandLine::Refused) {
        QVERIFY(!line.error().contains('\n'));
        QVERIFY2(line.error().startsWith("fmradio: ") &&
                     line.error().contains(args.first().section('=', 0, 0)),
                 qPrintable(line.error()));
        return;
    }
    QStringList given;
    // Joins each command's name and argument with one space, to match the expected strings.
    for (const RemoteCommand& command : line.commands())
        given << command.name + ' ' + command.argument;
    QCOMPARE(given, commands);
}

// The standard output pattern is matched with dot-all. The standard error pattern is matched
// without it. "^$" accepts only an empty stream (or a lone newline), while an empty pattern
// accepts anything.
void TestCommandLine::programAnswers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stdoutPattern");
    QTest::addColumn<QString>("stderrPattern");

    QTest::newRow("--help") << QStringList{"--help"} << 0 << helpPattern() << "^$";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "^Usage: fmradio .*\\n  -h, --help[^\\n]*\\n"
                        << "^$";
    QTest::newRow("--version")
        << QStringList{"--version"} << 0
        << "^fmradio \\d+\\.\\d+\\nCopyright [^\\n]*\\nLicense GPLv3\\+: GNU GPL version 3 or later[^\\n]*\\n"
           "This is free software[^\\n]*\\nThere is NO WARRANTY[^\\n]*\\n$"
        << "^$";
    // The tuner's answers need no display either.
    QTest::newRow("--tuner list") << QStringList{"--scale", "2", "--tuner", "list"} << 0
                                  << "simulated\tthe simulated tuner\\n$"
                                  << "";
    // Not anchored at the start: the listing may have earlier lines but must end with the
    // simulated tuner's line. Standard error is not checked.
    QTest::newRow("--tuner=list --") << QStringList{"--tuner=list", "--"} << 0
                                     << "simulated\tthe simulated tuner\\n$"
                                     << "";
    // Usage errors, including a tuner the program does not know, end with status 2 and print
    // nothing on standard output.
    QTest::newRow("unknown tuner") << QStringList{"--tuner=bogus"} << 2 << "^$"
                                   << "^fmradio: unknown tuner 'bogus' [^\\n]*\\n$";
    QTest::newRow("malformed tuner") << QStringList{"--tuner", "rtltcp:nowhere"} << 2 << "^$"
                                     << "^fmradio: tuner rtltcp:nowhere: [^\\n]*HOST:PORT[^\\n]*\\n$";
    // "iq:" with nothing after the colon is reported as a tuner with no file named.
    QTest::newRow("recording without a file") << QStringList{"--tuner=iq:"} << 2 << "^$"
                                              << "^fmradio: tuner iq:: no file named\\n$";
    // Tuners that cannot be used, found before any window would open.
    QTest::newRow("recording missing")
        << QStringList{"--tuner=iq:/missing.cu8,rate=2.4M,centre=98M"} << 2 << "^$"
        << "^fmradio: tuner iq:/missing.cu8[^\\n]*\\n$";
    QTest::newRow("no rtl_tcp server") << QStringList{"--tuner=rtltcp:127.0.0.1:1"} << 2 << "^$"
                                       << "^fmradio: tuner rtltcp:127.0.0.1:1[^\\n]*\\n$";
    // A radio that could start has no display to show on: said in one line.
    QTest::newRow("no display") << QStringList{"--tuner=simulated"} << 1 << "^$"
                                << "^fmradio: tuner: simulated\\nfmradio: no display [^\\n]*\\n$";
    // --version answers with status 0 even after a tuner that would otherwise need a display.
    QTest::newRow("--version with a tuner")
        << QStringList{"--tuner=simulated", "--version"} << 0 << "^fmradio \\d+\\.\\d+\\n"
        << "^$";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "^$"
                                    << "^fmradio: [^\\n]*--bogus[^\\n]*\\n$";
    QTest::newRow("bad scale") << QStringList{"--scale=zero"} << 2 << "^$"
                               << "^fmradio: [^\\n]*zero[^\\n]*\\n$";
}

// The runs inherit the test's locale, so their output is decoded with the local 8-bit codec. Only
// standard output is checked against 80 columns.
void TestCommandLine::programAnswers()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, stdoutPattern);
    QFETCH(QString, stderrPattern);
    // No display is needed to answer (runRadio gives the program none).
    const Run run = runRadio(args);
    const QString out = QString::fromLocal8Bit(run.out);
    const QString err = QString::fromLocal8Bit(run.err);
    QCOMPARE(run.status, status);
    QVERIFY2(QRegularExpression(stdoutPattern, QRegularExpression::DotMatchesEverythingOption)
                 .match(out)
                 .hasMatch(),
             qPrintable(out));
    QVERIFY2(QRegularExpression(stderrPattern).match(err).hasMatch(), qPrintable(err));
    QString wide;
    QVERIFY2(fitsTerminal(out, &wide), qPrintable(wide));
}

// Nine locales, each with ".UTF-8" appended so that the output can be decoded as UTF-8.
void TestCommandLine::helpInEachLanguage_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale :
         {"de_DE", "fr_FR", "es_ES", "it_IT", "nl_NL", "pl_PL", "pt_BR", "cs_CZ", "sv_SE"})
        QTest::newRow(locale) << QString::fromLatin1(locale) + QStringLiteral(".UTF-8");
}

// The C.UTF-8 run is the English reference. The translated help must differ from it, yet still
// match the same layout: option names and the 26-column alignment must survive translation. The
// reference run's status is not checked.
void TestCommandLine::helpInEachLanguage()
{
    QFETCH(QString, locale);
    const Run english = runRadio({"--help"}, QStringLiteral("C.UTF-8"));
    const Run run = runRadio({"--help"}, locale);
    QCOMPARE(run.status, 0);
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(out != QString::fromUtf8(english.out), "the help is not translated");
    QVERIFY2(QRegularExpression(helpPattern(), QRegularExpression::DotMatchesEverythingOption)
                 .match(out)
                 .hasMatch(),
             qPrintable(out));
    QString wide;
    QVERIFY2(fitsTerminal(out, &wide), qPrintable(wide));
}

// With no radio running, the program changes the preset store itself and exits. The input file
// uses LF line ends, while the export is expected with CRLF line ends.
void TestCommandLine::presetFilesWithNoRadioRunning()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.csv"));
    const QString out = dir.filePath(QStringLiteral("out.csv"));
    // A header row followed by one preset: band Jazz, slot 2, 91500 kHz, name "JAZZ 91".
    QVERIFY(writeFile(in, "band,slot,frequency_khz,name\nJazz,2,91500,JAZZ 91\n"));
    Run run = runRadio({QStringLiteral("--import-presets=") + in});
    QVERIFY2(run.status == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray());
    run = runRadio({QStringLiteral("--export-presets"), out});
    QVERIFY2(run.status == 0, run.err.constData());
    QCOMPARE(fileBytes(out), QByteArray("band,slot,frequency_khz,name\r\nJazz,2,91500,JAZZ 91\r\n"));

    // A bad line: one line on standard error, nothing imported.
    QVERIFY(writeFile(in, "band,slot,frequency_khz,name\nRock,1,99000,\nRock,1,99100,\n"));
    run = runRadio({QStringLiteral("--import-presets=") + in});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    // The single error line names the file, the line number and the duplicate.
    QCOMPARE(run.err, QStringLiteral("fmradio: %1: line 3: band 'Rock' has slot 1 twice\n").arg(in).toUtf8());
    QCOMPARE(runRadio({QStringLiteral("--export-presets=") + out}).status, 0);
    // The export matches the earlier one, so none of the rejected file's lines were stored: the
    // import is all or nothing.
    QCOMPARE(fileBytes(out), QByteArray("band,slot,frequency_khz,name\r\nJazz,2,91500,JAZZ 91\r\n"));
}

void TestCommandLine::presetFilesRefusedWhileARadioHoldsTheStore()
{
    // A radio that holds the store's lock but cannot be reached over the
    // bus (one that runs without it) keeps the store to itself. (A radio on
    // the bus does the work itself: see the remote control's test.)
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.csv"));
    const QString out = dir.filePath(QStringLiteral("out.csv"));
    QVERIFY(writeFile(in, "band,slot,frequency_khz,name\nNew,1,90000,\n"));
    // Exports first, so that a refused export can be shown to leave this file unchanged.
    QCOMPARE(runRadio({QStringLiteral("--export-presets=") + out}).status, 0);
    const QByteArray before = fileBytes(out);

    // This test process stands for the running radio.
    StoreLock lock;
    // While this lock is held, any other fmradio sees a radio that owns the store.
    QCOMPARE(lock.acquire(), StoreLock::Result::Taken);
    Run run = runRadio({QStringLiteral("--import-presets=") + in});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(QRegularExpression(QStringLiteral("^fmradio: a radio is running[^\n]*\n$"))
                 .match(QString::fromUtf8(run.err))
                 .hasMatch(),
             run.err.constData());
    // The refusal must name the holder's process id, here this test's.
    QVERIFY2(run.err.contains(QByteArray::number(QCoreApplication::applicationPid())), run.err.constData());
    // Export is refused as well, and the earlier file is not overwritten.
    run = runRadio({QStringLiteral("--export-presets=") + out});
    QCOMPARE(run.status, 1);
    QCOMPARE(fileBytes(out), before);
}

// Needs no GUI: the parser runs in this process, and the program runs as a child process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
