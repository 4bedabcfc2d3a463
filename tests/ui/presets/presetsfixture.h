// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

class FMRADIO_DataManager;
class FMRADIO_UI_BandSummaryView;
class VxPopup;

// Shared set-up of the preset view tests: a fresh store over fresh files,
// dialogs answered from a queue and recorded, and the view's menu.
namespace presetsfixture {

struct DialogSeen
{
    QString className;
    QString title;
    QString text;
    QString icon;
};

using Answer = std::function<int(VxPopup&)>;

// Installs the exec hook. Every dialog is recorded; it takes the next queued
// answer, or is declined (0) when none is left.
void installDialogHook();
QList<DialogSeen>& dialogs();
QList<Answer>& answers();
// Queues an answer that just returns `result`.
void answerWith(int result);

// Removes store, settings and database, writes setup.cfg for 50 kHz
// spacing when asked, and loads a fresh store. The radio manager is marked
// active, the simulated tuner's call trace cleared.
FMRADIO_DataManager* freshStore(bool fiftyKHz = false);
// Saves and reloads the store from its files.
FMRADIO_DataManager* reloadStore();

// Stores `kHz` named `name` into `slot` of `band` through the store.
bool putPreset(int band, int slot, int kHz, const QString& name = QString());

// A shown view of `band`.
FMRADIO_UI_BandSummaryView* openView(int band);
QStringList rowLabels(FMRADIO_UI_BandSummaryView* view);
QStringList rowTexts(FMRADIO_UI_BandSummaryView* view);
int currentRow(FMRADIO_UI_BandSummaryView* view);

// Opens the options menu through the left soft key and returns its item
// ids in screen order; the menu stays open.
QList<int> openMenu(FMRADIO_UI_BandSummaryView* view);
void closeMenu(FMRADIO_UI_BandSummaryView* view);
// Opens the menu and chooses the item with `id`; false when not listed.
bool choose(FMRADIO_UI_BandSummaryView* view, int id);

} // namespace presetsfixture
