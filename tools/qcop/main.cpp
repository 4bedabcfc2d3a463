// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messaging/qcopcommand.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The arguments after the program name; its result is the exit status.
    return QCopCommand::run(QCoreApplication::arguments().mid(1));
}
