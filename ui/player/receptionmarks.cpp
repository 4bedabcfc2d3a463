// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/receptionmarks.h"

#include "platform/toolkit/text/vxtext.h"
#include "platform/tuner/tunerstatus.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Sizes in the screen's logical pixels.
constexpr int MarkHeight = 12;
constexpr int Padding = 4;
constexpr int Gap = 6;
constexpr int RingsWidth = 20;
constexpr int MeterWidth = 19;
constexpr int MuteWidth = 20;
// PanelColour is black at alpha 150 of 255; DimColour is white at alpha 70, so unlit marks still
// show faintly.
const QColor PanelColour(0, 0, 0, 150);
const QColor LitColour(Qt::white);
const QColor DimColour(255, 255, 255, 70);
const QColor StrikeColour(255, 80, 64);

} // namespace

// Follows every TunerStatus change, and refreshes once at once so the first paint already has the
// tuner's state.
ReceptionMarks::ReceptionMarks(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&TunerStatus::instance(), &TunerStatus::changed, this, &ReceptionMarks::refresh);
    refresh();
}

// Rounds up in steps of 20 after clamping: 0 gives 0, 1 gives 1, 25 gives 2, 81 and 100 give 5,
// 150 counts as 100 and a negative level as 0.
int ReceptionMarks::barsFor(int level)
{
    // A station a search stops at (about 25) lights two bars; full strength all.
    return std::clamp((std::clamp(level, 0, 100) + 19) / 20, 0, Bars);
}

// Mute takes priority: stereo and mono are shown only while not muted.
bool ReceptionMarks::showsMute() const
{
    return m_playing && m_muted;
}

// Stereo and mono both need the reception to have been reported; before that neither shows.
bool ReceptionMarks::showsStereo() const
{
    return m_playing && !m_muted && m_known && m_stereo;
}

bool ReceptionMarks::showsMono() const
{
    return m_playing && !m_muted && m_known && !m_stereo;
}

// Returns -1 when nothing or only the mute mark shows, and 0 while the reception is unknown, so
// the meter is drawn with every bar dim.
int ReceptionMarks::litBars() const
{
    if (!m_playing || m_muted)
        return -1;
    return m_known ? barsFor(m_level) : 0;
}

// For example, known stereo at level 70 gives "Stereo, signal 4 of 5" ((70+19)/20 = 4); unknown
// reception gives "signal 0 of 5"; not playing gives empty.
QString ReceptionMarks::spokenText() const
{
    if (showsMute())
        return vxTr("TXT_RID_A11Y_MUTED", "Muted");
    const int bars = litBars();
    if (bars < 0)
        return {};
    const QString signal = vxTr("FMT_RID_A11Y_SIGNAL_1_OF_2", "signal %1 of %2").arg(bars).arg(Bars);
    if (!m_known)
        return signal;
    return (m_stereo ? vxTr("TXT_RID_A11Y_STEREO", "Stereo") : vxTr("TXT_RID_A11Y_MONO", "Mono")) +
           QStringLiteral(", ") + signal;
}

// 2*4 + 20 + 6 + 19 = 53 wide and 2*4 + 12 = 20 high.
QSize ReceptionMarks::sizeHint() const
{
    return {2 * Padding + RingsWidth + Gap + MeterWidth, 2 * Padding + MarkHeight};
}

// `same` compares lit bars, not raw levels: 62 and 70 both light 4, so no repaint; the new values
// are stored either way.
void ReceptionMarks::refresh()
{
    const TunerStatus& status = TunerStatus::instance();
    const bool playing = status.playing();
    const bool muted = status.muted();
    const bool known = status.hasReception();
    const TunerReception r = status.reception();
    const bool same = playing == m_playing && muted == m_muted && known == m_known && r.stereo == m_stereo &&
                      barsFor(r.level) == barsFor(m_level);
    m_playing = playing;
    m_muted = muted;
    m_known = known;
    m_stereo = r.stereo;
    m_level = r.level;
    // A level that lights the same bars draws nothing new.
    if (!same) {
        update();
        const QString words = spokenText();
        // The accessible name is set only when the words differ, so an unchanged text is not
        // reported again.
        if (words != accessibleName())
            setAccessibleName(words);
    }
}

void ReceptionMarks::paintEvent(QPaintEvent*)
{
    // While not playing the widget paints nothing and stays fully transparent.
    if (!m_playing)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QSize full = sizeHint();
    // The panel hugs the widget's right edge: 53 wide normally, 2*4 + 20 = 28 when muted.
    const int w = m_muted ? 2 * Padding + MuteWidth : full.width();
    const QRectF panel(width() - w, 0, w, full.height());
    p.setPen(Qt::NoPen);
    p.setBrush(PanelColour);
    p.drawRoundedRect(panel, 4, 4);
    const double top = panel.top() + Padding;
    if (m_muted) {
        drawMute(p, QRectF(panel.left() + Padding, top, MuteWidth, MarkHeight));
        return;
    }
    // Stereo is passed only when known, so unknown reception draws a single dim ring.
    drawRings(p, QRectF(panel.left() + Padding, top, RingsWidth, MarkHeight), m_known && m_stereo);
    drawMeter(p, QRectF(panel.left() + Padding + RingsWidth + Gap, top, MeterWidth, MarkHeight), litBars());
}

// In a 12-high box d is 11; in the 20-wide box the stereo rings span 0.5..11.5 and 8.5..19.5,
// overlapping by 3.
void ReceptionMarks::drawRings(QPainter& p, const QRectF& box, bool stereo) const
{
    // Stereo: two rings overlapping; mono: one ring in the middle. Dim
    // until the tuner has said which.
    const double d = box.height() - 1;
    QPen pen(m_known ? LitColour : DimColour, 1.6);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double y = box.top() + 0.5;
    if (stereo) {
        p.drawEllipse(QRectF(box.left() + 0.5, y, d, d));
        p.drawEllipse(QRectF(box.right() - d - 0.5, y, d, d));
    } else {
        p.drawEllipse(QRectF(box.center().x() - d / 2, y, d, d));
    }
}

// In a 19-wide box each bar is (19-4)/5 = 3 wide at offsets 0, 4, 8, 12, 16, with heights 2.4,
// 4.8, 7.2, 9.6 and 12, all standing on the box's bottom; the first `lit` bars are lit.
void ReceptionMarks::drawMeter(QPainter& p, const QRectF& box, int lit) const
{
    // Bars rising left to right, 3 wide with a gap of 1.
    const double bw = (box.width() - (Bars - 1)) / Bars;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < Bars; ++i) {
        const double h = box.height() * (i + 1) / Bars;
        p.setBrush(i < lit ? LitColour : DimColour);
        p.drawRect(QRectF(box.left() + i * (bw + 1), box.bottom() - h, bw, h));
    }
}

// Every point is a fraction of the height: in a 12-high box the body is 3.6 wide, the cone ends at
// 8.4, and the cross runs from x 11.4 over y 3..9.
void ReceptionMarks::drawMute(QPainter& p, const QRectF& box) const
{
    // A loudspeaker (box and cone) with a cross beside it.
    const double h = box.height();
    QPainterPath speaker;
    speaker.moveTo(box.left(), box.top() + h * 0.33);
    speaker.lineTo(box.left() + h * 0.3, box.top() + h * 0.33);
    speaker.lineTo(box.left() + h * 0.7, box.top());
    speaker.lineTo(box.left() + h * 0.7, box.bottom());
    speaker.lineTo(box.left() + h * 0.3, box.top() + h * 0.67);
    speaker.lineTo(box.left(), box.top() + h * 0.67);
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(LitColour);
    p.drawPath(speaker);
    QPen pen(StrikeColour, 2.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    const double x0 = box.left() + h * 0.95;
    // Pulled in by 1 so the round cap of the 2-wide pen stays inside the box.
    const double x1 = box.right() - 1;
    const double y0 = box.top() + h * 0.25;
    const double y1 = box.bottom() - h * 0.25;
    p.drawLine(QPointF(x0, y0), QPointF(x1, y1));
    p.drawLine(QPointF(x0, y1), QPointF(x1, y0));
}
