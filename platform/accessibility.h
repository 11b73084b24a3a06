#pragma once
// What assistive technology sees of the program's controls beyond what Qt
// tells it.

class QWidget;

// A control that only decorates: nothing to read, nothing to act on, not
// shown to assistive technology.
void markDecorative(QWidget *w);
