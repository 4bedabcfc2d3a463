// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program of the radio's window size does to start:
// connect to the session bus, show its window, and say so on the bus the way
// the radio announces its start. Built with BASELINE_TEXT, the window also
// shows a line of text, measured before the start is announced: what reading
// the system's fonts adds to a program whose first screen shows text, as the
// radio's does.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    QWidget window;
    window.resize(240, 320);
#ifdef BASELINE_TEXT
    QLabel label(QStringLiteral("FM 98.50 MHz"), &window);
    label.adjustSize();
#endif
    window.show();
    QTimer::singleShot(0, &app, [&] {
        QDBusMessage signal = QDBusMessage::createSignal("/QCop", "org.vesk.QCop", "message");
        signal << QStringLiteral("VESK/Application/FMRADIO") << QStringLiteral("FMRADIO app launched")
               << QByteArray();
        bus.send(signal);
    });
    return app.exec();
}
