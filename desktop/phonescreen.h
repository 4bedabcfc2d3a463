// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QScreen;

// The radio on a phone's own screen: where the screen is phone-sized (its
// shorter side below PhoneSide logical pixels), every phone screen window
// fills it, maximised, one at a time (the one beneath out of sight while
// another shows), and the windows are drawn so that their 240 pixel
// width spans the screen's shorter side; tappable regions are made at least
// a finger wide (7 mm where the screen reports its physical size, else 44
// logical pixels). On a desktop it does nothing: DesktopScale holds there.
// Install on the application before the first window shows.
class PhoneScreen : public QObject
{
    Q_OBJECT
public:
    static constexpr int PhoneSide = 600;
    static constexpr int PhoneWidth = 240;
    static constexpr double TargetMillimetres = 7.0;
    static constexpr int TargetPixels = 44;

    explicit PhoneScreen(QObject* parent = nullptr);

    static bool isPhoneSized(const QScreen* screen);
    // The drawing scale that makes PhoneWidth span the shorter side, at
    // least 1.
    static double scaleFor(const QScreen* screen);
    // A finger's width in the screen's logical pixels: 7 mm by the physical
    // size the screen reports, else TargetPixels.
    static int touchTargetPixels(const QScreen* screen);

    // On a phone-sized primary screen: draws the windows at `scale` (0 picks
    // scaleFor()), sets the toolkit's touch target and returns true. Returns
    // false, changing nothing, elsewhere. Call before the first window opens.
    static bool apply(double scale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A phone screen shown over another, which is out of sight meanwhile.
    struct Covered
    {
        QPointer<QWidget> screen;
        QPointer<QWidget> beneath;
        bool operator==(const Covered& o) const { return screen == o.screen && beneath == o.beneath; }
    };
    QList<Covered> m_covered;
};
