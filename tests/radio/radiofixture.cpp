// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/radio/radiofixture.h"

#include "platform/messaging/keychannel.h"
#include "platform/messaging/payload.h"
#include "platform/messaging/qcopchannel.h"
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/store/storefixture.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace radiofixture {

// Each channel is parented to the recorder, so recording stops when the recorder is deleted. The
// lambda captures the channel's name so every message keeps where it came from. Messages are
// appended in arrival order.
Recorder::Recorder(const QStringList& channels)
{
    for (const QString& name : channels) {
        auto* channel = new QCopChannel(name, this);
        connect(channel, &QCopChannel::received, this,
                [this, name](const QByteArray& m, const QByteArray& d) {
                    messages.append({name, m, d});
                });
    }
}

// A linear filter over everything recorded so far, in arrival order. It returns an empty list when
// no message has that name.
QList<Message> Recorder::named(const QByteArray& name) const
{
    QList<Message> out;
    for (const Message& m : messages)
        if (m.name == name)
            out.append(m);
    return out;
}

// Counts every matching message since construction, not only new ones. For example,
// waitFor(Display, 2) returns true only once a second display message has arrived. It returns
// false when timeoutMs runs out first.
bool Recorder::waitFor(const QByteArray& name, int count, int timeoutMs) const
{
    return testsupport::waitFor([&] { return named(name).size() >= count; }, timeoutMs);
}

// A function-local static, so one list lives across all tests; resetAll clears it.
QList<DialogSeen>& dialogs()
{
    static QList<DialogSeen> seen;
    return seen;
}

void resetAll(std::function<int(VxPopup&)> answer)
{
    // The old hook is removed before the manager is deleted, so nothing shown during teardown
    // reaches a hook whose captures belong to the previous test.
    VxPopup::setExecHook({});
    delete FMRADIO_UI_Manager::instance();
    storefixture::resetAll(); // settings, tuner set-up and database files
    SimulatedTuner::instance().reset();
    dialogs().clear();
    VxPopup::setExecHook([answer](VxPopup& popup) {
        // The dialog is recorded before it is answered, so it is in the list even when the answer
        // itself sends keys or opens something.
        dialogs().append({popup.title(), popup.instructText(), popup.titleIconName()});
        return answer ? answer(popup) : 1;
    });
}

FMRADIO_UI_Manager* startRadio(bool waitForHeadsetCheck)
{
    FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    // Returns nullptr when start-up fails.
    if (!manager->startUp())
        return nullptr;
    if (waitForHeadsetCheck) {
        // The check runs once, one second after start-up.
        const int before = SimulatedTuner::instance().calls().count(QStringLiteral("radio_get_audio_path()"));
        testsupport::waitFor(
            [&] {
                return SimulatedTuner::instance().calls().count(QStringLiteral("radio_get_audio_path()")) >
                       before;
            },
            3000);
    }
    return manager;
}

QByteArray intPayload(const QList<int>& values)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // payload::prepare sets the stream up as the radio reads it, and each value follows as a
    // qint32. For example, {code, type} makes the two ints keyMsg(int,int) expects.
    payload::prepare(out);
    for (int v : values)
        out << qint32(v);
    return data;
}

QStringList displayLines(const Message& message)
{
    QDataStream in(message.data);
    payload::prepare(in);
    QString freq;
    // If the data holds fewer than two strings, the missing ones stay empty.
    QString info;
    in >> freq >> info;
    return {freq, info};
}

void sendKey(int code, int type)
{
    // Returns at once, without waiting for the radio; settle() gives that wait.
    QCopChannel::send(UTIL_GetKeyEventChannel(), QStringLiteral("keyMsg(int,int)"), intPayload({code, type}));
}

void settle()
{
    // Messages of one sender arrive in order (as good as always): once this
    // one has reached the tuner, every key sent before it has been handled.
    SimulatedTuner& tuner = SimulatedTuner::instance();
    const int before = tuner.calls().count(QStringLiteral("radio_get_audio_path()"));
    // Sent on the same key channel as the keys, so it queues behind them. Its handling asks the
    // tuner for the audio path, which the count above detects.
    QCopChannel::send(UTIL_GetKeyEventChannel(), QStringLiteral("HEADSET STATUS"));
    QVERIFY(testsupport::waitFor(
        [&] { return tuner.calls().count(QStringLiteral("radio_get_audio_path()")) > before; }));
    // Once, in another test, a later message came first: give any straggler
    // a moment.
    QTest::qWait(50);
}

QByteArray captureStdout(const std::function<void()>& call)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    // The flush keeps output buffered before the call from landing in the file.
    std::fflush(stdout);
    // The real stdout descriptor is saved so it can be put back after the call.
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    call();
    // The call's buffered output has to reach the file before stdout is restored.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // Reading starts from the beginning of what the call wrote.
    file.seek(0);
    return file.readAll();
}

} // namespace radiofixture
