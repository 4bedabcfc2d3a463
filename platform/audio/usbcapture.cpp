// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/usbcapture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The USB device (the folder with an idVendor file) at or above a sysfs
// device folder; empty when there is none.
QString usbDeviceOf(const QString& deviceLink, const QString& sysRoot)
{
    // Resolves the sysfs device link to the real device folder. The result is empty when the link
    // does not exist, and the loop then never runs.
    QString path = QFileInfo(deviceLink).canonicalFilePath();
    const QString root = QFileInfo(sysRoot).canonicalFilePath();
    // Climbs one parent folder at a time and stops at the sysfs root or "/". The first folder
    // holding idVendor is the USB device, not one of its interfaces.
    while (!path.isEmpty() && path != root && path != QLatin1String("/")) {
        if (QFileInfo::exists(path + QLatin1String("/idVendor")))
            return path;
        path = QFileInfo(path).path();
    }
    return {};
}

} // namespace

QString UsbCapture::alsaName() const
{
    // Card 2, device 0 gives "hw:2,0".
    return QStringLiteral("hw:%1,%2").arg(card).arg(device);
}

UsbCapture findUsbCapture(const QString& radioDevice, const QString& sysRoot)
{
    QFileInfo node(radioDevice);
    // A link such as /dev/radio is resolved to its target's name. A name that does not exist, such
    // as a bare "radio0", is used as given.
    const QString name = node.exists() ? QFileInfo(node.canonicalFilePath()).fileName() : node.fileName();
    if (name.isEmpty())
        return {};
    const QString usb = usbDeviceOf(
        sysRoot + QLatin1String("/class/video4linux/") + name + QLatin1String("/device"), sysRoot);
    if (usb.isEmpty())
        return {};

    const QDir sound(sysRoot + QLatin1String("/class/sound"));
    static const QRegularExpression cardName(QStringLiteral("^card(\\d+)$"));
    static const QRegularExpression captureName(QStringLiteral("^pcmC(\\d+)D(\\d+)c$"));
    UsbCapture best;
    // Cards and their pcm devices are entries of the same folder. The inner loop therefore scans
    // this same list.
    const QStringList entries = sound.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch card = cardName.match(entry);
        if (!card.hasMatch() || usbDeviceOf(sound.filePath(entry) + QLatin1String("/device"), sysRoot) != usb)
            continue;
        const int cardNumber = card.captured(1).toInt();
        // The trailing "c" in pcmC<card>D<device>c marks a capture device; playback devices end in
        // "p".
        for (const QString& pcm : entries) {
            const QRegularExpressionMatch capture = captureName.match(pcm);
            if (!capture.hasMatch() || capture.captured(1).toInt() != cardNumber)
                continue;
            const int device = capture.captured(2).toInt();
            // Keeps the lowest card, then the lowest device. pcmC1D1c and pcmC1D0c on the same USB
            // device give hw:1,0.
            if (!best.isValid() || cardNumber < best.card ||
                (cardNumber == best.card && device < best.device))
                best = UsbCapture{cardNumber, device};
        }
    }
    return best;
}
