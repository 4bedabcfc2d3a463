// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a phone's screen under a real Wayland compositor (a
// headless sway with one 720 x 1440 output at scale 2), driven by keys sent
// with wtype to whichever window sway gives the keyboard: the player and the
// preset list fill the screen one at a time, every dialog that opens has the
// keyboard, holding a digit stores and holding an arrow seeks with the
// compositor's key repeat, a name is typed and saved.
// The pictures grim takes are the README's phone screenshots.
#include "tests/common/testsupport.h"
#include "tests/common/windowdriver.h"
#include "tests/store/storefixture.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace windowdriver;

namespace {

QJsonObject findNode(const QJsonObject& node, const QString& id)
{
    if (QString::number(node.value("id").toInteger()) == id)
        return node;
    for (const char* key : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1String(key)).toArray()) {
            const QJsonObject found = findNode(child.toObject(), id);
            if (!found.isEmpty())
                return found;
        }
    }
    return QJsonObject();
}

// sway's record of a window: its "rect", "fullscreen_mode", ...
QJsonObject swayWindow(const QString& id)
{
    QProcess p;
    p.start("swaymsg", {"-r", "-t", "get_tree"});
    if (!p.waitForFinished(5000))
        return QJsonObject();
    return findNode(QJsonDocument::fromJson(p.readAllStandardOutput()).object(), id);
}

// The window covers the whole output (360 x 720 logical pixels), and has
// the keyboard.
bool fillsTheScreen(const QString& id)
{
    return testsupport::waitFor(
        [&] {
            const QJsonObject node = swayWindow(id);
            const QJsonObject rect = node.value("rect").toObject();
            return node.value("focused").toBool() && rect.value("width").toInt() == 360 &&
                   rect.value("height").toInt() == 720;
        },
        5000);
}

// The window has the keyboard, given by sway as to any window that opens.
bool focused(const QString& id)
{
    return testsupport::waitFor([&] { return swayWindow(id).value("focused").toBool(); }, 5000);
}

// A line across the picture that nobody painted (pure black, where a
// window's edges fall between the output's pixels): its row or column, or
// -1.
int seam(const QImage& image)
{
    QHash<int, int> rows;
    QHash<int, int> columns;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == 0) {
                if (++rows[y] > 40)
                    return y;
                if (++columns[x] > 40)
                    return x;
            }
    return -1;
}

// A screenshot of the whole output into the artefacts, checked for size, for
// the radio's accent colour (an empty or black screen has none) and for
// seams.
bool shoot(const QString& name)
{
    QTest::qWait(500);
    QDir(testsupport::artefactDir()).mkpath(".");
    const QString path = QDir(testsupport::artefactDir()).filePath(name);
    if (!screenshot(path))
        return false;
    const QImage image(path);
    if (image.size() != QSize(720, 1440))
        return false;
    int accent = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            accent += c.red() > 200 && c.green() > 120 && c.green() < 200 && c.blue() < 90;
        }
    const int line = seam(image);
    if (line >= 0)
        qWarning("%s: an unpainted line at %d", qPrintable(name), line);
    return accent > 50 && line < 0;
}

QList<QStringList> presets()
{
    return storefixture::rows("SELECT channel, freq, name FROM fmradio_table_4 ORDER BY channel");
}

} // namespace

class TestPhoneScreens : public QObject
{
    Q_OBJECT

private:
    QProcess radio;

private slots:
    void cleanup()
    {
        if (radio.state() != QProcess::NotRunning) {
            radio.kill();
            radio.waitForFinished();
        }
    }

    void workedByKeysOnAPhone()
    {
        QVERIFY(onWayland());
        radio.setProgram(testsupport::builtProgram(QStringLiteral("fmradio")));
        radio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        radio.start();
        QVERIFY(radio.waitForStarted());
        const QString player = findWindow(QStringLiteral("^FM Radio$"), 15000);
        QVERIFY(!player.isEmpty());
        QVERIFY(fillsTheScreen(player));
        keys({"Right", "Right", "Right"}); // 87.8 MHz
        QVERIFY(shoot("phone-player.png"));

        keys({"F1"});
        QVERIFY(shoot("phone-player-options.png"));
        keys({"Up", "Return"}); // Presets List
        // Keys go where sway puts the keyboard, as a user's keyboard does:
        // every window that opens has it.
        const QString chooser = findWindow(QStringLiteral("^Station Preset List$"));
        QVERIFY(!chooser.isEmpty());
        QVERIFY(focused(chooser));
        QVERIFY(shoot("phone-chooser.png"));
        keys({"Return"});
        const QString list = findWindow(QStringLiteral("^FM 1 Station Presets$"));
        QVERIFY(!list.isEmpty());
        QVERIFY(fillsTheScreen(list));

        // Held past the hold time with the compositor repeating the key: one
        // store, one notice.
        for (const char* digit : {"1", "3"}) {
            const int before = presets().size();
            hold(QString::fromLatin1(digit), 1500);
            QVERIFY(testsupport::waitFor([&] { return presets().size() == before + 1; }));
            // The stored-as notice: without a title of its own, the window
            // system knows it by the program's name.
            const QString notice = findWindow(QStringLiteral("^fmradio$"));
            QVERIFY(!notice.isEmpty());
            QVERIFY(focused(notice));
            keys({"Return"});
            QVERIFY(windowGone(QStringLiteral("^fmradio$")));
            QVERIFY(focused(list));
        }
        QCOMPARE(presets(), (QList<QStringList>{{"0", "87800", ""}, {"2", "87800", ""}}));
        QVERIFY(shoot("phone-presets.png"));

        // The third row is the current preset: Store, Rename Preset, ...
        keys({"F1", "2"});
        const QString dialog = findWindow(QStringLiteral("^Preset Name$"));
        QVERIFY(!dialog.isEmpty());
        QVERIFY(focused(dialog));
        keys({"ctrl+a", "BackSpace"});
        type(QStringLiteral("Morning"));
        QVERIFY(shoot("phone-presets-name.png"));
        keys({"F2"}); // Save
        QVERIFY(testsupport::waitFor([] { return presets().value(1).value(2) == "Morning"; }));

        QVERIFY(focused(list));
        keys({"Escape"}); // Back to the player
        QVERIFY(windowGone(QStringLiteral("^FM 1 Station Presets$")));

        // An arrow held with the compositor repeating it seeks, from 87.8 to
        // the next station, 88.1.
        // The player comes back (a window of its own again for sway) with
        // the keyboard.
        const QString back = findWindow(QStringLiteral("^FM Radio$"));
        QVERIFY(!back.isEmpty());
        QVERIFY(fillsTheScreen(back));
        hold("Right", 1500);
        QTest::qWait(3000);
        radio.terminate();
        QVERIFY(radio.waitForFinished(10000));
        QVERIFY(radio.readAllStandardOutput().contains("app end"));
        QCOMPARE(radio.exitCode(), 0);
        QCOMPARE(storefixture::rows("SELECT lastfreq FROM FMRADIO_BAND_TABLE_9 ORDER BY UID").value(0),
                 QStringList{"88100"});
    }
};

QTEST_GUILESS_MAIN(TestPhoneScreens)
#include "tst_phonescreens.moc"
