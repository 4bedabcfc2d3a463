// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The slider module of a slider notice: a value from minimum to maximum in
// steps, drawn as a row of rising bars, with a label line above it.
// Left and Down lower the value by one step, Right and Up raise it.
// valueChanged(int) comes only when the value really changes.
class VxSlider : public QWidget
{
    Q_OBJECT
public:
    VxSlider(int minimum, int maximum, int step, int value, QWidget* parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    int step() const { return m_step; }

    void updateLabel(const QString& text);
    QString label() const { return m_label; }

    QSize sizeHint() const override;

public slots:
    // Held to minimum..maximum.
    void setValue(int value);
    void stepUp() { setValue(m_value + m_step); }
    void stepDown() { setValue(m_value - m_step); }

signals:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_min;
    int m_max;
    int m_step;
    int m_value;
    QString m_label;
};
