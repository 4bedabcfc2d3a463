// SPDX-License-Identifier: GPL-3.0-or-later
// fmradio-rds, run as people run it: on a log file and on standard input,
// with bad arguments and a file that is not there.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Tool = QStringLiteral(FMRADIO_BINARY_DIR "/tools/rds/fmradio-rds");

// A made-up station, PI D301, in RDS Spy's format:
// its name "RADIO 1" one round and the first segment again, a group with
// blocks lost, a header and a line that is no group.
const QByteArray SpyLog = "<recorder=\"RDS Spy\" date=\"2026-12-13\" time=\"05-00-00\">\n"
                          "D301 0148 E0CD 5241 @2026/12/13 05:00:00.05\n"
                          "D301 0149 E0CD 4449 @2026/12/13 05:00:00.14\n"
                          "this line is no group\n"
                          "D301 014A E0CD 4F20 @2026/12/13 05:00:00.22\n"
                          "D301 014F ---- 3120 @2026/12/13 05:00:00.31\n"
                          "---- ---- ---- ---- @2026/12/13 05:00:00.40\n"
                          "D301 0148 E0CD 5241 @2026/12/13 05:00:00.49\n";

struct Run
{
    int status = -1;
    QList<QByteArray> out;
    QByteArray err;
};

Run run(const QStringList& args, const QByteArray& input = QByteArray())
{
    QProcess p;
    p.start(Tool, args);
    p.write(input);
    p.closeWriteChannel();
    Run r;
    if (!p.waitForFinished(20000))
        return r;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput().split('\n');
    if (r.out.last().isEmpty())
        r.out.removeLast();
    r.err = p.readAllStandardError();
    return r;
}

QJsonObject object(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    return error.error == QJsonParseError::NoError && doc.isObject() ? doc.object() : QJsonObject();
}

} // namespace

class TestFmradioRds : public QObject
{
    Q_OBJECT
private slots:
    void oneObjectPerGroupLine();
    void standardInputAndFiles();
    void badArguments_data();
    void badArguments();
};

void TestFmradioRds::oneObjectPerGroupLine()
{
    const Run r = run({"-"}, SpyLog);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.out.size(), 6); // the group lines, the lost group among them
    const QList<QString> ps{"", "", "", "", "", "RADIO 1"};
    for (int i = 0; i < r.out.size(); ++i) {
        const QJsonObject o = object(r.out[i]);
        QVERIFY2(!o.isEmpty(), r.out[i].constData());
        QVERIFY(o.contains("ps") && o.contains("rt") && o.contains("pi") && o.contains("pty"));
        QCOMPARE(o["ps"].toString(), ps[i]);
        QCOMPARE(o["ps"].isNull(), ps[i].isEmpty());
        QVERIFY(o["rt"].isNull());
    }
    QCOMPARE(object(r.out.last())["pi"].toString(), QString("D301"));
    QCOMPARE(object(r.out.last())["pty"].toInt(), 10);
    QVERIFY(object(r.out.first())["pi"].isNull());
    // Block C "E0CD": no alternative frequencies, known once it came twice.
    QVERIFY(object(r.out.first())["af"].isNull());
    QVERIFY(object(r.out.last())["af"].isArray());
    QVERIFY(object(r.out.last())["af"].toArray().isEmpty());
}

void TestFmradioRds::standardInputAndFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("station.spy");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(SpyLog);
    f.close();
    // Each file is a station of its own: the second starts from nothing.
    const Run r = run({path, path});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out.size(), 12);
    QCOMPARE(r.out.mid(0, 6), r.out.mid(6, 6));
    QCOMPARE(run({}, SpyLog).out, r.out.mid(0, 6)); // standard input reads alike
}

void TestFmradioRds::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2
                                    << QByteArray("fmradio-rds: unknown option --frobnicate\n");
    QTest::newRow("no such file") << QStringList{"/nonexistent/log.spy"} << 1
                                  << QByteArray("fmradio-rds: /nonexistent/log.spy: ");
}

void TestFmradioRds::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    const Run r = run(args);
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.startsWith(err), r.err.constData());
    QCOMPARE(r.out, QList<QByteArray>());
}

QTEST_GUILESS_MAIN(TestFmradioRds)
#include "tst_fmradiords.moc"
