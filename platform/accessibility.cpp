/*
 * Installs one accessibility factory that gives Qt's assistive-technology tree the program's own
 * reading of its widgets. Widgets are marked through dynamic properties (decorative, alert,
 * quiet). The factory picks an interface by testing in a fixed order: decorative first, then Form,
 * group box, child window, quiet label and combo box, and last any control whose parent is
 * decorative. Decorative containers vanish from the tree: ContainerAccessible lists their children
 * in their place, and readableParent skips them on the way up, so downward and upward links agree.
 * Any widget matching none of these gets Qt's own interface.
 */
#include "platform/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>

#include "platform/form.h"

namespace {

// Dynamic property names. A widget carrying one set to true gets the matching treatment from
// isDecorative, roleOf and programAccessible.
constexpr char decorativeProperty[] = "cubeteerDecorative";
constexpr char alertProperty[] = "cubeteerAlert";
constexpr char quietProperty[] = "cubeteerQuiet";

// Strips mnemonic ampersands but keeps literal ones: "&&" is parked as \x01, each remaining '&' is
// removed, and the parked ones are restored. For example, "Save && &Quit" becomes "Save & Quit".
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
    // Walks only direct children, in QObject child order. A decorative child is replaced by its
    // own readable children, recursively, so nested decorative frames are flattened too.
    for (QObject *o : container->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // Windows, menus and focus frames are QObject children but are not read as content of this
        // container.
        if (!w || w->isWindow() || qobject_cast<QMenu *>(w) || qobject_cast<QFocusFrame *>(w))
            continue;
        if (isDecorative(w))
            addReadable(w, out);
        else
            out.append(w);
    }
}

// The list is rebuilt on every call, so it tracks the current children; childCount, child and
// indexOfChild each pay a full walk.
QList<QWidget *> readableChildren(const QWidget *container)
{
    QList<QWidget *> out;
    addReadable(container, out);
    return out;
}

QWidget *readableParent(const QWidget *w)
{
    QWidget *p = w->parentWidget();
    // Climbs past decorative ancestors but stops at a window, so the parent reported is the
    // container whose flattened list includes this widget.
    while (p && !p->isWindow() && isDecorative(p))
        p = p->parentWidget();
    return p;
}

// A window or a frame: its children are the readable ones.
class ContainerAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Count, child and index all use the same walk, so child(i) and indexOfChild agree on
    // positions.
    int childCount() const override { return int(readableChildren(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> kids = readableChildren(widget());
        // An out-of-range index gives null.
        return index >= 0 && index < kids.size() ? QAccessible::queryAccessibleInterface(kids.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // indexOf gives -1 when the child's object is not a widget or not among the readable
        // children.
        return int(readableChildren(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
    }
    QAccessibleInterface *parent() const override
    {
        // A window's parent comes from Qt's default. Only inner containers skip decorative
        // ancestors.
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
            // An explicit accessible name, such as the message set by markAsAlert, wins over the
            // window title.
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
        // A form embedded in another widget, such as inside a child window, reads as a client area
        // whatever its alert property.
        if (!form->isWindow())
            return QAccessible::Client;
        if (form->property(alertProperty).toBool())
            return QAccessible::AlertMessage;
        // Top-level dialog forms read as dialogs and other top-level forms as plain windows.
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
            // With no accessible name, the group box's title without mnemonics is the name. An
            // empty title gives an empty name rather than one taken from an outer frame.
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
        // A title of only spaces trims to empty and falls through to the next source.
        if (QString title = widget()->windowTitle().trimmed(); !title.isEmpty())
            return title;
        // Next comes the contained form's accessible name, such as the title a picture page takes
        // from its callouts.
        if (const QWidget *form = static_cast<QMdiSubWindow *>(widget())->widget();
            form && !form->accessibleName().isEmpty())
            return form->accessibleName();
        // As a last resort, the first group box with a non-blank title among all descendants, in
        // findChildren order.
        for (const QGroupBox *box : widget()->findChildren<QGroupBox *>())
            if (!box->title().trimmed().isEmpty())
                return withoutAccessKey(box->title());
        return {};
    }
};

// A control whose frame is decorative: read as Qt would, its parent being
// the control around the frame.
class LiftedAccessible final : public QAccessibleWidget {
public:
    // The role is fixed from the widget's type when the interface is made.
    explicit LiftedAccessible(QWidget *w) : QAccessibleWidget(w, roleOf(w)) {}

    QAccessibleInterface *parent() const override
    {
        // The parent skips decorative frames, matching the flattened child list of the container
        // above.
        return QAccessible::queryAccessibleInterface(readableParent(widget()));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (QString name = widget()->accessibleName(); !name.isEmpty())
            return name;
        // Buttons and labels fall back to their text without mnemonics; other controls stay
        // unnamed.
        if (auto *b = qobject_cast<QAbstractButton *>(widget()))
            return withoutAccessKey(b->text());
        if (auto *l = qobject_cast<QLabel *>(widget()))
            return withoutAccessKey(l->text());
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Checkable buttons report their checkable and checked state explicitly.
        if (auto *b = qobject_cast<QAbstractButton *>(widget()); b && b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is listed first, and only while the button is enabled.
        if (qobject_cast<QAbstractButton *>(widget()) && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        auto *b = qobject_cast<QAbstractButton *>(widget());
        // The enabled state is checked again when the action runs. Any other action goes to Qt's
        // default handling.
        if (b && action == pressAction() && b->isEnabled())
            b->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    static QAccessible::Role roleOf(const QWidget *w)
    {
        // Radio buttons and check boxes are tested before QAbstractButton, which both derive from;
        // otherwise they would read as plain buttons.
        if (qobject_cast<const QRadioButton *>(w))
            return QAccessible::RadioButton;
        if (qobject_cast<const QCheckBox *>(w))
            return QAccessible::CheckBox;
        if (qobject_cast<const QAbstractButton *>(w))
            return QAccessible::Button;
        // A label showing a pixmap reads as a graphic, and a text label as static text.
        if (auto *l = qobject_cast<const QLabel *>(w))
            return l->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
        return QAccessible::Client;
    }
};

// Read as its text whenever asked; its fixed name keeps Qt from sending a
// name change with every new text, and it describes the label instead.
class QuietLabelAccessible final : public QAccessibleWidget {
public:
    explicit QuietLabelAccessible(QLabel *l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        // The name is always the label's current text, and the accessible name given by makeQuiet
        // becomes the description.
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
        // With no accessible name set, the current text stands in as the name as well as the
        // value.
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
        // Expanded follows whether the popup view is visible, and collapsed is always its
        // opposite.
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    // Child 0 is the popup view. Child 1, the line edit, exists only when the combo is editable.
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
    // Both actions do the same thing: they show the popup when it is hidden and hide it when it is
    // shown.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        // Any other action name is ignored.
        if (action != showMenuAction() && action != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    // No key bindings are reported for either action.
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

// What assistive technology sees of a control that only decorates: nothing
// to read, nothing to act on, not shown.
class DecorativeAccessible final : public QAccessibleWidget {
public:
    explicit DecorativeAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::NoRole) {}
    // Reported as invisible and not focusable whatever the widget's real state.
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
    // Objects that are not widgets go to Qt.
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    // Decorative is tested first, so a decorative form or group box reads as nothing.
    if (isDecorative(w))
        return new DecorativeAccessible(w);
    if (auto *form = qobject_cast<Form *>(w))
        return new FormAccessible(form);
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return new FrameAccessible(box);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
        return new ChildWindowAccessible(sub);
    // The quiet property only counts on labels; on other widgets it changes nothing here.
    if (auto *label = qobject_cast<QLabel *>(w); label && w->property(quietProperty).toBool())
        return new QuietLabelAccessible(label);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return new ComboAccessible(combo);
    // Only non-window controls whose direct parent is decorative are lifted. Controls deeper
    // inside a non-decorative child keep Qt's interface.
    if (!w->isWindow() && w->parentWidget() && isDecorative(w->parentWidget()))
        return new LiftedAccessible(w);
    // Null tells Qt to build its own interface for this widget.
    return nullptr;
}

} // namespace

bool isDecorative(const QWidget *w)
{
    // A widget never given the property reads as false.
    return w->property(decorativeProperty).toBool();
}

void markDecorative(QWidget *w)
{
    w->setProperty(decorativeProperty, true);
}

void markAsAlert(QWidget *window, const QString &message)
{
    // The flag makes a top-level form read as an alert message, and the message becomes its name.
    window->setProperty(alertProperty, true);
    window->setAccessibleName(message);
}

void makeQuiet(QWidget *label, const QString &what)
{
    // The label's text becomes its name, and `what` becomes its description through
    // QuietLabelAccessible.
    label->setProperty(quietProperty, true);
    label->setAccessibleName(what);
}

void installAccessibility()
{
    // A function-local static, so the factory is installed once per process however often this is
    // called; the language runs the initialiser only once, even when first calls overlap.
    static const bool installed = [] {
        QAccessible::installFactory(programAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
