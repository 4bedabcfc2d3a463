// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/skin/vxskinbase.h"

// A container whose children, placed by their owner, can be scrolled with
// the wheel when they reach past its edges.
//
// Each axis has a mode: ScrollWhenNeeded (0) or NeverScroll (1). A screen
// whose content always fits sets both to NeverScroll.
// `flags` and `classId` (the skin widget class) are accepted and not used.
class VxScrollPanel : public VxSkinBase
{
    Q_OBJECT
public:
    enum ScrollMode
    {
        ScrollWhenNeeded = 0,
        NeverScroll = 1
    };

    explicit VxScrollPanel(QWidget* parent = nullptr, const char* name = nullptr, int flags = 0,
                           int classId = 62);

    void setHScrollMode(int mode);
    void setVScrollMode(int mode);
    int hScrollMode() const { return m_hMode; }
    int vScrollMode() const { return m_vMode; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_hMode = ScrollWhenNeeded;
    int m_vMode = ScrollWhenNeeded;
};
