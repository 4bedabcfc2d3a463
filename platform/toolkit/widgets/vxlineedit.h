// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// The toolkit's one-line entry field, in the phone's colours. Its maximum
// length (setMaxLength) holds for typing, pasting and setText alike. Taking
// the keyboard does not select the text: the cursor goes to its end, ready
// to edit.
//
// It takes input-method text (an on-screen keyboard's, through the Wayland
// text-input protocol, or a compose method's) as typed text: it asks for
// the on-screen keyboard when it takes the focus and hides it when it is
// hidden itself (its dialog closes). A word the input method still holds
// as pre-edit text belongs to the name: commitPreedit() makes it part of
// the text before the text is used.
class VxLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VxLineEdit(QWidget* parent = nullptr);

    // The input method's pending pre-edit text, empty when there is none.
    QString preeditText() const { return preedit; }
    // Ends the pending pre-edit as typed text; nothing when there is none.
    void commitPreedit();

signals:
    // The pending pre-edit text changed: the name on screen changed, though
    // text() did not yet.
    void preeditChanged(const QString& preedit);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString preedit;
};
