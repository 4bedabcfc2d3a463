// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class VxOptionsMenu;

// The soft-key bar: a left (0) and a right (1) key along the bottom of a
// screen or dialog.
//
// Each key shows the non-empty text of the highest priority set for it. A
// click on a key (pointer, F1/F2 through its window, or click()) opens the
// key's options menu when it has one, else runs its clicked slot. A disabled
// key, or one without text, does nothing. `skinName` ("CST_2A") and `flags`
// are accepted and not used.
class VxSoftKey : public QWidget
{
    Q_OBJECT
public:
    explicit VxSoftKey(const QString& skinName = QStringLiteral("CST_2A"), QWidget* parent = nullptr,
                       int flags = 0);

    void setText(int index, const QString& text, int priority = 0);
    QString text(int index) const;

    void setOptMenu(int index, VxOptionsMenu* menu);
    VxOptionsMenu* optMenu(int index) const;

    // Binds the key's click to `member` of `receiver` (a SLOT() string),
    // replacing the earlier binding of that key.
    void setClickedSlot(int index, QObject* receiver, const char* member);
    template <typename T> void setClickedSlot(int index, T* receiver, void (T::*slot)())
    {
        if (!valid(index))
            return;
        QObject::disconnect(m_binding[index]);
        m_binding[index] =
            connect(this, index == 0 ? &VxSoftKey::leftClicked : &VxSoftKey::rightClicked, receiver, slot);
    }

    void setButtonEnable(int index, bool enabled);
    bool isButtonEnabled(int index) const;

    // Acts as a click on the key; false when the key did nothing.
    bool click(int index);

    QSize sizeHint() const override;

    // Where key `index` draws its text, and the font it draws it with: the
    // bar's font, or a smaller one (down to 12 pixels) where the text is too
    // wide, as dialog titles are fitted; only then is it elided.
    QRect textArea(int index) const;
    QFont textFont(int index) const;

signals:
    void leftClicked();
    void rightClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static bool valid(int index) { return index == 0 || index == 1; }
    int keyAt(const QPoint& pos) const;

    QMap<int, QString> m_texts[2]; // priority -> text
    QPointer<VxOptionsMenu> m_menus[2];
    QMetaObject::Connection m_binding[2];
    bool m_enabled[2] = {true, true};
    int m_pressed = -1;
};
