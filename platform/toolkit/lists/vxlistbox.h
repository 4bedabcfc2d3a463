// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QList>
#include <QWidget>

class VxListBoxItem;

// A list of rows (VxListBoxItem) with one current, highlighted row.
//
// From its first row on, the list always has a current row. Up and Down
// move it (round the ends), and so does a click on a row; Return, Enter,
// Space and Select, or a double click on a row, emit selected(row). The list can be made a single-choice
// list (setCheckable): one row carries a check mark, and choosing a row
// checks it. With the marquee enabled for the text region, the current
// row's text scrolls when it does not fit. `flags` and `classId` are
// accepted and not used.
//
// A press that stays on one row for VxKeys::HoldMilliseconds (a finger's
// long press, or the mouse held down) emits pressAndHold(row) once; moving
// away by more than the drag distance first makes it a drag, which emits
// nothing.
class VxListBox : public QWidget
{
    Q_OBJECT
public:
    // Regions of a row, for enableMarquee() and setAlign().
    enum Region
    {
        LabelRegion = 1,
        TextRegion = 2
    };

    explicit VxListBox(const QString& layout = QStringLiteral("%M"), QWidget* parent = nullptr, int flags = 0,
                       int classId = 40);

    // Places `item` (a row made for this list) at `index` (-1: at the end).
    void insertItem(VxListBoxItem* item, int index = -1, bool update = true);
    void removeItem(int index);
    void clear();
    int count() const { return int(m_items.size()); }
    VxListBoxItem* item(int index) const;

    int currentItem() const { return m_current; }
    virtual void setCurrentItem(int index);
    // Makes `index` the current row and chooses it, as Return or a double
    // click on it would.
    void activate(int index) { choose(index); }
    // Where row `index` is drawn (empty when it is scrolled out of sight).
    QRect itemRect(int index) const;

    // `region` 1 is the row's text (region 2 counts as well).
    void enableMarquee(int region, bool enable);
    // Alignment (Qt::Alignment flags, 1 = left) of the regions in the mask
    // `regions` (1 label, 2 text; 3 both).
    void setAlign(int regions, int alignment);

    void setCheckable(bool checkable);
    bool isCheckable() const { return m_checkable; }
    void checkItem(int index, bool check);
    bool isChecked(int index) const { return index >= 0 && index == m_checked; }
    int checkedItem() const { return m_checked; }

    int rowHeight() const;
    // The width row `index` has for its text beside its label and check
    // mark: a wider text is elided, or scrolls where the list scrolls the
    // current row's text.
    int textRoom(int index) const;
    bool isMarqueeRunning() const { return m_marquee.isActive(); }

    // Called by the rows when their sub-items change.
    void itemChanged(VxListBoxItem* item);

    QSize sizeHint() const override;

signals:
    void highlighted(int index);
    void selected(int index);
    void pressAndHold(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void choose(int index);
    void ensureVisible();
    void updateMarquee();
    int rowAt(const QPoint& pos) const;

    QList<VxListBoxItem*> m_items;
    int m_current = -1;
    int m_checked = -1;
    int m_top = 0;
    bool m_checkable = false;
    bool m_marqueeText = false;
    int m_labelAlign = 0x81; // left, vertically centred
    int m_textAlign = 0x81;
    int m_marqueeOffset = 0;
    QBasicTimer m_marquee;
    QBasicTimer m_hold; // runs while a press may become a long press
    int m_holdRow = -1;
    QPoint m_holdStart;
};
