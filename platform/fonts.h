#pragma once
// The faces the windows are laid out for (Arial, MS Sans Serif, Comic Sans
// MS) mapped to installed faces of the same widths, through Qt's own font
// substitution rather than the system's font configuration.

// Installs the substitutions once; every form does this before it lays out
// its controls, so that all windows measure with the same faces.
void installFontSubstitutions();
