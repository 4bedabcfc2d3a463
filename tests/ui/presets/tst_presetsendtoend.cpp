// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real window system, driven by keys from outside (on
// X11 with xdotool, on Wayland under sway with wtype): presets stored and
// renamed in the list survive a quit and a new start.
#include "tests/common/testsupport.h"
#include "tests/common/windowdriver.h"
#include "tests/store/storefixture.h"

#include <QProcess>
#include <QtTest>

using namespace windowdriver;

namespace {

// Sends keys to whatever window has the keyboard, as a user's keyboard does:
// no window is given it by hand, each one that shows takes it itself.
void press(const QStringList& names)
{
    QTest::qWait(300);
    windowdriver::keys(names, 300);
    QTest::qWait(300);
}

// Replaces the text of the name field that has the keyboard.
void typeName(const QString& text)
{
    press({"ctrl+a", "BackSpace"});
    windowdriver::type(text);
}

QList<QStringList> presets()
{
    return storefixture::rows("SELECT channel, freq, name FROM fmradio_table_4 ORDER BY channel");
}

QStringList bandNames()
{
    QStringList names;
    for (const QStringList& row : storefixture::rows("SELECT name FROM FMRADIO_BAND_TABLE_9 ORDER BY UID"))
        names << row.value(0);
    return names;
}

} // namespace

class TestPresetsEndToEnd : public QObject
{
    Q_OBJECT

private:
    QProcess radio;
    QString player;

    bool start()
    {
        radio.setProgram(testsupport::builtProgram(QStringLiteral("fmradio")));
        radio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        radio.start();
        player = radio.waitForStarted() ? findWindow(QStringLiteral("^FM Radio$")) : QString();
        return !player.isEmpty();
    }

    void quit()
    {
        radio.terminate(); // SIGTERM: an orderly quit
        QVERIFY(radio.waitForFinished(10000));
        QCOMPARE(radio.exitStatus(), QProcess::NormalExit);
        QVERIFY(radio.readAllStandardOutput().contains("app end"));
    }

    // Options, Presets List (the last item), the first band: the list.
    QString openList(const QString& title)
    {
        press({"F1", "Up", "Return"});
        const QString chooser = findWindow(QStringLiteral("^Station Preset List$"));
        if (chooser.isEmpty())
            return QString();
        press({"Return"});
        return findWindow(QStringLiteral("^%1 Station Presets$").arg(title));
    }

    // Holds the digit in the list and dismisses the stored-as notice.
    void storeByHold(const QString& digit, int expectedCount)
    {
        QTest::qWait(300);
        hold(digit, 1200);
        QVERIFY(testsupport::waitFor([&] { return presets().size() == expectedCount; }));
        // The notice has the keyboard (it has no title to find it by).
        QTest::qWait(400);
        windowdriver::keys({"Return"});
    }

private slots:
    void cleanup()
    {
        if (radio.state() != QProcess::NotRunning) {
            radio.kill();
            radio.waitForFinished();
        }
    }

    void storeRenameQuitAndStartAgain()
    {
        QVERIFY(start());

        QString list = openList(QStringLiteral("FM 1"));
        QVERIFY(!list.isEmpty());
        storeByHold("1", 1);
        press({"Escape"});                  // Back
        press({"Right", "Right", "Right"}); // 87.8 MHz
        list = openList(QStringLiteral("FM 1"));
        QVERIFY(!list.isEmpty());
        storeByHold("4", 2);
        press({"Escape"});
        press({"Right", "Right"}); // 88.0 MHz
        list = openList(QStringLiteral("FM 1"));
        QVERIFY(!list.isEmpty());
        storeByHold("7", 3);
        QCOMPARE(presets(), (QList<QStringList>{{"0", "87500", ""}, {"3", "87800", ""}, {"6", "88000", ""}}));

        // Preset 4: Options, Rename Preset (third: Tune, Store, Rename Preset).
        press({"4", "F1", "3"});
        QString dialog = findWindow(QStringLiteral("^Preset Name$"));
        QVERIFY(!dialog.isEmpty());
        typeName(QStringLiteral("Morning Show"));
        press({"F2"}); // Save
        QVERIFY(testsupport::waitFor([] { return presets().value(1).value(2) == "Morning Show"; }));

        // Options, Rename Band (fourth).
        press({"F1", "4"});
        dialog = findWindow(QStringLiteral("^Band Name$"));
        QVERIFY(!dialog.isEmpty());
        typeName(QStringLiteral("Home"));
        press({"F2"});
        QVERIFY(!findWindow(QStringLiteral("^Home Station Presets$")).isEmpty());
        QCOMPARE(bandNames(), (QStringList{"Home", "FM 2", "FM 3"}));

        quit();
        const QList<QStringList> left = presets();

        QVERIFY(start());
        list = openList(QStringLiteral("Home"));
        QVERIFY(!list.isEmpty());
        // Preset 4 is there, named: its row offers Rename Preset again.
        press({"4", "F1", "3"});
        QVERIFY(!findWindow(QStringLiteral("^Preset Name$")).isEmpty());
        press({"Escape"});
        QCOMPARE(presets(), left);
        QCOMPARE(left.value(1), (QStringList{"3", "87800", "Morning Show"}));
        quit();
    }

    // No window is given the keyboard by hand (and on Xvfb no window manager
    // runs): every window that shows takes it itself.
    void keysReachEachWindowWithoutAWindowManager()
    {
        storefixture::resetAll(); // new bands, no presets
        QVERIFY(start());
        // Out of a submenu and its menu with Escape: the player keeps the keys.
        press({"F1", "4"}); // Options, Switch Bands
        press({"Escape", "Escape"});
        press({"F1", "Up", "Return"}); // Options, Presets List
        QVERIFY(!findWindow(QStringLiteral("^Station Preset List$")).isEmpty());
        press({"Return"}); // the first band
        QVERIFY(!findWindow(QStringLiteral("^FM 1 Station Presets$")).isEmpty());

        // Each hold stores, each notice closes with Return: the list has the
        // keyboard after the notice.
        for (const char* digit : {"1", "2"}) {
            QTest::qWait(300);
            hold(QString::fromLatin1(digit), 1200);
            const int count = digit[0] - '0';
            QVERIFY(testsupport::waitFor([&] { return presets().size() == count; }));
            press({"Return"});
        }
        press({"Escape"}); // Back
        QVERIFY(windowGone(QStringLiteral("^FM 1 Station Presets$")));

        // The player has it back; a chooser closed with Escape gives it back too.
        press({"Right", "Right"});
        press({"F1", "Up", "Return"});
        QVERIFY(!findWindow(QStringLiteral("^Station Preset List$")).isEmpty());
        press({"Escape"});
        QVERIFY(windowGone(QStringLiteral("^Station Preset List$")));
        press({"Right"});
        quit();
        QCOMPARE(storefixture::rows("SELECT lastfreq FROM FMRADIO_BAND_TABLE_9 ORDER BY UID").value(0),
                 QStringList{"87800"});
        QCOMPARE(presets(), (QList<QStringList>{{"0", "87500", ""}, {"1", "87500", ""}}));
    }
};

QTEST_GUILESS_MAIN(TestPresetsEndToEnd)
#include "tst_presetsendtoend.moc"
