// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/dialogs/vxmessagedlg.h"

#include "platform/toolkit/text/vxtext.h"

// The fourth argument is ignored; the type decides the soft keys.
VxMessageDlg::VxMessageDlg(const QString& title, const QString& text, int type, int, QWidget* parent,
                           const char* name, bool modal, int flags)
    : VxPopup(parent, name, modal, flags)
{
    setTitle(title);
    setInstructText(text);
    setType(type);
}

VxMessageDlg::VxMessageDlg(QWidget* parent, const char* name, bool modal, int flags)
    : VxPopup(parent, name, modal, flags)
{
    setType(Information);
}

void VxMessageDlg::setType(int type)
{
    m_type = type;
    // With YesNo, Return and the soft keys act only through the soft keys' own clicks; VxPopup's
    // close-on-either-key fallback is off. Escape still rejects.
    if (type == YesNo) {
        setSoftkeyText(vxTr("TXT_RID_SOFTKEY_YES", "Yes"), vxTr("TXT_RID_SOFTKEY_NO", "No"));
        setCloseOnEitherKey(false);
    } else {
        // Every other type, such as 0 or 3, is treated as Information.
        setSoftkeyText(vxTr("TXT_RID_SOFTKEY_OK", "OK"), QString());
        setCloseOnEitherKey(true);
    }
}
