// SPDX-License-Identifier: GPL-3.0-or-later
// On X11 a second start's startup id ends its launcher's startup feedback:
// the running radio (here in the test process, on a real X server) sends
// the startup-notification "remove" message for it to the root window, as
// a launcher listening there sees it; and a minimised player comes back.
#include "app/fmradio_application.h"
#include "app/remotecommands.h"
#include "desktop/remotecontrol.h"
#include "radio/fmradio_ui_manager.h"
#include "tests/common/testsupport.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QProcess>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace playerfixture;

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// A launcher's ear: the startup-notification messages sent to the root window.
class StartupListener
{
public:
    StartupListener() : m_c(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        m_begin = atom(m_c, "_NET_STARTUP_INFO_BEGIN");
        m_more = atom(m_c, "_NET_STARTUP_INFO");
        xcb_flush(m_c);
    }
    ~StartupListener() { xcb_disconnect(m_c); }

    // The whole messages heard so far.
    QStringList messages()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == m_begin)
                    m_partial.clear();
                if (message->type == m_begin || message->type == m_more) {
                    const char* bytes = reinterpret_cast<const char*>(message->data.data8);
                    const int length = int(strnlen(bytes, 20));
                    m_partial += QByteArray(bytes, length);
                    if (length < 20) {
                        m_whole << QString::fromUtf8(m_partial);
                        m_partial.clear();
                    }
                }
            }
            std::free(event);
        }
        return m_whole;
    }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_begin = 0;
    xcb_atom_t m_more = 0;
    QByteArray m_partial;
    QStringList m_whole;
};

} // namespace

class TestLaunchFeedback : public QObject
{
    Q_OBJECT
private slots:
    void secondStartEndsItsFeedbackAndRaises();
};

void TestLaunchFeedback::secondStartEndsItsFeedbackAndRaises()
{
    auto* app = static_cast<FMRADIO_Application*>(QCoreApplication::instance());
    QCOMPARE(app->claimInstanceName(), VxApplication::InstanceClaim::Claimed);
    resetAll();
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    RemoteControl remote;
    addRadioCommands(&remote, app, manager());
    QVERIFY(remote.publish());
    remote.setReady();
    StartupListener launcher;
    frame->showMinimized();
    QTRY_VERIFY(frame->isMinimized());

    // An id longer than one message, with a character that needs escaping.
    const QString id = QStringLiteral("launcher/fmradio-2-\"x\"_TIME12345678");
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESKTOP_STARTUP_ID"), id);
    second.setProcessEnvironment(env);
    second.start(testsupport::builtProgram(QStringLiteral("fmradio")), {});
    QVERIFY(testsupport::waitFor([&] { return second.state() == QProcess::NotRunning; }, 15000));
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(launcher.messages(),
                 QStringList{QStringLiteral("remove: ID=\"launcher/fmradio-2-\\\"x\\\"_TIME12345678\"")});
    QTRY_VERIFY(!frame->isMinimized());
    endRadio();
}

int main(int argc, char** argv)
{
    FMRADIO_Application app(argc, argv);
    TestLaunchFeedback test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_launchfeedback.moc"
