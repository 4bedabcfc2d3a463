// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/common/labelroom.h"

#include <QLabel>

namespace testsupport {

// Labels are checked in findChildren() order, and the first failing one is reported.
QString labelCut(const QWidget& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        // The height of 10000 leaves the height free, so only the label's width shapes the
        // wrapping; the height needed is then compared with the room.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                               Qt::TextWordWrap, label->text());
        // Mapping the contents rectangle into dialog coordinates catches a label that fits its own
        // text but sits partly outside the dialog.
        const QRect inDialog(label->mapTo(&dialog, room.topLeft()), room.size());
        if (needed.width() > room.width() || needed.height() > room.height() ||
            !dialog.rect().contains(inDialog))
            return QStringLiteral("\"%1\" needs %2x%3 px, has %4x%5")
                .arg(label->text())
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
    }
    return QString();
}

} // namespace testsupport
