#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutions()
{
    static const bool installed = [] {
        // Liberation Sans has Arial's metrics; it also stands in for the
        // classic 8 pt dialog face. Comic Neue is drawn after Comic Sans MS.
        // Where a face is missing, the next one, then the desktop's sans.
        const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")};
        QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                                   QStringList{QStringLiteral("Comic Neue")} + sans);
        return true;
    }();
    Q_UNUSED(installed);
}
