// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// What a screen says without being asked: a notification that screen
// readers read out when its text changes, without moving the focus or
// interrupting the user's own reading, as a polite live region does. It
// takes no room and draws nothing. A text equal to the one announced last is
// not announced again.
class VxAnnouncer : public QWidget
{
    Q_OBJECT
public:
    explicit VxAnnouncer(QWidget* screen);

    // Announces `text` unless it is the text announced last; an empty text
    // announces nothing. Returns whether it announced.
    bool announce(const QString& text);
    QString text() const { return m_text; }
    // How many texts were announced.
    int count() const { return m_count; }

private:
    QString m_text;
    int m_count = 0;
};
