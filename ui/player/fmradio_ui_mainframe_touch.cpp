// SPDX-License-Identifier: GPL-3.0-or-later
// The player screen by touch: a swipe on the tuning scale tunes, a tap on
// the frequency opens the preset list. Taps elsewhere arrive as clicks.
#include "ui/player/fmradio_ui_mainframe.h"

#include "platform/toolkit/widgets/vxlabel.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"

#include <QMouseEvent>

#include <cstdlib>

void FMRADIO_UI_MainFrame::onScaleSwiped(int channels)
{
    const bool up = channels > 0;
    for (int i = std::abs(channels); i > 0; --i) {
        if (!controlsEnabled() || !store->currentBand)
            return;
        // A swipe stops at the band's end: a step past it would go round to
        // the other end.
        const quint32 now = quint32(store->currentBand->lastfreq);
        const quint32 next = store->nextFrequency(up);
        if (up ? next <= now : next >= now)
            return;
        manager->stepFrequency(up);
    }
}

bool FMRADIO_UI_MainFrame::tapOnFrequency(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // The press is taken too, so the release comes back here.
    if (event->type() == QEvent::MouseButtonRelease &&
        frequencyLabel->rect().contains(mouse->position().toPoint()) && controlsEnabled())
        openPresetList(store->currentBandIndex);
    return true;
}
