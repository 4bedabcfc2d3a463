// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/rdsview.h"

#include "platform/toolkit/widgets/vxlabel.h"
#include "rds/rdsreception.h"

#include <QPainter>

namespace {

constexpr int NamePointSize = 22;
constexpr int TextPointSize = 12;
constexpr int Margin = 6;
const QColor TextColour(Qt::white);
const QColor PanelColour(0, 0, 0, 150);

} // namespace

RdsView::RdsView(QWidget* parent) : QWidget(parent)
{
    m_name = new VxLabel(this);
    m_text = new VxLabel(this);
    m_nameFont = font();
    m_nameFont.setPointSize(NamePointSize);
    m_nameFont.setBold(true);
    m_textFont = font();
    m_textFont.setPointSize(TextPointSize);
    for (VxLabel* label : {m_name, m_text}) {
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
    refresh();
}

QString RdsView::nameText() const
{
    return m_name->text();
}

QString RdsView::radioText() const
{
    return m_text->text();
}

void RdsView::refresh()
{
    const RdsStation& s = RdsReception::instance().station();
    if (!m_fontsSet && (s.psValid || s.rtValid)) {
        // A label measures its text in its font as soon as it gets one:
        // fonts no line shows yet (the name's bold face is a font file of
        // its own) are not read before a line does.
        m_name->setFont(m_nameFont);
        m_text->setFont(m_textFont);
        m_fontsSet = true;
    }
    m_name->setText(s.psValid ? s.ps : QString());
    m_text->setText(s.rtValid ? s.rt : QString());
    layoutLabels();
    update();
}

void RdsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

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
    m_name->setVisible(hName > 0);
    m_text->setVisible(hText > 0);
}

QRect RdsView::panelRect() const
{
    QRect r;
    for (VxLabel* label : {m_name, m_text}) {
        if (label->isVisible())
            r |= label->geometry();
    }
    return r.isNull() ? r : r.adjusted(-Margin / 2, -Margin / 2, Margin / 2, Margin / 2);
}

void RdsView::paintEvent(QPaintEvent*)
{
    const QRect panel = panelRect();
    if (panel.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(PanelColour);
    p.drawRoundedRect(panel, 6, 6);
}
