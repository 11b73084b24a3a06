#pragma once
// Controls built from a table that reads like the window's design: name,
// kind, caption, place and size in twips, container, tool tip, style.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>

class QWidget;

// A text box with the classic focus events. Got-focus and lost-focus fire
// only when the focus really moves between controls of the program, never
// because a message box, an input box or a menu opened, and run after Qt has
// finished moving the focus, so a lost-focus handler may take it back.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
Q_SIGNALS:
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};

// A label or image that reports clicks on itself.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// Selects the whole text of the focused control when it is a text box.
void selectFocusedText();

// A push button whose caption wraps onto a second line when it is wider
// than the button, as command buttons' captions do ("Clear Results").
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *e) override;
};

enum class Kind { Frame, Option, Check, Text, Label, List, Button, VScroll, Image };

enum Style : unsigned {
    Plain = 0,
    Centred = 1u << 0,
    RightAligned = 1u << 1,
    CaptionLeft = 1u << 2,   // check box with its caption left of the box
    BlackText = 1u << 3,
    Disabled = 1u << 4,
    Bordered = 1u << 5,      // single-line border on the window background
    AutoSize = 1u << 6,      // label that sizes itself to its text
};

struct ControlRow {
    const char *name;
    Kind kind;
    const char *caption;
    int left, top, width, height; // twips, relative to the container
    const char *container = nullptr;
    const char *toolTip = nullptr;
    unsigned style = Plain;
};

// Creates the controls in table order (which is also the tab order). A
// label whose caption has an access key gets the next focusable control of
// the table as its buddy. A container named in the table but not made before
// its controls is a programming error, reported in every build.
void buildControls(QWidget *form, std::span<const ControlRow> table);
