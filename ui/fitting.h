#pragma once
// Fit and grow: what a player reads is never cut. A control keeps its
// designed place and size while its content fits; otherwise it grows from
// there (a box and a list to the right, a caption as its alignment says),
// pushing the controls to its right along, with the label over a box
// pushed, and its containers and window grow with it.

class QLabel;
class QLineEdit;
class QString;
class QWidget;

// Grows `container` (and the containers around it, up to the window) so
// that every child lies inside it, keeping its top-left corner. Labels that
// wrap and figures call it when they grow.
void growToHold(QWidget *container);

// A control that grew past `oldRight` pushes the controls to its right (those
// whose middle lies beyond that edge), in the rows it spans, along until
// there is a small gap again; they push their own neighbours in turn.
void makeRoomRightOf(QWidget *grown, int oldRight);

// A control as wide as its size hint asks, growing from the side its
// caption's alignment says.
enum class GrowFrom { Left, Centre, Right };
void growToSizeHint(QWidget *w, GrowFrom from);

// A button whose caption, broken at its blanks and hyphens, does not fit
// its face grows about its centre until it does.
class CommandButton;
void fitButton(CommandButton *button);

// A text box as wide as its widest text needs.
void fitBox(QLineEdit *box, const QString &widest);

// A control laid over the right end of a box (the scroll bar beside the
// count): the box keeps its text clear of it, and it moves with the box's
// right edge.
void placeOver(QWidget *over, QLineEdit *box, const QString &widest);

// Sizes a label to its text: about the centre keepCentre() took, if any,
// otherwise keeping its left; with KeepInside::Yes it then slides left as
// far as it must to stay clear of its container's right edge.
enum class KeepInside { No, Yes };
void keepCentre(QLabel *label);
void fitToText(QLabel *label, KeepInside keep = KeepInside::No);
