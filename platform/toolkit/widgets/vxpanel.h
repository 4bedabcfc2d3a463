// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/skin/vxskinbase.h"

// A plain container whose children are placed by their owner.
// `flags` and `classId` (the skin widget class) are accepted and not used.
class VxPanel : public VxSkinBase
{
    Q_OBJECT
public:
    explicit VxPanel(QWidget* parent = nullptr, const char* name = nullptr, int flags = 0, int classId = 56);
};
