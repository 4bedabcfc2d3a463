// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/dialogs/vxsinglecapturedlg.h"
#include "store/fmradio_band.h"

class FMRADIO_DataManager;
class VxLineEdit;
class VxOptionsMenu;
class VxSoftKey;

// The name dialog: one line of at most 20 characters naming a preset or a
// band, written through the store when saved.
//
// The right key reads Cancel until the text is first changed, then Save
// (and Cancel moves into the left key's options menu); in band mode it turns
// back into Cancel while the name is blank. Saving strips white space at
// both ends; a text equal to the starting one is accepted without writing.
// A band name another band already carries keeps the dialog open. Store
// failures are shown and the dialog is still accepted, so the caller
// refreshes from the store either way.
//
// The band is `bandIndex`, or the store's selectedBandIndex when it is
// negative. In band mode the dialog starts with the band's name and
// `initialText` is not used; in preset mode it names the preset in `slot`.
// `parent` is not used: the dialog places itself on the active screen.
//
// A `suggested` initial text (the name the preset's station sends, offered
// for a preset without a name) is a proposal, not the preset's name: the
// dialog opens in the changed state, with Save on the right key, and saving
// it unchanged stores it.
class FMRADIO_UI_EditDlg : public VxSingleCaptureDlg
{
    Q_OBJECT
public:
    static constexpr int MaxNameLength = NameLengthLimit;

    FMRADIO_UI_EditDlg(QWidget* parent, const QString& initialText, bool bandMode, int slot,
                       int bandIndex = -1, bool suggested = false);

    bool isBandMode() const { return bandMode; }
    QString startingText() const { return startText; }

private slots:
    void slotSave();
    void fieldChanged(const QString& text);
    void slotCancel();

private:
    void showFailure(const QString& text);
    void setRightKey(bool save);

    FMRADIO_DataManager* store;
    VxLineEdit* lineEdit;
    VxSoftKey* softKey;
    VxOptionsMenu* optionsMenu;
    bool bandMode;
    int presetSlot;
    int band;
    QString startText;
    QString storedText; // the name the store holds now: saving it writes nothing
    bool edited = false;
    bool rightKeyIsCancel = false;
};
