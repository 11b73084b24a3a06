#pragma once
// The program's own widgets and how they take the focus and the keys: text
// boxes with classic focus events, combo boxes that step from the shown
// text, labels that report clicks, figures that grow to show themselves
// whole, buttons whose captions wrap, and buttons pressed only once the
// focus has reached them.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

class QAbstractButton;
class QButtonGroup;
class QWidget;

// A text box with the classic focus events. Got-focus and lost-focus fire
// only when the focus really moves between controls of the program, never
// because a message box, an input box or a menu opened, the player switched
// windows or pressed the title bar of the window they are in. Lost-focus runs at once, while the focus leaves, so that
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
    bool m_framePassed = false; // the focus only passed through its window's frame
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

public:
    // Takes its present place as the one it was laid out at.
    void keepDesignedPlace() { m_designed = geometry(); }

private:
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
    // Where its caption goes: inside its frame and clear of the margin the
    // style keeps around a caption; a caption out to the frame reads as cut.
    QRect face() const;

protected:
    void paintEvent(QPaintEvent *e) override;
};

// A press on the button, by the mouse or by its access key, moves the focus
// to it first and presses only when the focus arrived there.
void pressAfterFocus(QAbstractButton *button);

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
