// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The tuning scale over the player's picture: a base line with a tick at
// every whole MHz of the band, a label at every fourth, and the needle at the
// tuned frequency, kept inside the band limits.
//
// It is laid out in the picture's own coordinates (a picture of PictureSize
// drawn to cover its area and centred, as the content area draws it), so it
// stays on the picture when the area is resized.
//
// A horizontal swipe along it (a finger, or the mouse dragged) asks to tune:
// swiped(channels) with one channel, up to the right, for each tick spacing
// the press has moved since the last report. A tap does nothing.
class TuningScale : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize PictureSize{240, 256};
    // The scale's place in the picture: the band runs from ScaleLeft to
    // ScaleRight along the base line at BaseY.
    static constexpr int ScaleLeft = 16;
    static constexpr int ScaleRight = 224;
    static constexpr int BaseY = 146;

    explicit TuningScale(QWidget* parent);

    void setBand(quint32 lowKHz, quint32 highKHz);
    void setFrequency(quint32 kHz);
    quint32 frequency() const { return m_kHz; }
    quint32 lowLimit() const { return m_low; }
    quint32 highLimit() const { return m_high; }
    // The channel step (kHz) a swipe or a screen reader tunes by.
    void setStep(quint32 kHz);
    quint32 step() const { return m_step; }
    // Asks to tune to `kHz` (rounded to whole channel steps), as a swipe does.
    void requestFrequency(quint32 kHz);

    // Places the scale over a picture drawn to cover `area`.
    void placeOver(const QSize& area);
    // Where the needle stands, in this widget's coordinates.
    double needleX() const;
    // The distance between two ticks (1 MHz), in this widget's pixels.
    double tickSpacing() const;

signals:
    void swiped(int channels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Picture x of a frequency, clamped into the band.
    double pictureX(quint32 kHz) const;

    quint32 m_low = 87500;
    quint32 m_high = 108000;
    quint32 m_kHz = 87500;
    quint32 m_step = 100;
    bool m_swiping = false;
    double m_anchorX = 0; // where the last reported channel step ended
};
