// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class VxFiveWayButton;
class VxSoftKey;

// A phone screen: a title bar, a content area and a soft-key bar, 240 x 320
// by default and resizable. The content area is laid out at once, so its
// size is known right after setContentWidget(); the soft-key bar's place is
// kept free even before setCSTWidget().
//
// Keys: F1 clicks the left soft key, F2 and Escape the right one; the arrow
// keys, Return, Enter and Space go to the window's five-way control (the
// first VxFiveWayButton inside that takes window keys). Keypad keys are for
// VxKeyObject. When the window loses focus, a held five-way direction is
// released. A screen that opens takes the keyboard focus itself.
//
// Closing the window through the window system is a quick quit: the close
// is refused and the application's slotQuickQuit() runs (when the
// application is a VxApplication; otherwise the window just closes).
// close(true) closes and deletes the window. `flags` is accepted and not used.
class VxKbMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VxKbMainWidget(QWidget* parent = nullptr, const char* name = nullptr, int flags = 0);
    ~VxKbMainWidget() override;

    void setAppTitle(const QString& title);
    QString appTitle() const { return m_title; }

    void setContentWidget(QWidget* widget);
    QWidget* contentWidget() const { return m_content; }

    void setCSTWidget(VxSoftKey* softKey);
    VxSoftKey* cstWidget() const;

    // Applies the screen skin `name`: $XDG_CONFIG_HOME/vesk/skin/<name> if
    // present, else the built-in one, else nothing. Its group "Screen" may
    // give 0xRRGGBB colours: "TitleColor", "TitleBgColor", "BgColor",
    // "AccentColor".
    void setScreenSkinFile(const QString& name);
    QString screenSkinFile() const { return m_skinFile; }

    // The rectangle the content widget gets.
    QRect contentRect() const;
    // Where the title is drawn, and its font; a longer title is elided.
    QRect titleArea() const;
    static QFont titleFont();

    VxFiveWayButton* fiveWayButton() const;

    using QWidget::close;
    bool close(bool alsoDelete);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window system asks the window to close. Returns true when the
    // window takes that over and stays open for now; the base asks a
    // VxApplication for a quick quit, and otherwise lets the window close.
    virtual bool windowSystemClose();
    void changeEvent(QEvent* event) override;
    // A screen that shows takes the keyboard itself.
    void showEvent(QShowEvent* event) override;

private:
    void layoutChildren();
    void releaseFiveWay();

    QString m_title;
    QString m_skinFile;
    QPointer<QWidget> m_content;
    QPointer<VxSoftKey> m_cst;
    QColor m_titleColor;
    QColor m_titleBg;
    QColor m_bg;
    QColor m_accent;
};
