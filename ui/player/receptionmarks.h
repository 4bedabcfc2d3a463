// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The marks in the top right corner of the player's picture while a station
// plays: a stereo mark (two rings) or a mono mark (one ring) and a signal
// meter of five bars; muted, a loudspeaker struck through in their place.
// Nothing shows while the tuner is on no station (standby, a search). The
// marks are drawn, not pictures, so they are sharp at every scale.
class ReceptionMarks : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Bars = 5;

    explicit ReceptionMarks(QWidget* parent);

    // What the marks show now.
    bool showsMute() const;
    bool showsStereo() const;
    bool showsMono() const;
    // Bars of the meter lit, 0 to Bars; -1 while the meter is not shown.
    int litBars() const;

    // What the marks say in words ("Stereo, signal 4 of 5", "Muted"); empty
    // while none show.
    QString spokenText() const;

    // The bars lit for a level of 0 to 100.
    static int barsFor(int level);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void drawMute(QPainter& p, const QRectF& box) const;
    void drawRings(QPainter& p, const QRectF& box, bool stereo) const;
    void drawMeter(QPainter& p, const QRectF& box, int lit) const;

    bool m_playing = false;
    bool m_muted = false;
    bool m_known = false; // the reception has been reported
    bool m_stereo = false;
    int m_level = 0;
};
