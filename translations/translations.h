#pragma once
// The program's texts and Qt's own in the language the system asks for;
// English, the source language, where no translation exists.

class QLocale;

void installTranslations(const QLocale &locale);

// Takes the installed translations away again: English.
void removeTranslations();
