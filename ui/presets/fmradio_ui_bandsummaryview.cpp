// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include "platform/toolkit/input/vxkeyobject.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/text/vxtext.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"

namespace {
// Rows 0 to 8; a preset's slot is its channel % 10.
constexpr int SlotCount = 9;
// A digit key's slot is its code minus FirstDigitKey, so the first code is slot 0, row label "1)
// ".
constexpr int FirstDigitKey = 0x31;
constexpr int LastDigitKey = 0x39;
constexpr int ClearKey = 0x1032;
} // namespace

// The band is read once here; later changes to the store's selected band do not move this view.
FMRADIO_UI_BandSummaryView::FMRADIO_UI_BandSummaryView(QWidget* parent, const char* name)
    : VxKbMainWidget(parent, name, 0), store(FMRADIO_DataManager::instance()),
      bandIndex(store->selectedBandIndex)
{
    const FMRADIO_Band* shown = store->band(bandIndex);
    updateTitle();

    list = new VxListBox(QStringLiteral("%M"), this, 0, 40);
    list->enableMarquee(1, true);
    list->setAlign(3, 1);
    setFocusProxy(list);
    setContentWidget(list);

    // One pass over the band's presets, which are in slot order.
    std::size_t next = 0;
    for (int row = 0; row < SlotCount; ++row) {
        QString text;
        // The presets are walked once with next: a preset fills the row equal to its slot, else
        // the row stays empty. Example, presets in slots 0 and 3: row 0 takes the first, rows 1
        // and 2 stay empty, row 3 takes the second.
        if (shown && next < shown->presets.size() && shown->presets[next]->channel % 10 == row) {
            text = rowText(shown->presets[next].get());
            ++next;
        }
        auto* item = new VxListBoxItem(list, QStringLiteral("%M"));
        item->appendSubItem(0, rowLabel(row), text, nullptr, 15, 2);
        list->insertItem(item, -1, true);
    }
    connect(list, &VxListBox::selected, this, &FMRADIO_UI_BandSummaryView::slotItemSelected);
    // A long press on a row (by touch) stores there, as holding its digit does.
    connect(list, &VxListBox::pressAndHold, this,
            [this](int row) { slotkeyPressAndHold(FirstDigitKey + row); });

    auto* softKey = new VxSoftKey(QStringLiteral("CST_2A"), this);
    softKey->setText(0, vxTr("TXT_RID_SOFTKEY_OPTIONS", "Options"), 0);
    softKey->setText(1, vxTr("TXT_RID_SOFTKEY_BACK", "Back"), 0);
    optionsMenu = new VxOptionsMenu(QRect(), this, nullptr, 0, 54);
    softKey->setOptMenu(0, optionsMenu);
    setCSTWidget(softKey);
    // Back goes through slotClickBackButton, which emits ReturnView before closing.
    softKey->setClickedSlot(1, this, &FMRADIO_UI_BandSummaryView::slotClickBackButton);
    connect(optionsMenu, &VxOptionsMenu::aboutToShow, this,
            &FMRADIO_UI_BandSummaryView::slotAboutToShowOptMenu);
    // The menu is rebuilt on every opening in slotAboutToShowOptMenu; activated hands its item id
    // to selectOptMenuItem.
    connect(optionsMenu, &VxOptionsMenu::activated, this, &FMRADIO_UI_BandSummaryView::selectOptMenuItem);

    keyObject = new VxKeyObject(this, nullptr, nullptr);
    for (int code = FirstDigitKey; code <= LastDigitKey; ++code)
        keyObject->addKey(code, true);
    keyObject->addKey(ClearKey, false);
    connect(keyObject, &VxKeyObject::keyPressed, this, &FMRADIO_UI_BandSummaryView::slotkeyPressed);
    connect(keyObject, &VxKeyObject::keyPressAndHold, this, &FMRADIO_UI_BandSummaryView::slotkeyPressAndHold);

    manager = FMRADIO_UI_Manager::instance();
    connect(manager, &FMRADIO_UI_Manager::PathEnable, this, &FMRADIO_UI_BandSummaryView::onPathEnable);
    // PathEnable reports only later changes, so the starting state comes from the manager: no
    // search, no scan, radio active.
    pathEnabled = !manager->m_SearchState && !manager->m_StatusScan && manager->m_RadioActive;
}

QString FMRADIO_UI_BandSummaryView::rowLabel(int row)
{
    // Example: row 0 gives "1) ".
    return QString::asprintf("%d) ", row + 1);
}

QString FMRADIO_UI_BandSummaryView::rowText(const FMRADIO_Preset* preset) const
{
    if (!preset)
        return QString();
    if (!preset->name.isEmpty())
        return preset->name;
    // Unnamed presets show their frequency as the store formats it.
    return store->formatFrequency(quint32(preset->freq));
}

void FMRADIO_UI_BandSummaryView::setRow(int row, const QString& label, const QString& text)
{
    // A row without an item is skipped.
    if (VxListBoxItem* item = list->item(row)) {
        item->setSubItemLabel(0, label);
        item->setSubItemText(0, text);
    }
}

void FMRADIO_UI_BandSummaryView::refreshRow(int row)
{
    // Reads the preset anew from the store, so the row shows its state as it is now.
    setRow(row, rowLabel(row), rowText(store->findPreset(row, bandIndex)));
}

void FMRADIO_UI_BandSummaryView::updateTitle()
{
    const FMRADIO_Band* shown = store->band(bandIndex);
    // A missing band gives a title with an empty name.
    setAppTitle(
        vxTr("FMT_RID_HEADER_1_STATION_PRESETS", "%1 Station Presets").arg(shown ? shown->name : QString()));
}

bool FMRADIO_UI_BandSummaryView::radioAlive() const
{
    return !manager->hasQuit();
}

void FMRADIO_UI_BandSummaryView::onPathEnable(bool enabled)
{
    pathEnabled = enabled;
    // Greys out the items in a menu already open; pathEnabled is also read when the menu is built
    // and when a row is activated.
    optionsMenu->setItemEnabled(MenuTune, enabled);
    optionsMenu->setItemEnabled(MenuAutoStore, enabled);
}

void FMRADIO_UI_BandSummaryView::slotClickBackButton()
{
    // ReturnView goes out first, since closing deletes this window.
    emit ReturnView();
    close(true);
}

bool FMRADIO_UI_BandSummaryView::windowSystemClose()
{
    // Queued: going back deletes this window.
    QMetaObject::invokeMethod(this, &FMRADIO_UI_BandSummaryView::slotClickBackButton, Qt::QueuedConnection);
    return true;
}

void FMRADIO_UI_BandSummaryView::slotkeyPressed(int code)
{
    if (!radioAlive())
        return;
    if (code == ClearKey) {
        // True marks the key path: an empty highlighted slot is skipped without a notice.
        clearCurrent(true);
        return;
    }
    if (code < FirstDigitKey || code > LastDigitKey)
        return;
    const int slot = code - FirstDigitKey;
    // A digit for an empty slot leaves the highlight where it is.
    if (store->findPreset(slot, bandIndex))
        list->setCurrentItem(slot);
}

void FMRADIO_UI_BandSummaryView::slotkeyPressAndHold(int code)
{
    if (radioAlive() && code >= FirstDigitKey && code <= LastDigitKey)
        storeByHold(code - FirstDigitKey);
}

void FMRADIO_UI_BandSummaryView::slotItemSelected(int row)
{
    // Activating a row plays its station, when the menu would offer Tune.
    if (radioAlive() && row == list->currentItem() && tuneOffered(row) && pathEnabled)
        tune();
}
