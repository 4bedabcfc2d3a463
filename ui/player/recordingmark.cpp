// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/player/recordingmark.h"

#include "platform/toolkit/text/vxtext.h"

#include <QFontMetrics>
#include <QPainter>

// Starts hidden until setSeconds gets a value of 0 or more; mouse events pass through to the
// widget beneath, so the mark never takes clicks meant for the picture.
RecordingMark::RecordingMark(QWidget* parent) : QWidget(parent)
{
    QFont small = font();
    small.setBold(true);
    setFont(small);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(vxTr("TXT_RID_A11Y_RECORDING", "Recording"));
    hide();
}

QString RecordingMark::formatSeconds(int seconds)
{
    // Example: 3723 gives h 1, m 2, s 3; with hours the minutes pad to two digits, so the result
    // is "1:02:03", while 42 gives "0:42".
    const int h = seconds / 3600;
    const int m = seconds / 60 % 60;
    const int s = seconds % 60;
    const QString ms =
        QStringLiteral("%1:%2").arg(m, h > 0 ? 2 : 1, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return h > 0 ? QStringLiteral("%1:%2").arg(h).arg(ms) : ms;
}

void RecordingMark::setSeconds(int seconds)
{
    if (seconds < 0) {
        m_text.clear();
        hide();
        return;
    }
    const QString text = formatSeconds(seconds);
    // A hidden mark is shown again even when its text is unchanged; raise keeps it above sibling
    // widgets added later.
    if (text != m_text || isHidden()) {
        m_text = text;
        resize(sizeHint());
        show();
        raise();
        update();
    }
}

QSize RecordingMark::sizeHint() const
{
    const QFontMetrics fm(font());
    const int h = fm.height() + 4;
    // A square of the height for the dot, then the text's advance and 6 px; with no text yet
    // "0:00" is measured instead.
    return QSize(h + fm.horizontalAdvance(m_text.isEmpty() ? QStringLiteral("0:00") : m_text) + 6, h);
}

void RecordingMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
    const int d = height() / 2;
    p.setBrush(QColor(220, 30, 30));
    // The dot's diameter is half the height, centred in the left square that drawText skips by
    // starting at x = height.
    p.drawEllipse(QRect((height() - d) / 2, (height() - d) / 2, d, d));
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(height(), 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
}
