// SPDX-License-Identifier: GPL-3.0-or-later
// The V4L2 tuner back-end against a real kernel driver: vivid's FM receiver
// (64 to 108 MHz, a station at every whole MHz, RDS, a hardware seek that
// reports success without moving). Runs inside the throwaway VM that
// run-vivid-vm.sh boots; the headphone jack is a uinput switch device made
// here, and the device vanishing is vivid unbound from its driver.
#include "platform/messaging/qcopchannel.h"
#include "platform/tuner/radio.h"
#include "platform/tuner/tunerchooser.h"
#include "platform/tuner/v4l2/v4l2device.h"
#include "platform/tuner/v4l2/v4l2tuner.h"
#include "rds/rdsdecoder.h"
#include "rds/rdsreception.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <linux/uinput.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QString Radio = QStringLiteral("/dev/radio0");
const QString AudioPathChannel = QStringLiteral("/app/phone/sys/audio/path");

bool waitFor(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

int deviceFrequency()
{
    V4l2Device d;
    int kHz = -1;
    if (!d.open(Radio, true, nullptr) || !d.frequency(&kHz))
        return -1;
    return kHz;
}

int controlValue(unsigned id)
{
    const int fd = ::open(qPrintable(Radio), O_RDWR);
    v4l2_control c{};
    c.id = id;
    const int r = ::ioctl(fd, VIDIOC_G_CTRL, &c);
    ::close(fd);
    return r < 0 ? -1 : c.value;
}

struct Seek
{
    int found = 0;
    int end = 0;
    int freq = 0;
    int polls = 0;
    int status = 0;
    QList<int> progress; // where polls found the search still going
};

// Polls as the radio does, every 100 ms, until a station or the end.
Seek pollSearch(V4l2Tuner& tuner)
{
    Seek s;
    waitFor(
        [&] {
            unsigned char found = 0;
            unsigned char end = 0;
            s.status = tuner.getSearchStatus(&found, &s.freq, &end);
            ++s.polls;
            tuner.levelADC();
            s.found = found;
            s.end = end;
            if (s.status == 0 && !found && !end)
                s.progress.append(s.freq);
            return s.status < 0 || found || end;
        },
        60000);
    return s;
}

// A switch input device with a headphone jack, through uinput.
class FakeJack
{
public:
    bool create(bool inserted)
    {
        m_fd = ::open("/dev/uinput", O_WRONLY | O_NONBLOCK);
        if (m_fd < 0)
            return false;
        ::ioctl(m_fd, UI_SET_EVBIT, EV_SW);
        ::ioctl(m_fd, UI_SET_SWBIT, SW_HEADPHONE_INSERT);
        uinput_setup setup{};
        setup.id.bustype = BUS_VIRTUAL;
        std::strcpy(setup.name, "headphone jack");
        if (::ioctl(m_fd, UI_DEV_SETUP, &setup) < 0 || ::ioctl(m_fd, UI_DEV_CREATE) < 0)
            return false;
        return set(inserted);
    }
    bool set(bool inserted)
    {
        input_event ev[2]{};
        ev[0].type = EV_SW;
        ev[0].code = SW_HEADPHONE_INSERT;
        ev[0].value = inserted ? 1 : 0;
        ev[1].type = EV_SYN;
        ev[1].code = SYN_REPORT;
        return ::write(m_fd, ev, sizeof ev) == ssize_t(sizeof ev);
    }
    ~FakeJack()
    {
        if (m_fd >= 0) {
            ::ioctl(m_fd, UI_DEV_DESTROY);
            ::close(m_fd);
        }
    }

private:
    int m_fd = -1;
};

bool writeSys(const char* path, const QByteArray& text)
{
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

} // namespace

class TestVivid : public QObject
{
    Q_OBJECT
private slots:
    void deviceIsAnFmReceiver();
    void otherDevicesAreRefused_data();
    void otherDevicesAreRefused();
    void signalAtAndBetweenStations_data();
    void signalAtAndBetweenStations();
    void frequenciesOutsideTheBand();
    void seekFindsTheNextStation_data();
    void seekFindsTheNextStation();
    void presetDuringASearch();
    void rdsNameAndText();
    void muteAndVolume();
    void driverOperationsOnTheChosenReceiver();
    void radioProgramPlaysTheReceiver();
    void headphoneJackIsTheAudioPath();
    void vanishedDeviceIsAPulledHeadset();
};

void TestVivid::deviceIsAnFmReceiver()
{
    V4l2Device d;
    QString why;
    QVERIFY2(d.open(Radio, true, &why), qPrintable(why));
    QCOMPARE(d.lowKHz(), 64000);
    QCOMPARE(d.highKHz(), 108000);
    QVERIFY(d.hasRds());
    QVERIFY(!d.cardName().isEmpty());
    QCOMPARE(TunerChooser::receivers(), QStringList{QStringLiteral("v4l2:/dev/radio0\t") + d.cardName()});
    QString description;
    QString error;
    QVERIFY(TunerChooser::choose(QStringLiteral("auto"), &description, &error));
    QCOMPARE(description, QStringLiteral("v4l2:/dev/radio0"));
}

void TestVivid::otherDevicesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("why");
    QTest::newRow("not V4L2") << "/dev/null"
                              << "is not a V4L2 device";
    QTest::newRow("missing") << "/dev/radio7"
                             << "no such file or directory";
}

void TestVivid::otherDevicesAreRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, why);
    V4l2Device d;
    QString got;
    QVERIFY(!d.open(path, true, &got));
    QCOMPARE(got, why);
}

void TestVivid::signalAtAndBetweenStations_data()
{
    QTest::addColumn<int>("kHz");
    QTest::addColumn<bool>("station");
    QTest::newRow("98.0") << 98000 << true;
    QTest::newRow("98.5") << 98500 << false;
    QTest::newRow("64.0, the band's foot") << 64000 << true;
    QTest::newRow("107.9") << 107900 << false;
}

void TestVivid::signalAtAndBetweenStations()
{
    QFETCH(int, kHz);
    QFETCH(bool, station);
    V4l2Tuner tuner(Radio);
    QCOMPARE(tuner.init(87500, 0, 0, 1, 0), 0);
    tuner.preset(kHz, 0);
    QCOMPARE(deviceFrequency(), kHz);
    const int level = tuner.levelADC();
    if (station)
        QCOMPARE(level, 100);
    else
        QCOMPARE(level, 0);

    // Watched, the reception is read on a thread of its own and handed over
    // on this one: the same level, stereo where there is a station.
    QList<TunerReception> got;
    tuner.setReceptionSink([&](const TunerReception& r) { got << r; });
    QTest::qWait(100);
    QVERIFY(got.isEmpty() && !tuner.readingReception());
    tuner.watchReception(true);
    QVERIFY(waitFor([&] { return !got.isEmpty(); }, 5000));
    QCOMPARE(got.last().level, level);
    QCOMPARE(got.last().stereo, station);
    // A retune reads it again at once.
    const int other = station ? 98500 : 98000;
    tuner.preset(other, 0);
    QVERIFY(waitFor([&] { return got.last().level != level; }, 3000));
    QCOMPARE(got.last().stereo, !station);
    tuner.watchReception(false);
    QVERIFY(!tuner.readingReception());
    tuner.close();
}

void TestVivid::frequenciesOutsideTheBand()
{
    V4l2Tuner tuner(Radio);
    // From the settings: brought into the band.
    QCOMPARE(tuner.init(120000, 1, 0, 1, 0), 0);
    QCOMPARE(deviceFrequency(), 108000);
    QCOMPARE(tuner.init(10000, 1, 0, 1, 0), 0);
    QCOMPARE(deviceFrequency(), 64000);
    // A preset outside is never sent.
    tuner.preset(99000, 0);
    tuner.preset(130000, 0);
    tuner.preset(-5, 0);
    QCOMPARE(deviceFrequency(), 99000);
    QCOMPARE(tuner.frequency(), 99000);
    tuner.close();
}

void TestVivid::seekFindsTheNextStation_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("station");

    QTest::newRow("up") << 100 << 88100 << true << 89000;
    QTest::newRow("down") << 100 << 88900 << false << 88000;
    QTest::newRow("a station at the start") << 100 << 95000 << true << 95000;
    QTest::newRow("50 kHz: onto the peak") << 50 << 88050 << true << 89000;
    QTest::newRow("50 kHz down") << 50 << 88950 << false << 88000;
    QTest::newRow("up to the band's top") << 100 << 107100 << true << 108000;
}

void TestVivid::seekFindsTheNextStation()
{
    QFETCH(int, spacing);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, station);
    V4l2Tuner tuner(Radio);
    tuner.setSpace(spacing);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    tuner.initSearch(start, up ? 1 : 0, 13);
    const Seek s = pollSearch(tuner);
    QCOMPARE(s.status, 0);
    QCOMPARE(s.found, 1);
    QCOMPARE(s.end, 0);
    QCOMPARE(s.freq, station);
    QCOMPARE(deviceFrequency(), station);
    // The search ran while the polls came back: each saw it on its way.
    for (int kHz : s.progress)
        QVERIFY2(up ? kHz >= start && kHz <= station : kHz <= start && kHz >= station,
                 qPrintable(QString::number(kHz)));
    if (start != station)
        QVERIFY(!s.progress.isEmpty());
    // vivid's hardware seek claims success without moving: found out at the
    // first search, which the software seek then served.
    QVERIFY(!tuner.hardwareSeekMoves());
    // A search reports once; a poll after it is a failed status.
    unsigned char found = 0;
    unsigned char end = 0;
    int freq = 0;
    QCOMPARE(tuner.getSearchStatus(&found, &freq, &end), -1);
    tuner.close();
}

void TestVivid::presetDuringASearch()
{
    V4l2Tuner tuner(Radio);
    tuner.setSpace(50);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    // A long search down the band, overtaken by a preset: the tuner ends on
    // the preset's frequency once the search thread has let go.
    tuner.initSearch(107950, 0, 13);
    tuner.preset(91000, 0);
    QVERIFY(waitFor([] { return deviceFrequency() == 91000; }, 10000));
    QTest::qWait(500);
    QCOMPARE(deviceFrequency(), 91000);
    unsigned char found = 0;
    unsigned char end = 0;
    int freq = 0;
    QCOMPARE(tuner.getSearchStatus(&found, &freq, &end), -1);
    tuner.close();
}

void TestVivid::rdsNameAndText()
{
    V4l2Tuner tuner(Radio);
    RdsDecoder decoder;
    tuner.setRdsSink([&](const RdsBlock& b) { decoder.pushBlock(b); });
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    QVERIFY(waitFor([&] { return decoder.station().psValid && decoder.station().piValid; }, 30000));
    QCOMPARE(decoder.station().pi, quint16(0x8088));
    QCOMPARE(decoder.station().ps, QStringLiteral("98000.0"));
    QVERIFY(decoder.station().ptyValid);
    QVERIFY(decoder.station().pty == 3 || decoder.station().pty == 16);
    // vivid switches between two texts block by block without flipping the
    // A/B flag, so what it sends mixes them; every character must still be
    // one of the two at its place.
    QVERIFY(waitFor([&] { return decoder.station().rtValid; }, 60000));
    const QString rt = decoder.station().rt;
    const QString a = QStringLiteral("An example of Radio Text as transmitted by the Radio Data System");
    const QString b = QStringLiteral(" The Radio Data System can switch between different Radio Texts ");
    QVERIFY2(rt.size() >= 60, qPrintable(rt));
    auto fits = [&](int lead) { // blanks at the start are trimmed
        for (int i = 0; i < rt.size(); ++i) {
            if (i + lead >= a.size() || (rt[i] != a[i + lead] && rt[i] != b[i + lead]))
                return false;
        }
        return true;
    };
    QVERIFY2(fits(0) || fits(1) || fits(2), qPrintable(rt));
    // Its clock time is the VM's: the group arrives about every five seconds.
    QVERIFY(waitFor([&] { return decoder.station().clockValid; }, 30000));
    QVERIFY(qAbs(decoder.station().clock.secsTo(QDateTime::currentDateTimeUtc())) < 120);

    // Another frequency: a fresh record with that station's name.
    tuner.preset(101000, 0);
    decoder.reset();
    QVERIFY(waitFor([&] { return decoder.station().psValid; }, 30000));
    QCOMPARE(decoder.station().ps, QStringLiteral("101000.0"));
    tuner.close();
}

void TestVivid::muteAndVolume()
{
    V4l2Device d;
    QVERIFY(d.open(Radio, true, nullptr));
    const V4l2Device::Control mute = d.control(V4L2_CID_AUDIO_MUTE);
    const V4l2Device::Control volume = d.control(V4L2_CID_AUDIO_VOLUME);
    qInfo() << "vivid radio: mute control" << mute.present << "volume control" << volume.present;

    V4l2Tuner tuner(Radio);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    QCOMPARE(tuner.hasMuteControl(), mute.present);
    QCOMPARE(tuner.hasVolumeControl(), volume.present);
    // Present or not, the state is kept for the sound output to apply.
    tuner.setVolume(7);
    tuner.mute(1);
    QCOMPARE(tuner.volume(), 7);
    QVERIFY(tuner.isMuted());
    if (mute.present)
        QCOMPARE(controlValue(V4L2_CID_AUDIO_MUTE), 1);
    if (volume.present)
        QCOMPARE(controlValue(V4L2_CID_AUDIO_VOLUME), volume.maximum);
    tuner.setVolume(0);
    tuner.mute(0);
    if (volume.present)
        QCOMPARE(controlValue(V4L2_CID_AUDIO_VOLUME), volume.minimum);
    QCOMPARE(tuner.levelADC(), 100); // the radio plays on either way
    // vivid is no USB device: it has no sound capture device, so the radio
    // opens no sound output for it.
    QCOMPARE(tuner.sound().captureCard(), -1);
    QCOMPARE(tuner.setAudioPath(0), 0);
    QVERIFY(!tuner.sound().isPlaying());
    QVERIFY(!tuner.sound().output());

    // Standby and close leave the receiver muted whatever the user's mute,
    // so a receiver with an output of its own falls silent; opening it
    // again plays.
    QVERIFY(mute.present);
    QCOMPARE(controlValue(V4L2_CID_AUDIO_MUTE), 0);
    tuner.standby();
    QCOMPARE(controlValue(V4L2_CID_AUDIO_MUTE), 1);
    qInfo() << "vivid radio: mute control after standby" << controlValue(V4L2_CID_AUDIO_MUTE);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    QCOMPARE(controlValue(V4L2_CID_AUDIO_MUTE), 0);
    tuner.close();
    QCOMPARE(controlValue(V4L2_CID_AUDIO_MUTE), 1);
}

void TestVivid::driverOperationsOnTheChosenReceiver()
{
    // As the program does it: chosen on the command line, then used only
    // through the radio_* operations; RDS reaches the one reception.
    QCOMPARE(TunerChooser::apply({QStringLiteral("fmradio"), QStringLiteral("--tuner=v4l2:/dev/radio0")}),
             -1);
    const RdsReception& rds = RdsReception::instance();
    radio_set_space(100);
    QCOMPARE(radio_get_audio_path(), 0);
    QVERIFY(radio_init(98000, 1, 0, 1, 0) >= -1);
    radio_preset(98000, 0);
    QVERIFY(waitFor([&] { return rds.station().psValid; }, 30000));
    QCOMPARE(rds.station().ps, QStringLiteral("98000.0"));

    // A seek clears what the last station sent; the next one is heard.
    radio_init_search(98100, 1, 13);
    QVERIFY(!rds.station().psValid);
    int freq = 0;
    QVERIFY(waitFor(
        [&] {
            unsigned char found = 0;
            unsigned char end = 0;
            return radio_get_search_status(&found, &freq, &end) < 0 || found || end;
        },
        30000));
    QCOMPARE(freq, 99000);
    radio_preset(freq, 0);
    QVERIFY(waitFor([&] { return rds.station().psValid; }, 30000));
    QCOMPARE(rds.station().ps, QStringLiteral("99000.0"));
    QCOMPARE(rds.nameAt(98000), QStringLiteral("98000.0"));
    QCOMPARE(radio_has_mute_control(), true);
    radio_standby();
    QVERIFY(!rds.station().psValid);
    radio_close();
}

void TestVivid::radioProgramPlaysTheReceiver()
{
    // The radio itself, started as a user starts it (offscreen here), on
    // the receiver: it tunes the band's frequency and ends orderly.
    const QString program = QStringLiteral("/test/fmradio");
    if (!QFile::exists(program))
        QSKIP("the radio program was not put into the VM");
    V4l2Tuner other(Radio);
    QCOMPARE(other.init(101000, 0, 0, 1, 0), 0); // somewhere else first
    QCOMPARE(deviceFrequency(), 101000);

    QProcess radio;
    radio.start(program, {QStringLiteral("--tuner=v4l2:/dev/radio0")});
    QVERIFY(radio.waitForStarted(10000));
    QByteArray err;
    QVERIFY(waitFor(
        [&] {
            err += radio.readAllStandardError();
            return err.contains("fmradio: tuner: v4l2:/dev/radio0\n") || radio.state() != QProcess::Running;
        },
        60000));
    QVERIFY2(waitFor([] { return deviceFrequency() == 87500; }, 60000), err.constData());
    QCOMPARE(radio.state(), QProcess::Running);
    radio.terminate();
    QVERIFY(radio.waitForFinished(30000));
    QCOMPARE(radio.exitStatus(), QProcess::NormalExit);
    QCOMPARE(radio.exitCode(), 0);
    QVERIFY(radio.readAllStandardOutput().contains("app end"));
    other.close();
}

void TestVivid::headphoneJackIsTheAudioPath()
{
    // Without a jack the path is always there.
    {
        V4l2Tuner tuner(Radio);
        QCOMPARE(tuner.getAudioPath(), 0);
    }
    FakeJack jack;
    QVERIFY(jack.create(true));
    QVERIFY(waitFor([] { return QFile::exists(QStringLiteral("/dev/input/event0")); }, 5000));
    QCopChannel channel(AudioPathChannel);
    QSignalSpy updates(&channel, &QCopChannel::received);

    V4l2Tuner tuner(Radio);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    QCOMPARE(tuner.getAudioPath(), 0);
    QVERIFY(jack.set(false));
    QVERIFY(waitFor([&] { return updates.count() == 1; }, 5000));
    QCOMPARE(updates.first().first().toByteArray(), QByteArray("AudioPathUpdateMsg"));
    QCOMPARE(tuner.getAudioPath(), -1);
    QCOMPARE(tuner.setAudioPath(0), -1);
    QVERIFY(jack.set(true));
    QVERIFY(waitFor([&] { return updates.count() == 2; }, 5000));
    QCOMPARE(tuner.getAudioPath(), 0);
    QCOMPARE(tuner.setAudioPath(21), 0);
    tuner.close();
}

void TestVivid::vanishedDeviceIsAPulledHeadset()
{
    QCopChannel channel(AudioPathChannel);
    QSignalSpy updates(&channel, &QCopChannel::received);
    V4l2Tuner tuner(Radio);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    QCOMPARE(tuner.getAudioPath(), 0);

    // vivid taken from its driver: /dev/radio0 goes while it is open.
    QVERIFY(writeSys("/sys/bus/platform/drivers/vivid/unbind", "vivid.0"));
    tuner.levelADC(); // a call on the gone device, as the radio's next one would be
    QVERIFY(waitFor([&] { return updates.count() >= 1; }, 10000));
    QVERIFY(tuner.deviceGone());
    QCOMPARE(tuner.getAudioPath(), -1);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), -2);
    tuner.standby();

    // Back again: announced, and the tuner opens as before.
    const int before = updates.count();
    QVERIFY(writeSys("/sys/bus/platform/drivers/vivid/bind", "vivid.0"));
    QVERIFY(waitFor([&] { return updates.count() > before; }, 10000));
    QVERIFY(!tuner.deviceGone());
    QCOMPARE(tuner.getAudioPath(), 0);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    QCOMPARE(tuner.levelADC(), 100);
    tuner.close();
}

QTEST_GUILESS_MAIN(TestVivid)
#include "tst_vivid.moc"
