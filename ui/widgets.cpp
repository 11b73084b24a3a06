#include "ui/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <utility>

#include "platform/services.h"
#include "platform/textservices.h"

namespace {
// Not a modal box, a menu, an Alt tap or a switch of top-level window.
bool realMove(Qt::FocusReason r)
{
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason
        && r != Qt::MenuBarFocusReason;
}

// The control the focus was last headed for when a leave check on the way
// opened a box or sent the focus elsewhere; it counts until the event that
// moved the focus has been handled.
QPointer<QWidget> s_interrupted;

// Alt with a character types nothing. AltGr, which some desktops report as
// Ctrl+Alt, still types its @, €, { and [.
bool altLetter(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers m = e->modifiers();
    return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !e->text().isEmpty()
        && e->text().front().isPrint();
}
} // namespace

bool focusArrived(const QWidget *control)
{
    return QApplication::focusWidget() == control && s_interrupted != control;
}

void TextBox::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    m_entered = true;
    const bool owed = std::exchange(m_owedEntry, false);
    if (std::exchange(m_framePassed, false))
        return;
    // Not for a box the focus has left meanwhile (windows shown again hand it
    // on): its select-on-focus would select the next box's text.
    if (realMove(e->reason()) || (owed && e->reason() == Qt::ActiveWindowFocusReason))
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                Q_EMIT gotFocus();
        });
}

void TextBox::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (!realMove(e->reason()) || QApplication::activePopupWidget())
        return;
    // A box the focus only passed through (a check sent it back before it
    // arrived) was never entered; one the program disabled or hid (its size
    // unticked, another size chosen, its window hidden) was not left by the
    // player.
    // Qt has named the control the focus goes to; that control gets the
    // focus after this returns, when the check leaves it there.
    const QPointer<QWidget> next = QApplication::focusWidget();
    // A press on the title bar or border of the child window holding this
    // box, the start of a drag, passes the focus through that window, which
    // hands it straight back: the player has not left the box.
    if (next && qobject_cast<QMdiSubWindow *>(next.data()) && next->isAncestorOf(this) && m_entered) {
        m_framePassed = true;
        return;
    }
    if (!std::exchange(m_entered, false) || !isEnabled() || !isVisible())
        return;
    const quint64 boxes = Dialogs::opened();
    Q_EMIT lostFocus();
    if (!next || (Dialogs::opened() == boxes && QApplication::focusWidget() == next))
        return;
    s_interrupted = next;
    QTimer::singleShot(0, qApp, [] { s_interrupted = nullptr; });
    // A real box swallows the arrival of the focus (Qt delivers it only when
    // the focus did not move meanwhile): the box that was headed for gets it
    // when its window is active again.
    if (auto *box = qobject_cast<TextBox *>(next.data());
        box && QApplication::focusWidget() != box && box->window()->focusWidget() == box)
        box->m_owedEntry = true;
}

void dropLeaveChecks(QWidget *window)
{
    for (TextBox *box : window->findChildren<TextBox *>())
        box->m_entered = false;
}

void TextBox::keyPressEvent(QKeyEvent *e)
{
    if (altLetter(e)) {
        e->ignore();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

namespace {
// Numbers by their value, other texts by their characters.
bool sortsBefore(const QString &a, const QString &b)
{
    const auto x = text::toDouble(a), y = text::toDouble(b);
    if (x && y)
        return *x < *y;
    return text::ordinalCompare(a, b) < 0;
}
} // namespace

void ComboBox::showPopup()
{
    // The same text: setting the index changes nothing the player typed.
    const int shown = findText(currentText(), Qt::MatchExactly);
    if (shown >= 0 && shown != currentIndex())
        setCurrentIndex(shown);
    QComboBox::showPopup();
    if (shown < 0)
        view()->setCurrentIndex({});
}

int ComboBox::neighbour(int step) const
{
    // "7" typed stands where "07" does.
    const QString shown = currentText();
    int before = 0;
    while (before < count() && sortsBefore(itemText(before), shown))
        ++before;
    if (before < count() && !sortsBefore(shown, itemText(before)))
        return before + step;
    return step > 0 ? before : before - 1;
}

void ComboBox::keyPressEvent(QKeyEvent *e)
{
    if (altLetter(e)) {
        e->ignore();
        return;
    }
    int step = 0;
    if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (e->key() == Qt::Key_Down || e->key() == Qt::Key_PageDown)
            step = 1;
        else if (e->key() == Qt::Key_Up || e->key() == Qt::Key_PageUp)
            step = -1;
    }
    if (!step) {
        QComboBox::keyPressEvent(e);
        return;
    }
    e->accept();
    const int to = neighbour(step);
    if (to < 0 || to >= count())
        return;
    setCurrentIndex(to);
    Q_EMIT activated(to);
    Q_EMIT textActivated(itemText(to));
}

void selectFocusedText()
{
    if (auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        box->setSelection(0, int(box->text().size()));
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
}

namespace {
// The room a label's text has inside its frame and margins.
int textRoom(const QLabel *l) { return l->contentsRect().width() - 2 * l->margin() - 4; }
int textWidth(const QLabel *l, const QString &t) { return l->fontMetrics().horizontalAdvance(t); }
} // namespace

void FigureLabel::setFigure(const QString &figure)
{
    setText(figure);
    if (m_designed.isNull())
        m_designed = geometry();
    // About the designed centre, as wide as the figure needs, within the
    // container and never narrower than designed.
    const int frame = width() - textRoom(this);
    const int centre2 = 2 * m_designed.x() + m_designed.width(); // twice the centre, exact
    const int room = parentWidget() ? std::min(centre2, 2 * parentWidget()->width() - centre2) : width();
    const int w = std::clamp(textWidth(this, figure) + frame, m_designed.width(), std::max(room, m_designed.width()));
    setGeometry((centre2 - w) / 2, m_designed.y(), w, m_designed.height());
    setToolTip(textWidth(this, figure) > textRoom(this) ? figure : QString());
    update();
}

void FigureLabel::paintEvent(QPaintEvent *e)
{
    if (textWidth(this, text()) <= textRoom(this)) {
        QLabel::paintEvent(e);
        return;
    }
    // Too wide even grown: a visible ellipsis, never a shorter number.
    QPainter p(this);
    drawFrame(&p);
    p.drawText(contentsRect(), int(alignment()),
               fontMetrics().elidedText(text(), Qt::ElideRight, textRoom(this)));
}

QRect CommandButton::face() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    return style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
        .intersected(rect().adjusted(margin / 2, 0, -margin / 2, 0));
}

void CommandButton::paintEvent(QPaintEvent *e)
{
    const QRect room = face();
    if (fontMetrics().horizontalAdvance(QString(text()).remove(u'&')) <= room.width()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter p(this);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.drawItemText(room, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, palette(),
                   isEnabled(), text(), QPalette::ButtonText);
}

namespace {

// A press on a button, by the mouse or by its access key, moves the focus to
// the button first, running the leave check of the box it leaves, and
// presses the button only when the focus arrived there: a check that kept
// the focus or opened a box has taken the press, as on the desktop, where a
// button that never got the focus is not clicked.
class ButtonPress final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // Not while the button is being destroyed: it is a plain widget then.
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button)
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Qt has moved the focus to the button before the press arrives.
            // A click on a window behind another (help behind a picture
            // page) presses too: the window manager activates it later.
            return static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton
                && (button->focusPolicy() & Qt::ClickFocus) && !focusArrived(button)
                && (button->isActiveWindow() || button->window()->focusWidget() != button);
        case QEvent::Shortcut:
            // A letter two controls share only moves the focus, as Qt does.
            if (static_cast<QShortcutEvent *>(e)->isAmbiguous())
                return false;
            if (button->isEnabled())
                pressByKey(button);
            return true;
        default:
            return false;
        }
    }

private:
    // At once: Qt's own access key would leave the focus where it is and
    // click a moment later.
    static void pressByKey(QAbstractButton *button)
    {
        if (button->focusPolicy() != Qt::NoFocus && !button->hasFocus()) {
            button->setFocus(Qt::ShortcutFocusReason);
            if (!focusArrived(button))
                return;
        }
        button->click();
    }
};

} // namespace

void pressAfterFocus(QAbstractButton *button) { button->installEventFilter(new ButtonPress(button)); }

void tabToChecked(QButtonGroup *group)
{
    const auto update = [group] {
        for (QAbstractButton *b : group->buttons())
            b->setFocusPolicy(b->isChecked() || !group->checkedButton() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(group, &QButtonGroup::buttonToggled, group, update);
    // Qt makes the option that last had the focus the group's tab stop;
    // this comes after it.
    QObject::connect(qApp, &QApplication::focusChanged, group, update);
    update();
}

void focusFirstTabStop(QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(window)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QChar accessKeyOf(const QString &caption)
{
    const QKeySequence k = QKeySequence::mnemonic(caption);
    return k.isEmpty() ? QChar() : QChar(k[0].key()).toUpper();
}

QSet<QChar> accessKeys(const QWidget *window)
{
    QSet<QChar> keys;
    const auto add = [&keys](const QString &caption) {
        if (const QChar key = accessKeyOf(caption); !key.isNull())
            keys.insert(key);
    };
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(window))
            add(b->text());
    for (const QLabel *l : window->findChildren<QLabel *>())
        if (l->buddy() && l->isVisibleTo(window))
            add(l->text());
    return keys;
}
