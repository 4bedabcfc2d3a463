// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// The toolkit's one-line entry field, in the phone's colours. Its maximum
// length (setMaxLength) holds for typing, pasting and setText alike. Taking
// the keyboard does not select the text: the cursor goes to its end, ready
// to edit.
class VxLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VxLineEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
