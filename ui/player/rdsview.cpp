// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/rdsview.h"

#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "rds/rdsprogrammetype.h"
#include "rds/rdsreception.h"

#include <QPainter>

namespace {

constexpr int NamePointSize = 22;
constexpr int TextPointSize = 12;
constexpr int TypePointSize = 9;
constexpr int Margin = 6;
const QColor TextColour(Qt::white);
const QColor PanelColour(0, 0, 0, 150);

} // namespace

// The fonts are prepared here but applied only in refresh(); the text line scrolls left without
// end (repetition -1), and mouse events pass through to the widgets below.
RdsView::RdsView(QWidget* parent) : QWidget(parent)
{
    m_name = new VxLabel(this);
    m_text = new VxLabel(this);
    m_type = new VxLabel(this);
    m_typeFont = font();
    m_typeFont.setPointSize(TypePointSize);
    m_nameFont = font();
    m_nameFont.setPointSize(NamePointSize);
    m_nameFont.setBold(true);
    m_textFont = font();
    m_textFont.setPointSize(TextPointSize);
    for (VxLabel* label : {m_type, m_name, m_text}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        label->setFontColor(TextColour);
        label->setParentBackground(true);
    }
    m_text->setMarqueeState(1);
    m_text->setMarqueeStep(2);
    m_text->setMarqueeDirection(VxLabel::MarqueeLeft);
    m_text->setMarqueeRepetition(-1);
    m_text->setMarqueeSpeed(80);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&RdsReception::instance(), &RdsReception::changed, this, &RdsView::refresh);
    // With m_kHz still 0 no reception matches, so every line starts empty until setFrequency().
    refresh();
}

QString RdsView::typeName(int pty)
{
    // The table follows the locale (RBDS or RDS); an entry without id gives an empty string.
    const RdsProgrammeType::Text type = RdsProgrammeType::text(pty, RdsProgrammeType::usesRbds(QLocale()));
    return type.id ? vxTr(type.id, type.english) : QString();
}

QString RdsView::nameText() const
{
    return m_name->text();
}

QString RdsView::radioText() const
{
    return m_text->text();
}

QString RdsView::typeText() const
{
    return m_type->text();
}

void RdsView::setFrequency(int kHz)
{
    // The same frequency again changes nothing and skips the refresh.
    if (kHz == m_kHz)
        return;
    m_kHz = kHz;
    refresh();
}

void RdsView::refresh()
{
    const RdsReception& rds = RdsReception::instance();
    // The RDS shows only for the frequency the player shows; a reception frequency of 0 never
    // matches.
    const bool here = rds.frequency() > 0 && rds.frequency() == m_kHz;
    const RdsStation& s = rds.station();
    QString text = s.rtValid ? s.rt : QString();
    // A RadioText Plus title replaces the RadioText even when that is not valid: artist "A" and
    // title "B" give "A – B", a title alone gives "B".
    if (!s.title.isEmpty())
        text = s.artist.isEmpty() ? s.title : s.artist + QString::fromUtf8(" – ") + s.title;
    // Set once, the first time there is something to show for the shown frequency.
    if (!m_fontsSet && here && (s.psValid || s.ptyValid || !text.isEmpty())) {
        // A label measures its text in its font as soon as it gets one:
        // fonts no line shows yet (the name's bold face is a font file of
        // its own) are not read before a line does.
        m_type->setFont(m_typeFont);
        m_name->setFont(m_nameFont);
        m_text->setFont(m_textFont);
        m_fontsSet = true;
    }
    // When `here` is false every line is emptied, which hides it in layoutLabels().
    m_name->setText(here && s.psValid ? s.ps : QString());
    m_text->setText(here ? text : QString());
    m_type->setText(here && s.ptyValid ? typeName(s.pty) : QString());
    // The layout depends on which lines are empty, so it must follow the setText calls; update()
    // repaints the panel behind them.
    layoutLabels();
    update();
}

void RdsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

// Stacks the lines bottom-up: with height 200 and a text hint of 20, the text spans 174..194, the
// name sits directly above it, then the type. An empty line gets height 0 and is hidden.
void RdsView::layoutLabels()
{
    // The lines sit at the foot of the area, just above the strip.
    const int w = std::max(0, width() - 2 * Margin);
    const int hText = m_text->text().isEmpty() ? 0 : m_text->sizeHint().height();
    const int hName = m_name->text().isEmpty() ? 0 : m_name->sizeHint().height();
    int y = height() - Margin - hText;
    m_text->setGeometry(Margin, y, w, hText);
    m_text->setPreferredWidth(w);
    y -= hName;
    m_name->setGeometry(Margin, y, w, hName);
    m_name->setPreferredWidth(w);
    const int hType = m_type->text().isEmpty() ? 0 : m_type->sizeHint().height();
    y -= hType;
    m_type->setGeometry(Margin, y, w, hType);
    m_type->setPreferredWidth(w);
    // Visibility is set after the geometry because panelRect() unites only visible labels.
    m_type->setVisible(hType > 0);
    m_name->setVisible(hName > 0);
    m_text->setVisible(hText > 0);
}

QRect RdsView::panelRect() const
{
    QRect r;
    for (VxLabel* label : {m_type, m_name, m_text}) {
        if (label->isVisible())
            r |= label->geometry();
    }
    // The visible lines' union grown by 3 pixels (Margin/2) on each side; it stays null when no
    // line shows.
    return r.isNull() ? r : r.adjusted(-Margin / 2, -Margin / 2, Margin / 2, Margin / 2);
}

void RdsView::paintEvent(QPaintEvent*)
{
    const QRect panel = panelRect();
    // No line, no panel: nothing is painted.
    if (panel.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(PanelColour);
    p.drawRoundedRect(panel, 6, 6);
}
