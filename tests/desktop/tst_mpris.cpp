// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's MPRIS2 service, driven by playerctl and dbus-send against the
// real fmradio on the test's private session bus, as a desktop's media keys
// and media controls drive it; and its window as a dock matches it to the
// launcher entry.
#include "platform/config/vxconfig.h"
#include "platform/messaging/keychannel.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "radio/channels.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/desktop/desktopfixture.h"
#include "tests/store/storefixture.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDataStream>
#include <QSettings>
#include <QtTest>

using namespace desktopfixture;

namespace {

QByteArray ints(std::initializer_list<int> values)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    payload::prepare(out);
    for (int v : values)
        out << qint32(v);
    return data;
}

// Records the player's PropertiesChanged signals.
class ChangeRecorder : public QObject
{
    Q_OBJECT
public:
    ChangeRecorder()
    {
        QDBusConnection::sessionBus().connect(QString(), "/org/mpris/MediaPlayer2",
                                              "org.freedesktop.DBus.Properties", "PropertiesChanged", this,
                                              SLOT(onChanged(QString, QVariantMap, QStringList)));
    }
    // True once a change of `property` arrived whose value, as text (the
    // title for Metadata, the level 0..7 for Volume), is `value`.
    bool waitFor(const QString& property, const QString& value)
    {
        return testsupport::waitFor([&] { return seen.contains(property + "=" + value); }, 10000);
    }
    QStringList seen;

public slots:
    void onChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
    {
        if (interface != "org.mpris.MediaPlayer2.Player")
            return;
        for (auto it = changed.begin(); it != changed.end(); ++it) {
            QVariant value = it.value();
            if (it.key() == "Metadata") {
                QVariantMap map;
                value.value<QDBusArgument>() >> map;
                value = map.value("xesam:title");
                // The station's RDS name, as its own entry.
                seen << "Metadata.artist=" + map.value("xesam:artist").toStringList().join("|");
            } else if (it.key() == "Volume") {
                value = qRound(value.toDouble() * 7); // as a level
            }
            seen << it.key() + "=" + value.toString();
        }
    }
};

// The radio's volume as playerctl reports it, in levels 0..7.
int volumeLevel()
{
    return qRound(playerctl({"volume"}).toDouble() * 7);
}

} // namespace

class TestMpris : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void playerctlControlsTheRadio();
    void quitSavesTheStations();
    void controlsFollowSuspension();
    void metadataCarriesTheStationsRds();
    void stopRateAndNoTrack();
    void windowMatchesTheLauncherEntry();

private:
    bool waitForTitle(const QString& title);
    QProcess m_radio;
};

void TestMpris::init()
{
    storefixture::resetAll();
}

void TestMpris::cleanup()
{
    stop(m_radio);
}

bool TestMpris::waitForTitle(const QString& title)
{
    return testsupport::waitFor([&] { return playerctl({"metadata", "title"}) == title; }, 10000);
}

void TestMpris::playerctlControlsTheRadio()
{
    // A named preset in slot 2 of the first band.
    FMRADIO_DataManager* store = storefixture::loadStore();
    QString name;
    QVERIFY(store->storePreset(1, 101200, name, 0));
    QVERIFY(store->setFrequency(87500));
    storefixture::quitStore();
    QVERIFY(storefixture::sql("update fmradio_table_4 set name = 'Jazz' where channel = 1"));

    QVERIFY(startRadio(m_radio));
    ChangeRecorder changes;
    QCOMPARE(playerctl({"status"}), QString("Playing"));
    QCOMPARE(playerctl({"metadata", "--format", "{{xesam:title}}|{{xesam:album}}"}), QString("87.5 FM|FM 1"));
    QCOMPARE(volumeLevel(), 5);

    // Next and previous are the seek keys' short press: one channel step.
    playerctl({"next"});
    QVERIFY(waitForTitle("87.6 FM"));
    QVERIFY(changes.waitFor("Metadata", "87.6 FM"));
    playerctl({"previous"});
    QVERIFY(waitForTitle("87.5 FM"));

    // A preset chosen with its digit key in the window: its name is the title.
    QVERIFY(!findWindow("FM Radio").isEmpty());
    run("xdotool", {"key", "2"});
    QVERIFY(waitForTitle("Jazz"));
    QVERIFY(changes.waitFor("Metadata", "Jazz"));

    // Play-pause is the mute key; the hard mute key shows as a pause too.
    playerctl({"play-pause"});
    QVERIFY(changes.waitFor("PlaybackStatus", "Paused"));
    QCOMPARE(playerctl({"status"}), QString("Paused"));
    // Muted, a new volume is taken and the radio stays muted.
    playerctl({"volume", "0.3"});
    QVERIFY(changes.waitFor("Volume", "2"));
    QCOMPARE(volumeLevel(), 2);
    QCOMPARE(playerctl({"status"}), QString("Paused"));
    playerctl({"volume", "0.72"});
    QVERIFY(changes.waitFor("Volume", "5"));
    playerctl({"play"});
    QVERIFY(changes.waitFor("PlaybackStatus", "Playing"));
    QCopChannel::send(UTIL_GetKeyEventChannel(), "keyMsg(int,int)", ints({4169, 1}));
    QVERIFY(testsupport::waitFor([&] { return playerctl({"status"}) == "Paused"; }, 10000));
    playerctl({"pause"});
    QCOMPARE(playerctl({"status"}), QString("Paused"));
    playerctl({"play-pause"});
    QCOMPARE(playerctl({"status"}), QString("Playing"));

    // The volume 0..1 maps onto the levels 0..7 both ways.
    playerctl({"volume", "0.43"});
    QVERIFY(changes.waitFor("Volume", "3"));
    QCOMPARE(volumeLevel(), 3);
    playerctl({"volume", "2"});
    QCOMPARE(volumeLevel(), 7);
}

void TestMpris::quitSavesTheStations()
{
    QVERIFY(startRadio(m_radio));
    playerctl({"next"});
    QVERIFY(waitForTitle("87.6 FM"));
    playerctl({"volume", "0.3"});
    QVERIFY(testsupport::waitFor([&] { return volumeLevel() == 2; }));

    QVERIFY(callRoot("Quit"));
    QVERIFY(m_radio.waitForFinished(10000));
    QCOMPARE(m_radio.exitCode(), 0);
    QVERIFY(m_radio.readAllStandardOutput().endsWith("app end\n"));
    VxConfig settings(VxConfig::getSettingDirectory() + "vesk_fmradio.cfg");
    QCOMPARE(settings.readNumEntry("SETTINGS", "Volume", -1), 2);
    QCOMPARE(storefixture::rows("select lastfreq from FMRADIO_BAND_TABLE_9 order by UID").first(),
             QStringList{"87600"});
}

void TestMpris::controlsFollowSuspension()
{
    QVERIFY(startRadio(m_radio));
    QDBusInterface player("org.mpris.MediaPlayer2.fmradio", "/org/mpris/MediaPlayer2",
                          "org.mpris.MediaPlayer2.Player");
    QDBusInterface root("org.mpris.MediaPlayer2.fmradio", "/org/mpris/MediaPlayer2",
                        "org.mpris.MediaPlayer2");
    QCOMPARE(root.property("Identity").toString(), QString("FM Radio"));
    QCOMPARE(root.property("DesktopEntry").toString(), QString("org.vesk.fmradio"));
    QCOMPARE(player.property("CanGoNext").toBool(), true);
    ChangeRecorder changes;

    QCopChannel::send(QStringLiteral("VESK/Framework/FMRADIO"), "standby(int)", ints({0}));
    QVERIFY(changes.waitFor("PlaybackStatus", "Stopped"));
    QVERIFY(changes.waitFor("CanGoNext", "false"));
    QCOMPARE(player.property("CanPlay").toBool(), false);
    // No seeking while the controls are off.
    playerctl({"next"});
    playerctl({"play-pause"});
    QCOMPARE(playerctl({"status"}), QString("Stopped"));

    QCopChannel::send(QStringLiteral("VESK/Framework/FMRADIO"), "standby(int)", ints({1}));
    QVERIFY(changes.waitFor("PlaybackStatus", "Playing"));
    QVERIFY(changes.waitFor("CanGoNext", "true"));
    QCOMPARE(player.property("Metadata").toMap().value("xesam:title").toString(), QString("87.5 FM"));
    playerctl({"next"});
    QVERIFY(waitForTitle("87.6 FM"));
}

void TestMpris::metadataCarriesTheStationsRds()
{
    // A station of the simulated tuner's that sends its name and a text.
    FMRADIO_DataManager* store = storefixture::loadStore();
    QVERIFY(store->setFrequency(96700));
    storefixture::quitStore();

    QVERIFY(startRadio(m_radio));
    ChangeRecorder changes;
    QVERIFY(changes.waitFor("Metadata.artist", "CITY FM"));
    // The text takes longer: a few groups at a time between the name's.
    const QStringList format{"metadata", "--format", "{{xesam:title}}|{{xesam:artist}}|{{xesam:comment}}"};
    QVERIFY(testsupport::waitFor(
        [&] { return playerctl(format) == "CITY FM|CITY FM|City FM - the hits of today, all day long"; },
        10000));

    // A step to where no station is: the name goes with the station, the
    // frequency stands for it.
    playerctl({"next"});
    QVERIFY(changes.waitFor("Metadata.artist", "96.8 FM"));
    QCOMPARE(playerctl(format), QString("96.8 FM|96.8 FM|"));
    playerctl({"previous"});
    QVERIFY(testsupport::waitFor([] { return playerctl({"metadata", "xesam:artist"}) == "CITY FM"; }, 10000));
}

void TestMpris::stopRateAndNoTrack()
{
    QVERIFY(startRadio(m_radio));
    QDBusInterface player("org.mpris.MediaPlayer2.fmradio", "/org/mpris/MediaPlayer2",
                          "org.mpris.MediaPlayer2.Player");
    ChangeRecorder changes;

    // Rate may be written; a radio keeps playing at 1.0.
    QVERIFY(player.setProperty("Rate", 2.0));
    QCOMPARE(player.property("Rate").toDouble(), 1.0);
    bool ok = false;
    run("dbus-send",
        {"--session", "--print-reply", "--dest=org.mpris.MediaPlayer2.fmradio", "/org/mpris/MediaPlayer2",
         "org.freedesktop.DBus.Properties.Set", "string:org.mpris.MediaPlayer2.Player", "string:Rate",
         "variant:double:0.5"},
        &ok);
    QVERIFY(ok);
    QCOMPARE(player.property("Rate").toDouble(), 1.0);

    // Stop is Stopped (muted) until played again.
    playerctl({"stop"});
    QVERIFY(changes.waitFor("PlaybackStatus", "Stopped"));
    QCOMPARE(playerctl({"status"}), QString("Stopped"));
    playerctl({"play"});
    QVERIFY(changes.waitFor("PlaybackStatus", "Playing"));
    playerctl({"stop"});
    QVERIFY(testsupport::waitFor([] { return playerctl({"status"}) == "Stopped"; }));
    QCopChannel::send(UTIL_GetKeyEventChannel(), "keyMsg(int,int)", ints({4169, 1})); // the mute key
    QVERIFY(testsupport::waitFor([] { return playerctl({"status"}) == "Playing"; }, 10000));

    // Suspended, no station plays: the metadata says so by its track id.
    QCopChannel::send(QStringLiteral("VESK/Framework/FMRADIO"), "standby(int)", ints({0}));
    QVERIFY(testsupport::waitFor([] { return playerctl({"status"}) == "Stopped"; }, 10000));
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.mpris.MediaPlayer2.fmradio", "/org/mpris/MediaPlayer2",
                                       "org.freedesktop.DBus.Properties", "Get");
    call << QString("org.mpris.MediaPlayer2.Player") << QString("Metadata");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QVariantMap map;
    reply.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>() >> map;
    QCOMPARE(map.value("mpris:trackid").value<QDBusObjectPath>().path(),
             QString("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    QVERIFY(!map.contains("xesam:title"));
}

void TestMpris::windowMatchesTheLauncherEntry()
{
    QVERIFY(startRadio(m_radio));
    const QString id = findWindow("FM Radio");
    QVERIFY(!id.isEmpty());
    QSettings entry(QStringLiteral(FMRADIO_SOURCE_DIR "/data/org.vesk.fmradio.desktop"),
                    QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    const QString wmClass = entry.value("StartupWMClass").toString();
    QVERIFY(!wmClass.isEmpty());
    // The class part of WM_CLASS is what docks compare with StartupWMClass.
    const QString props = run("xprop", {"-id", id, "WM_CLASS"});
    QVERIFY2(props.endsWith(", \"" + wmClass + "\""), qPrintable(props));
    // A window icon of its own, in place of the generic one.
    const QString icon = run("xprop", {"-id", id, "_NET_WM_ICON"});
    QVERIFY2(icon.startsWith("_NET_WM_ICON(CARDINAL) = "), qPrintable(icon.left(200)));
}

QTEST_GUILESS_MAIN(TestMpris)
#include "tst_mpris.moc"
