// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

#include <vector>

class VxListBox;

// One row of a VxListBox: sub-items of a label and a text, laid out by the
// row's layout string. "%M" (the one layout there is) puts the label, then
// the text, on one line. The row belongs to the list it was made for and is
// deleted with it; it shows once the list's insertItem() has placed it.
class VxListBoxItem : public QObject
{
    Q_OBJECT
public:
    explicit VxListBoxItem(VxListBox* list, const QString& layout = QStringLiteral("%M"));

    // Sets sub-item `index` (appending empty ones before it if needed).
    // `flags` and `showPriority` are accepted and not used.
    void appendSubItem(int index, const QString& label, const QString& text, const QPixmap* pixmap = nullptr,
                       int flags = 15, int showPriority = 2);

    void setSubItemLabel(int index, const QString& label);
    void setSubItemText(int index, const QString& text);
    QString subItemLabel(int index = 0) const;
    QString subItemText(int index = 0) const;
    QPixmap subItemPixmap(int index = 0) const;
    int subItemCount() const { return int(m_subItems.size()); }

    QString layout() const { return m_layout; }
    VxListBox* listBox() const;

private:
    struct SubItem
    {
        QString label;
        QString text;
        QPixmap pixmap;
    };
    SubItem& at(int index);
    void changed();

    QString m_layout;
    std::vector<SubItem> m_subItems;
};
