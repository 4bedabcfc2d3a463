// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/widgets/vxpanel.h"

// Only the name reaches the skin base; the flags and the class id are dropped.
VxPanel::VxPanel(QWidget* parent, const char* name, int, int) : VxSkinBase(parent, name)
{}
