// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/widgets/vxlineedit.h"

#include "platform/toolkit/skin/vxtheme.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

VxLineEdit::VxLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setFont(VxTheme::font(15));
    setMinimumHeight(30);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Names, not sentences: no capital forced at the start, no word
    // prediction that would hold typed letters back as pre-edit text.
    setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3;"
                                 " border-radius: 4px; padding: 2px 6px; selection-background-color: %4;"
                                 " selection-color: %5; }"
                                 "QLineEdit:focus { border: 2px solid %4; }")
                      .arg(VxTheme::background().name(), VxTheme::text().name(), VxTheme::divider().name(),
                           VxTheme::accent().name(), VxTheme::accentText().name()));
}

void VxLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A desktop selects everything on tab focus, which a dialog opening also
    // counts as; one key would then wipe the name being edited.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        deselect();
        end(false);
    }
    QGuiApplication::inputMethod()->show();
}

void VxLineEdit::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    // Only one text field shows at a time: its dialog closing ends typing.
    QGuiApplication::inputMethod()->hide();
}

void VxLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    QLineEdit::inputMethodEvent(event);
    if (event->preeditString() != preedit) {
        preedit = event->preeditString();
        emit preeditChanged(preedit);
    }
}

void VxLineEdit::commitPreedit()
{
    if (preedit.isEmpty())
        return;
    // The input method ends its word itself where it can; where it did not
    // (or there is none), the word is taken as it stands and the input
    // method told to forget it.
    QGuiApplication::inputMethod()->commit();
    if (preedit.isEmpty())
        return;
    QInputMethodEvent commit;
    commit.setCommitString(preedit);
    inputMethodEvent(&commit);
    QGuiApplication::inputMethod()->reset();
}
