// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The fmradio-qcop tool: sends one channel message or prints the messages of
// some channels.
//
//   fmradio-qcop send CHANNEL MESSAGE [int:N | str:TEXT | uuid:{...}]...
//   fmradio-qcop listen CHANNEL...
//
// `listen` prints one line per message on standard output, flushed at once:
// channel, message, payload as lower-case hex ("-" when empty), then the
// decoded fields where the message's layout is known, each written as `send`
// takes it ("int:4118", "str:87.5 FM", "uuid:{...}"), all separated by tabs.
// Tabs, newlines and backslashes inside texts are written as \t, \n and \\.
// Once it is subscribed to every channel it writes the line "listening" to
// standard error (scripts and tests wait for it); SIGINT and SIGTERM end it
// with status 0.
//
// Exit status: 0 done, 1 no session bus or the message could not be sent,
// 2 bad arguments (one line on standard error, nothing sent).
class QCopCommand
{
public:
    static constexpr int UsageError = 2;
    static constexpr int BusError = 1;

    // What the arguments ask for.
    struct Request
    {
        enum Kind
        {
            Help,
            Send,
            Listen
        };
        Kind kind = Help;
        QString channel;      // Send
        QString message;      // Send
        QByteArray payload;   // Send
        QStringList channels; // Listen, each named once
    };

    // Runs the tool with its arguments (the program name left out). Needs a
    // QCoreApplication; `listen` runs its event loop.
    static int run(const QStringList& arguments);

    // The request `arguments` spell; false with `error` set to the reason
    // when they spell none.
    static bool parse(const QStringList& arguments, Request* request, QString* error);

    // The payload written by `fields`; false with `error` set at the first
    // field that is not "int:N", "str:TEXT" or "uuid:{...}".
    static bool encodeFields(const QStringList& fields, QByteArray* payload, QString* error);

    // The line `listen` prints for one message, without the newline.
    static QString describe(const QString& channel, const QByteArray& message, const QByteArray& data);

    static QString usage();

private:
    static int send(const Request& request);
    static int listen(const QStringList& channels);
};
