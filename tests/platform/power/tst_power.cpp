// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/power/pm.h"
#include "tests/common/testsupport.h"
#include "tests/platform/power/fakesystembus.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestPower : public QObject
{
    Q_OBJECT
private slots:
    void connectFailsQuickly_data();
    void connectFailsQuickly();
    void keepAwakeTakesAndReleasesLock();
    void disconnectReleasesHeldLock();
    void badRequestsSendNothing_data();
    void badRequestsSendNothing();
    void logindGoneIsAFailure();

private:
    // Sends a keep-awake request with a four-byte body: 1 asks for the lock and 0 releases it.
    static int send(int handle, qint32 value)
    {
        return PM_app_sendMsg(handle, PM_MSG_KEEP_AP_AWAKE, &value, 4);
    }
};

void TestPower::connectFailsQuickly_data()
{
    QTest::addColumn<bool>("withBus");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no bus at all") << false << "no system bus at";
    QTest::newRow("bus without logind") << true << "logind does not answer";
}

void TestPower::connectFailsQuickly()
{
    QFETCH(bool, withBus);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    FakeSystemBus bus;
    // Without a daemon, the address points at a socket that is never created in a fresh temporary
    // directory.
    if (withBus)
        QVERIFY(bus.start());
    else
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + dir.filePath("missing").toUtf8());

    // The expected text is escaped, so it matches literally inside the warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(PM_app_connect(), PM_ERR_UNAVAILABLE);
    // Both failures must be reported within a second, without waiting out a long D-Bus call.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void TestPower::keepAwakeTakesAndReleasesLock()
{
    FakeSystemBus bus;
    QVERIFY(bus.start());
    QVERIFY(bus.startLogin1());
    const int handle = PM_app_connect();
    QVERIFY(handle >= 0);

    QCOMPARE(send(handle, 1), PM_OK);
    QCOMPARE(send(handle, 1), PM_OK); // a second request keeps the one lock
    QVERIFY(testsupport::waitFor([&] { return !bus.login1Lines("inhibit").isEmpty(); }));
    const QStringList inhibits = bus.login1Lines("inhibit");
    QCOMPARE(inhibits.size(), 1);
    // A report reads "inhibit N what|who|why|mode". Taking the text from the third space-separated
    // field drops "inhibit" and N, so "inhibit 1 sleep:idle|FM Radio|x|block" splits into four
    // fields.
    const QStringList args = inhibits.first().section(' ', 2).split('|');
    QCOMPARE(args.size(), 4);
    QCOMPARE(args[0], QStringLiteral("sleep:idle"));
    QCOMPARE(args[1], QStringLiteral("FM Radio"));
    QVERIFY(!args[2].isEmpty());
    QCOMPARE(args[3], QStringLiteral("block"));
    QVERIFY(bus.login1Lines("released").isEmpty());

    QCOMPARE(send(handle, 0), PM_OK);
    // The fake reports "released 1" only when every copy of the write end is closed, so this shows
    // the lock's descriptor was closed.
    QVERIFY(testsupport::waitFor([&] { return bus.login1Lines().contains("released 1"); }));
    QCOMPARE(send(handle, 0), PM_OK); // nothing left to release

    // The connection stays usable for a new request after a release.
    QCOMPARE(send(handle, 1), PM_OK);
    // The new request takes a fresh lock, numbered 2 by the fake.
    QVERIFY(testsupport::waitFor([&] { return bus.login1Lines("inhibit").size() == 2; }));
    QCOMPARE(PM_app_disconnect(handle), PM_OK);
    QVERIFY(testsupport::waitFor([&] { return bus.login1Lines().contains("released 2"); }));

    // After disconnect the handle is unknown, for both sending and disconnecting again.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown handle"));
    QCOMPARE(send(handle, 1), PM_ERR_BAD_HANDLE);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown handle"));
    QCOMPARE(PM_app_disconnect(handle), PM_ERR_BAD_HANDLE);
    // The rejected calls did not reach logind.
    QCOMPARE(bus.login1Lines("inhibit").size(), 2);
}

void TestPower::disconnectReleasesHeldLock()
{
    FakeSystemBus bus;
    QVERIFY(bus.start());
    QVERIFY(bus.startLogin1());
    const int first = PM_app_connect();
    const int second = PM_app_connect();
    // Two connections, each with its own lock.
    QVERIFY(first >= 0 && second >= 0 && first != second);
    QCOMPARE(send(first, 1), PM_OK);
    QCOMPARE(send(second, 1), PM_OK);
    QVERIFY(testsupport::waitFor([&] { return bus.login1Lines("inhibit").size() == 2; }));

    QCOMPARE(PM_app_disconnect(first), PM_OK);
    QVERIFY(testsupport::waitFor([&] { return !bus.login1Lines("released").isEmpty(); }));
    // Only the lock of the closed connection goes.
    QTest::qWait(100);
    QCOMPARE(bus.login1Lines("released").size(), 1);
    QCOMPARE(PM_app_disconnect(second), PM_OK);
    QVERIFY(testsupport::waitFor([&] { return bus.login1Lines("released").size() == 2; }));
}

void TestPower::badRequestsSendNothing_data()
{
    // Each row changes one thing from a valid request: the handle, the message type, the body
    // pointer or its value, or the declared length.
    QTest::addColumn<int>("handleShift"); // added to a valid handle
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withBody");
    QTest::addColumn<qint32>("value");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");
    const int t = PM_MSG_KEEP_AP_AWAKE;
    QTest::newRow("other type") << 0 << 0x8001 << true << 1 << 4 << PM_ERR_BAD_MESSAGE;
    QTest::newRow("short body") << 0 << t << true << 1 << 2 << PM_ERR_BAD_MESSAGE;
    QTest::newRow("long body") << 0 << t << true << 1 << 8 << PM_ERR_BAD_MESSAGE;
    QTest::newRow("negative length") << 0 << t << true << 1 << -4 << PM_ERR_BAD_MESSAGE;
    QTest::newRow("no body") << 0 << t << false << 1 << 4 << PM_ERR_BAD_MESSAGE;
    QTest::newRow("body neither 0 nor 1") << 0 << t << true << 2 << 4 << PM_ERR_BAD_MESSAGE;
    QTest::newRow("unknown handle") << 1000 << t << true << 1 << 4 << PM_ERR_BAD_HANDLE;
    QTest::newRow("negative handle") << -100000 << t << true << 1 << 4 << PM_ERR_BAD_HANDLE;
}

void TestPower::badRequestsSendNothing()
{
    QFETCH(int, handleShift);
    QFETCH(int, type);
    QFETCH(bool, withBody);
    QFETCH(qint32, value);
    QFETCH(int, length);
    QFETCH(int, expected);
    FakeSystemBus bus;
    QVERIFY(bus.start());
    QVERIFY(bus.startLogin1());
    const int handle = PM_app_connect();
    QVERIFY(handle >= 0);

    // Room for a "long" body read past its declared four bytes.
    qint32 body[2] = {value, 1};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PM_app_sendMsg"));
    // withBody false passes a null body with a length of 4.
    QCOMPARE(PM_app_sendMsg(handle + handleShift, type, withBody ? body : nullptr, length), expected);

    // Calls on one connection arrive in order: had the bad request reached
    // logind, its Inhibit would be seen before this one.
    QCOMPARE(send(handle, 1), PM_OK);
    QVERIFY(testsupport::waitFor([&] { return !bus.login1Lines("inhibit").isEmpty(); }));
    QCOMPARE(bus.login1Lines("inhibit").size(), 1);
    // Number 1 proves that this is the first Inhibit the fake saw, so the bad request sent
    // nothing.
    QVERIFY(bus.login1Lines("inhibit").first().startsWith("inhibit 1 "));
    QCOMPARE(PM_app_disconnect(handle), PM_OK);
}

void TestPower::logindGoneIsAFailure()
{
    FakeSystemBus bus;
    QVERIFY(bus.start());
    QVERIFY(bus.startLogin1());
    const int handle = PM_app_connect();
    QVERIFY(handle >= 0);
    // Only the fake logind stops; the bus daemon keeps running.
    bus.stopLogin1();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
    QElapsedTimer clock;
    clock.start();
    // With logind gone, the request must fail with a request error within a second, and
    // disconnecting still succeeds afterwards.
    QCOMPARE(send(handle, 1), PM_ERR_REQUEST_FAILED);
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(PM_app_disconnect(handle), PM_OK);
}

QTEST_GUILESS_MAIN(TestPower)
#include "tst_power.moc"
