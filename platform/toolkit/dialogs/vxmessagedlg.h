// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/dialogs/vxpopup.h"

// A message with a title and a text (shown as the instruction text).
//
// Type 1 asks yes or no: "Yes" on the left key accepts (1), "No" on the
// right rejects (0). Type 2 (and any other) informs: "OK" on the left key,
// and Return and Escape both close it. `button` (the fourth argument),
// `name` (the object name) and `flags` are accepted; only `name` is used.
class VxMessageDlg : public VxPopup
{
    Q_OBJECT
public:
    enum Type
    {
        YesNo = 1,
        Information = 2
    };

    VxMessageDlg(const QString& title, const QString& text, int type, int button = 0,
                 QWidget* parent = nullptr, const char* name = nullptr, bool modal = true, int flags = 0);
    explicit VxMessageDlg(QWidget* parent = nullptr, const char* name = nullptr, bool modal = true,
                          int flags = 0);

    void setType(int type);
    int type() const { return m_type; }
    bool isAlert() const override { return true; }

private:
    int m_type = Information;
};
