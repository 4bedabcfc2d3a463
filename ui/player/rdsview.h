// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

class VxLabel;

// The station's RDS in the player's picture area: its name (PS) in large
// letters and, under it, its RadioText scrolling round where it is too long.
// It follows the RDS reception: nothing shows until a name or text has been
// confirmed, and a retune clears both.
class RdsView : public QWidget
{
    Q_OBJECT
public:
    explicit RdsView(QWidget* parent = nullptr);

    QString nameText() const;
    QString radioText() const;
    VxLabel* nameLabel() const { return m_name; }
    VxLabel* textLabel() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void layoutLabels();
    // The band behind the lines that keeps them readable on the picture.
    QRect panelRect() const;

    VxLabel* m_name = nullptr;
    VxLabel* m_text = nullptr;
    QFont m_nameFont;
    QFont m_textFont;
    bool m_fontsSet = false;
};
