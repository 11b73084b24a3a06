#include "platform/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QScrollBar>
#include <QTimer>

#include "platform/twips.h"

namespace {
// Not a modal box, a menu, an Alt tap or a switch of top-level window.
bool realMove(Qt::FocusReason r)
{
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason
        && r != Qt::MenuBarFocusReason;
}
} // namespace

void TextBox::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (realMove(e->reason()))
        QTimer::singleShot(0, this, [this] { Q_EMIT gotFocus(); });
}

void TextBox::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (!realMove(e->reason()) || QApplication::activePopupWidget())
        return;
    QTimer::singleShot(0, this, [this] { Q_EMIT lostFocus(); });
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
    case Kind::Label:
    case Kind::Image: {
        auto *l = new ClickLabel(caption, parent);
        if (c.kind == Kind::Image)
            l->setScaledContents(true);
        if (c.style & Centred)
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        else if (c.style & RightAligned)
            l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        else
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (c.style & Bordered) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setBackgroundRole(QPalette::Base);
            l->setAutoFillBackground(true);
        }
        return l;
    }
    case Kind::List: {
        auto *l = new QListWidget(parent);
        l->setUniformItemSizes(true); // thousands of lines fill in milliseconds
        return l;
    }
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
    return k != Kind::Frame && k != Kind::Label && k != Kind::Image && k != Kind::VScroll;
}

} // namespace

void buildControls(QWidget *form, std::span<const ControlRow> table)
{
    QHash<QString, QWidget *> made;
    for (size_t i = 0; i < table.size(); ++i) {
        const ControlRow &c = table[i];
        QWidget *parent = c.container ? made.value(QString::fromLatin1(c.container)) : form;
        if (!parent)
            qFatal("%s: container %s of %s is not made yet", qPrintable(form->objectName()), c.container,
                   c.name);
        QWidget *w = create(c, parent);
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(twips::toPixels(c.left), twips::toPixels(c.top), twips::toPixels(c.width),
                       twips::toPixels(c.height));
        if (c.toolTip)
            w->setToolTip(QString::fromUtf8(c.toolTip));
        if (c.style & Disabled)
            w->setEnabled(false);
        if (c.style & BlackText) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            p.setColor(QPalette::ButtonText, Qt::black);
            w->setPalette(p);
        }
        if (c.style & AutoSize)
            w->adjustSize();
        // A caption left of its box may need more room than designed: grow
        // leftwards, keeping the box where it was drawn.
        if ((c.style & CaptionLeft) && w->sizeHint().width() > w->width()) {
            const int grow = w->sizeHint().width() - w->width();
            w->setGeometry(w->x() - grow, w->y(), w->width() + grow, w->height());
        }
        made.insert(w->objectName(), w);
    }
    // Access keys of labels: the next focusable control in table order.
    for (size_t i = 0; i < table.size(); ++i) {
        const ControlRow &c = table[i];
        if (c.kind != Kind::Label || !QString::fromUtf8(c.caption).contains(u'&'))
            continue;
        for (size_t j = i + 1; j < table.size(); ++j) {
            if (takesFocus(table[j].kind)) {
                static_cast<QLabel *>(made.value(QString::fromLatin1(c.name)))
                    ->setBuddy(made.value(QString::fromLatin1(table[j].name)));
                break;
            }
        }
    }
}
