#include "platform/controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimer>
#include <utility>

#include "platform/accessibles.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/textservices.h"
#include "platform/listbox.h"
#include "platform/twips.h"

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
    if (realMove(e->reason()) || (owed && e->reason() == Qt::ActiveWindowFocusReason))
        QTimer::singleShot(0, this, [this] { Q_EMIT gotFocus(); });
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
    if (!std::exchange(m_entered, false) || !isEnabled() || !isVisible())
        return;
    // Qt has named the control the focus goes to; that control gets the
    // focus after this returns, when the check leaves it there.
    const QPointer<QWidget> next = QApplication::focusWidget();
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

void CommandButton::paintEvent(QPaintEvent *e)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (fontMetrics().horizontalAdvance(QString(text()).remove(u'&')) <= room.width()) {
        QPushButton::paintEvent(e);
        return;
    }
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
        auto *button = static_cast<QAbstractButton *>(watched);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Qt has moved the focus to the button before the press arrives.
            return static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton
                && (button->focusPolicy() & Qt::ClickFocus) && !focusArrived(button);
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

// What assistive technology sees of a control that only decorates: nothing
// to read, nothing to act on, not shown.
class DecorativeAccessible final : public QAccessibleWidget {
public:
    explicit DecorativeAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::NoRole) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QStringList actionNames() const override { return {}; }
};

QAccessibleInterface *decorativeFactory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (w && isDecorative(w))
        return new DecorativeAccessible(w);
    return programAccessible(object);
}

QWidget *create(const ControlRow &c, QWidget *parent)
{
    const QString caption = QString::fromUtf8(c.caption ? c.caption : "");
    switch (c.kind) {
    case Kind::Frame:
        return new QGroupBox(caption, parent);
    case Kind::Option:
        return new QRadioButton(caption, parent);
    case Kind::Check: {
        auto *b = new QCheckBox(caption, parent);
        if (c.style & CaptionLeft)
            b->setLayoutDirection(Qt::RightToLeft);
        return b;
    }
    case Kind::Text:
        return new TextBox(caption, parent);
    case Kind::Combo: {
        // An editable text with a drop-down list; typing adds no entry.
        auto *b = new ComboBox(parent);
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        // Only an entry chosen from the list counts as chosen: Qt would also
        // choose the entry a typed text matches when the player leaves the
        // box or presses Enter (which presses the default button instead).
        b->setCompleter(nullptr);
        QObject::disconnect(b->lineEdit(), &QLineEdit::editingFinished, b, nullptr);
        QObject::disconnect(b->lineEdit(), &QLineEdit::returnPressed, b, nullptr);
        b->setEditText(caption);
        return b;
    }
    case Kind::Label:
    case Kind::Figure:
    case Kind::Image: {
        auto *l = c.kind == Kind::Figure ? new FigureLabel(caption, parent) : new ClickLabel(caption, parent);
        if (c.kind == Kind::Image)
            l->setScaledContents(true);
        const Qt::Alignment v = (c.style & Bordered) ? Qt::AlignVCenter : Qt::AlignTop;
        if (c.style & Centred)
            l->setAlignment(Qt::AlignHCenter | v);
        else if (c.style & RightAligned)
            l->setAlignment(Qt::AlignRight | v);
        else
            l->setAlignment(Qt::AlignLeft | v);
        if (c.style & Bordered) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setBackgroundRole(QPalette::Base);
            l->setAutoFillBackground(true);
        }
        l->setWordWrap(c.style & WordWrap);
        return l;
    }
    case Kind::List:
        return new ListBox(parent);
    case Kind::Button: {
        auto *b = new CommandButton(caption, parent);
        b->setAutoDefault(true); // Enter on a focused button presses that button
        return b;
    }
    case Kind::VScroll:
        return new QScrollBar(Qt::Vertical, parent);
    }
    return nullptr;
}

bool takesFocus(Kind k)
{
    return k != Kind::Frame && k != Kind::Label && k != Kind::Figure && k != Kind::Image && k != Kind::VScroll;
}

// A caption that needs more room grows as its alignment says: a left-aligned
// one to the right, a centred one about its centre, a right-aligned one (or
// a check box with its caption on the left) to the left.
void growForCaption(QWidget *w, const ControlRow &c)
{
    const bool captioned = c.kind == Kind::Option || c.kind == Kind::Check
        || (c.kind == Kind::Label && !(c.style & (AutoSize | WordWrap)) && c.caption && *c.caption);
    if (!captioned)
        return;
    const int grow = w->sizeHint().width() - w->width();
    if (grow <= 0)
        return;
    int x = w->x();
    if (c.style & (RightAligned | CaptionLeft))
        x -= grow;
    else if (c.style & Centred)
        x -= grow / 2;
    w->setGeometry(x, w->y(), w->width() + grow, w->height());
}

// A text box as wide as its widest text needs, beside what lies over it.
void fitBox(QLineEdit *box, const QString &widest)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins tm = box->textMargins();
    const int inner = box->fontMetrics().horizontalAdvance(widest) + 2 * 2 /* the line edit's own margin */
        + tm.left() + tm.right() + 2 /* the cursor */;
    const int need = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, box->height()), box).width();
    if (need > box->width())
        box->resize(need, box->height());
}

// A control laid over the right end of a box (the scroll bar beside the
// count): the box keeps its text clear of it, and it moves with the box's
// right edge.
void placeOver(QWidget *over, QLineEdit *box, const QString &widest)
{
    box->setTextMargins(0, 0, over->width(), 0);
    over->setProperty("cubeteerOver", true);
    if (!widest.isEmpty())
        fitBox(box, widest);
    over->move(box->x() + box->width() - over->width(), over->y());
}

// A control that grew past `oldRight` pushes the controls to its right (those
// whose middle lies beyond that edge), in the rows it spans, along until
// there is a small gap again; they push their own neighbours in turn.
void makeRoomRightOf(QWidget *grown, int oldRight)
{
    constexpr int gap = 2;
    const QRect g = grown->geometry();
    QWidget *parent = grown->parentWidget();
    for (QWidget *s : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect r = s->geometry();
        // Rows that only touch (a pixel or two of the design's rounding) are
        // other rows.
        const int shared = std::min(r.bottom(), g.bottom()) - std::max(r.top(), g.top()) + 1;
        if (s == grown || s->isWindow() || s->property("cubeteerOver").toBool() || r.center().x() <= oldRight
            || shared < 3)
            continue;
        const int shift = g.right() + 1 + gap - r.left();
        if (shift <= 0)
            continue;
        s->move(r.left() + shift, r.top());
        makeRoomRightOf(s, r.right());
    }
}

} // namespace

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

namespace {
constexpr char centreProperty[] = "cubeteerCentre2"; // twice the designed centre, exact
}

void fitToText(QLabel *label)
{
    label->adjustSize();
    const QVariant centre2 = label->property(centreProperty);
    if (centre2.isValid())
        label->move((centre2.toInt() - label->width()) / 2, label->y());
}

void growToHold(QWidget *container)
{
    for (QWidget *c = container; c; c = c->isWindow() ? nullptr : c->parentWidget()) {
        QRect needed;
        for (QWidget *child : c->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->isHidden())
                needed |= child->geometry();
        if (needed.right() < c->width() && needed.bottom() < c->height())
            return;
        const int margin = twips::toPixels(120);
        const QSize size(std::max(c->width(), needed.right() + 1 + margin),
                         std::max(c->height(), needed.bottom() + 1 + margin));
        if (auto *form = qobject_cast<Form *>(c)) {
            form->setClientPixels(size);
            return;
        }
        const int right = c->geometry().right();
        c->resize(size);
        if (c->geometry().right() > right)
            makeRoomRightOf(c, right);
    }
}

void buildControls(QWidget *form, std::span<const ControlRow> table)
{
    static const bool factory = [] {
        QAccessible::installFactory(decorativeFactory);
        return true;
    }();
    Q_UNUSED(factory);

    // First every control at its designed place, so that one that grows
    // can make room among all its neighbours.
    QList<QWidget *> made;
    QHash<QString, QWidget *> byName;
    auto *press = new ButtonPress(form);
    for (const ControlRow &c : table) {
        QWidget *parent = c.container ? byName.value(QString::fromLatin1(c.container)) : form;
        if (!parent)
            qFatal("%s: container %s of %s is not made yet", qPrintable(form->objectName()), c.container,
                   c.name);
        QWidget *w = create(c, parent);
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(twips::toPixels(c.left), twips::toPixels(c.top), twips::toPixels(c.width),
                       twips::toPixels(c.height));
        if (c.toolTip)
            w->setToolTip(QString::fromUtf8(c.toolTip));
        // A label reads as its own text: what the table says of it describes it.
        if (c.accessible && (c.style & Quiet))
            makeQuiet(w, QString::fromUtf8(c.accessible));
        else if (c.accessible && qobject_cast<QLabel *>(w))
            w->setAccessibleDescription(QString::fromUtf8(c.accessible));
        else if (c.accessible)
            w->setAccessibleName(QString::fromUtf8(c.accessible));
        if (c.font) {
            const QStringList f = QString::fromLatin1(c.font).split(u',');
            QFont font(f.value(0));
            font.setPointSizeF(f.value(1).toDouble());
            font.setBold(f.value(2) == u"bold");
            w->setFont(font);
        }
        if (c.style & Disabled)
            w->setEnabled(false);
        if (c.style & BlackText) {
            // Black while enabled; disabled, the style's own grey.
            QPalette p = w->palette();
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                p.setColor(group, QPalette::WindowText, Qt::black);
                p.setColor(group, QPalette::ButtonText, Qt::black);
            }
            w->setPalette(p);
        }
        if (c.style & Decorative) {
            w->setFocusPolicy(Qt::NoFocus);
            makeDecorative(w);
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->installEventFilter(press);
        made.append(w);
        byName.insert(w->objectName(), w);
    }

    // Then each control's content decides its size.
    for (qsizetype i = 0; i < made.size(); ++i) {
        const ControlRow &c = table[size_t(i)];
        QWidget *w = made[i];
        const int right = w->geometry().right();
        if (auto *label = qobject_cast<QLabel *>(w); label && (c.style & AutoSize)) {
            if (c.style & Centred)
                label->setProperty(centreProperty, 2 * label->x() + label->width());
            fitToText(label);
        }
        growForCaption(w, c);
        const QString widest = QString::fromUtf8(c.widest ? c.widest : "");
        if (auto *box = qobject_cast<QLineEdit *>(w)) {
            QWidget *over = i + 1 < made.size() && (table[size_t(i) + 1].style & OverPrevious) ? made[i + 1] : nullptr;
            if (over)
                placeOver(over, box, widest);
            else if (!widest.isEmpty())
                fitBox(box, widest);
        }
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && !widest.isEmpty()) {
            combo->setMinimumContentsLength(int(widest.size()));
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->resize(std::max(combo->width(), combo->sizeHint().width()), combo->height());
        }
        if (auto *list = qobject_cast<ListBox *>(w); list && !widest.isEmpty()) {
            list->setWidestLines(widest.split(u'|'));
            list->resize(std::max(list->width(), list->neededWidth()), list->height());
        }
        if (w->geometry().right() > right)
            makeRoomRightOf(w, right);
        if (auto *figure = qobject_cast<FigureLabel *>(w))
            figure->m_designed = w->geometry();
    }

    // Access keys of labels: the next focusable control in table order.
    for (size_t i = 0; i < table.size(); ++i) {
        const ControlRow &c = table[i];
        if (c.kind != Kind::Label || !QString::fromUtf8(c.caption).contains(u'&'))
            continue;
        for (size_t j = i + 1; j < table.size(); ++j) {
            if (takesFocus(table[j].kind)) {
                static_cast<QLabel *>(made[qsizetype(i)])->setBuddy(made[qsizetype(j)]);
                break;
            }
        }
    }
    // A caption without an access key that names a figure.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].label)
            static_cast<QLabel *>(byName.value(QString::fromLatin1(table[i].label)))->setBuddy(made[qsizetype(i)]);
    // Containers, then the window, hold every control whole.
    for (QWidget *w : made)
        if (qobject_cast<QGroupBox *>(w))
            growToHold(w);
    growToHold(form);
}
