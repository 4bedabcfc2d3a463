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

#include <atomic>
#include <chrono>
#include <thread>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/uinput.h>
#include <linux/userfaultfd.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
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

// vivid's own control, found by its name; 0 where it has none.
unsigned vividControl(int fd, const char* name)
{
    v4l2_queryctrl q{};
    q.id = V4L2_CTRL_FLAG_NEXT_CTRL;
    while (::ioctl(fd, VIDIOC_QUERYCTRL, &q) == 0) {
        if (std::strcmp(reinterpret_cast<const char*>(q.name), name) == 0)
            return q.id;
        q.id |= V4L2_CTRL_FLAG_NEXT_CTRL;
    }
    return 0;
}

// Whether anything opened `path` since the watch began.
class OpenWatch
{
public:
    explicit OpenWatch(const QString& path)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        m_ok = m_fd >= 0 && ::inotify_add_watch(m_fd, qPrintable(path), IN_OPEN) >= 0;
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_ok; }
    int opens()
    {
        alignas(inotify_event) char buf[4096];
        int n = 0;
        for (;;) {
            const ssize_t r = ::read(m_fd, buf, sizeof buf);
            if (r <= 0)
                return n;
            for (ssize_t i = 0; i < r;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
                if (e->mask & IN_OPEN)
                    ++n;
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int m_fd = -1;
    bool m_ok = false;
};

// Holds vivid's device lock for as long as a test wants, as a driver busy
// in a long hardware seek holds it: another program's RDS read into a page
// that is not there yet (userfaultfd). vivid copies the blocks out with its
// lock held, so the copy, and every call on the device after it, waits
// until the page is supplied. The holder must be the device's RDS reader:
// it reads before anyone else does.
class DeviceLockHolder
{
public:
    bool becomeRdsReader()
    {
        m_fd = ::open(qPrintable(Radio), O_RDWR);
        if (m_fd < 0)
            return false;
        v4l2_frequency f{};
        f.type = V4L2_TUNER_RADIO;
        f.frequency = 98000 * 16;
        v4l2_rds_data data[4];
        return ::ioctl(m_fd, VIDIOC_S_FREQUENCY, &f) == 0 && ::read(m_fd, data, sizeof data) > 0;
    }
    // Returns once the driver is inside the read with its lock held.
    bool hold()
    {
        m_uffd = int(::syscall(SYS_userfaultfd, O_CLOEXEC | O_NONBLOCK));
        if (m_uffd < 0)
            return false;
        uffdio_api api{};
        api.api = UFFD_API;
        if (::ioctl(m_uffd, UFFDIO_API, &api) < 0)
            return false;
        m_page = ::mmap(nullptr, PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m_page == MAP_FAILED)
            return false;
        uffdio_register reg{};
        reg.range.start = quint64(quintptr(m_page));
        reg.range.len = PageSize;
        reg.mode = UFFDIO_REGISTER_MODE_MISSING;
        if (::ioctl(m_uffd, UFFDIO_REGISTER, &reg) < 0)
            return false;
        m_reader = std::thread([this] { m_read = ::read(m_fd, m_page, 4 * sizeof(v4l2_rds_data)); });
        pollfd p{m_uffd, POLLIN, 0};
        uffd_msg msg{};
        return ::poll(&p, 1, 10000) == 1 && ::read(m_uffd, &msg, sizeof msg) == ssize_t(sizeof msg) &&
               msg.event == UFFD_EVENT_PAGEFAULT;
    }
    // Supplies the page: the read ends and the driver lets go of its lock.
    void release()
    {
        if (m_released.exchange(true) || m_uffd < 0)
            return;
        uffdio_zeropage zero{};
        zero.range.start = quint64(quintptr(m_page));
        zero.range.len = PageSize;
        ::ioctl(m_uffd, UFFDIO_ZEROPAGE, &zero);
    }
    ssize_t finish()
    {
        release();
        if (m_reader.joinable())
            m_reader.join();
        return m_read;
    }
    ~DeviceLockHolder()
    {
        finish();
        if (m_page && m_page != MAP_FAILED)
            ::munmap(m_page, PageSize);
        if (m_uffd >= 0)
            ::close(m_uffd);
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    static constexpr size_t PageSize = 4096;
    int m_fd = -1;
    int m_uffd = -1;
    void* m_page = nullptr;
    std::thread m_reader;
    ssize_t m_read = -1;
    std::atomic<bool> m_released{false};
};

QStringList tunerWarnings;

void keepTunerWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg)
        tunerWarnings.append(text);
    std::fprintf(stderr, "%s: %s\n", context.category, qPrintable(text));
}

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
    void audioPathInStandbyLeavesTheDeviceClosed();
    void rdsStartsAgainAfterAReadError();
    void hardwareSeekWrapsWhereTheDeviceOnlyWraps();
    void resumeDuringASearchStaysOnItsFrequency();
    void searchHeldInTheDriverNeverHoldsTheCaller();
    void pulledReceiverIsNamedInANotice();
    void vanishedDeviceStopsTheTunerUntilItIsBack();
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

void TestVivid::audioPathInStandbyLeavesTheDeviceClosed()
{
    V4l2Tuner tuner(Radio);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    tuner.standby();
    OpenWatch watch(Radio);
    QVERIFY(watch.ok());
    QCOMPARE(tuner.getAudioPath(), 0);
    QCOMPARE(tuner.getAudioPath(), 0);
    QCOMPARE(watch.opens(), 0);
    // The watch does see an opening: the resume opens the device.
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    QVERIFY(watch.opens() >= 1);
    tuner.close();
}

void TestVivid::rdsStartsAgainAfterAReadError()
{
    // vivid gives RDS to one open file at a time, the first that reads; any
    // other's read fails with EBUSY. Here that first reader is another
    // program's descriptor, let go after a while.
    const int other = ::open(qPrintable(Radio), O_RDWR | O_NONBLOCK);
    QVERIFY(other >= 0);
    v4l2_rds_data data[4];
    // It owns RDS from this read on, whether data came or none yet.
    const ssize_t got = ::read(other, data, sizeof data);
    Q_UNUSED(got)

    tunerWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepTunerWarnings);
    V4l2Tuner tuner(Radio);
    RdsDecoder decoder;
    tuner.setRdsSink([&](const RdsBlock& b) { decoder.pushBlock(b); });
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    // Several reads fail meanwhile (the retries); the log says so once.
    QTest::qWait(4000);
    ::close(other);
    const bool read = waitFor([&] { return decoder.station().psValid; }, 40000);
    qInstallMessageHandler(previous);
    QVERIFY(read);
    QCOMPARE(decoder.station().ps, QStringLiteral("98000.0"));
    const QStringList failures = tunerWarnings.filter(QStringLiteral("RDS read failed"));
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures.first().contains(QStringLiteral("busy")), qPrintable(failures.first()));
    tuner.close();
}

void TestVivid::hardwareSeekWrapsWhereTheDeviceOnlyWraps()
{
    // vivid's seek can be made one that only wraps around, refusing a seek
    // that stops at the band's edge.
    const int fd = ::open(qPrintable(Radio), O_RDWR);
    QVERIFY(fd >= 0);
    const unsigned mode = vividControl(fd, "Radio HW Seek Mode");
    QVERIFY(mode != 0);
    v4l2_control c{};
    c.id = mode;
    c.value = 1; // Wrap Around
    QCOMPARE(::ioctl(fd, VIDIOC_S_CTRL, &c), 0);

    V4l2Device d;
    QVERIFY(d.open(Radio, false, nullptr));
    QVERIFY(d.hasHardwareSeek());
    QVERIFY(d.hardwareSeekWraps());
    QVERIFY(d.setFrequency(107900));
    const bool up = d.hardwareSeek(true, 100);
    const int upError = d.error();
    QVERIFY(d.setFrequency(64100));
    const bool down = d.hardwareSeek(false, 100);
    const int downError = d.error();
    d.close();
    c.value = 0; // Bounded, as vivid starts
    QCOMPARE(::ioctl(fd, VIDIOC_S_CTRL, &c), 0);
    ::close(fd);
    QVERIFY2(up, std::strerror(upError));
    QVERIFY2(down, std::strerror(downError));
}

void TestVivid::resumeDuringASearchStaysOnItsFrequency()
{
    V4l2Tuner tuner(Radio);
    tuner.setSpace(50);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    // A long search down the band, cut short by standby and a resume: the
    // tuner ends on the resume's frequency, and the search moves it no more.
    tuner.initSearch(107950, 0, 13);
    QTest::qWait(100);
    tuner.standby();
    QCOMPARE(tuner.init(91000, 0, 0, 1, 0), 0);
    QVERIFY(waitFor([] { return deviceFrequency() == 91000; }, 10000));
    QTest::qWait(1000);
    QCOMPARE(deviceFrequency(), 91000);
    QCOMPARE(tuner.tunedKHz(), 91000);
    tuner.close();
}

void TestVivid::searchHeldInTheDriverNeverHoldsTheCaller()
{
    DeviceLockHolder holder;
    QVERIFY(holder.becomeRdsReader());
    V4l2Tuner tuner(Radio);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    // A search that finds the station it starts on, to be on it.
    tuner.initSearch(98000, 1, 13);
    unsigned char found = 0;
    unsigned char end = 0;
    int freq = 0;
    QElapsedTimer t;
    t.start();
    while (tuner.getSearchStatus(&found, &freq, &end) == 0 && !found && !end && t.elapsed() < 20000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QCOMPARE(freq, 98000);

    // From here the driver keeps its lock, as for a seek of seconds; a
    // watchdog lets go after three, for a caller that waits for it. The
    // event loop does not run meanwhile: nothing else reaches the device.
    QVERIFY(holder.hold());
    std::thread watchdog([&holder] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        holder.release();
    });
    tuner.initSearch(98100, 1, 13);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // into the driver
    t.restart();
    tuner.initSearch(99100, 1, 13); // a new search
    const qint64 restart = t.restart();
    const int status = tuner.getSearchStatus(&found, &freq, &end);
    const int level = tuner.levelADC();
    tuner.close(); // as at quit
    const qint64 closing = t.elapsed();
    qInfo() << "with the device held: a new search took" << restart << "ms, closing" << closing << "ms";
    holder.release();
    watchdog.join();
    QVERIFY2(restart < 500, qPrintable(QString::number(restart)));
    QVERIFY2(closing < 500, qPrintable(QString::number(closing)));
    // Asked meanwhile, the search answered from where it was: still at its
    // start, no station yet.
    QCOMPARE(status, 0);
    QCOMPARE(level, 0);

    // Once the driver lets go, the searches let go of end without moving
    // the receiver, and it falls silent, as a closed tuner does.
    QVERIFY(holder.finish() > 0);
    QVERIFY(waitFor([] { return controlValue(V4L2_CID_AUDIO_MUTE) == 1; }, 10000));
    QTest::qWait(500);
    QCOMPARE(deviceFrequency(), 98000);
}

void TestVivid::pulledReceiverIsNamedInANotice()
{
    // The radio's manager, in a process of its own (vividradio): the
    // receiver goes while it plays, and comes back.
    const QString program = QStringLiteral("/test/vividradio");
    if (!QFile::exists(program))
        QSKIP("the manager program was not put into the VM");
    QProcess radio;
    radio.start(program, {});
    QVERIFY(radio.waitForFinished(60000));
    const QByteArray err = radio.readAllStandardError();
    QCOMPARE(radio.exitCode(), 0);
    const QList<QByteArray> out = radio.readAllStandardOutput().split('\n');
    QList<QByteArray> dialogs;
    for (const QByteArray& line : out) {
        if (line.startsWith("DIALOG: "))
            dialogs.append(line.mid(8));
    }
    // Named, once; no word of a headset.
    QCOMPARE(dialogs,
             QList<QByteArray>{QByteArray("Receiver Gone | /dev/radio0: The receiver is not there or has "
                                          "gone. The radio plays again when it is back.")});
    QVERIFY2(out.contains("PLAYS AGAIN: 0"), err.constData());
}

void TestVivid::vanishedDeviceStopsTheTunerUntilItIsBack()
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
    QCOMPARE(tuner.goneDevice(), Radio);
    QCOMPARE(tuner.getAudioPath(), -1);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), -2);
    tuner.standby();

    // Back again: announced, and the tuner opens as before.
    const int before = updates.count();
    QVERIFY(writeSys("/sys/bus/platform/drivers/vivid/bind", "vivid.0"));
    QVERIFY(waitFor([&] { return updates.count() > before; }, 10000));
    QVERIFY(!tuner.deviceGone());
    QVERIFY(tuner.goneDevice().isEmpty());
    QCOMPARE(tuner.getAudioPath(), 0);
    QCOMPARE(tuner.init(98000, 0, 0, 1, 0), 0);
    QCOMPARE(tuner.levelADC(), 100);
    tuner.close();
}

QTEST_GUILESS_MAIN(TestVivid)
#include "tst_vivid.moc"
