// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Keeps the phone screens' 3:4 shape when the user resizes one of them on
// the desktop: a resize from the window system that changes the shape is
// answered with the nearest size of the right shape. Sizes the program sets
// itself, and maximised or full-screen windows, are left alone. Install on the application.
class WindowShape : public QObject
{
    Q_OBJECT
public:
    explicit WindowShape(QObject* parent = nullptr);

    // The size of the phone's shape nearest to `size`, keeping the side the
    // user changed most against `before`.
    static QSize fitted(const QSize& size, const QSize& before);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
