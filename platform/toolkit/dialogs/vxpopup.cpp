// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/dialogs/vxpopup.h"

#include "platform/toolkit/accessibility/vxaccessibility.h"
#include "platform/toolkit/app/vxkbmainwidget.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/skin/vxtheme.h"
#include "platform/toolkit/widgets/vxsoftkey.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The header is painted, not a widget; the layout's top margin keeps the header space free.
constexpr int HeaderHeight = 34;
// Gap between the dialog and each edge of its screen.
constexpr int SideMargin = 6;

// One function-local static shared by every popup in the process; it is empty until setExecHook()
// is called.
std::function<int(VxPopup&)>& execHook()
{
    static std::function<int(VxPopup&)> hook;
    return hook;
}

} // namespace

VxPopup::VxPopup(QWidget* parent, const char* name, bool modal, int)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_instruct(new QLabel(this)),
      m_layout(new QVBoxLayout(this)), m_softKey(new VxSoftKey(QStringLiteral("CST_2A"), this))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(modal);
    setFont(VxTheme::font(14));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VxTheme::surface());
    pal.setColor(QPalette::WindowText, VxTheme::text());
    pal.setColor(QPalette::Base, VxTheme::background());
    pal.setColor(QPalette::Text, VxTheme::text());
    pal.setColor(QPalette::Highlight, VxTheme::accent());
    pal.setColor(QPalette::HighlightedText, VxTheme::accentText());
    setPalette(pal);

    m_instruct->setWordWrap(true);
    m_instruct->setFont(VxTheme::font(14));
    m_instruct->setContentsMargins(12, 6, 12, 6);
    m_instruct->hide();

    // The top margin of HeaderHeight keeps the layout below the title painted by paintEvent().
    m_layout->setContentsMargins(1, HeaderHeight, 1, 1);
    m_layout->setSpacing(4);
    m_layout->addWidget(m_instruct);
    // The layout order is label (0), stretch (1), soft keys (2); setBodyWidget() inserts at 1,
    // between the label and the stretch.
    m_layout->addStretch(1);
    m_layout->addWidget(m_softKey);

    // Soft key 0 accepts and soft key 1 rejects, unless a subclass overrides these slots.
    m_softKey->setClickedSlot(0, this, &VxPopup::slotLSKClicked);
    m_softKey->setClickedSlot(1, this, &VxPopup::slotRSKClicked);
    updateSoftKeyBar();
}

VxPopup::~VxPopup() = default;

void VxPopup::setExecHook(std::function<int(VxPopup&)> hook)
{
    execHook() = std::move(hook);
}

void VxPopup::setTitle(const QString& title)
{
    m_title = title;
    setWindowTitle(title);
    update();
}

void VxPopup::setInputWidget(QWidget* widget)
{
    m_input = widget;
    // The instruction text becomes the input's accessible name only when there is some;
    // setInstructText() does the same the other way round.
    if (widget && !instructText().isEmpty())
        widget->setAccessibleName(instructText());
}

void VxPopup::setTitleIcon(const QPixmap& icon)
{
    m_icon = icon;
    m_iconName = RES_ICON_Reader::iconName(icon);
    update();
}

void VxPopup::setTitleIcon(const QString& fileName)
{
    setTitleIcon(RES_ICON_Reader().getIcon(fileName, true));
}

void VxPopup::setInstructText(const QString& text)
{
    m_instruct->setText(text);
    // An empty text hides the label. A visible dialog is placed again because its height changes.
    m_instruct->setVisible(!text.isEmpty());
    if (m_input && !text.isEmpty())
        m_input->setAccessibleName(text);
    VxAccessibility::notify(this, QAccessible::DescriptionChanged);
    if (isVisible())
        placeOnScreen();
}

QString VxPopup::instructText() const
{
    return m_instruct->text();
}

void VxPopup::setSoftkeyText(const QString& left, const QString& right)
{
    m_softKey->setText(0, left, 0);
    m_softKey->setText(1, right, 0);
    updateSoftKeyBar();
}

void VxPopup::setSoftkeyText(int index, const QString& text)
{
    m_softKey->setText(index, text, 0);
    updateSoftKeyBar();
}

QString VxPopup::softkeyText(int index) const
{
    return m_softKey->text(index);
}

void VxPopup::updateSoftKeyBar()
{
    // A dialog without soft-key texts (a notice, the slider) shows no bar.
    m_softKey->setVisible(!m_softKey->text(0).isEmpty() || !m_softKey->text(1).isEmpty());
}

void VxPopup::enableAia(bool enable)
{
    m_aia = enable;
    // Focus moves only while the dialog is visible; event() also refocuses on every activation
    // while this mode is on.
    if (enable && m_input && isVisible())
        m_input->setFocus();
}

void VxPopup::setBodyWidget(QWidget* widget)
{
    // removeWidget() neither hides nor deletes the old body, which stays a child of the dialog.
    if (m_body)
        m_layout->removeWidget(m_body);
    m_body = widget;
    if (widget)
        m_layout->insertWidget(1, widget);
}

void VxPopup::slotLSKClicked()
{
    accept();
}

void VxPopup::slotRSKClicked()
{
    reject();
}

int VxPopup::exec()
{
    placeOnScreen();
    if (const auto& hook = execHook()) {
        // With a hook, the dialog is shown without blocking, the result is reset to 0 (Rejected),
        // and exec() returns the hook's value rather than result().
        setResult(0);
        show();
        const int result = hook(*this);
        hide();
        return result;
    }
    return QDialog::exec();
}

QWidget* VxPopup::screenBeneath(QWidget* window)
{
    // A dialog opened from a dialog belongs to the screen beneath that one.
    while (window) {
        // Walks down through stacked popups: each popup's recorded screen, else its parent's
        // window, until a window that is not a VxPopup. For popup A on screen S, a popup parented
        // to A resolves to S.
        auto* popup = qobject_cast<VxPopup*>(window);
        if (!popup)
            return window;
        window = popup->m_screen ? popup->m_screen.data()
                                 : (popup->parentWidget() ? popup->parentWidget()->window() : nullptr);
    }
    return nullptr;
}

void VxPopup::placeOnScreen()
{
    // The screen the dialog belongs to: its parent's window, else the active
    // window, else the first visible phone screen; through any dialogs
    // between, down to the screen beneath them.
    QWidget* start = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    // When this dialog is itself the active window, starting from it would find nothing useful, so
    // the fallback search runs.
    QWidget* screenWidget = start == this ? nullptr : screenBeneath(start);
    if (!screenWidget) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible() && qobject_cast<VxKbMainWidget*>(w)) {
                screenWidget = w;
                break;
            }
        }
    }
    m_screen = screenWidget;
    // The dialog belongs to that screen for the window system too: a
    // compositor shows it over that screen even while the screen is full
    // screen (on Wayland, an unrelated window would open behind it).
    if (screenWidget && !parentWidget()) {
        // winId() creates the native window, so windowHandle() exists before the transient parent
        // is set.
        winId();
        if (QWindow* handle = windowHandle(); handle && screenWidget->windowHandle())
            handle->setTransientParent(screenWidget->windowHandle());
    }
    // Without a screen widget, the theme's screen size is centred on the primary screen's
    // available area.
    QRect area = screenWidget ? QRect(screenWidget->mapToGlobal(QPoint(0, 0)), screenWidget->size())
                              : QRect(QPoint(0, 0), QSize(VxTheme::ScreenWidth, VxTheme::ScreenHeight));
    if (!screenWidget) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area.moveCenter(screen->availableGeometry().center());
    }
    // For example, a 240-pixel-wide screen gives a width of 228.
    const int w = area.width() - 2 * SideMargin;
    setFixedWidth(w);
    // Height for width covers the word-wrapped label, whose height depends on the fixed width.
    const int wanted =
        m_layout->hasHeightForWidth() ? m_layout->totalHeightForWidth(w) : m_layout->totalSizeHint().height();
    // Capped at the area less both margins (308 on a 320-pixel screen), and never below
    // HeaderHeight + 20, which is 54.
    const int h = std::min(wanted, area.height() - 2 * SideMargin);
    setFixedHeight(std::max(h, HeaderHeight + 20));
    // Bottom-aligned; the + 1 is needed because QRect::bottom() is inclusive. An area at y 0 with
    // height 320 has bottom 319, so a 100-pixel dialog goes to y 214 and spans 214..313, leaving 6
    // pixels free.
    move(area.left() + SideMargin, area.bottom() - SideMargin - height() + 1);
}

QFont VxPopup::titleFont() const
{
    // A title too wide for its place is drawn a little smaller before it is
    // elided.
    const int room = titleArea().width();
    // Tries 15, 14 and 13 points, then returns 12 whether or not it fits; paintEvent() elides
    // whatever still overflows.
    for (int size = 15; size > 12; --size) {
        const QFont font = VxTheme::font(size, true);
        if (QFontMetrics(font).horizontalAdvance(m_title) <= room)
            return font;
    }
    return VxTheme::font(12, true);
}

QRect VxPopup::titleArea() const
{
    // For example, a 44 x 44 icon scales to 22 wide, so the title starts at 10 + 22 + 8 = 40.
    const int x =
        m_icon.isNull()
            ? 10
            : 10 + m_icon.deviceIndependentSize().toSize().scaled(22, 22, Qt::KeepAspectRatio).width() + 8;
    // Starts at y 3, below the accent strip.
    return QRect(x, 3, width() - x - 10, HeaderHeight - 3);
}

void VxPopup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), VxTheme::surface());
    p.setPen(QPen(VxTheme::divider(), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    p.fillRect(QRect(0, 0, width(), 3), VxTheme::accent());

    if (!m_icon.isNull()) {
        // 22 x 22, from a larger picture where the screen is drawn larger.
        const QSize size = m_icon.deviceIndependentSize().toSize().scaled(22, 22, Qt::KeepAspectRatio);
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Centred in the header below the strip: a 22-pixel icon gets y = 3 + (31 - 22) / 2 = 7.
        p.drawPixmap(QRect(10, 3 + (HeaderHeight - 3 - size.height()) / 2, size.width(), size.height()),
                     m_icon);
        p.restore();
    }
    p.setPen(VxTheme::text());
    p.setFont(titleFont());
    const QRect titleRect = titleArea();
    p.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(m_title, Qt::ElideRight, titleRect.width()));
    p.fillRect(QRect(10, HeaderHeight - 1, width() - 20, 1), VxTheme::divider());
}

void VxPopup::keyPressEvent(QKeyEvent* event)
{
    int softKey = -1;
    bool accepting = false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accepting = true;
        // Where the left key only opens a menu, the right key carries the
        // accepting action.
        softKey = m_softKey->optMenu(0) ? 1 : 0;
        break;
    case Qt::Key_F1:
    case Qt::Key_Context1:
        softKey = 0;
        break;
    case Qt::Key_Escape:
        // Escape rejects directly, even when close-on-either-key is off, and ignores auto-repeats.
        if (!event->isAutoRepeat())
            reject();
        return;
    case Qt::Key_F2:
    case Qt::Key_Back:
    case Qt::Key_Context2:
        softKey = 1;
        break;
    default:
        return QWidget::keyPressEvent(event); // not QDialog's: no default buttons here
    }
    // Auto-repeats are ignored only after the key has been classified, so repeats of other keys
    // still reach QWidget above.
    if (event->isAutoRepeat())
        return;
    // If the soft key handles the click, that decides the outcome; otherwise the fallback below
    // may close the dialog.
    if (m_softKey->click(softKey))
        return;
    if (m_closeOnEither)
        done(accepting || softKey == 0 ? Accepted : Rejected);
}

void VxPopup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QWidget* active = QApplication::activeWindow();
    // The window to give focus back to: the previously active window, else the parent's window,
    // else the screen found by placeOnScreen().
    m_returnFocus =
        active && active != this ? active : (parentWidget() ? parentWidget()->window() : m_screen.data());
    activateWindow();
    if (m_input)
        m_input->setFocus();
    if (isAlert())
        VxAccessibility::notify(this, QAccessible::Alert);
}

void VxPopup::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Hides by the window system do not move activation; only hide(), accept() and similar calls
    // return focus.
    if (event->spontaneous())
        return;
    if (QWidget* back = m_returnFocus.data(); back && back->isVisible()) {
        back->activateWindow();
    }
    m_returnFocus = nullptr;
}

bool VxPopup::event(QEvent* event)
{
    // In this mode, the input field takes focus again on every activation of the dialog.
    if (event->type() == QEvent::WindowActivate && m_aia && m_input)
        m_input->setFocus();
    return QDialog::event(event);
}
