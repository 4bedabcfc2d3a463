// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the parser's verdicts, and the real program's answers
// (text, exit status) to --help, --version and bad options.
#include "app/commandline.h"
#include "tests/common/testsupport.h"

#include <QProcess>
#include <QtTest>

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
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("tuner");

    QTest::newRow("nothing") << QStringList{} << int(CommandLine::Run) << 0 << QString();
    QTest::newRow("scale and tuner") << QStringList{"--scale=3", "--tuner=v4l2:/dev/radio1"}
                                     << int(CommandLine::Run) << 3 << "v4l2:/dev/radio1";
    QTest::newRow("Qt's options pass")
        << QStringList{"-platform", "offscreen", "-reverse"} << int(CommandLine::Run) << 0 << QString();
    QTest::newRow("help wins over a bad option")
        << QStringList{"--help", "--bogus"} << int(CommandLine::Help) << 0 << QString();
    QTest::newRow("scale 0") << QStringList{"--scale=0"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("scale too large") << QStringList{"--scale=5"} << int(CommandLine::Refused) << 0
                                     << QString();
    QTest::newRow("scale not a number")
        << QStringList{"--scale=2x"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("values apart") << QStringList{"--scale", "2", "--tuner", "list"} << int(CommandLine::Run)
                                  << 2 << "list";
    QTest::newRow("-- ends the options")
        << QStringList{"--scale=2", "--"} << int(CommandLine::Run) << 2 << QString();
    QTest::newRow("an argument after --")
        << QStringList{"--", "--scale=2"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("scale without its value")
        << QStringList{"--scale"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("-h") << QStringList{"-h"} << int(CommandLine::Help) << 0 << QString();
    QTest::newRow("empty tuner") << QStringList{"--tuner="} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << int(CommandLine::Refused) << 0 << QString();
    QTest::newRow("a plain word") << QStringList{"radio"} << int(CommandLine::Refused) << 0 << QString();
}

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

void TestCommandLine::commands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("commands"); // "name argument", in order

    QTest::newRow("each command, in order")
        << QStringList{"--sleep=45", "--record", "--scale=2", "--stop-recording", "--auto-store"}
        << int(CommandLine::Run) << QStringList{"sleep 45", "record ", "stop-recording ", "auto-store "};
    QTest::newRow("sleep value apart, leading zero")
        << QStringList{"--sleep", "015"} << int(CommandLine::Run) << QStringList{"sleep 15"};
    QTest::newRow("sleep 0 cancels") << QStringList{"--sleep=0"} << int(CommandLine::Run)
                                     << QStringList{"sleep 0"};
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
    for (const RemoteCommand& command : line.commands())
        given << command.name + ' ' + command.argument;
    QCOMPARE(given, commands);
}

void TestCommandLine::programAnswers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stdoutPattern");
    QTest::addColumn<QString>("stderrPattern");

    // Every option the program knows has its own line in the help.
    QTest::newRow("--help")
        << QStringList{"--help"} << 0
        << "^Usage: fmradio .*\\n  --tuner=[^\\n]*\\n  --scale=N[^\\n]*\\n  -h, --help[^\\n]*\\n"
           "  --version[^\\n]*\\n.*\\n  --record[^\\n]*\\n  --stop-recording[^\\n]*\\n"
           "  --sleep=MINUTES[^\\n]*\\n.*  --auto-store[^\\n]*\\n"
        << "^$";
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
    QTest::newRow("--tuner=list --") << QStringList{"--tuner=list", "--"} << 0
                                     << "simulated\tthe simulated tuner\\n$"
                                     << "";
    QTest::newRow("unknown tuner") << QStringList{"--tuner=bogus"} << 2 << "^$"
                                   << "^fmradio: unknown tuner 'bogus' [^\\n]*\\n$";
    QTest::newRow("malformed tuner") << QStringList{"--tuner", "rtltcp:nowhere"} << 2 << "^$"
                                     << "^fmradio: tuner rtltcp:nowhere: [^\\n]*HOST:PORT[^\\n]*\\n$";
    QTest::newRow("recording without a file") << QStringList{"--tuner=iq:"} << 2 << "^$"
                                              << "^fmradio: tuner iq:: no file named\\n$";
    QTest::newRow("--version with a tuner")
        << QStringList{"--tuner=simulated", "--version"} << 0 << "^fmradio \\d+\\.\\d+\\n"
        << "^$";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "^$"
                                    << "^fmradio: [^\\n]*--bogus[^\\n]*\\n$";
    QTest::newRow("bad scale") << QStringList{"--scale=zero"} << 2 << "^$"
                               << "^fmradio: [^\\n]*zero[^\\n]*\\n$";
}

void TestCommandLine::programAnswers()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, stdoutPattern);
    QFETCH(QString, stderrPattern);
    QProcess radio;
    // No display is needed to answer.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    radio.setProcessEnvironment(env);
    radio.start(testsupport::builtProgram("fmradio"), args);
    QVERIFY(radio.waitForFinished(10000));
    QCOMPARE(radio.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromLocal8Bit(radio.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(radio.readAllStandardError());
    QCOMPARE(radio.exitCode(), status);
    QVERIFY2(QRegularExpression(stdoutPattern, QRegularExpression::DotMatchesEverythingOption)
                 .match(out)
                 .hasMatch(),
             qPrintable(out));
    QVERIFY2(QRegularExpression(stderrPattern).match(err).hasMatch(), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
