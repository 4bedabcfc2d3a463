// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/toolkit/app/vxkbmainwidget.h"

#include "platform/toolkit/app/vxapplication.h"
#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/skin/vxskinservice.h"
#include "platform/toolkit/skin/vxtheme.h"
#include "platform/toolkit/toolkitlog.h"
#include "platform/toolkit/widgets/vxsoftkey.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>

// Colours start from the theme and can be replaced by setScreenSkinFile(); the window starts at
// the theme's screen size, and later size changes reach layoutChildren() through resizeEvent().
VxKbMainWidget::VxKbMainWidget(QWidget* parent, const char* name, int)
    : QWidget(parent), m_titleColor(VxTheme::text()), m_titleBg(VxTheme::surface()),
      m_bg(VxTheme::background()), m_accent(VxTheme::accent())
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::StrongFocus);
    setFont(VxTheme::font(14));
    resize(VxTheme::ScreenWidth, VxTheme::ScreenHeight);
}

VxKbMainWidget::~VxKbMainWidget() = default;

void VxKbMainWidget::setAppTitle(const QString& title)
{
    m_title = title;
    setWindowTitle(title);
    // Only the title bar strip is repainted, since the title is drawn nowhere else.
    update(0, 0, width(), VxTheme::TitleBarHeight);
}

QRect VxKbMainWidget::contentRect() const
{
    // The area between the two bars; the soft-key bar's height is reserved even with no soft key
    // set. A window shorter than both bars together gets height 0 instead of a negative height.
    return QRect(0, VxTheme::TitleBarHeight, width(),
                 std::max(0, height() - VxTheme::TitleBarHeight - VxTheme::SoftKeyBarHeight));
}

void VxKbMainWidget::setContentWidget(QWidget* widget)
{
    // Setting the same widget again does nothing. A previous content widget is left as it is,
    // still a child of this window.
    if (m_content == widget)
        return;
    m_content = widget;
    if (widget) {
        // QWidget::setParent() hides the widget, so it is shown again afterwards.
        if (widget->parentWidget() != this)
            widget->setParent(this);
        widget->show();
    }
    layoutChildren();
}

void VxKbMainWidget::setCSTWidget(VxSoftKey* softKey)
{
    // Unlike setContentWidget(), there is no early return, so setting the same soft key again lays
    // the children out again.
    m_cst = softKey;
    if (softKey) {
        if (softKey->parentWidget() != this)
            softKey->setParent(this);
        softKey->show();
    }
    layoutChildren();
}

VxSoftKey* VxKbMainWidget::cstWidget() const
{
    return m_cst;
}

void VxKbMainWidget::layoutChildren()
{
    if (m_content)
        m_content->setGeometry(contentRect());
    // The soft-key bar takes the full width along the bottom edge.
    if (m_cst)
        m_cst->setGeometry(0, height() - VxTheme::SoftKeyBarHeight, width(), VxTheme::SoftKeyBarHeight);
}

void VxKbMainWidget::setScreenSkinFile(const QString& name)
{
    m_skinFile = name;
    // The name is stored before it is checked, so screenSkinFile() returns even a refused name. An
    // empty or refused name leaves the colours already applied in place.
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) {
        if (!name.isEmpty())
            qCWarning(lcToolkit, "screen skin %s: a skin is named without a folder", qPrintable(name));
        return;
    }
    const VxSkinService skin(name);
    auto colour = [&skin](const char* key, QColor& target) {
        // -1 marks an absent entry; any value outside 0..0xffffff, such as 0x1000000, keeps the
        // current colour. QColor(QRgb) ignores the alpha byte, so 0x336699 gives an opaque colour.
        const int value = skin.readNumEntryFromSkin(QStringLiteral("Screen"), QLatin1String(key), -1);
        if (value >= 0 && value <= 0xffffff)
            target = QColor(QRgb(value));
    };
    colour("TitleColor", m_titleColor);
    colour("TitleBgColor", m_titleBg);
    colour("BgColor", m_bg);
    colour("AccentColor", m_accent);
    update();
}

VxFiveWayButton* VxKbMainWidget::fiveWayButton() const
{
    // findChildren() searches all descendants, so the window() test skips buttons inside child
    // top-level windows, such as a dialog parented to this screen. The first match in
    // findChildren() order wins.
    const auto all = findChildren<VxFiveWayButton*>();
    for (VxFiveWayButton* button : all) {
        if (button->takesWindowKeys() && button->window() == this)
            return button;
    }
    return nullptr;
}

bool VxKbMainWidget::close(bool alsoDelete)
{
    // The attribute is set before closing, so the window is deleted once the close is accepted;
    // closeEvent() accepts every close that is not spontaneous.
    if (alsoDelete)
        setAttribute(Qt::WA_DeleteOnClose);
    return QWidget::close();
}

QRect VxKbMainWidget::titleArea() const
{
    // Inset 18 on the left to clear the accent stripe drawn at x 8 to 12, 8 on the right, and 2 at
    // the bottom to clear the accent line.
    return QRect(0, 0, width(), VxTheme::TitleBarHeight).adjusted(18, 0, -8, -2);
}

QFont VxKbMainWidget::titleFont()
{
    return VxTheme::font(15, true);
}

void VxKbMainWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_bg);
    const QRect bar(0, 0, width(), VxTheme::TitleBarHeight);
    p.fillRect(bar, m_titleBg);
    // bar.bottom() is TitleBarHeight - 1, so the 2-pixel line covers the last two rows of the
    // title bar.
    p.fillRect(QRect(0, bar.bottom() - 1, width(), 2), m_accent);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_accent);
    // A 4-pixel-wide stripe running from y 8 to 9 pixels above the bar's bottom.
    p.drawRoundedRect(QRectF(8, 8, 4, bar.height() - 17), 2, 2);
    p.setPen(m_titleColor);
    p.setFont(titleFont());
    const QRect textArea = titleArea();
    p.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(m_title, Qt::ElideRight, textArea.width()));
}

void VxKbMainWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void VxKbMainWidget::keyPressEvent(QKeyEvent* event)
{
    // Soft-key keys are consumed only when a soft-key bar is set. Auto-repeats are swallowed
    // without a click, so holding F1 clicks once.
    const int softKey = VxKeys::softKeyIndex(event->key());
    if (softKey >= 0 && m_cst) {
        if (!event->isAutoRepeat())
            m_cst->click(softKey); // may close and delete this window later
        return;
    }
    const int direction = VxKeys::fiveWayDirection(event->key());
    // With no five-way button, direction keys fall through to ignore().
    if (direction >= 0) {
        if (VxFiveWayButton* button = fiveWayButton()) {
            button->pressDirection(direction, event->isAutoRepeat());
            return;
        }
    }
    // Ignoring lets Qt pass the key on to the parent widget.
    event->ignore();
}

void VxKbMainWidget::keyReleaseEvent(QKeyEvent* event)
{
    const int direction = VxKeys::fiveWayDirection(event->key());
    if (direction >= 0) {
        if (VxFiveWayButton* button = fiveWayButton()) {
            button->releaseDirection(direction, event->isAutoRepeat());
            return;
        }
    }
    // Releases of soft-key keys are consumed to match their presses.
    if (VxKeys::softKeyIndex(event->key()) >= 0 && m_cst)
        return;
    event->ignore();
}

void VxKbMainWidget::releaseFiveWay()
{
    if (VxFiveWayButton* button = fiveWayButton())
        button->releaseAll();
}

void VxKbMainWidget::changeEvent(QEvent* event)
{
    // On losing activation, held directions are released so the button is not left pressed.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        releaseFiveWay();
    QWidget::changeEvent(event);
}

void VxKbMainWidget::closeEvent(QCloseEvent* event)
{
    // Only closes from the window system are refused. Clearing WA_DeleteOnClose means a later
    // plain close() does not delete the window unless close(true) sets it again.
    if (event->spontaneous() && windowSystemClose()) {
        event->ignore();
        setAttribute(Qt::WA_DeleteOnClose, false);
        return;
    }
    event->accept();
}

bool VxKbMainWidget::windowSystemClose()
{
    // A plain QApplication casts to null, so the window just closes.
    auto* app = qobject_cast<VxApplication*>(QCoreApplication::instance());
    if (!app)
        return false;
    // Queued: the quick quit may delete this window.
    QMetaObject::invokeMethod(app, &VxApplication::slotQuickQuit, Qt::QueuedConnection);
    return true;
}

void VxKbMainWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events from the window system, such as a restore after minimising, do not take
    // activation; only show() calls do.
    if (event->spontaneous())
        return;
    activateWindow();
}
