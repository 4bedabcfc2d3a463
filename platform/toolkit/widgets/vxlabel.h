// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/skin/vxskinbase.h"

#include <QBasicTimer>

// One line of text in a font, colour and alignment of its own.
//
// The label's height follows its font. Text wider than the label is drawn
// in a smaller size of the font (down to 80 % of it) and, if it still does
// not fit, elided; or, with the marquee on, it scrolls round: every `speed` ms it moves by `step`
// pixels, `repetition` rounds (-1: endlessly), then rests at its start. The
// marquee's timer runs only while the label is on the screen (visible, its
// window not minimised) and its text does not fit. `flags` and `classId` (the skin widget class) are accepted
// and not used.
class VxLabel : public VxSkinBase
{
    Q_OBJECT
public:
    enum MarqueeDirection
    {
        MarqueeLeft = 0,
        MarqueeRight = 1
    };

    explicit VxLabel(QWidget* parent = nullptr, const char* name = nullptr, int flags = 0, int classId = 85);

    void setText(const QString& text);
    QString text() const { return m_text; }

    // Qt::Alignment flags as an int (1 = left); without a vertical flag the
    // text is centred vertically.
    void setAlignment(int alignment);
    int alignment() const { return m_alignment; }

    void setFontColor(const QColor& color);
    QColor fontColor() const { return m_color; }

    // The width the text has to fit into; 0 means the label's width.
    void setPreferredWidth(int width);
    int preferredWidth() const { return m_preferredWidth; }

    void setMarqueeState(int state); // 0 off, 1 on
    void setMarqueeStep(int pixels);
    void setMarqueeDirection(int direction);
    void setMarqueeRepetition(int rounds);
    void setMarqueeSpeed(int milliseconds);
    int marqueeState() const { return m_marqueeOn ? 1 : 0; }
    bool isMarqueeRunning() const { return m_timer.isActive(); }
    int marqueeOffset() const { return m_offset; }

    // The font the text is drawn in at present: the label's own, or the
    // smaller size of it that a text too wide to scroll is drawn in.
    QFont drawnFont() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int availableWidth() const;
    int textWidth() const;
    void updateMarquee();

    QString m_text;
    int m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor m_color;
    int m_preferredWidth = 0;
    bool m_marqueeOn = false;
    int m_step = 2;
    int m_direction = MarqueeLeft;
    int m_repetition = -1;
    int m_speed = 200;
    int m_offset = 0;
    int m_rounds = 0;
    QBasicTimer m_timer;
};
