#pragma once
// Controls built from a table that reads like the window's design: name,
// kind, caption, place and size in twips, container, tool tip, style. The
// controls then grow as their content needs (ui/fitting.h).

#include <span>

#include "ui/fitting.h"
#include "ui/widgets.h"

class QWidget;

enum class Kind { Frame, Option, Check, Text, Combo, Label, Figure, List, Button, VScroll, Image };

enum Style : unsigned {
    Plain = 0,
    Centred = 1u << 0,
    RightAligned = 1u << 1,
    CaptionLeft = 1u << 2,   // check box with its caption left of the box
    BlackText = 1u << 3,
    Disabled = 1u << 4,
    Bordered = 1u << 5,      // single-line border on the window background
    AutoSize = 1u << 6,      // label that sizes itself to its text
    OverPrevious = 1u << 7,  // lies over the right end of the control before it
    Decorative = 1u << 8,    // does nothing: no focus, hidden from assistive technology
    WordWrap = 1u << 9,      // label whose text wraps, growing downwards
    Quiet = 1u << 10,        // label whose changes are not announced (a clock's seconds)
};

struct ControlRow {
    const char *name;
    Kind kind;
    const char *caption;
    int left, top, width, height; // twips, relative to the container
    const char *container = nullptr;
    const char *toolTip = nullptr;
    unsigned style = Plain;
    // The widest text a box or a combo box must show whole ("32767"); for a
    // list, its widest lines, separated by "|".
    const char *widest = nullptr;
    // What a screen reader calls a control that has no caption of its own
    // and no label before it; a label reads as its text, and this describes it.
    const char *accessible = nullptr;
    // A face of its own: "Comic Sans MS,18,bold"; null: the window's.
    const char *font = nullptr;
    // The caption, without an access key, that labels this control for a
    // screen reader ("Total of rolls:" the total).
    const char *label = nullptr;
};

// Creates the controls in table order (which is also the tab order). A
// label whose caption has an access key gets the next focusable control of
// the table as its buddy. A container named in the table but not made before
// its controls is a programming error, reported in every build.
void buildControls(QWidget *form, std::span<const ControlRow> table);
