#include "ui/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/accessibility.h"
#include "ui/listbox.h"
#include "platform/twips.h"

namespace {

// A table's texts are translated in the context of their window's design
// name, the name they were marked with.
QString translated(const QWidget *form, const char *text)
{
    if (!text || !*text)
        return {};
    return QCoreApplication::translate(form->objectName().toLatin1().constData(), text);
}

QWidget *create(const ControlRow &c, QWidget *parent, const QString &caption)
{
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
    growToSizeHint(w, (c.style & (RightAligned | CaptionLeft)) ? GrowFrom::Right
                       : (c.style & Centred)                   ? GrowFrom::Centre
                                                               : GrowFrom::Left);
}

} // namespace

void buildControls(QWidget *form, std::span<const ControlRow> table)
{
    installAccessibility();
    // First every control at its designed place, so that one that grows
    // can make room among all its neighbours.
    QList<QWidget *> made;
    QHash<QString, QWidget *> byName;
    for (const ControlRow &c : table) {
        QWidget *parent = c.container ? byName.value(QString::fromLatin1(c.container)) : form;
        if (!parent)
            qFatal("%s: container %s of %s is not made yet", qPrintable(form->objectName()), c.container,
                   c.name);
        QWidget *w = create(c, parent, translated(form, c.caption));
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(twips::toPixels(c.left), twips::toPixels(c.top), twips::toPixels(c.width),
                       twips::toPixels(c.height));
        if (c.toolTip)
            w->setToolTip(translated(form, c.toolTip));
        // A label reads as its own text: what the table says of it describes it.
        if (c.accessible && (c.style & Quiet))
            makeQuiet(w, translated(form, c.accessible));
        else if (c.accessible && qobject_cast<QLabel *>(w))
            w->setAccessibleDescription(translated(form, c.accessible));
        else if (c.accessible)
            w->setAccessibleName(translated(form, c.accessible));
        // A label may show what a player typed (the alarm message, a typed
        // hour): shown as typed, never read as markup that could load a file.
        // Set once what assistive technology reads of it is settled: the
        // text is set again, which makes Qt ask for its accessible reading.
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setTextFormat(Qt::PlainText);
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
            markDecorative(w);
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            pressAfterFocus(button);
        made.append(w);
        byName.insert(w->objectName(), w);
    }

    // Access keys of labels: the next focusable control in table order. A
    // label shows its "&" until it has a buddy, so this comes before sizing.
    for (size_t i = 0; i < table.size(); ++i) {
        const ControlRow &c = table[i];
        if (c.kind != Kind::Label || !translated(form, c.caption).contains(u'&'))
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
    // Then each control's content decides its size.
    for (qsizetype i = 0; i < made.size(); ++i) {
        const ControlRow &c = table[size_t(i)];
        QWidget *w = made[i];
        const int right = w->geometry().right();
        if (auto *label = qobject_cast<QLabel *>(w); label && (c.style & AutoSize)) {
            if (c.style & Centred)
                keepCentre(label);
            fitToText(label);
        }
        growForCaption(w, c);
        if (auto *button = qobject_cast<CommandButton *>(w))
            fitButton(button);
        const QString widest = translated(form, c.widest);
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
            figure->keepDesignedPlace();
    }

    // Containers, then the window, hold every control whole.
    for (QWidget *w : made)
        if (qobject_cast<QGroupBox *>(w))
            growToHold(w);
    growToHold(form);
}
