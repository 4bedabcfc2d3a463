// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// The first visible text label in `dialog` whose words, wrapped as the
// label wraps them, need more room than it has, or that reaches out of the
// dialog: "TEXT" needs WxH px, has WxH; empty where every one fits.
QString labelCut(const QWidget& dialog);

} // namespace testsupport
