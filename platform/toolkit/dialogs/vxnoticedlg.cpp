// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/dialogs/vxnoticedlg.h"

#include "platform/toolkit/text/vxtext.h"

#include <QTimerEvent>

// Delegates with display time 0, so the notice stays until dismissed.
VxNoticeDlg::VxNoticeDlg(int type, const QString& title, const QString& text, QWidget* parent,
                         const char* name, bool modal, int flags, bool last)
    : VxNoticeDlg(type, 0, title, text, parent, name, modal, flags, last)
{}

VxNoticeDlg::VxNoticeDlg(int type, int displayTime, const QString& title, const QString& text,
                         QWidget* parent, const char* name, bool modal, int flags, bool)
    : VxPopup(parent, name, modal, flags), m_type(type), m_displayTime(displayTime > 0 ? displayTime : 0)
{
    setTitle(title);
    setInstructText(text);
    // For type 0 both texts stay empty, so VxPopup hides the soft-key bar.
    if (type != 0)
        setSoftkeyText(vxTr("TXT_RID_SOFTKEY_OK", "OK"), QString());
    setCloseOnEitherKey(true);
}

void VxNoticeDlg::showEvent(QShowEvent* event)
{
    VxPopup::showEvent(event);
    // The timer restarts on every show, counting from that show.
    if (m_displayTime > 0)
        m_timer.start(m_displayTime, Qt::PreciseTimer, this);
}

void VxNoticeDlg::hideEvent(QHideEvent* event)
{
    // Stopped on hide, so a notice dismissed early is not accepted later.
    m_timer.stop();
    VxPopup::hideEvent(event);
}

void VxNoticeDlg::timerEvent(QTimerEvent* event)
{
    // Timers other than the display timer go to the base class.
    if (event->timerId() != m_timer.timerId())
        return VxPopup::timerEvent(event);
    // Stopped before accept(), which hides the dialog; hideEvent() stopping it again does nothing.
    m_timer.stop();
    accept();
}
