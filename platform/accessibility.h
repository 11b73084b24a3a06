#pragma once
// What assistive technology reads of the program where Qt's own reading says
// too little or too much: windows with the roles a screen reader expects,
// the alarm's alert with its message, combo boxes named for what they hold,
// text boxes whose text a screen reader can speak, labels that read only
// their own text and controls labelled by their own label, a figure that
// changes too often to be announced, decorative parts left out of the tree
// altogether (their children, if any, belong to the control around them).

#include <QString>

class QWidget;

// Puts the program's reading in place of Qt's where it says more; once is
// enough, more calls do nothing.
void installAccessibility();

// A window that alerts: read as an alert, named by its message.
void markAsAlert(QWidget *window, const QString &message);

// A label whose changes are not announced, as a clock's seconds would be
// noise: it is read as its text when asked, and `what` describes it.
void makeQuiet(QWidget *label, const QString &what);

// Hidden from assistive technology: not in the tree at all.
void markDecorative(QWidget *w);
bool isDecorative(const QWidget *w);
