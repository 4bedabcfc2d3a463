// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for logind on a private bus: it owns org.freedesktop.login1,
// hands out inhibitor locks as pipe ends and reports on stdout what it sees.
//   stdout: "ready", "inhibit N what|who|why|mode", "released N"
//   stdin:  "sleep 1" / "sleep 0" emit PrepareForSleep(true / false)
// Usage: fakelogin1 BUS-ADDRESS

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QSocketNotifier>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

void report(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

class FakeManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode)
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return QDBusUnixFileDescriptor();
        const int id = ++m_count;
        report(QStringLiteral("inhibit %1 %2|%3|%4|%5").arg(id).arg(what, who, why, mode));
        // The read end sees end-of-file once every copy of the write end,
        // the client's included, is closed.
        auto* watch = new QSocketNotifier(fds[0], QSocketNotifier::Read, this);
        connect(watch, &QSocketNotifier::activated, this, [watch, fd = fds[0], id] {
            char buf[64];
            if (::read(fd, buf, sizeof buf) > 0)
                return;
            report(QStringLiteral("released %1").arg(id));
            watch->setEnabled(false);
            watch->deleteLater();
            ::close(fd);
        });
        QDBusUnixFileDescriptor result(fds[1]); // takes a duplicate
        ::close(fds[1]);
        return result;
    }

private:
    int m_count = 0;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QDBusConnection bus =
        QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), QStringLiteral("bus"));
    FakeManager manager;
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.login1")))
        return 3;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf - 1);
        if (n <= 0) {
            app.quit();
            return;
        }
        const QList<QByteArray> lines = QByteArray(buf, int(n)).split('\n');
        for (const QByteArray& line : lines) {
            if (!line.startsWith("sleep "))
                continue;
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                             QStringLiteral("org.freedesktop.login1.Manager"),
                                                             QStringLiteral("PrepareForSleep"));
            signal << (line.mid(6).trimmed() == "1");
            bus.send(signal);
        }
    });
    report(QStringLiteral("ready"));
    return app.exec();
}

#include "fakelogin1.moc"
