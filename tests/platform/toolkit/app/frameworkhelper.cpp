// SPDX-License-Identifier: GPL-3.0-or-later
// A program built on VxApplication for the framework tests.
//   frameworkhelper terminate: prints "ready" from inside a slot that then
//     stays busy for half a second; SIGTERM makes it print "terminate-slot"
//     from the event loop, after that slot, and exit with 42.
//   frameworkhelper single: claims the single instance; a second start prints
//     "second" and exits 0, the first prints "raised" when asked to raise and
//     exits 0 at SIGTERM (the base slotTerminate()).

#include "platform/toolkit/app/vxapplication.h"

#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class TerminateApp : public VxApplication
{
public:
    using VxApplication::VxApplication;

    void slotTerminate() override
    {
        // An ordinary call: on the GUI thread, from the running loop, never in
        // the middle of other work.
        if (busy || QThread::currentThread() != thread() || thread()->loopLevel() < 1) {
            say("terminate-slot outside the event loop");
            exit(1);
            return;
        }
        say("terminate-slot");
        exit(42);
    }

    bool busy = false;
};

} // namespace

int main(int argc, char** argv)
{
    const bool single = argc > 1 && std::strcmp(argv[1], "single") == 0;
    std::unique_ptr<VxApplication> app;
    if (single)
        app = std::make_unique<VxApplication>(argc, argv);
    else
        app = std::make_unique<TerminateApp>(argc, argv);
    if (single) {
        if (!app->claimSingleInstance()) {
            say("second");
            return 0;
        }
        QObject::connect(app.get(), &VxApplication::signalRaise, [] { say("raised"); });
    }
    if (!app->installTerminationHandler())
        return 3;
    if (single) {
        say("ready");
        return app->exec();
    }
    auto* terminateApp = static_cast<TerminateApp*>(app.get());
    QTimer::singleShot(0, terminateApp, [terminateApp] {
        terminateApp->busy = true;
        say("ready");
        QThread::msleep(500); // the test's SIGTERM arrives now
        terminateApp->busy = false;
    });
    return app->exec();
}
