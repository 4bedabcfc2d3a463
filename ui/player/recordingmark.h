// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The player's sign of a running recording: a red dot and the time recorded
// ("0:42", "1:02:03"), on a dark band that keeps it readable on the picture.
// Hidden while nothing records.
class RecordingMark : public QWidget
{
    Q_OBJECT
public:
    explicit RecordingMark(QWidget* parent = nullptr);

    // Seconds recorded; below 0 hides the mark.
    void setSeconds(int seconds);
    QString timeText() const { return m_text; }

    static QString formatSeconds(int seconds);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
