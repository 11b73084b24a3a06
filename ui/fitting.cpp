#include "ui/fitting.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyleOptionFrame>
#include <QVariant>

#include "ui/form.h"
#include "platform/twips.h"
#include "ui/widgets.h"

namespace {
// Around the controls inside a container, and between a label sizing itself
// and its container's right edge.
const int marginTwips = 120;
} // namespace

void growToSizeHint(QWidget *w, GrowFrom from)
{
    const int grow = w->sizeHint().width() - w->width();
    if (grow <= 0)
        return;
    int x = w->x();
    if (from == GrowFrom::Right)
        x -= grow;
    else if (from == GrowFrom::Centre)
        x -= grow / 2;
    w->setGeometry(x, w->y(), w->width() + grow, w->height());
}

void fitButton(CommandButton *button)
{
    const auto fits = [button] {
        const QRect face = button->face();
        return face.contains(button->fontMetrics().boundingRect(
            face, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, button->text()));
    };
    // On one line it fits at the latest.
    const int most = button->width() + button->fontMetrics().horizontalAdvance(button->text());
    const int centre2 = 2 * button->x() + button->width(); // twice the centre, exact
    while (!fits() && button->width() < most)
        button->resize(button->width() + 1, button->height());
    button->move((centre2 - button->width()) / 2, button->y());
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

namespace {
// A label over a box (its access key's buddy, just below it) goes where the
// box goes: "Minute:" stays over the minute box, not over what pushed it.
void carryLabelsOver(const QWidget *box, int shift)
{
    const QRect b = box->geometry();
    for (QLabel *l : box->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect r = l->geometry();
        if (l->buddy() != box || r.bottom() > b.top() + 2 || b.top() - r.bottom() > r.height())
            continue;
        l->move(r.left() + shift, r.top());
        makeRoomRightOf(l, r.right());
    }
}
} // namespace

// A control that grew past `oldRight` pushes the controls to its right (those
// whose middle lies beyond that edge), in the rows it spans, along until
// there is a small gap again; they push their own neighbours in turn.
namespace {
QList<QWidget *> pushing;
}

void makeRoomRightOf(QWidget *grown, int oldRight)
{
    pushing.append(grown);
    const auto done = qScopeGuard([] { pushing.removeLast(); });
    constexpr int gap = 2;
    const QRect g = grown->geometry();
    QWidget *parent = grown->parentWidget();
    for (QWidget *s : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect r = s->geometry();
        // Rows that only touch (a pixel or two of the design's rounding) are
        // other rows.
        const int shared = std::min(r.bottom(), g.bottom()) - std::max(r.top(), g.top()) + 1;
        // A control that pushes is not pushed back by what it pushed: a
        // long caption can reach past the old right edge of its neighbour.
        if (s == grown || s->isWindow() || s->property("cubeteerOver").toBool() || r.center().x() <= oldRight
            || shared < 3 || pushing.contains(s))
            continue;
        const int shift = g.right() + 1 + gap - r.left();
        if (shift <= 0)
            continue;
        s->move(r.left() + shift, r.top());
        makeRoomRightOf(s, r.right());
        carryLabelsOver(s, shift);
    }
}

namespace {
constexpr char centreProperty[] = "cubeteerCentre2"; // twice the designed centre, exact
}

void keepCentre(QLabel *label) { label->setProperty(centreProperty, 2 * label->x() + label->width()); }

void fitToText(QLabel *label, KeepInside keep)
{
    label->adjustSize();
    const QVariant centre2 = label->property(centreProperty);
    if (centre2.isValid())
        label->move((centre2.toInt() - label->width()) / 2, label->y());
    if (keep == KeepInside::No)
        return;
    const int inset = twips::toPixels(marginTwips);
    const int limit = label->parentWidget()->width() - inset;
    if (label->geometry().right() + 1 > limit)
        label->move(std::max(inset, limit - label->width()), label->y());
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
        const int margin = twips::toPixels(marginTwips);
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
