// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the sound server's outputs the loudspeaker and headset paths
// choose, for the outputs computers have.
#include "platform/audio/outputchoice.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<PulseDevice>)

namespace {

PulseDevice sink(const char* name, const char* description, const char* port = "", const char* portText = "")
{
    return PulseDevice{name, QString::fromUtf8(description), port, QString::fromUtf8(portText), {}};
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
    QTest::addColumn<QByteArray>("loudspeaker"); // empty: the default output
    QTest::addColumn<QByteArray>("headset");

    QTest::newRow("named outputs") << QList<PulseDevice>{sink("headphones", "Null Output"),
                                                         sink("speaker", "Null Output")}
                                   << QByteArray("speaker") << QByteArray("headphones");
    // A laptop's one output with the speaker port active: the headset path
    // has no output of its own and plays on the default one.
    QTest::newRow("one output, speaker port")
        << QList<PulseDevice>{sink("alsa_output.pci-0000_00_1f.3.analog-stereo",
                                   "Built-in Audio Analog Stereo", "analog-output-speaker", "Speakers")}
        << QByteArray("alsa_output.pci-0000_00_1f.3.analog-stereo") << QByteArray();
    QTest::newRow("HDMI and a USB headset")
        << QList<PulseDevice>{sink("alsa_output.pci-0000_01_00.1.hdmi-stereo", "HDMI Audio"),
                              sink("alsa_output.usb-Logi_H390-00.analog-stereo",
                                   "H390 Headset Analog Stereo")}
        << QByteArray() << QByteArray("alsa_output.usb-Logi_H390-00.analog-stereo");
    QTest::newRow("headphones by port text")
        << QList<PulseDevice>{sink("alsa_output.pci-0000_00_1f.3.analog-stereo", "Built-in Audio",
                                   "analog-output-lineout", "Headphones front jack")}
        << QByteArray() << QByteArray("alsa_output.pci-0000_00_1f.3.analog-stereo");
    QTest::newRow("no outputs") << QList<PulseDevice>{} << QByteArray() << QByteArray();
}

void TestOutputChoice::eachPathFindsItsOutput()
{
    QFETCH(QList<PulseDevice>, sinks);
    QFETCH(QByteArray, loudspeaker);
    QFETCH(QByteArray, headset);
    QCOMPARE(chooseOutput(sinks, AudioPath::Loudspeaker), loudspeaker);
    QCOMPARE(chooseOutput(sinks, AudioPath::Headset), headset);
}

QTEST_GUILESS_MAIN(TestOutputChoice)
#include "tst_outputchoice.moc"
