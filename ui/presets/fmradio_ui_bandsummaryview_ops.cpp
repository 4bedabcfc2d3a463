// SPDX-License-Identifier: GPL-3.0-or-later
// The preset list's options menu and the operations behind it.
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include "platform/toolkit/dialogs/vxmessagedlg.h"
#include "platform/toolkit/dialogs/vxnoticedlg.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxlineedit.h"
#include "platform/tuner/radio.h"
#include "radio/fmradio_ui_manager.h"
#include "rds/rdsreception.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "ui/presets/fmradio_ui_editdlg.h"
#include "ui/presets/presetslog.h"

namespace {
// Above any slot a channel % 10 can give, so with nothing from stepPreset(0) no row matches it.
constexpr int NoSlot = 10;
} // namespace

bool FMRADIO_UI_BandSummaryView::tuneOffered(int row)
{
    // An empty slot offers no Tune.
    if (!store->findPreset(row, bandIndex))
        return false;
    int currentSlot = NoSlot;
    if (const FMRADIO_Preset* playing = store->stepPreset(0))
        currentSlot = playing->channel % 10;
    // Tune is held back only for the row matching stepPreset(0)'s slot in the store's current
    // band; the same row number in another band is still offered.
    return bandIndex != store->currentBandIndex || row != currentSlot;
}

void FMRADIO_UI_BandSummaryView::slotAboutToShowOptMenu()
{
    // Cleared first, so every opening reflects the current row, the presets and the radio's state.
    optionsMenu->clear();
    if (!radioAlive())
        return; // an empty menu does not open
    const int row = list->currentItem();
    const bool hasPreset = store->findPreset(row, bandIndex) != nullptr;
    // Tune stays greyed out while a seek or scan runs or the radio is
    // suspended, as it does when PathEnable(false) arrives with the menu open.
    if (tuneOffered(row))
        optionsMenu->insertItem(vxTr("TXT_RID_OPTION_TUNE", "Tune"), nullptr, this, nullptr, pathEnabled,
                                false, false, MenuTune);
    optionsMenu->insertItem(vxTr("TXT_RID_OPTION_STORE", "Store"), nullptr, this, nullptr, true, false, false,
                            MenuStore);
    optionsMenu->insertItem(vxTr("TXT_RID_OPTION_RENAME_BAND", "Rename Band"), nullptr, this, nullptr, true,
                            false, false, MenuRenameBand);
    if (hasPreset) {
        // Inserted at Rename Band's index, so the preset items come with it rather than at the
        // end.
        optionsMenu->insertItem(vxTr("TXT_RID_OPTION_RENAME_PRESET", "Rename Preset"), nullptr, this, nullptr,
                                true, false, false, MenuRenamePreset,
                                optionsMenu->getIndexFromId(MenuRenameBand));
        optionsMenu->insertItem(vxTr("TXT_RID_OPTION_CLEAR", "Clear"), nullptr, this, nullptr, true, false,
                                false, MenuClear);
    }
    const FMRADIO_Band* shown = store->band(bandIndex);
    // Clear All appears only while the band counts at least one preset.
    if (shown && shown->presetCount != 0)
        optionsMenu->insertItem(vxTr("TXT_RID_OPTION_CLEAR_ALL", "Clear All"), nullptr, this, nullptr, true,
                                false, false, MenuClearAll);
    // Auto-Store appears only once the database is ready and, like Tune, is greyed out while
    // pathEnabled is false.
    if (store->databaseReady)
        optionsMenu->insertItem(vxTr("TXT_RID_OPTION_AUTO_STORE", "Auto-Store"), nullptr, this, nullptr,
                                pathEnabled, false, false, MenuAutoStore);
}

void FMRADIO_UI_BandSummaryView::selectOptMenuItem(int id)
{
    // The menu ran its own event loop, during which the radio may have quit and the store gone.
    if (!radioAlive())
        return;
    // Ids not in MenuId are ignored.
    switch (id) {
    case MenuTune:
        tune();
        break;
    case MenuStore:
        storeCurrent();
        break;
    case MenuRenamePreset:
        renamePreset();
        break;
    case MenuRenameBand:
        renameBand();
        break;
    case MenuClear:
        clearCurrent(false);
        break;
    case MenuClearAll:
        clearAll();
        break;
    case MenuAutoStore:
        autoStore();
        break;
    default:
        break;
    }
}

void FMRADIO_UI_BandSummaryView::showNotice(const QString& text, const char* icon)
{
    // Modal: exec blocks in a nested event loop, and the dialog is deleted right after it.
    auto* notice = new VxNoticeDlg(1, QString(), text, this, nullptr, true, 0, true);
    if (icon)
        notice->setTitleIcon(RES_ICON_Reader().getIcon(QString::fromLatin1(icon), true));
    notice->exec();
    delete notice;
}

void FMRADIO_UI_BandSummaryView::tune()
{
    // Selects the highlighted slot's preset, then tunes to the current band's lastfreq; with no
    // current band nothing is tuned, yet the view still leaves.
    store->selectPreset(list->currentItem(), bandIndex);
    if (store->currentBand)
        radio_preset(store->currentBand->lastfreq, store->muted);
    emit ReturnView();
    close(true);
}

void FMRADIO_UI_BandSummaryView::autoStore()
{
    QString why;
    // On failure the reason is only logged and the view stays open.
    if (!manager->startAutoStore(&why)) {
        qCWarning(lcPresets).noquote() << "auto-store not started:" << why;
        return;
    }
    emit ReturnView();
    close(true);
}

bool FMRADIO_UI_BandSummaryView::storeInto(int slot, qint32& kHz)
{
    // Stores the frequency playing now, the current band's lastfreq; with no current band it is 0,
    // which fails the check below and shows the notice.
    kHz = store->currentBand ? store->currentBand->lastfreq : 0;
    QString keepName; // null: a preset stored again on its station keeps its name
    if (kHz <= 0 || !store->storePreset(slot, kHz, keepName, bandIndex)) {
        qCWarning(lcPresets, "storing %d kHz into preset %d of band %d failed", int(kHz), slot + 1,
                  int(bandIndex));
        showNotice(vxTr("TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_STORED_PLEASE_TRY_AGAIN",
                        "The preset was not able to be stored. Please try again."),
                   "error_pop.gif");
        return false;
    }
    return true;
}

void FMRADIO_UI_BandSummaryView::storedInto(int slot, qint32 kHz)
{
    // A store makes the shown band the current one, even when another band was current before.
    store->setCurrentBand(bandIndex);
    const FMRADIO_Preset* preset = store->findPreset(slot, bandIndex);
    // A named preset's row keeps its text; only an unnamed one is set to the stored frequency.
    if (preset && preset->name.isEmpty())
        setRow(slot, rowLabel(slot), store->formatFrequency(quint32(kHz)));
}

void FMRADIO_UI_BandSummaryView::storeCurrent()
{
    const int row = list->currentItem();
    qint32 kHz = 0;
    if (!storeInto(row, kHz))
        return;
    storedInto(row, kHz);

    // Shown only after a store that worked, the failure having shown its own notice in storeInto.
    auto* info = new VxMessageDlg(vxTr("TXT_RID_HEADER_PRESET_STORED", "Preset Stored"),
                                  vxTr("TXT_RID_INSTRUCTIONALTXT_WHILE_ON_THE_RADIO_PLAYER_SCREEN_PRESS_AND_"
                                       "HOLD_DESIRED_NUMBER_ON_KEYPAD_"
                                       "TO_STORE_A_STATION_PRESET",
                                       "While on the radio player screen, press and hold the desired number "
                                       "(1-9) on the keypad to quickly "
                                       "store a station preset."),
                                  2, 0, nullptr, nullptr, true, 0);
    info->setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("info_pop.gif"), true));
    info->exec();
    delete info;
}

void FMRADIO_UI_BandSummaryView::storeByHold(int slot)
{
    qint32 kHz = 0;
    if (!storeInto(slot, kHz))
        return;
    // Example: 97500 into slot 2 says the formatted frequency "stored as preset 3".
    showNotice(vxTr("FMT_RID_INSTRUCTIONALTXT_1_STORED_AS_PRESET_2", "%1 stored as preset %2")
                   .arg(store->formatFrequency(quint32(kHz)), QString::number(slot + 1)),
               "info_pop.gif");
    // The notice's nested loop can outlive the radio, so the store is checked again before it is
    // touched.
    if (!radioAlive())
        return;
    storedInto(slot, kHz);
    // The stored slot's row is highlighted, so the clear key would act on it next.
    list->setCurrentItem(slot);
}

void FMRADIO_UI_BandSummaryView::renamePreset()
{
    const int row = list->currentItem();
    const FMRADIO_Preset* preset = store->findPreset(row, bandIndex);
    if (!preset)
        return;
    // An unnamed preset starts with the name its station sends, where the
    // radio has heard one on that frequency, else empty, its frequency
    // standing in the field as a hint.
    QString initial = preset->name;
    bool suggested = false;
    if (initial.isEmpty()) {
        // Asks the RDS reception for a name heard on the preset's frequency; suggested tells the
        // dialog the name came from there.
        initial = RdsReception::instance().nameAt(preset->freq);
        suggested = !initial.isEmpty();
    }
    auto* dlg = new FMRADIO_UI_EditDlg(this, initial, false, row, bandIndex, suggested);
    // The frequency appears as the field's placeholder, seen only while the field is empty.
    dlg->getLineEdit()->setPlaceholderText(store->formatFrequency(quint32(preset->freq)));
    const int result = dlg->exec();
    delete dlg;
    // A zero result means the dialog was cancelled; the row stays as it was.
    if (!result || !radioAlive())
        return;
    // Read anew: the store holds the name as it is now, saved or not.
    refreshRow(row);
    list->setCurrentItem(row);
}

void FMRADIO_UI_BandSummaryView::renameBand()
{
    // Opened with an empty name and the band flag set; slot 0 goes with it.
    auto* dlg = new FMRADIO_UI_EditDlg(this, QString(), true, 0, bandIndex);
    const int result = dlg->exec();
    delete dlg;
    if (result && radioAlive())
        updateTitle();
}

void FMRADIO_UI_BandSummaryView::clearCurrent(bool fromKey)
{
    const int row = list->currentItem();
    // From the menu, Clear is offered only with a preset in the row; from the key, an empty slot
    // ends here without a notice.
    if (fromKey && !store->findPreset(row, bandIndex))
        return;
    // The row is blanked only once the store reports success.
    if (store->clearPreset(row, bandIndex)) {
        setRow(row, rowLabel(row), QString());
        return;
    }
    qCWarning(lcPresets, "clearing preset %d of band %d failed", row + 1, int(bandIndex));
    showNotice(vxTr("TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN",
                    "The preset was not able to be cleared. Please try again."),
               "error_pop.gif");
}

void FMRADIO_UI_BandSummaryView::clearAll()
{
    auto* confirm = new VxMessageDlg(this, nullptr, true, 0);
    confirm->setInstructText(vxTr("TXT_RID_INSTRUCTIONALTXT_WOULD_YOU_LIKE_TO_CLEAR_ALL_PRESET_STATIONS",
                                  "Would you like to clear all preset stations?"));
    confirm->setType(1);
    confirm->setTitle(vxTr("TXT_RID_OPTION_CLEAR_ALL", "Clear All"));
    // Any nonzero result of exec is taken as yes.
    const bool yes = confirm->exec() != 0;
    delete confirm;
    if (!yes || !radioAlive())
        return;
    // On failure the rows keep their text, matching the store.
    if (!store->clearAllPresets(bandIndex)) {
        qCWarning(lcPresets, "clearing all presets of band %d failed", int(bandIndex));
        showNotice(
            vxTr("TXT_RID_INSTRUCTIONALTXT_THE_LIST_OF_PRESETS_WAS_NOT_ABLE_TO_BE_CLEARED_PLEASE_TRY_AGAIN",
                 "The list of presets was not able to be cleared. Please try again."),
            nullptr);
        return;
    }
    // Every row loses its text once all presets are cleared.
    for (int row = 0; row < list->count(); ++row)
        setRow(row, QString::asprintf("%d)", row + 1), QString());
}
