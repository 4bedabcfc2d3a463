// SPDX-License-Identifier: GPL-3.0-or-later
// The player screen's keypad, five-way control and soft keys.
#include "ui/player/fmradio_ui_mainframe.h"

#include "platform/toolkit/dialogs/vxnoticedlg.h"
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeyobject.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/radio.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "ui/player/playerlog.h"

#include <QPointer>
#include <QTimer>

namespace {
// Pause between preset steps while five-way Up or Down is held; the first step comes at once on
// the hold, the rest one per tick.
constexpr int RepeatMs = 500;
constexpr int NoticeMs = 5000;
} // namespace

// Digits 1 to 9 are registered unlike #, * and Clear, and only digits lead anywhere on a hold:
// slotkeyPressAndHold drops every other code.
void FMRADIO_UI_MainFrame::createKeyObject()
{
    keyObject = new VxKeyObject(this, nullptr, nullptr);
    for (int code = '1'; code <= '9'; ++code)
        keyObject->addKey(code, true);
    keyObject->addKey('#', false);
    keyObject->addKey('*', false);
    keyObject->addKey(VxKeys::ClearKey, false);
    connect(keyObject, &VxKeyObject::keyPressed, this, &FMRADIO_UI_MainFrame::slotkeyPressed);
    connect(keyObject, &VxKeyObject::keyPressAndHold, this, &FMRADIO_UI_MainFrame::slotkeyPressAndHold);
}

void FMRADIO_UI_MainFrame::tuneCurrentBand()
{
    // Tuning carries the store's mute flag, so a muted radio stays muted on the new frequency.
    if (storeAlive() && store->currentBand)
        radio_preset(store->currentBand->lastfreq, store->muted ? 1 : 0);
}

void FMRADIO_UI_MainFrame::stepPresetAndTune(bool up)
{
    if (!storeAlive())
        return;
    // Null when the band has no preset to step to; then nothing is tuned and the display is left
    // as it was.
    const FMRADIO_Preset* preset = store->stepPreset(up ? 1 : -1);
    if (!preset)
        return;
    radio_preset(preset->freq, store->muted ? 1 : 0);
    refreshDisplay(false, false);
}

void FMRADIO_UI_MainFrame::switchToNextBand()
{
    // Wraps round: with 3 bands, index 2 gives next 3, which is not below 3, so band 0 is chosen.
    const int next = store->currentBandIndex + 1;
    store->setCurrentBand(quint16(next >= bandCount() ? 0 : next));
    tuneCurrentBand();
    refreshDisplay(false, false);
}

void FMRADIO_UI_MainFrame::slotkeyPressed(int code)
{
    if (!controlsEnabled())
        return;
    // Key '3' selects preset index 2; tuning then reads the current band's last frequency, and
    // nothing is tuned when selectPreset returns false.
    if (code >= '1' && code <= '9') {
        if (store->selectPreset(code - '1', -1)) {
            tuneCurrentBand();
            refreshDisplay(false, false);
        }
    } else if (code == '#') {
        switchToNextBand();
    } else if (code == '*') {
        toggleMuteItem();
    } else if (code == VxKeys::ClearKey) {
        manager->quitRadio();
    }
}

void FMRADIO_UI_MainFrame::slotkeyPressAndHold(int code)
{
    // Only digits store on a hold: holding '5' stores slot 4, shown to the user as preset 5.
    if (!controlsEnabled() || code < '1' || code > '9')
        return;
    storePresetHeld(code - '1');
}

void FMRADIO_UI_MainFrame::storePresetHeld(int slot)
{
    if (!store->currentBand)
        return;
    const int f = store->currentBand->lastfreq;
    QString name; // null: a preset stored again on its station keeps its name
    const bool stored = store->storePreset(slot, f, name, -1);

    QString text;
    const char* icon = "info_pop.gif";
    if (stored) {
        text = vxTr("FMT_RID_INSTRUCTIONALTXT_1_STORED_AS_PRESET_2", "%1 stored as preset %2")
                   .arg(store->formatFrequency(quint32(f)), QString::number(slot + 1));
    } else {
        qCWarning(lcPlayer, "preset %d not stored", slot + 1);
        text = vxTr("TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_STORED_PLEASE_TRY_AGAIN",
                    "The preset was not able to be stored. Please try again.");
        icon = "error_pop.gif";
    }
    // The notice runs a nested loop: the radio may quit and the window may
    // be closed before it returns.
    QPointer<FMRADIO_UI_MainFrame> self(this);
    // The QPointer goes null if the notice is destroyed during exec, and deleting a null pointer
    // does nothing, so the delete below cannot free it twice.
    QPointer<VxNoticeDlg> notice = new VxNoticeDlg(1, NoticeMs, QString(), text, this, nullptr, true, 0);
    notice->setTitleIcon(RES_ICON_Reader().getIcon(QLatin1String(icon), true));
    notice->exec();
    delete notice.data();
    // Redraw only when both this window and the store outlived the nested loop.
    if (self && storeAlive())
        refreshDisplay(false, false);
}

void FMRADIO_UI_MainFrame::slotFivePressed(int direction)
{
    // Only the store is checked, not controlsEnabled, so Centre can still stop a running scan;
    // disabled directions are blocked by setControlsEnabled on the five-way control itself.
    if (!storeAlive())
        return;
    switch (direction) {
    case VxKeys::Left:
    case VxKeys::Right:
        manager->stepFrequency(direction == VxKeys::Right);
        break;
    case VxKeys::Up:
    case VxKeys::Down:
        stepPresetAndTune(direction == VxKeys::Up);
        break;
    case VxKeys::Centre:
        // Centre acts only during a scan: it stops the search, unlocks the controls and tunes the
        // band's last frequency.
        if (manager->m_StatusScan) {
            manager->stopSearch();
            setControlsEnabled(true);
            tuneCurrentBand();
        }
        break;
    default:
        break;
    }
}

void FMRADIO_UI_MainFrame::slotFivePressAndHold(int direction)
{
    if (!controlsEnabled())
        return;
    if (direction == VxKeys::Left || direction == VxKeys::Right) {
        // The display shows seeking before the manager starts the seek.
        refreshDisplay(true, false);
        manager->startSeek(direction == VxKeys::Right);
        return;
    }
    if (direction != VxKeys::Up && direction != VxKeys::Down)
        return;
    const bool up = direction == VxKeys::Up;
    // Set before the first step so onScrollTimerDone keeps stepping; slotFiveReleased clears it.
    holding = true;
    stepPresetAndTune(up);
    holdUp = up;
    refreshDisplay(false, false);
    // Any earlier repeat timer is replaced, so only one timer ever steps presets.
    delete repeatTimer;
    repeatTimer = new QTimer(this);
    connect(repeatTimer, &QTimer::timeout, this, &FMRADIO_UI_MainFrame::onScrollTimerDone);
    repeatTimer->start(RepeatMs);
}

// Holding Up for 1.2 s steps at the hold and at 500 and 1000 ms; release at 1200 ms clears
// holding, so the 1500 ms tick only stops the timer.
void FMRADIO_UI_MainFrame::onScrollTimerDone()
{
    // A seek, scan or suspension that began during the hold ends it too.
    if (holding && controlsEnabled()) {
        stepPresetAndTune(holdUp);
        refreshDisplay(false, false);
        return;
    }
    holding = false;
    stopRepeat();
}

void FMRADIO_UI_MainFrame::stopRepeat()
{
    // Called from the timer's own timeout: delete it once that returns.
    if (repeatTimer) {
        repeatTimer->stop();
        repeatTimer->deleteLater();
        // Clearing the pointer makes isRepeating false at once, before the deferred delete runs.
        repeatTimer = nullptr;
    }
}

void FMRADIO_UI_MainFrame::slotFiveReleased(int direction)
{
    // The timer keeps running until its next tick sees holding false and stops itself.
    if (direction == VxKeys::Up || direction == VxKeys::Down)
        holding = false;
}

void FMRADIO_UI_MainFrame::slotClickBackButton()
{
    // Back quits the radio, as the Clear key does.
    manager->quitRadio();
}
