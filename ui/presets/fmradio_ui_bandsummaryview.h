// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/app/vxkbmainwidget.h"
#include "platform/toolkit/widgets/vxsoftkey.h"

class FMRADIO_DataManager;
class FMRADIO_Preset;
class FMRADIO_UI_Manager;
class VxKeyObject;
class VxListBox;
class VxOptionsMenu;

// The nine preset slots of one band, one row per slot, with the operations
// on them: tune, store, rename the preset or the band, clear one or all.
// The band is the store's selectedBandIndex at construction and stays fixed.
//
// The opener shows the view and gives it its skin. The view leaves by
// emitting ReturnView() and closing itself (it is deleted on close), after
// Back or after tuning a preset.
//
// Keys: a digit 1 to 9 highlights that slot's row when the slot holds a
// preset; holding the digit stores the frequency playing now into the slot;
// the clear key clears the highlighted preset. Activating a row tunes its
// preset, under the same conditions as the menu's Tune.
class FMRADIO_UI_BandSummaryView : public VxKbMainWidget
{
    Q_OBJECT
public:
    // Options menu item ids.
    enum MenuId
    {
        MenuTune = 0,
        MenuStore = 1,
        MenuRenamePreset = 2,
        MenuRenameBand = 3,
        MenuClear = 4,
        MenuClearAll = 5,
        MenuAutoStore = 6
    };

    FMRADIO_UI_BandSummaryView(QWidget* parent, const char* name);

    quint16 shownBandIndex() const { return bandIndex; }
    VxListBox* listBox() const { return list; }
    VxOptionsMenu* optMenu() const { return optionsMenu; }

public slots:
    void onPathEnable(bool enabled);

signals:
    void ReturnView();

private slots:
    void slotAboutToShowOptMenu();
    void selectOptMenuItem(int id);
    void slotClickBackButton();
    void slotkeyPressed(int code);
    void slotkeyPressAndHold(int code);
    void slotItemSelected(int row);

protected:
    // Closing the list through the window system goes back to the player,
    // as Back does.
    bool windowSystemClose() override;

private:
    // Row label "N) " for slot N-1.
    static QString rowLabel(int row);
    // Row text: the preset's name, else its frequency; empty for no preset.
    QString rowText(const FMRADIO_Preset* preset) const;
    void setRow(int row, const QString& label, const QString& text);
    void refreshRow(int row);
    void updateTitle();
    bool tuneOffered(int row);
    // False once the radio has quit: the store is gone then. Dialogs run
    // nested event loops in which that can happen.
    bool radioAlive() const;

    // Operations (fmradio_ui_bandsummaryview_ops.cpp).
    void tune();
    void storeCurrent();
    void storeByHold(int slot);
    void renamePreset();
    void renameBand();
    void clearCurrent(bool fromKey);
    void clearAll();
    // Goes back to the player, where auto-store shows its progress.
    void autoStore();
    // Stores the frequency playing now into `slot`; false after showing the
    // failure notice.
    bool storeInto(int slot, qint32& kHz);
    // After a store into `slot`: the shown band becomes the current one and
    // an unnamed preset's row shows the stored frequency.
    void storedInto(int slot, qint32 kHz);
    void showNotice(const QString& text, const char* icon);

    FMRADIO_DataManager* store;
    FMRADIO_UI_Manager* manager;
    VxListBox* list;
    VxOptionsMenu* optionsMenu;
    VxKeyObject* keyObject;
    quint16 bandIndex;
    // Whether the radio controls may be used; Tune needs them.
    bool pathEnabled = true;
};
