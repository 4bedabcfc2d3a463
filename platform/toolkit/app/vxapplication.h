// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QSet>
#include <QString>

class QCopChannel;
class QKeyEvent;
class QSocketNotifier;

// The application object of a framework program. It serves the framework's
// requests: raise, quick quit and standby on the framework channel, a second
// start of the program, the system going to sleep and waking, SIGTERM; and it
// publishes the phone's hard keys on the key channel while a window of the
// program has focus.
class VxApplication : public QApplication
{
    Q_OBJECT
public:
    static constexpr int GuiClient = 1;

    VxApplication(int& argc, char** argv, int type = GuiClient);
    ~VxApplication() override;

    int applicationType() const { return m_type; }

    // The channel the framework's requests arrive on.
    static QString frameworkChannel();
    // The session-bus name held by the running instance.
    static QString instanceServiceName();

    enum class InstanceClaim
    {
        Claimed,     // this process holds the instance name now
        HeldByOther, // another process holds it: that one runs
        Unknown      // no session bus, or the bus refused: cannot tell
    };
    // Claims the instance name and says who holds it.
    InstanceClaim claimInstanceName();

    // Claims the instance name. When another process holds it, asks that one
    // to raise itself and returns false: this process should then end. Without
    // a session bus it cannot tell and returns true.
    bool claimSingleInstance();

    // Catches SIGTERM; its work reaches the event loop as a call of
    // slotTerminate(). Returns false when the handler cannot be installed.
    bool installTerminationHandler();

    // Listens for logind's PrepareForSleep on the system bus; every notice
    // posts a standby event (0 going to sleep, 1 woken). Done once on the first
    // pass of the event loop; calling it again reconnects to the bus that
    // DBUS_SYSTEM_BUS_ADDRESS names now. False when there is no system bus.
    bool watchSystemSleep();

    // The hard-key code for a Qt key, or 0 for a key that is not a hard key.
    static int hardKeyCode(int qtKey);

signals:
    void signalRaise();

public slots:
    // The framework asks the program to go: the base implementation quits.
    virtual void slotQuickQuit();
    // SIGTERM arrived: the base implementation quits.
    virtual void slotTerminate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onFrameworkMessage(const QByteArray& message, const QByteArray& data);
    void onTerminationSignal();
    void onPrepareForSleep(bool sleeping);

private:
    bool handleHardKey(QKeyEvent* key);
    void releaseTerminationHandler();

    int m_type;
    QCopChannel* m_channel = nullptr;
    QSocketNotifier* m_terminationNotifier = nullptr;
    QString m_sleepConnection;
    QSet<int> m_hardKeysDown;
};
