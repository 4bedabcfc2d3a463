// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/dialogs/vxsinglecapturedlg.h"

#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxlineedit.h"

#include <QVBoxLayout>

// The unnamed `type` and `last` arguments are ignored.
VxSingleCaptureDlg::VxSingleCaptureDlg(const QString& title, const QString& text, int, QWidget* parent,
                                       const char* name, bool modal, int flags, int)
    : VxPopup(parent, name, modal, flags)
{
    // A holder widget wraps the entry field to give it its own margins inside the body slot: 10
    // pixels at the sides, 2 above and 6 below.
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(10, 2, 10, 6);
    m_edit = new VxLineEdit(holder);
    layout->addWidget(m_edit);
    setTitle(title);
    setInstructText(text);
    setBodyWidget(holder);
    // The line edit becomes the field that keeps the keyboard while Aia is on.
    setInputWidget(m_edit);
    setSoftkeyText(vxTr("TXT_RID_SOFTKEY_OK", "OK"), vxTr("TXT_RID_SOFTKEY_CANCEL", "Cancel"));
}
