// SPDX-License-Identifier: GPL-3.0-or-later
// The player screen's soft keys, options menu, band submenu and band chooser.
#include "ui/player/fmradio_ui_mainframe.h"

#include "platform/messaging/vxmsg.h"
#include "platform/toolkit/dialogs/vxnoticedlg.h"
#include "platform/toolkit/dialogs/vxsingleselectdlg.h"
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "platform/tuner/radio.h"
#include "radio/channels.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_banditerator.h"
#include "store/fmradio_datamanager.h"
#include "ui/player/playerlog.h"
#include "ui/player/playerspeech.h"
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include <QPointer>

#include <memory>

namespace {

// Audio path value handed to radio_set_audio_path to route the sound to the speaker.
constexpr int LoudSpeakerPath = 21;

// Labels the action the item performs: while muted it offers "Unmute [*]".
QString muteText(bool muted)
{
    return muted ? vxTr("TXT_RID_OPTION_UNMUTE_ASTERIK", "Unmute [*]")
                 : vxTr("TXT_RID_OPTION_MUTE_ASTERIK", "Mute [*]");
}

QString audioPathText(bool byLoudSpeaker)
{
    return byLoudSpeaker ? vxTr("TXT_RID_OPTION_SWITCH_TO_HEADSET", "Switch to Headset")
                         : vxTr("TXT_RID_OPTION_SWITCH_TO_SPEAKER", "Switch to Speaker");
}

QString recordText(bool recording)
{
    return recording ? vxTr("TXT_RID_OPTION_STOP_RECORDING", "Stop Recording")
                     : vxTr("TXT_RID_OPTION_RECORD", "Record");
}

} // namespace

// Soft key 0 opens the options menu and soft key 1 quits through slotClickBackButton; menu items
// are inserted only when the menu is first about to show.
void FMRADIO_UI_MainFrame::createSoftKeysAndMenu()
{
    softKey = new VxSoftKey(QStringLiteral("CST_2A"), this, 0);
    softKey->setText(0, vxTr("TXT_RID_SOFTKEY_OPTIONS", "Options"), 0);
    softKey->setText(1, vxTr("TXT_RID_SOFTKEY_BACK", "Back"), 0);
    optionsMenu = new VxOptionsMenu(QRect(), this, nullptr, 0, 54);
    softKey->setOptMenu(0, optionsMenu);
    setCSTWidget(softKey);
    softKey->setClickedSlot(1, this, &FMRADIO_UI_MainFrame::slotClickBackButton);
    connect(optionsMenu, &VxOptionsMenu::aboutToShow, this, &FMRADIO_UI_MainFrame::slotAboutToShowOptMenu);
    connect(optionsMenu, &VxOptionsMenu::activated, this, &FMRADIO_UI_MainFrame::selectOptMenuItem);
}

void FMRADIO_UI_MainFrame::setControlsEnabled(bool enabled)
{
    // Ids 1 to 7 cover Mute, Audio Path, Bands, Scan, Scan Presets, Presets List and Auto-Store;
    // Hide and Sleep Timer are never disabled here.
    for (int id = ItemMute; id <= ItemAutoStore; ++id)
        optionsMenu->setItemEnabled(id, enabled);
    if (recordItemShown)
        optionsMenu->setItemEnabled(ItemRecord, enabled || manager->isRecording());
    // Relies on Left to Down being consecutive values in VxKeys.
    for (int d = VxKeys::Left; d <= VxKeys::Down; ++d)
        fiveWay->setDisable(d, !enabled);
    // Without presets Up and Down stay disabled even when enabled is true.
    if (!currentBandHasPresets()) {
        fiveWay->setDisable(VxKeys::Up, true);
        fiveWay->setDisable(VxKeys::Down, true);
    }
}

void FMRADIO_UI_MainFrame::toggleMuteItem()
{
    if (!storeAlive())
        return;
    // The label is computed from the flipped flag before flipping: unmuted now, so the item
    // becomes "Unmute [*]" and muted becomes true.
    optionsMenu->changeItem(ItemMute, muteText(!store->muted));
    store->muted = !store->muted;
    // Under the manager's zero-volume mute the tuner is not muted, but the speech object always
    // learns the new state.
    if (!manager->m_ZeroVolumeMute)
        radio_mute(store->muted ? 1 : 0);
    speaker->setMuted(store->muted);
}

void FMRADIO_UI_MainFrame::onPathEnable(bool enabled)
{
    // Closes an open menu so no item enabled under the old state can still be chosen.
    optionsMenu->close(false);
    setControlsEnabled(enabled);
}

void FMRADIO_UI_MainFrame::onReturnView()
{
    setAppTitle(vxTr("TXT_RID_HEADER_RADIO", "FM Radio"));
    // Passes the manager's seek and scan state, so a seek or scan still running shows on return
    // from the preset list.
    refreshDisplay(manager->m_SearchState, manager->m_StatusScan);
    // The keys come back to the player, also where no window manager
    // hands the focus on when the list closes.
    raise();
    activateWindow();
}

void FMRADIO_UI_MainFrame::slotAboutToShowOptMenu()
{
    if (!storeAlive())
        return;
    const bool e = controlsEnabled();
    // After the first build only labels are rewritten; the enabling at the end runs on both paths
    // and overrides the state items were inserted with.
    if (menuBuilt) {
        optionsMenu->changeItem(ItemMute, muteText(store->muted));
        optionsMenu->changeItem(ItemAudioPath, audioPathText(store->byLoudSpeaker));
        if (recordItemShown)
            optionsMenu->changeItem(ItemRecord, recordText(manager->isRecording()));
    } else {
        optionsMenu->clear();
        // The band submenu exists only from the first options-menu show;
        // slotAboutToShowSubViewOptMenu is wired to it below.
        bandMenu = new VxOptionsMenu(QRect(), this, nullptr, 0, 54);
        auto add = [this](int id, const QString& text, bool enabled) {
            optionsMenu->insertItem(text, nullptr, this, nullptr, enabled, false, false, id, -1);
        };
        add(ItemHide, vxTr("TXT_RID_OPTION_HIDE", "Hide"), true);
        add(ItemMute, muteText(store->muted), e);
        add(ItemAudioPath, audioPathText(store->byLoudSpeaker), e);
        // The Bands item carries the band submenu instead of acting on its own.
        optionsMenu->insertItem(vxTr("TXT_RID_OPTION_SWITCH_BANDS_HASH", "Switch Bands [#]"), bandMenu,
                                nullptr, e, ItemBands, -1);
        add(ItemScan, vxTr("TXT_RID_OPTION_SCAN", "Scan"), e);
        add(ItemScanPresets, vxTr("TXT_RID_OPTION_SCAN_PRESETS", "Scan Presets"), e);
        // Beside the scans; Presets List stays last, one Up from the top.
        add(ItemAutoStore, vxTr("TXT_RID_OPTION_AUTO_STORE", "Auto-Store"), e);
        // Offered only where the receiver's sound reaches the computer, and
        // above Presets List, which stays last (Up from the top reaches it).
        recordItemShown = manager->canRecord();
        // canRecord is asked only on the first build; recordItemShown then stays fixed for the
        // window's life.
        if (recordItemShown)
            add(ItemRecord, recordText(manager->isRecording()), e || manager->isRecording());
        // Presets List stays last: Up from the top reaches it.
        add(ItemSleepTimer, sleepTimerItemText(), true);
        add(ItemPresetsList, vxTr("TXT_RID_OPTION_PRESETS_LIST", "Presets List"), e);
        menuBuilt = true;
        connect(bandMenu, &VxOptionsMenu::aboutToShow, this,
                &FMRADIO_UI_MainFrame::slotAboutToShowSubViewOptMenu);
    }
    // Scan Presets needs presets on the current band, Auto-Store needs the database ready.
    optionsMenu->setItemEnabled(ItemScanPresets, e && currentBandHasPresets());
    optionsMenu->setItemEnabled(ItemAutoStore, e && store->databaseReady);
    if (recordItemShown)
        optionsMenu->setItemEnabled(ItemRecord, e || manager->isRecording());
}

void FMRADIO_UI_MainFrame::selectOptMenuItem(int id)
{
    if (!storeAlive())
        return;
    switch (id) {
    case ItemHide: {
        // Hide tells the system channel to return to idle, then stops a quick quit from quitting
        // the radio.
        VxMsg msg(channels::System, QString::fromLatin1(channels::msg::ReturnToIdle), false);
        msg << qint32(channels::ReturnToIdleCode);
        msg.send();
        manager->m_QuitOnQuickQuit = false;
        // On a desktop the idle screen is the desktop itself: the radio
        // plays on from the task bar until a raise brings the screen back.
        showMinimized();
        break;
    }
    case ItemMute:
        toggleMuteItem();
        break;
    case ItemAudioPath:
        switchAudioPath();
        break;
    case ItemScan:
        // The display shows scanning before the manager starts the scan.
        refreshDisplay(false, true);
        manager->startScan();
        break;
    case ItemScanPresets:
        // Presets are checked again at selection, not only when the menu was shown.
        if (currentBandHasPresets()) {
            refreshDisplay(false, true);
            manager->startScanPresets();
        }
        break;
    case ItemPresetsList:
        openBandChooser();
        break;
    case ItemRecord:
        toggleRecording();
        break;
    case ItemAutoStore: {
        QString why;
        // A failure is only logged with its reason; no notice is shown.
        if (!manager->startAutoStore(&why))
            qCWarning(lcPlayer).noquote() << "auto-store not started:" << why;
        break;
    }
    case ItemSleepTimer:
        openSleepTimerChooser();
        break;
    default:
        break;
    }
}

void FMRADIO_UI_MainFrame::toggleRecording()
{
    QString why;
    const bool ok = manager->isRecording() ? manager->stopRecording(&why) : manager->startRecording(&why);
    // The label follows the manager's state after the call, so a start that failed keeps "Record".
    optionsMenu->changeItem(ItemRecord, recordText(manager->isRecording()));
    if (ok)
        return;
    qCWarning(lcPlayer).noquote() << "recording:" << why;
    VxNoticeDlg notice(1, vxTr("TXT_RID_HEADER_RECORDING_NOT_STARTED", "Recording Not Started"), why, nullptr,
                       nullptr, true, 0, true);
    notice.exec();
}

void FMRADIO_UI_MainFrame::switchAudioPath()
{
    if (store->byLoudSpeaker) {
        const int headset = radio_get_audio_path();
        // No headset path to go back to: keep the loudspeaker.
        if (headset < 0 || radio_set_audio_path(headset) != 0)
            return;
        optionsMenu->changeItem(ItemAudioPath, audioPathText(false));
        store->byLoudSpeaker = false;
    } else {
        if (radio_set_audio_path(LoudSpeakerPath) != 0)
            return;
        optionsMenu->changeItem(ItemAudioPath, audioPathText(true));
        store->byLoudSpeaker = true;
    }
}

void FMRADIO_UI_MainFrame::slotAboutToShowSubViewOptMenu()
{
    // Before the database is ready the submenu is left exactly as it was.
    if (!storeAlive() || !store->databaseReady)
        return;
    std::unique_ptr<FMRADIO_BandIterator> it(store->bandIterator());
    // Bands added since (auto-store, a preset file) need the menu anew.
    if (bandMenuBuilt && bandMenu->count() != store->bandCount())
        bandMenuBuilt = false;
    if (bandMenuBuilt) {
        for (; !it->atEnd(); it->next()) {
            bandMenu->changeItem(it->index(), it->current()->name);
            bandMenu->setItemChecked(it->index(), false);
        }
    } else {
        bandMenu->clear();
        for (; !it->atEnd(); it->next())
            bandMenu->insertItem(it->current()->name, nullptr, this, nullptr, true, true, false, it->index(),
                                 -1);
        bandMenuBuilt = true;
        // UniqueConnection keeps a rebuild from connecting the slot twice.
        connect(bandMenu, &VxOptionsMenu::activated, this, &FMRADIO_UI_MainFrame::selectSubViewOptMenuItem,
                Qt::UniqueConnection);
    }
    // After every item was unchecked, only the current band is checked.
    bandMenu->setItemChecked(store->currentBandIndex, true);
}

void FMRADIO_UI_MainFrame::selectSubViewOptMenuItem(int index)
{
    // Ids outside the store's band range are ignored.
    if (index < 0 || index >= bandCount())
        return;
    // The old band is unchecked before the switch, since currentBandIndex changes next.
    bandMenu->setItemChecked(store->currentBandIndex, false);
    store->setCurrentBand(quint16(index));
    tuneCurrentBand();
    refreshDisplay(false, false);
}

void FMRADIO_UI_MainFrame::openBandChooser()
{
    QStringList names;
    {
        // The iterator is released in this block, before the chooser's nested loop starts.
        std::unique_ptr<FMRADIO_BandIterator> it(store->bandIterator());
        for (; !it->atEnd(); it->next())
            names << it->current()->name;
    }
    auto* chooser = new VxSingleSelectDlg(vxTr("TXT_RID_HEADER_STATION_PRESET_LIST", "Station Preset List"),
                                          vxTr("TXT_RID_INSTRUCTIONALTXT_SELECT_BAND_TO_SEE_STORED_PRESETS",
                                               "Select band to see stored presets."),
                                          nullptr, nullptr, true, 0, 0);
    chooser->addItemsList(names);
    // The first band is checked when the chooser opens.
    chooser->getListBox()->checkItem(0, true);
    // The chooser runs a nested loop: the radio may quit and this window
    // may be closed before it returns.
    QPointer<FMRADIO_UI_MainFrame> self(this);
    const int result = chooser->exec();
    const int row = chooser->getListBox()->currentItem();
    delete chooser;
    // Only result 1 with a row inside the collected names opens a list; any other outcome does
    // nothing.
    if (!self || !storeAlive() || result != 1 || row < 0 || row >= names.size())
        return;
    openPresetList(row);
}

void FMRADIO_UI_MainFrame::openPresetList(int band)
{
    // The chosen band is recorded in the store before the summary view is built.
    store->selectedBandIndex = quint16(band);
    auto* view = new FMRADIO_UI_BandSummaryView(nullptr, nullptr);
    // Returning from the view restores the title, the display and the keyboard focus through
    // onReturnView.
    connect(view, &FMRADIO_UI_BandSummaryView::ReturnView, this, &FMRADIO_UI_MainFrame::onReturnView);
    view->show();
    view->setScreenSkinFile(QStringLiteral("fmradio_p.ini"));
}
