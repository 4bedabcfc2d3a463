// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The ALSA capture device that belongs to the same USB device as a V4L2
// radio device, found through sysfs.
struct UsbCapture
{
    int card = -1;
    int device = -1;

    bool isValid() const { return card >= 0 && device >= 0; }
    // "hw:CARD,DEVICE"
    QString alsaName() const;
};

// `radioDevice` is a device node such as "/dev/radio0" (a link to one is
// followed) or its bare name "radio0". Looks the device up under
// `sysRoot`/class/video4linux, and returns the capture device of the sound
// card under `sysRoot`/class/sound that hangs off the same USB device: the
// lowest numbered one where there are several. Invalid when the radio is not
// a USB device or its USB device has no sound capture.
UsbCapture findUsbCapture(const QString& radioDevice, const QString& sysRoot = QStringLiteral("/sys"));
