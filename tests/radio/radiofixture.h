// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class FMRADIO_UI_Manager;
class QCopChannel;
class VxPopup;

// Shared set-up of the radio manager tests: a clean store, tuner and
// manager for every test, the messages the radio sends, the dialogs it shows.
namespace radiofixture {

struct Message
{
    QString channel;
    QByteArray name;
    QByteArray data;
};

// Records every message of the given channels.
class Recorder : public QObject
{
public:
    explicit Recorder(const QStringList& channels);
    QList<Message> messages;
    QList<Message> named(const QByteArray& name) const;
    bool waitFor(const QByteArray& name, int count = 1, int timeoutMs = 5000) const;
};

struct DialogSeen
{
    QString title;
    QString text;
    QString icon;
};

// Ends the manager and the store, removes every settings and database file
// and resets the simulated tuner; dialogs are answered by `answer` (default:
// accept) and recorded in dialogs().
void resetAll(std::function<int(VxPopup&)> answer = {});
QList<DialogSeen>& dialogs();

// Starts the radio and waits until the headset check one second after
// start-up has run, so that the tuner trace afterwards is the test's own.
FMRADIO_UI_Manager* startRadio(bool waitForHeadsetCheck = true);

// Sends "keyMsg(int,int)" on the key channel; `settle` waits until the radio
// has handled it (a "HEADSET STATUS" sent after it has reached the tuner).
void sendKey(int code, int type);
void settle();

QByteArray intPayload(const QList<int>& values);

// The two strings of an "FMRADIO display" message.
QStringList displayLines(const Message& message);

// The lines a call wrote to standard output.
QByteArray captureStdout(const std::function<void()>& call);

} // namespace radiofixture

// A test main with the radio's own application object.
#define RADIO_TEST_MAIN(TestClass)                                                                           \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        FMRADIO_Application app(argc, argv);                                                                 \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
