// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's manager on vivid's receiver, run by tst_vivid inside the VM:
// it starts as the program does, then vivid is taken from its driver while
// the radio plays (a stick pulled out) and given back. Every dialog shown
// is printed as "DIALOG: title | text" (and answered), and "PLAYS AGAIN:"
// with the audio path once the receiver is back; exit status 0 when it ran
// through.
#include "app/fmradio_application.h"
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/tuner/radio.h"
#include "platform/tuner/tunerchooser.h"
#include "radio/fmradio_ui_manager.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

bool serveUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool writeSys(const char* path, const QByteArray& text)
{
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

} // namespace

int main(int argc, char** argv)
{
    FMRADIO_Application app(argc, argv);
    if (TunerChooser::apply({QStringLiteral("fmradio"), QStringLiteral("--tuner=v4l2:/dev/radio0")}) != -1)
        return 3;
    int dialogs = 0;
    VxPopup::setExecHook([&dialogs](VxPopup& popup) {
        QString text = popup.instructText();
        text.remove(QChar(0x200b)); // the break opportunities in paths
        std::printf("DIALOG: %s | %s\n", qPrintable(popup.title()), qPrintable(text));
        std::fflush(stdout);
        ++dialogs;
        return 0;
    });
    FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    if (!manager->startUp())
        return 4;
    serveUntil([] { return false; }, 1500); // past the headset check

    if (!writeSys("/sys/bus/platform/drivers/vivid/unbind", "vivid.0"))
        return 5;
    serveUntil([&dialogs] { return dialogs > 0; }, 10000);
    serveUntil([] { return false; }, 500); // a second notice would show meanwhile

    if (!writeSys("/sys/bus/platform/drivers/vivid/bind", "vivid.0"))
        return 6;
    if (serveUntil([] { return radio_gone_device().isEmpty() && radio_get_audio_path() >= 0; }, 10000))
        std::printf("PLAYS AGAIN: %d\n", radio_get_audio_path());
    std::fflush(stdout);
    manager->terminate();
    return 0;
}
