// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QPointer>

#include <functional>

class QLabel;
class QVBoxLayout;
class VxSoftKey;

// Base of the toolkit's dialogs: a title with an optional title icon, an
// instruction text, a body given by the subclass, and a soft-key bar. The
// dialog is modal and sits at the bottom of the phone screen it belongs to,
// sized against that screen also when it is opened from another dialog.
//
// Keys: F1 and F2 are the left and right soft keys. By default the left key
// accepts (1) and the right key rejects (0); setClickedSlot() on
// getSoftKey() rebinds them. Return and Enter take the accepting action: the
// left key, or the right one where the left key only opens an options menu.
// Escape always cancels: it closes the dialog with 0 and runs no key's slot.
//
// Focus: a dialog that shows takes the keyboard itself, and gives it back to
// the window that had it when it closes, so keys keep working where no
// window manager hands the focus on.
//
// Testing seam: while an exec hook is set, exec() shows the dialog, calls the
// hook instead of waiting for the user, hides the dialog and returns what the
// hook returned. The hook may read and work the dialog and spin the event
// loop. `flags` is accepted and not used.
class VxPopup : public QDialog
{
    Q_OBJECT
public:
    explicit VxPopup(QWidget* parent = nullptr, const char* name = nullptr, bool modal = true, int flags = 0);
    ~VxPopup() override;

    void setTitle(const QString& title);
    QString title() const { return m_title; }

    // The icon's name is known when it came from RES_ICON_Reader.
    void setTitleIcon(const QPixmap& icon);
    void setTitleIcon(const QString& fileName);
    QPixmap titleIcon() const { return m_icon; }
    QString titleIconName() const { return m_iconName; }

    void setInstructText(const QString& text);
    QString instructText() const;

    // A notice or a message (not a dialog that asks for input): screen
    // readers see it as an alert and read it out as it opens.
    virtual bool isAlert() const { return false; }

    void setSoftkeyText(const QString& left, const QString& right);
    void setSoftkeyText(int index, const QString& text);
    QString softkeyText(int index) const;
    VxSoftKey* getSoftKey() const { return m_softKey; }

    // Keeps the keyboard on the dialog's entry field while the dialog is
    // open (for dialogs that have one).
    void enableAia(bool enable);
    bool isAiaEnabled() const { return m_aia; }

    static void setExecHook(std::function<int(VxPopup&)> hook);

    // The phone screen the dialog is placed on (never another dialog).
    QWidget* screenWidget() const { return m_screen; }
    // Where the title is drawn, and in which font: a title too wide is drawn
    // smaller (down to 12 pixels), and elided when that is still too wide.
    QRect titleArea() const;
    QFont titleFont() const;

public slots:
    int exec() override;

protected slots:
    virtual void slotLSKClicked();
    virtual void slotRSKClicked();

protected:
    // Puts `widget` between the instruction text and the soft keys.
    void setBodyWidget(QWidget* widget);
    // The field that takes the keyboard when Aia is on. Screen readers name
    // it by the instruction text.
    void setInputWidget(QWidget* widget);
    // Return and Escape both close the dialog, even on keys without text.
    void setCloseOnEitherKey(bool on) { m_closeOnEither = on; }

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    static QWidget* screenBeneath(QWidget* window);
    void placeOnScreen();
    void updateSoftKeyBar();

    QString m_title;
    QPixmap m_icon;
    QString m_iconName;
    QLabel* m_instruct;
    QVBoxLayout* m_layout;
    QWidget* m_body = nullptr;
    QWidget* m_input = nullptr;
    VxSoftKey* m_softKey;
    bool m_aia = false;
    bool m_closeOnEither = false;
    QPointer<QWidget> m_screen;
    QPointer<QWidget> m_returnFocus;
};
