// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a USB FM receiver's sound capture device through sysfs, on a small
// copy of the sysfs layout: real folders, files and links.
#include "platform/audio/usbcapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Usb = QStringLiteral("devices/pci0000:00/0000:00:14.0/usb1");

class FakeSysfs
{
public:
    FakeSysfs()
    {
        // A USB FM stick: radio on interface 2, sound card 1 on interface 0.
        usbDevice(QStringLiteral("1-1"));
        radio(QStringLiteral("radio0"), Usb + QStringLiteral("/1-1/1-1:1.2"));
        card(1, Usb + QStringLiteral("/1-1/1-1:1.0"),
             {QStringLiteral("pcmC1D0c"), QStringLiteral("pcmC1D0p")});
        // A USB headset on another port: a capture device of another device.
        usbDevice(QStringLiteral("1-2"));
        card(0, Usb + QStringLiteral("/1-2/1-2:1.0"),
             {QStringLiteral("pcmC0D0c"), QStringLiteral("pcmC0D0p")});
        // The computer's own sound card and a radio that is not on USB.
        card(2, QStringLiteral("devices/pci0000:00/0000:00:1f.3"), {QStringLiteral("pcmC2D0c")});
        radio(QStringLiteral("radio1"), QStringLiteral("devices/platform/fm-radio"));
        // A stick whose sound card only plays.
        usbDevice(QStringLiteral("1-3"));
        radio(QStringLiteral("radio2"), Usb + QStringLiteral("/1-3/1-3:1.1"));
        card(3, Usb + QStringLiteral("/1-3/1-3:1.0"), {QStringLiteral("pcmC3D0p")});
        // A stick with two capture devices.
        usbDevice(QStringLiteral("1-4"));
        radio(QStringLiteral("radio3"), Usb + QStringLiteral("/1-4/1-4:1.2"));
        card(4, Usb + QStringLiteral("/1-4/1-4:1.0"),
             {QStringLiteral("pcmC4D1c"), QStringLiteral("pcmC4D0c")});
        // /dev with the radio's node and a link to it.
        QDir().mkpath(path(QStringLiteral("dev")));
        QFile node(path(QStringLiteral("dev/radio0")));
        node.open(QIODevice::WriteOnly);
        QFile::link(QStringLiteral("radio0"), path(QStringLiteral("dev/radio")));
    }

    QString root() const { return m_dir.path() + QStringLiteral("/sys"); }
    QString path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

private:
    QString sys(const QString& relative) const { return root() + QLatin1Char('/') + relative; }

    void usbDevice(const QString& name)
    {
        QDir().mkpath(sys(Usb + QLatin1Char('/') + name));
        QFile id(sys(Usb + QLatin1Char('/') + name + QStringLiteral("/idVendor")));
        id.open(QIODevice::WriteOnly);
        id.write("0a12\n");
    }

    // A class entry as the kernel makes it: a link from class/<cls>/<name>
    // to the device's own folder, which has a "device" link to its parent.
    void classEntry(const QString& cls, const QString& name, const QString& parent)
    {
        const QString own = parent + QLatin1Char('/') + cls + QLatin1Char('/') + name;
        QDir().mkpath(sys(own));
        QDir().mkpath(sys(QStringLiteral("class/") + cls));
        QFile::link(QStringLiteral("../../") + own,
                    sys(QStringLiteral("class/") + cls + QLatin1Char('/') + name));
        QFile::link(QStringLiteral("../.."), sys(own + QStringLiteral("/device")));
    }

    void radio(const QString& name, const QString& parent)
    {
        classEntry(QStringLiteral("video4linux"), name, parent);
    }

    void card(int number, const QString& parent, const QStringList& pcms)
    {
        classEntry(QStringLiteral("sound"), QStringLiteral("card%1").arg(number), parent);
        for (const QString& pcm : pcms)
            classEntry(QStringLiteral("sound"), pcm, parent);
    }

    QTemporaryDir m_dir;
};

} // namespace

class TestUsbCapture : public QObject
{
    Q_OBJECT

private slots:
    void findsTheCaptureOfTheSameUsbDevice_data();
    void findsTheCaptureOfTheSameUsbDevice();

private:
    FakeSysfs sysfs;
};

void TestUsbCapture::findsTheCaptureOfTheSameUsbDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("alsa"); // empty: none

    QTest::newRow("stick by name") << QStringLiteral("radio0") << QStringLiteral("hw:1,0");
    QTest::newRow("stick by node") << sysfs.path(QStringLiteral("dev/radio0")) << QStringLiteral("hw:1,0");
    QTest::newRow("link to the node") << sysfs.path(QStringLiteral("dev/radio")) << QStringLiteral("hw:1,0");
    QTest::newRow("node name only") << QStringLiteral("/dev/radio0") << QStringLiteral("hw:1,0");
    QTest::newRow("lowest of two captures") << QStringLiteral("radio3") << QStringLiteral("hw:4,0");
    QTest::newRow("not on USB") << QStringLiteral("radio1") << QString();
    QTest::newRow("card only plays") << QStringLiteral("radio2") << QString();
    QTest::newRow("no such radio") << QStringLiteral("radio9") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestUsbCapture::findsTheCaptureOfTheSameUsbDevice()
{
    QFETCH(QString, device);
    QFETCH(QString, alsa);
    const UsbCapture capture = findUsbCapture(device, sysfs.root());
    QCOMPARE(capture.isValid(), !alsa.isEmpty());
    if (capture.isValid())
        QCOMPARE(capture.alsaName(), alsa);
}

QTEST_GUILESS_MAIN(TestUsbCapture)
#include "tst_usbcapture.moc"
