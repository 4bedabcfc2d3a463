// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FMRADIO_Application;
class FMRADIO_UI_Manager;
class RemoteControl;

// Gives `remote` the commands of the radio that `manager` runs: "raise" (a
// plain second start) and "sleep" (minutes; 0 cancels).
void addRadioCommands(RemoteControl* remote, FMRADIO_Application* app, FMRADIO_UI_Manager* manager);
