#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <utility>

#include "ui/form.h"
#include "platform/services.h"

namespace {

constexpr char decorativeProperty[] = "cubeteerDecorative";
constexpr char alertProperty[] = "cubeteerAlert";
constexpr char quietProperty[] = "cubeteerQuiet";

QString withoutAccessKey(QString caption)
{
    caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption;
}

// The widgets Qt would read as children (no windows, menus or focus frames),
// without the decorative ones; a decorative frame's own controls take its
// place.
void addReadable(const QWidget *container, QList<QWidget *> &out)
{
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || qobject_cast<QMenu *>(w) || qobject_cast<QFocusFrame *>(w))
            continue;
        if (isDecorative(w))
            addReadable(w, out);
        else
            out.append(w);
    }
}

QList<QWidget *> readableChildren(const QWidget *container)
{
    QList<QWidget *> out;
    addReadable(container, out);
    return out;
}

QWidget *readableParent(const QWidget *w)
{
    QWidget *p = w->parentWidget();
    while (p && !p->isWindow() && isDecorative(p))
        p = p->parentWidget();
    return p;
}

// A control that has a label of its own is labelled by it alone: Qt would
// add the frame around it as a second label.
using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;
Relations ownLabelOnly(Relations relations)
{
    const auto isLabel = [](const auto &r) {
        return (r.second & QAccessible::Label) && qobject_cast<QLabel *>(r.first->object());
    };
    if (std::any_of(relations.cbegin(), relations.cend(), isLabel))
        relations.removeIf([](const auto &r) {
            return (r.second & QAccessible::Label) && qobject_cast<QGroupBox *>(r.first->object());
        });
    return relations;
}

// A window or a frame: its children are the readable ones.
class ContainerAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(readableChildren(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> kids = readableChildren(widget());
        return index >= 0 && index < kids.size() ? QAccessible::queryAccessibleInterface(kids.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(readableChildren(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
    }
    QAccessibleInterface *parent() const override
    {
        if (widget()->isWindow())
            return QAccessibleWidget::parent();
        return QAccessible::queryAccessibleInterface(readableParent(widget()));
    }
};

class FormAccessible final : public ContainerAccessible {
public:
    explicit FormAccessible(Form *form) : ContainerAccessible(form, QAccessible::Client) {}

    QAccessible::Role role() const override { return roleOf(static_cast<const Form *>(widget())); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (QString name = widget()->accessibleName(); !name.isEmpty())
                return name;
            return widget()->windowTitle().trimmed();
        }
        return QAccessibleWidget::text(t);
    }

private:
    // A window standing on its own is a dialog, a frame or an alert; a form
    // inside a child window is its client area.
    static QAccessible::Role roleOf(const Form *form)
    {
        if (!form->isWindow())
            return QAccessible::Client;
        if (form->property(alertProperty).toBool())
            return QAccessible::AlertMessage;
        return form->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

// A frame is named by its own caption only: an untitled one must not take
// the name of the frame around it.
class FrameAccessible final : public ContainerAccessible {
public:
    explicit FrameAccessible(QGroupBox *box) : ContainerAccessible(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (QString name = widget()->accessibleName(); !name.isEmpty())
                return name;
            return withoutAccessKey(static_cast<QGroupBox *>(widget())->title());
        }
        return QAccessibleWidget::text(t);
    }
};

// A child window is named by its title; one whose title is blank, by its
// window's own name or its first titled frame, never by blanks.
class ChildWindowAccessible final : public QAccessibleWidget {
public:
    explicit ChildWindowAccessible(QMdiSubWindow *w) : QAccessibleWidget(w, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (QString name = widget()->accessibleName(); !name.isEmpty())
            return name;
        if (QString title = widget()->windowTitle().trimmed(); !title.isEmpty())
            return title;
        if (const QWidget *form = static_cast<QMdiSubWindow *>(widget())->widget();
            form && !form->accessibleName().isEmpty())
            return form->accessibleName();
        for (const QGroupBox *box : widget()->findChildren<QGroupBox *>())
            if (!box->title().trimmed().isEmpty())
                return withoutAccessKey(box->title());
        return {};
    }
};

// A control whose frame is decorative: read as Qt would, its parent being
// the control around the frame. A label in a frame reads the same way, as
// its own text only: Qt would name an empty one after the frame, so that an
// empty figure read as the frame's caption.
class LiftedAccessible final : public QAccessibleWidget {
public:
    explicit LiftedAccessible(QWidget *w) : QAccessibleWidget(w, roleOf(w)) {}

    Relations relations(QAccessible::Relation match) const override
    {
        Relations out = ownLabelOnly(QAccessibleWidget::relations(match));
        if (auto *l = qobject_cast<QLabel *>(widget()); l && l->buddy() && (match & QAccessible::Labelled))
            out.append({QAccessible::queryAccessibleInterface(l->buddy()), QAccessible::Labelled});
        return out;
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(readableParent(widget()));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (QString name = widget()->accessibleName(); !name.isEmpty())
            return name;
        if (auto *b = qobject_cast<QAbstractButton *>(widget()))
            return withoutAccessKey(b->text());
        if (auto *l = qobject_cast<QLabel *>(widget()))
            return withoutAccessKey(l->text());
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (auto *b = qobject_cast<QAbstractButton *>(widget()); b && b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<QAbstractButton *>(widget()) && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        auto *b = qobject_cast<QAbstractButton *>(widget());
        if (b && action == pressAction() && b->isEnabled())
            b->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    static QAccessible::Role roleOf(const QWidget *w)
    {
        if (qobject_cast<const QRadioButton *>(w))
            return QAccessible::RadioButton;
        if (qobject_cast<const QCheckBox *>(w))
            return QAccessible::CheckBox;
        if (qobject_cast<const QAbstractButton *>(w))
            return QAccessible::Button;
        if (auto *l = qobject_cast<const QLabel *>(w))
            return l->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
        return QAccessible::Client;
    }
};

// A text box. Qt's own reading gives a line edit no run of text attributes
// (an empty run at every offset), and Orca 43 speaks a text by those runs:
// it never spoke a box's value. Here one run spans the whole text.
class TextBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        s.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        return s;
    }
    Relations relations(QAccessible::Relation match) const override
    {
        return ownLabelOnly(QAccessibleWidget::relations(match));
    }

    // QAccessibleTextInterface
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + box()->selectionLength();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { box()->setSelection(start, end - start); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override
    {
        const QString t = shown();
        if (offset < 0 || offset >= t.size())
            return {};
        const QFontMetrics fm(box()->font());
        const QRect area = textArea();
        const int x = area.left() + fm.horizontalAdvance(t.left(offset));
        const QRect r(x, area.top() + (area.height() - fm.height()) / 2, fm.horizontalAdvance(t.at(offset)),
                      fm.height());
        return QRect(box()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        if (offset < 0 || offset > *end)
            *start = *end = offset;
        return {};
    }

    // QAccessibleEditableTextInterface: a change as the program would make it.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (box()->isReadOnly())
            return;
        box()->setText(box()->text().replace(start, end - start, text));
        box()->setCursorPosition(int(start + text.size()));
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
    QString shown() const { return box()->displayText(); }
    // Where the text stands: every box is made wide enough for the widest
    // text it takes, so it is never scrolled.
    QRect textArea() const
    {
        const QRect r = box()->contentsRect().marginsRemoved(box()->textMargins()).adjusted(2, 1, -2, -1);
        const int width = QFontMetrics(box()->font()).horizontalAdvance(shown());
        const Qt::Alignment a = QStyle::visualAlignment(box()->layoutDirection(), box()->alignment());
        if (a & Qt::AlignRight)
            return r.adjusted(r.width() - width, 0, 0, 0);
        if (a & Qt::AlignHCenter)
            return r.adjusted((r.width() - width) / 2, 0, 0, 0);
        return r;
    }
};

// Read as its text whenever asked; its fixed name keeps Qt from sending a
// name change with every new text, and it describes the label instead.
class QuietLabelAccessible final : public QAccessibleWidget {
public:
    explicit QuietLabelAccessible(QLabel *l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        if (t == QAccessible::Description)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// Named for what it holds ("Hour") when its window's table says so, with
// what it shows as its value; Qt on Linux would name it by its value only.
class ComboAccessible final : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? combo()->currentText() : widget()->accessibleName();
        if (t == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = combo()->isEditable();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

// The announcer's notification: its last announcement as its name, its
// window as its parent, which does not list it among its children.
class NotificationAccessible final : public QAccessibleInterface {
public:
    NotificationAccessible(Announcer *announcer, QWidget *window) : m_announcer(announcer), m_window(window) {}

    bool isValid() const override { return m_announcer && m_window; }
    QObject *object() const override { return m_announcer; }
    QWindow *window() const override { return m_window ? m_window->window()->windowHandle() : nullptr; }
    Relations relations(QAccessible::Relation) const override { return {}; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_window ? QAccessible::queryAccessibleInterface(m_window) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_announcer ? m_announcer->said() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<Announcer> m_announcer;
    QPointer<QWidget> m_window;
};

// Qt's bridge to the accessibility bus holds every key from the keyboard
// until the screen reader has seen it, then posts it again to the window.
// An access key fires at once, from the keyboard's own press; when the
// screen reader answers late, the Alt press posted again after it arms the
// menu bar anew, and the Alt release that follows puts the focus on the
// first menu instead of where the access key sent it. The keyboard's own
// Alt press has armed the menu bar already: the one posted again is dropped.
class ReplayedAltFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || e->spontaneous() || !o->isWindowType())
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        return key == Qt::Key_Alt || key == Qt::Key_Meta;
    }
};

// Whether assistive technology listens, as Qt tells its activation
// observers; Qt's own reading says so when it listened from the start.
bool g_listening = false;

class ListeningObserver final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { g_listening = active; }
};

bool listening() { return g_listening || QAccessible::isActive(); }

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

// The program's interface for `object`, or null to leave it to Qt.
QAccessibleInterface *programAccessible(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new NotificationAccessible(announcer, qobject_cast<QWidget *>(announcer->parent()));
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (isDecorative(w))
        return new DecorativeAccessible(w);
    if (auto *form = qobject_cast<Form *>(w))
        return new FormAccessible(form);
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return new FrameAccessible(box);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
        return new ChildWindowAccessible(sub);
    if (auto *label = qobject_cast<QLabel *>(w); label && w->property(quietProperty).toBool())
        return new QuietLabelAccessible(label);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return new ComboAccessible(combo);
    if (auto *box = qobject_cast<QLineEdit *>(w))
        return new TextBoxAccessible(box);
    if (!w->isWindow() && w->parentWidget() && isDecorative(w->parentWidget()))
        return new LiftedAccessible(w);
    if (qobject_cast<QLabel *>(w) && qobject_cast<QGroupBox *>(w->parentWidget()))
        return new LiftedAccessible(w);
    return nullptr;
}

} // namespace

bool isDecorative(const QWidget *w)
{
    return w->property(decorativeProperty).toBool();
}

void markDecorative(QWidget *w)
{
    w->setProperty(decorativeProperty, true);
}

void markAsAlert(QWidget *window, const QString &message)
{
    window->setProperty(alertProperty, true);
    window->setAccessibleName(message);
}

void makeQuiet(QWidget *label, const QString &what)
{
    label->setProperty(quietProperty, true);
    label->setAccessibleName(what);
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(programAccessible);
        qApp->installEventFilter(new ReplayedAltFilter(qApp));
        static ListeningObserver observer;
        QAccessible::installActivationObserver(&observer);
        return true;
    }();
    Q_UNUSED(installed);
}

Announcer::Announcer(QWidget *window, Timer *gap) : QObject(window), m_gap(gap)
{
    connect(m_gap, &Timer::timeout, this, &Announcer::sayPending);
}

void Announcer::announce(const QStringList &parts)
{
    if (!listening())
        return;
    m_pending = parts.join(u'\n');
    if (!m_gap->isActive())
        sayPending();
}

void Announcer::sayPending()
{
    if (m_pending.isEmpty()) {
        m_gap->stop();
        return;
    }
    m_said = std::exchange(m_pending, {});
    // The name first, so that a screen reader that keeps names reads it anew;
    // Qt's bridge sends the show as the "showing" state change Orca speaks a
    // notification on.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    m_gap->start(gapMs);
}
