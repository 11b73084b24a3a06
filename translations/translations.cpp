/*
 * Loads the program's and Qt's catalogues for a locale from the ":/i18n" resources and installs
 * each one that loads. Each translator is a tagged child of the application, so that
 * removeTranslations can find those same translators again, uninstall them and delete them.
 */
#include "translations/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

void installTranslations(const QLocale &locale)
{
    // Owned by the application, they live as long as it does.
    for (const char *catalogue : {"cubeteer", "qtbase"}) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        // removeTranslations finds translators by this exact name, so the two must match.
        translator->setObjectName(QStringLiteral("cubeteerTranslation"));
        // A catalogue that fails to load is deleted at once, so no unused translator stays behind
        // as a child.
        if (translator->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), QStringLiteral(":/i18n")))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

void removeTranslations()
{
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>(QStringLiteral("cubeteerTranslation"),
                                                                                    Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
