// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/dialogs/vxsingleselectdlg.h"

#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/text/vxtext.h"

#include <algorithm>

namespace {
// The list's height follows its rows only up to this many; fitList caps it here.
constexpr int MaxVisibleRows = 5;
}

VxSingleSelectDlg::VxSingleSelectDlg(const QString& title, const QString& instruction, QWidget* parent,
                                     const char* name, bool modal, int flags, int)
    : VxPopup(parent, name, modal, flags), m_list(new VxListBox(QStringLiteral("%M"), this))
{
    setTitle(title);
    setInstructText(instruction);
    setSoftkeyText(vxTr("TXT_RID_SOFTKEY_SELECT", "Select"), vxTr("TXT_RID_SOFTKEY_CANCEL", "Cancel"));
    m_list->setCheckable(true);
    setBodyWidget(m_list);
    setInputWidget(m_list);
    // The list's selected signal accepts directly, bypassing slotLSKClicked; its row argument is
    // ignored.
    connect(m_list, &VxListBox::selected, this, [this](int) { accept(); });
    // Run already here, so a dialog with no items still reserves one row's height.
    fitList();
}

void VxSingleSelectDlg::addItemsList(const QStringList& items)
{
    for (const QString& text : items) {
        auto* row = new VxListBoxItem(m_list, QStringLiteral("%M"));
        row->appendSubItem(0, QString(), text);
        m_list->insertItem(row, -1, true);
    }
    fitList();
}

void VxSingleSelectDlg::fitList()
{
    // The height is a whole number of rows from 1 to 5: 0 items give one row, 3 give three, and 8
    // give five.
    m_list->setFixedHeight(std::clamp(m_list->count(), 1, MaxVisibleRows) * m_list->rowHeight());
}

void VxSingleSelectDlg::slotLSKClicked()
{
    // Checks the current row before accepting, so the caller finds it checked as well as current.
    m_list->checkItem(m_list->currentItem(), true);
    accept();
}
