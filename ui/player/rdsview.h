// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

class VxLabel;

// The station's RDS in the player's picture area: its name (PS) in large
// letters and, under it, its RadioText scrolling round where it is too long.
// Above the name, in small letters, the programme type.
// It follows the RDS reception: nothing shows until a name or text has been
// confirmed, and a retune clears both. Where RadioText Plus names the item
// playing, "artist – title" scrolls in place of the RadioText. Only the RDS
// of the frequency the player shows is shown: after a retune the tuner
// refused, the old station's RDS stays off the screen.
class RdsView : public QWidget
{
    Q_OBJECT
public:
    explicit RdsView(QWidget* parent = nullptr);

    // The frequency (kHz) the player shows.
    void setFrequency(int kHz);

    QString nameText() const;
    QString radioText() const;
    // The programme type's name, as the region names it.
    QString typeText() const;
    VxLabel* nameLabel() const { return m_name; }
    VxLabel* textLabel() const { return m_text; }
    VxLabel* typeLabel() const { return m_type; }
    // The name of programme type `pty` in the table of the user's region
    // and the user's language; empty where the table has none.
    static QString typeName(int pty);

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
    VxLabel* m_type = nullptr;
    int m_kHz = 0;
    QFont m_typeFont;
    QFont m_nameFont;
    QFont m_textFont;
    bool m_fontsSet = false;
};
