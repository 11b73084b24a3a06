#pragma once
// The program's icon: two dice, drawn in the 16 classic colours.

#include <QIcon>
#include <QPixmap>

QIcon appIcon();
QPixmap appIconPixmap();
