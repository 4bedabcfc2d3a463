// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The radio's icon for its windows: the one the launcher entry names, from
// the icon theme where it is installed, else the same pictures built into
// the program, so docks and task bars show it also before an install.
class LauncherIcon
{
public:
    static QIcon icon();
};
