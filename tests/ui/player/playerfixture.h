// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class FMRADIO_DataManager;
class FMRADIO_UI_MainFrame;
class FMRADIO_UI_Manager;
class VxOptionsMenu;
class VxPopup;

// The radio started as the program starts it, on the simulated tuner, with
// settings and database in the test's own folders, and torn down again.
namespace playerfixture {

// Ends any running radio, removes settings, database and skin files, resets
// the simulated tuner and the dialog hook. `skinIni` (when not empty) becomes
// the user's skin file of "fmradio".
void resetAll(const QByteArray& skinIni = QByteArray());
// startUp() of a fresh radio manager; the player screen is shown.
FMRADIO_UI_MainFrame* startRadio();
// Deletes the manager (quitting the radio, which saves the store).
void endRadio();

FMRADIO_UI_Manager* manager();
FMRADIO_DataManager* store();

// Stores kHz in `slot` (0..8) of `band`, named `name` when not empty.
bool addPreset(int band, int slot, int kHz, const QString& name = QString());

// The tuner calls recorded since the last clearCalls() whose name is `name`.
QStringList callsNamed(const QString& name);

// Opens the options menu with the left soft key (F1); true when it opened.
bool openOptions(FMRADIO_UI_MainFrame* frame);
// Chooses the item with `id` of an open menu; false when it is disabled.
bool choose(VxOptionsMenu* menu, int id);

// The texts of every dialog run since resetAll(), as "title|text|icon".
QStringList dialogs();

} // namespace playerfixture
