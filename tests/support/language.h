#pragma once
// A translation installed for as long as it lives: "de" for German, "en"
// for none, the program as designed. Taken away even when a check fails.

#include <QLocale>
#include <QString>

#include "translations/translations.h"

struct Language {
    explicit Language(const QString &name)
    {
        if (name != u"en")
            installTranslations(QLocale(name));
    }
    ~Language() { removeTranslations(); }
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;
};
