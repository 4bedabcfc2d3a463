// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/dialogs/vxpopup.h"

class VxLineEdit;

// Asks for one line of text: the text argument is the instruction, the entry
// field (getLineEdit) sits below it and keeps the keyboard. "OK" on the left
// key accepts, "Cancel" on the right rejects; subclasses rebind them.
// `type`, `flags` and `last` are accepted and not used; `name` is the
// object name.
class VxSingleCaptureDlg : public VxPopup
{
    Q_OBJECT
public:
    VxSingleCaptureDlg(const QString& title, const QString& text, int type = 0, QWidget* parent = nullptr,
                       const char* name = nullptr, bool modal = true, int flags = 0, int last = 0);

    VxLineEdit* getLineEdit() const { return m_edit; }

private:
    VxLineEdit* m_edit;
};
