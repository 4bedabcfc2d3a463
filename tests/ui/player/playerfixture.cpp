// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/player/playerfixture.h"

#include "platform/config/vxconfig.h"
#include "platform/db/database.h"
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/skin/vxskinservice.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "ui/player/fmradio_ui_mainframe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace playerfixture {

namespace {
// Filled by the hook that `resetAll()` installs: one "title|text|icon" entry per dialog run.
QStringList s_dialogs;
// True from `startRadio()` until `endRadio()`, so the manager is deleted only when a radio was
// started.
bool s_running = false;
} // namespace

void resetAll(const QByteArray& skinIni)
{
    // The radio is ended first. Deleting the manager saves the store, and doing that after the
    // folders are removed would write them again.
    endRadio();
    QDir(VxConfig::getSettingDirectory()).removeRecursively();
    QDir(QFileInfo(Database::defaultPath()).absolutePath()).removeRecursively();
    if (!skinIni.isEmpty()) {
        QDir().mkpath(VxSkinService::userSkinDirectory());
        QFile f(VxSkinService::userSkinDirectory() + QStringLiteral("fmradio.ini"));
        // `QVERIFY` returns from `resetAll()` when the skin file cannot be opened, so the tuner,
        // the dialog list and the hook are then left unreset.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(skinIni);
    }
    SimulatedTuner::instance().reset();
    s_dialogs.clear();
    // The hook returns 1 for every dialog without showing it, so dialogs raised by the radio do
    // not block the test.
    VxPopup::setExecHook([](VxPopup& dlg) {
        s_dialogs << dlg.title() + QLatin1Char('|') + dlg.instructText() + QLatin1Char('|') +
                         dlg.titleIconName();
        return 1;
    });
}

FMRADIO_UI_MainFrame* startRadio()
{
    s_running = true;
    // The flag is set before `startUp()`, so `endRadio()` also deletes a manager whose start
    // failed.
    if (!FMRADIO_UI_Manager::instance()->startUp())
        return nullptr;
    FMRADIO_UI_MainFrame* frame = FMRADIO_UI_Manager::instance()->mainFrame();
    if (frame && !QTest::qWaitForWindowExposed(frame))
        return nullptr;
    // Clearing the calls means `callsNamed()` sees only the tuner calls made after startup.
    SimulatedTuner::instance().clearCalls();
    return frame;
}

void endRadio()
{
    if (s_running)
        delete FMRADIO_UI_Manager::instance();
    s_running = false;
}

FMRADIO_UI_Manager* manager()
{
    return FMRADIO_UI_Manager::instance();
}

FMRADIO_DataManager* store()
{
    return FMRADIO_DataManager::instance();
}

bool addPreset(int band, int slot, int kHz, const QString& name)
{
    QString none;
    // The frequency is stored first with an empty name. When `name` is given, a second
    // `storePreset` on the same slot and band, with 0 kHz, adds it.
    if (!store()->storePreset(slot, kHz, none, band))
        return false;
    if (name.isEmpty())
        return true;
    QString named = name;
    return store()->storePreset(slot, 0, named, band);
}

QStringList callsNamed(const QString& name)
{
    QStringList out;
    for (const QString& call : SimulatedTuner::instance().calls()) {
        // Matching on the name plus "(" means that, for example, "tune" does not also pick up
        // calls to "tuneStep(...)".
        if (call.startsWith(name + QLatin1Char('(')))
            out << call;
    }
    return out;
}

bool openOptions(FMRADIO_UI_MainFrame* frame)
{
    QTest::keyClick(frame, Qt::Key_F1);
    return testsupport::waitFor([frame] { return frame->optionsMenuWidget()->isVisible(); }, 2000);
}

bool choose(VxOptionsMenu* menu, int id)
{
    // The id is turned into the item's index, and the result of activating that index is passed
    // back.
    return menu->activateIndex(menu->getIndexFromId(id));
}

QStringList dialogs()
{
    return s_dialogs;
}

} // namespace playerfixture
