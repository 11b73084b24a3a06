/*
 * Loads the program's icon from Qt's resources, as a pixmap or an icon.
 */
#include "platform/appicon.h"

QPixmap appIconPixmap()
{
    return QPixmap(QStringLiteral(":/cubeteer.xpm"));
}

QIcon appIcon()
{
    return QIcon(appIconPixmap());
}
