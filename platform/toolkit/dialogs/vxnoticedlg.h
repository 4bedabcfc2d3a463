// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/dialogs/vxpopup.h"

#include <QBasicTimer>

// A short notice. With a display time it closes itself (accepted) that many
// milliseconds after it is shown; without one (or with 0) it stays until
// dismissed. Return and Escape both close it.
//
// Type 0 shows no soft keys; any other type offers "OK" on the left key.
// `name` is the object name; `flags` and `last` are accepted and not used.
class VxNoticeDlg : public VxPopup
{
    Q_OBJECT
public:
    VxNoticeDlg(int type, const QString& title, const QString& text, QWidget* parent = nullptr,
                const char* name = nullptr, bool modal = true, int flags = 0, bool last = true);
    VxNoticeDlg(int type, int displayTime, const QString& title, const QString& text,
                QWidget* parent = nullptr, const char* name = nullptr, bool modal = true, int flags = 0,
                bool last = true);

    int type() const { return m_type; }
    bool isAlert() const override { return true; }
    int displayTime() const { return m_displayTime; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int m_type;
    int m_displayTime;
    QBasicTimer m_timer;
};
