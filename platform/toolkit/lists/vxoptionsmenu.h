// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

// The options menu of a soft key: a list of items with fixed ids that opens
// above the soft-key bar.
//
// aboutToShow() is emitted before every showing, and its receivers may
// rebuild the items; a menu that is empty afterwards does not open. Choosing
// an enabled item closes the menu (and the menus it was opened from), then
// emits activated(id) and calls the item's receiver member, if any, with the
// id when the member takes an int. An item with a submenu opens it instead.
// Disabled items are drawn dimmed, skipped by the keys and cannot be chosen.
//
// Keys: Up and Down move (round the ends), Return, Enter, Space, Select, F1
// and Right choose, digits 1 to 9 choose the n-th item, Left (in a submenu),
// Escape, F2 and Back close. The pointer chooses the item it is released on;
// a press outside closes the menu.
//
// Ids given as -1 are assigned automatically, counting down from -2. Indexes
// given as -1 (or beyond the end) append. `rect` (a fixed place), `flags` and
// `classId` (the skin widget class) are accepted and not used.
class VxOptionsMenu : public QWidget
{
    Q_OBJECT
public:
    explicit VxOptionsMenu(const QRect& rect = QRect(), QWidget* parent = nullptr, const char* name = nullptr,
                           int flags = 0, int classId = 54);
    ~VxOptionsMenu() override;

    int insertItem(const QString& text, const QPixmap* icon, QObject* receiver, const char* member,
                   bool enabled = true, bool checkable = false, bool checked = false, int id = -1,
                   int index = -1);
    int insertItem(const QString& text, VxOptionsMenu* submenu, const QPixmap* icon = nullptr,
                   bool enabled = true, int id = -1, int index = -1);

    void changeItem(int id, const QString& text);
    void removeItem(int id);
    void clear();
    void setItemEnabled(int id, bool enabled);
    bool isItemEnabled(int id) const;
    void setItemChecked(int id, bool checked);
    bool isItemChecked(int id) const;

    int getIndexFromId(int id) const; // -1 when no item has the id
    int idAt(int index) const;        // -1 when out of range
    int count() const { return int(m_items.size()); }
    QString text(int id) const;
    VxOptionsMenu* submenu(int id) const;

    // Emits aboutToShow() and, if the menu then has items, opens it with its
    // bottom left corner at `bottomLeft` (global coordinates), kept on the
    // screen. Returns whether it opened.
    bool popup(const QPoint& bottomLeft);

    // Closes the menu and any submenu open from it; with `alsoDelete` the
    // menu is deleted afterwards.
    using QWidget::close;
    bool close(bool alsoDelete);

    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);

    // Chooses the item at `index` as a key or click would; false when the
    // index is out of range or the item is disabled.
    bool activateIndex(int index);

    // Where the text of the item at `index` is drawn; a text wider than it
    // is cut short with an ellipsis.
    QRect textRect(int index) const;

    QSize sizeHint() const override;

signals:
    void aboutToShow();
    void activated(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Item
    {
        int id;
        QString text;
        QPixmap icon;
        QPointer<QObject> receiver;
        QByteArray member;
        QPointer<VxOptionsMenu> submenu;
        bool enabled;
        bool checkable;
        bool checked;
    };

    int addItem(Item item, int index);
    Item* find(int id);
    const Item* find(int id) const;
    int indexAt(const QPoint& pos) const;
    void moveCurrent(int step);
    // Tells assistive technology which item is current, while the menu shows.
    void reportCurrent();
    void closeChain();
    static void invokeMember(QObject* receiver, const QByteArray& member, int id);

    std::vector<Item> m_items;
    int m_current = -1;
    int m_nextAutoId = -2;
    QPointer<VxOptionsMenu> m_openedFrom;
};
