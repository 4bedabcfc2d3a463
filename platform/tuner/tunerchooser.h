// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class TunerBackend;

// Chooses the tuner back-end once, from a --tuner= value: "auto" (the first V4L2 FM
// receiver, else the first RTL-SDR dongle, else the simulated tuner),
// "simulated", "v4l2" (the first V4L2 FM receiver), "v4l2:DEVICE", the
// software receiver's "rtlsdr[:INDEX]", "rtltcp:HOST:PORT" and
// "iq:FILE,rate=...,centre=..." (see SdrChoice), or "list" (print the
// receivers found). The choice comes from --tuner=VALUE, else FMRADIO_TUNER,
// else is "auto".
class TunerChooser
{
public:
    // The process exit status when the program must end here, -1 to go on.
    // The choice is written once to standard error; the receivers of
    // "list" to standard output; a named back-end that cannot be used
    // gives one line on standard error and status 2.
    static int apply(const QStringList& arguments);

    // Installs the back-end from FMRADIO_TUNER (or "auto") where nothing was
    // chosen before the first driver call; a back-end named there that cannot
    // be used falls back to the simulated tuner with a warning.
    static void applyDefault();

    // What needs no application object and no device beyond a named V4L2
    // one: "list" prints the receivers found (and always the simulated
    // tuner) and gives 0; a value that names no usable receiver gives one
    // line on standard error and 2; -1 to go on.
    static int answerEarly(const QString& choice);
    // False with `error` set when `choice` is no tuner value at all, or
    // names a V4L2 device that is no FM receiver.
    static bool wellFormed(const QString& choice, QString* error);

    // The choice from --tuner=VALUE or --tuner VALUE (the last one counts),
    // else FMRADIO_TUNER, else "auto".
    static QString choiceFrom(const QStringList& arguments);

    // The V4L2 FM receivers in `folder`, one "v4l2:PATH<TAB>card" each, in
    // the order of their numbers.
    static QStringList receivers(const QString& folder = QStringLiteral("/dev"));
    // The RTL-SDR dongles plugged in, one "rtlsdr:INDEX<TAB>name" each.
    static QStringList dongles();

    // The back-end named by `choice` (not "list"), or nullptr with `error` set
    // to one line naming the device and what it lacks (or the unknown
    // choice).
    static TunerBackend* choose(const QString& choice, QString* description, QString* error);

    // Where "auto" found a receiver it could not use (busy, not permitted)
    // and took the simulated tuner instead: "v4l2:PATH" and the errno; empty
    // and 0 otherwise.
    static QString fallbackDevice();
    static int fallbackError();
    // The first radio device in `folder` that is there but busy or not
    // permitted.
    static bool firstUnusable(const QString& folder, QString* path, int* error);

private:
    static void list();
    // As receivers(); with `firstOnly` the search ends at the first one.
    static QStringList receiversIn(const QString& folder, bool firstOnly);
};
