// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/presets/presetsfixture.h"

#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/tuner/simulated/simulatedtuner.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/store/storefixture.h"
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include <QApplication>

namespace presetsfixture {

QList<DialogSeen>& dialogs()
{
    // A function-local static, so the recorded list lives for the whole test run and every caller
    // sees the same one; freshStore empties it before each test.
    static QList<DialogSeen> seen;
    return seen;
}

QList<Answer>& answers()
{
    // The same pattern for the answer queue; the hook consumes answers first in, first out.
    static QList<Answer> queue;
    return queue;
}

void installDialogHook()
{
    // The hook runs in place of the popup's exec and records every dialog before answering, so
    // declined dialogs are listed too; the class name comes from the meta-object, so it is the
    // most derived class, such as VxNoticeDlg.
    VxPopup::setExecHook([](VxPopup& popup) {
        dialogs().append({QString::fromLatin1(popup.metaObject()->className()), popup.title(),
                          popup.instructText(), popup.titleIconName()});
        if (answers().isEmpty())
            return 0;
        // The answer is taken off the queue before it runs, so a dialog that an answer itself
        // opens gets the next queued answer.
        const Answer answer = answers().takeFirst();
        return answer(popup);
    });
}

void answerWith(int result)
{
    answers().append([result](VxPopup&) { return result; });
}

FMRADIO_DataManager* freshStore(bool fiftyKHz)
{
    // Files are removed first so that the setup.cfg written next survives into the freshly loaded
    // store.
    storefixture::resetAll();
    if (fiftyKHz)
        testsupport::writeConfigFile(QStringLiteral("setup.cfg"), "[FLEX]\n264=true\n");
    dialogs().clear();
    answers().clear();
    FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    // The manager's flags are set directly so that a view built next sees a running radio with no
    // seek and no scan.
    manager->m_RadioActive = true;
    manager->m_SearchState = false;
    manager->m_StatusScan = false;
    FMRADIO_DataManager* store = storefixture::loadStore();
    // The trace is emptied after loading, so it holds only calls made once the store is up.
    SimulatedTuner::instance().clearCalls();
    return store;
}

FMRADIO_DataManager* reloadStore()
{
    return storefixture::loadStore();
}

bool putPreset(int band, int slot, int kHz, const QString& name)
{
    FMRADIO_DataManager* store = FMRADIO_DataManager::instance();
    QString keep;
    // The frequency goes in first with a null name; a name, when given, is written by a second
    // call that passes 0 as the frequency.
    if (!store->storePreset(slot, kHz, keep, band))
        return false;
    // Only a null name skips the rename; an empty, non-null name still goes through the second
    // call.
    if (name.isNull())
        return true;
    QString newName = name;
    return store->storePreset(slot, 0, newName, band);
}

FMRADIO_UI_BandSummaryView* openView(int band)
{
    // The band is chosen through the store before construction, since the view is built with no
    // band argument.
    FMRADIO_DataManager::instance()->selectedBandIndex = quint16(band);
    auto* view = new FMRADIO_UI_BandSummaryView(nullptr, nullptr);
    view->show();
    view->setScreenSkinFile(QStringLiteral("fmradio_p.ini"));
    view->activateWindow();
    return view;
}

QStringList rowLabels(FMRADIO_UI_BandSummaryView* view)
{
    QStringList labels;
    for (int r = 0; r < view->listBox()->count(); ++r)
        labels << view->listBox()->item(r)->subItemLabel(0);
    return labels;
}

QStringList rowTexts(FMRADIO_UI_BandSummaryView* view)
{
    QStringList texts;
    for (int r = 0; r < view->listBox()->count(); ++r)
        texts << view->listBox()->item(r)->subItemText(0);
    return texts;
}

int currentRow(FMRADIO_UI_BandSummaryView* view)
{
    return view->listBox()->currentItem();
}

QList<int> openMenu(FMRADIO_UI_BandSummaryView* view)
{
    QList<int> ids;
    // Index 0 is the left soft key; when the click does not go through, the empty list tells
    // callers that no menu opened.
    if (!view->cstWidget()->click(0))
        return ids;
    VxOptionsMenu* menu = view->optMenu();
    for (int i = 0; i < menu->count(); ++i)
        ids << menu->idAt(i);
    return ids;
}

void closeMenu(FMRADIO_UI_BandSummaryView* view)
{
    view->optMenu()->close(false);
}

bool choose(FMRADIO_UI_BandSummaryView* view, int id)
{
    // The menu is closed when the id is absent, so a failed choice leaves nothing open for the
    // next step.
    if (!openMenu(view).contains(id)) {
        closeMenu(view);
        return false;
    }
    // activateIndex takes a position, so the id is first turned into its index in the menu.
    return view->optMenu()->activateIndex(view->optMenu()->getIndexFromId(id));
}

} // namespace presetsfixture
