// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the sound server's outputs, and which port of it, the loudspeaker
// and headset paths choose, on the outputs real machines have; and which
// path a port the server switched to stands for.
//
// The port lists are those `pactl list sinks` shows (PulseAudio 16):
// - a laptop (Intel HDA): one sink "alsa_output.pci-0000_00_1f.3.analog-stereo",
//   "Built-in Audio Analog Stereo", ports "analog-output-speaker: Speakers
//   (type: Speaker, availability unknown)" and "analog-output-headphones:
//   Headphones (type: Headphones, not available)"; with headphones plugged in
//   the latter is "available" and the server makes it the active port;
// - a phone (UCM): one sink "alsa_output.platform-sound.HiFi__hw_PinePhone_0__sink",
//   ports "[Out] Earpiece: Earpiece (type: Earpiece, availability unknown)",
//   "[Out] Headphones: Headphones (type: Headphones, not available)" and
//   "[Out] Speaker: Speaker (type: Speaker, availability unknown)";
// - a USB headset: a sink of its own,
//   "alsa_output.usb-Logitech_Logitech_USB_Headset-00.analog-stereo",
//   "Logitech USB Headset Analog Stereo", one port "analog-output: Analog
//   Output (type: Analog, availability unknown)".
#include "platform/audio/outputchoice.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<PulseDevice>)
Q_DECLARE_METATYPE(OutputChoice)

namespace {

using Kind = PulsePort::Kind;
using Availability = PulsePort::Availability;

PulseDevice sink(const char* name, const char* description, const char* port = "", const char* portText = "",
                 QList<PulsePort> ports = {})
{
    return PulseDevice{name, QString::fromUtf8(description), port, QString::fromUtf8(portText), ports, {}};
}

PulsePort port(const char* name, const char* description, Kind kind, Availability available)
{
    return PulsePort{name, QString::fromUtf8(description), kind, available};
}

const char* const Laptop = "alsa_output.pci-0000_00_1f.3.analog-stereo";
const char* const Phone = "alsa_output.platform-sound.HiFi__hw_PinePhone_0__sink";
const char* const UsbHeadset = "alsa_output.usb-Logitech_Logitech_USB_Headset-00.analog-stereo";

PulseDevice laptop(bool headphonesIn)
{
    return sink(Laptop, "Built-in Audio Analog Stereo",
                headphonesIn ? "analog-output-headphones" : "analog-output-speaker",
                headphonesIn ? "Headphones" : "Speakers",
                {port("analog-output-speaker", "Speakers", Kind::Speaker, Availability::Unknown),
                 port("analog-output-headphones", "Headphones", Kind::Headphones,
                      headphonesIn ? Availability::Yes : Availability::No)});
}

PulseDevice phone(bool headphonesIn)
{
    return sink(Phone, "PinePhone", headphonesIn ? "[Out] Headphones" : "[Out] Speaker",
                headphonesIn ? "Headphones" : "Speaker",
                {port("[Out] Earpiece", "Earpiece", Kind::Other, Availability::Unknown),
                 port("[Out] Headphones", "Headphones", Kind::Headphones,
                      headphonesIn ? Availability::Yes : Availability::No),
                 port("[Out] Speaker", "Speaker", Kind::Speaker, Availability::Unknown)});
}

PulseDevice usbHeadset()
{
    return sink(UsbHeadset, "Logitech USB Headset Analog Stereo", "analog-output", "Analog Output",
                {port("analog-output", "Analog Output", Kind::Other, Availability::Unknown)});
}

OutputChoice to(const char* sinkName = "", const char* portName = "")
{
    return OutputChoice{sinkName, portName};
}

} // namespace

class TestOutputChoice : public QObject
{
    Q_OBJECT

private slots:
    void eachPathFindsItsOutput_data();
    void eachPathFindsItsOutput();
};

void TestOutputChoice::eachPathFindsItsOutput_data()
{
    QTest::addColumn<QList<PulseDevice>>("sinks");
    QTest::addColumn<OutputChoice>("loudspeaker"); // empty sink: the default output
    QTest::addColumn<OutputChoice>("headset");
    // The path the first sink's active port stands for: -1 none, 0 the
    // headset, 1 the loudspeaker.
    QTest::addColumn<int>("follows");

    QTest::newRow("named outputs") << QList<PulseDevice>{sink("headphones", "Null Output"),
                                                         sink("speaker", "Null Output")}
                                   << to("speaker") << to("headphones") << -1;
    // Headphones unplugged: the headset path leaves the sink as it is
    // rather than switching to a jack with nothing in it.
    QTest::newRow("laptop") << QList<PulseDevice>{laptop(false)} << to(Laptop, "analog-output-speaker")
                            << to() << 1;
    QTest::newRow("laptop, headphones in")
        << QList<PulseDevice>{laptop(true)} << to(Laptop, "analog-output-speaker")
        << to(Laptop, "analog-output-headphones") << 0;
    // The earpiece is for calls: never the headset path.
    QTest::newRow("phone") << QList<PulseDevice>{phone(false)} << to(Phone, "[Out] Speaker") << to() << 1;
    QTest::newRow("phone, headphones in") << QList<PulseDevice>{phone(true)} << to(Phone, "[Out] Speaker")
                                          << to(Phone, "[Out] Headphones") << 0;
    QTest::newRow("laptop and a USB headset") << QList<PulseDevice>{laptop(false), usbHeadset()}
                                              << to(Laptop, "analog-output-speaker") << to(UsbHeadset) << 1;
    QTest::newRow("USB headset alone") << QList<PulseDevice>{usbHeadset()} << to() << to(UsbHeadset) << -1;
    QTest::newRow("HDMI and a USB headset")
        << QList<PulseDevice>{sink("alsa_output.pci-0000_01_00.1.hdmi-stereo", "HDMI Audio"),
                              sink("alsa_output.usb-Logi_H390-00.analog-stereo",
                                   "H390 Headset Analog Stereo")}
        << to() << to("alsa_output.usb-Logi_H390-00.analog-stereo") << -1;
    QTest::newRow("headphones by port text")
        << QList<PulseDevice>{sink("alsa_output.pci-0000_00_1f.3.analog-stereo", "Built-in Audio",
                                   "analog-output-lineout", "Headphones front jack")}
        << to() << to("alsa_output.pci-0000_00_1f.3.analog-stereo") << -1;
    QTest::newRow("no outputs") << QList<PulseDevice>{} << to() << to() << -1;
}

void TestOutputChoice::eachPathFindsItsOutput()
{
    QFETCH(QList<PulseDevice>, sinks);
    QFETCH(OutputChoice, loudspeaker);
    QFETCH(OutputChoice, headset);
    QFETCH(int, follows);
    const OutputChoice forSpeaker = chooseOutput(sinks, AudioPath::Loudspeaker);
    const OutputChoice forHeadset = chooseOutput(sinks, AudioPath::Headset);
    QCOMPARE(forSpeaker.sink, loudspeaker.sink);
    QCOMPARE(forSpeaker.port, loudspeaker.port);
    QCOMPARE(forHeadset.sink, headset.sink);
    QCOMPARE(forHeadset.port, headset.port);
    if (sinks.isEmpty())
        return;
    const std::optional<AudioPath> path = pathOfPort(sinks.first());
    QCOMPARE(path ? int(*path == AudioPath::Loudspeaker) : -1, follows);
}

QTEST_GUILESS_MAIN(TestOutputChoice)
#include "tst_outputchoice.moc"
