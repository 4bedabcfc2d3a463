// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/dialogs/vxpopup.h"

class VxListBox;

// Chooses one row of a list: "Select" on the left key (or Return, or a
// click on the current row) checks the current row and accepts; "Cancel"
// rejects. After acceptance the list's current row is the chosen one.
// `name` is the object name; `flags` and `last` are accepted and not used.
class VxSingleSelectDlg : public VxPopup
{
    Q_OBJECT
public:
    VxSingleSelectDlg(const QString& title, const QString& instruction, QWidget* parent = nullptr,
                      const char* name = nullptr, bool modal = true, int flags = 0, int last = 0);

    // Appends one row per string.
    void addItemsList(const QStringList& items);
    VxListBox* getListBox() const { return m_list; }

protected slots:
    void slotLSKClicked() override;

private:
    void fitList();

    VxListBox* m_list;
};
