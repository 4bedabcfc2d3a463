// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// The machine's headphone jack switch: the first input device that reports
// SW_HEADPHONE_INSERT. Its changes arrive through a socket notifier on the
// device, so nothing is polled.
class HeadphoneJack : public QObject
{
    Q_OBJECT
public:
    // Looks through /dev/input/event* (or the folder given) for the switch.
    explicit HeadphoneJack(const QString& inputFolder = QStringLiteral("/dev/input"),
                           QObject* parent = nullptr);
    ~HeadphoneJack() override;

    // False where the machine has no such switch (desktops, USB sticks).
    bool present() const { return m_fd >= 0; }
    bool inserted() const { return m_inserted; }
    QString devicePath() const { return m_path; }

signals:
    void changed(bool inserted);

private:
    void onReadable();
    bool readState();

    int m_fd = -1;
    QString m_path;
    bool m_inserted = true;
    QSocketNotifier* m_notifier = nullptr;
};
