#pragma once
// Controls built from a table that reads like the window's design: name,
// kind, caption, place and size in twips, container, tool tip, style.
//
// What a player reads is never cut. Positions and sizes are the table's
// wherever the content fits; a control whose content needs more room grows
// from the table's size (a label as its alignment says, a box and a list to
// the right, a figure about its centre), and the containers and the window
// grow with it when they must.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <span>

class QButtonGroup;
class QWidget;

// A text box with the classic focus events. Got-focus and lost-focus fire
// only when the focus really moves between controls of the program, never
// because a message box, an input box or a menu opened or the player
// switched windows. Lost-focus runs at once, while the focus leaves, so that
// its check has had its say before whatever moved the focus goes on (a
// click, an access key, Clear Results); it may take the focus back. Got-focus
// runs after Qt has finished moving the focus. A box the program disabled or
// hid meanwhile has not been left by the player and fires nothing. An Alt
// key with a letter never types: it is an access key or nothing.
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
    void keyPressEvent(QKeyEvent *e) override;

private:
    friend void dropLeaveChecks(QWidget *window);
    bool m_entered = false;   // holds the focus as the player sees it
    bool m_owedEntry = false; // a box opened while the focus came here
};

// An editable text with a drop-down list. The list opens with the entry the
// box shows as its current one, and Up and Down move from the shown text,
// even one that was typed: to the entry before or after it, choosing that
// entry as a click in the list would. An Alt key with a letter never types.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    int neighbour(int step) const;
};

// The boxes of a window that is going away have nothing left to check when
// the focus leaves them.
void dropLeaveChecks(QWidget *window);

// True when the control got the focus from the last move into it without a
// check on the way putting the focus elsewhere or opening a box. Only such a
// control takes the click or access key that moved the focus.
bool focusArrived(const QWidget *control);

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

// A label that shows a figure, such as a total. It grows about its centre
// to show the figure whole, within its container; a figure wider than that
// shows a visible ellipsis and, whole, in the tool tip.
class FigureLabel : public ClickLabel {
    Q_OBJECT
public:
    using ClickLabel::ClickLabel;
    void setFigure(const QString &figure);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    friend void buildControls(QWidget *, std::span<const struct ControlRow>);
    QRect m_designed;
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

// Grows `container` (and the containers around it, up to the window) so
// that every child lies inside it, keeping its top-left corner. Labels that
// wrap and figures call it when they grow.
void growToHold(QWidget *container);

// Tab into an option group lands on its selected option, as only that one
// is a tab stop; the arrow keys still move between the options.
void tabToChecked(QButtonGroup *group);

// Gives the focus to the window's first control that Tab would reach, as
// a window does when it opens.
void focusFirstTabStop(QWidget *window);

// The access key of a caption, upper case; null when it has none.
QChar accessKeyOf(const QString &caption);

// The access keys (upper case) a window's captions claim.
QSet<QChar> accessKeys(const QWidget *window);

// Sizes a label to its text: about its designed centre when the table made
// it centred and sizing itself, otherwise keeping its left.
void fitToText(QLabel *label);
