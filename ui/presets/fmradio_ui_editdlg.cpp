// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/presets/fmradio_ui_editdlg.h"

#include "platform/toolkit/dialogs/vxmessagedlg.h"
#include "platform/toolkit/dialogs/vxnoticedlg.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxlineedit.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "ui/presets/presetslog.h"

// Resolves the band before the body runs, taking the store's selectedBandIndex for a negative
// bandIndex, and fixes presetSlot at 0 in band mode, where the slot is not used.
FMRADIO_UI_EditDlg::FMRADIO_UI_EditDlg(QWidget*, const QString& initialText, bool bandMode_, int slot,
                                       int bandIndex, bool suggested)
    : VxSingleCaptureDlg(QString(), QString(), 0, nullptr, nullptr, true, 0, 0),
      store(FMRADIO_DataManager::instance()), lineEdit(getLineEdit()), bandMode(bandMode_),
      presetSlot(bandMode_ ? 0 : slot), band(bandIndex >= 0 ? bandIndex : store->selectedBandIndex)
{
    if (bandMode) {
        setTitle(vxTr("TXT_RID_HEADER_BAND_NAME", "Band Name"));
        setInstructText(vxTr("TXT_RID_INSTRUCTIONALTXT_ENTER_BAND_NAME", "Enter Band Name:"));
        const FMRADIO_Band* named = store->band(band);
        startText = named ? named->name : QString();
    } else {
        setTitle(vxTr("TXT_RID_HEADER_PRESET_NAME", "Preset Name"));
        setInstructText(vxTr("TXT_RID_INSTRUCTIONALTXT_ENTER_PRESET_NAME", "Enter Preset Name:"));
        startText = initialText;
    }
    // A suggestion only counts in preset mode with a non-empty text; a blank suggestion opens the
    // dialog as an ordinary unedited one.
    suggested = suggested && !bandMode && !startText.isEmpty();
    // Clearing storedText for a suggestion makes saving it unchanged a write: with suggested
    // "Jazz", storedText is empty, so slotSave's compare fails and storePreset stores "Jazz".
    storedText = suggested ? QString() : startText;
    lineEdit->setMaxLength(MaxNameLength);
    lineEdit->setText(startText);

    setSoftkeyText(vxTr("TXT_RID_SOFTKEY_OPTIONS", "Options"), vxTr("TXT_RID_SOFTKEY_CANCEL", "Cancel"));
    softKey = getSoftKey();
    optionsMenu = new VxOptionsMenu(QRect(), this, nullptr, 0, 54);
    softKey->setOptMenu(0, optionsMenu);
    // The left key only opens the options menu.
    softKey->setClickedSlot(0, nullptr, nullptr);
    softKey->setClickedSlot(1, this, &FMRADIO_UI_EditDlg::slotCancel);
    connect(lineEdit, &VxLineEdit::textChanged, this, &FMRADIO_UI_EditDlg::fieldChanged);
    // A word still open on an on-screen keyboard is already a change.
    connect(lineEdit, &VxLineEdit::preeditChanged, this, &FMRADIO_UI_EditDlg::fieldChanged);
    // The left key stays disabled until fieldChanged first runs, which also fills its options
    // menu.
    softKey->setButtonEnable(0, false);
    enableAia(true);
    // Puts a suggested name straight into the changed state, so Save shows without any typing.
    if (suggested)
        fieldChanged(startText);
}

void FMRADIO_UI_EditDlg::setRightKey(bool save)
{
    if (save) {
        softKey->setText(1, vxTr("TXT_RID_SOFTKEY_SAVE", "Save"), 0);
        softKey->setClickedSlot(1, this, &FMRADIO_UI_EditDlg::slotSave);
    } else {
        softKey->setText(1, vxTr("TXT_RID_SOFTKEY_CANCEL", "Cancel"), 0);
        softKey->setClickedSlot(1, this, &FMRADIO_UI_EditDlg::slotCancel);
    }
}

void FMRADIO_UI_EditDlg::fieldChanged(const QString&)
{
    // The edited flag keeps the first-change work to one pass, so the options menu gets only one
    // Cancel item however many edits follow.
    if (!edited) {
        edited = true;
        softKey->setButtonEnable(0, true);
        setRightKey(true);
        optionsMenu->insertItem(vxTr("TXT_RID_OPTION_CANCEL", "Cancel"), nullptr, this, SLOT(slotCancel()),
                                true, false, false, -1, -1);
    }
    if (!bandMode)
        return; // a blank preset name clears the name, so Save stays
    // Adds the preedit text so an open keyboard word counts, and trims it so a name of only spaces
    // is blank.
    const bool blank = (lineEdit->text() + lineEdit->preeditText()).trimmed().isEmpty();
    // rightKeyIsCancel records the key's current role, so the key is relabelled only when
    // blankness flips, not on every keystroke.
    if (blank && !rightKeyIsCancel) {
        setRightKey(false);
        rightKeyIsCancel = true;
    } else if (!blank && rightKeyIsCancel) {
        setRightKey(true);
        rightKeyIsCancel = false;
    }
}

void FMRADIO_UI_EditDlg::showFailure(const QString& text)
{
    // The notice is modal and is deleted once exec returns, so the edit dialog stays up behind it
    // until slotSave goes on.
    auto* notice = new VxNoticeDlg(1, QString(), text, this, nullptr, true, 0, true);
    notice->setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("error_pop.gif"), true));
    notice->exec();
    delete notice;
}

void FMRADIO_UI_EditDlg::slotSave()
{
    // What an on-screen keyboard still holds as an open word is part of the
    // name on screen.
    lineEdit->commitPreedit();
    // Empty, not null: a null name would tell the store to keep the old one.
    QString text = lineEdit->text().trimmed();
    if (text.isNull())
        text = QLatin1String("");
    // An unchanged name is accepted with no store call; for a band named "Rock", typing " Rock "
    // trims to "Rock" and matches.
    if (text.compare(storedText) == 0) {
        accept();
        return;
    }

    if (!bandMode) {
        // A rename needs the preset still in its slot; it never makes one.
        if (!store->findPreset(presetSlot, band) || !store->storePreset(presetSlot, 0, text, band)) {
            // Logs a one-based preset number next to the zero-based band index.
            qCWarning(lcPresets, "renaming preset %d of band %d failed", presetSlot + 1, band);
            showFailure(
                vxTr("TXT_RID_INSTRUCTIONALTXT_THE_PRESET_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN",
                     "The preset was not able to be renamed. Please try again."));
        }
        accept();
        return;
    }

    // renameBand reports through this reference whether the name was free; it starts true for that
    // call to overwrite.
    bool unique = true;
    if (!store->renameBand(text, unique, band)) {
        qCWarning(lcPresets, "renaming band %d failed", band);
        showFailure(vxTr("TXT_RID_INSTRUCTIONALTXT_THE_BAND_WAS_NOT_ABLE_TO_BE_RENAMED_PLEASE_TRY_AGAIN",
                         "The band was not able to be renamed. Please try again."));
        accept();
        return;
    }
    // Only a successful rename to a free name closes the dialog here.
    if (unique) {
        accept();
        return;
    }
    // A name already in use leaves the dialog open after this message, with the typed text kept
    // for the user to change.
    auto* duplicate =
        new VxMessageDlg(vxTr("TXT_RID_HEADER_DUPLICATE_NAME", "Duplicate Name"),
                         vxTr("TXT_RID_INSTRUCTIONALTXT_THE_NAME_YOU_HAVE_SELECTED_IS_ALREADY_IN_USE_PLEASE_"
                              "ENTER_A_NEW_BAND_NAME",
                              "The name you have selected is already in use. Please enter a new band name."),
                         2, 0, nullptr, nullptr, true, 0);
    duplicate->setTitleIcon(RES_ICON_Reader().getIcon(QStringLiteral("error_pop.gif"), true));
    duplicate->exec();
    delete duplicate;
}

void FMRADIO_UI_EditDlg::slotCancel()
{
    // Both the right key in its Cancel role and the options menu item end here.
    reject();
}
