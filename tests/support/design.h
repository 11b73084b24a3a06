#pragma once
// Checks a window against its design: each control's caption, place and size
// as the design gives them in twips, and the order Tab visits the controls.
//
// A control keeps its designed place and size while its content fits. One
// whose content needs more room may grow from there (to the right, about its
// centre or leftwards, as its alignment says; a wrapping label downwards),
// but only as far as its content needs, staying inside its container and
// clear of every neighbour it was clear of by design. The expected figures
// are written in each test; nothing here reads the program's own tables.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <cmath>

#include "ui/form.h"
#include "ui/listbox.h"

namespace design {

// The columns of a window's design table: each control's name, caption,
// place and size in twips (in a frame: relative to it), and what a box or
// list must show whole.
inline void addColumns()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("widest");
}

// One row of that table, named after the control.
inline void row(const char *name, const char *caption, int left, int top, int width, int height,
                const QString &widest = {})
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption)
                        << QRect(left, top, width, height) << widest;
}

// Twips to logical pixels at 96 dpi: 15 to a pixel.
inline int px(int twips) { return int(std::lround(twips / 15.0)); }
inline QRect rect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

inline QString caption(const QWidget *c)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(c))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(c))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(c))
        return e->text();
    if (auto *g = qobject_cast<const QGroupBox *>(c))
        return g->title();
    if (auto *cb = qobject_cast<const QComboBox *>(c))
        return cb->currentText();
    return c->windowTitle();
}

// The width the control needs to show `content` whole on one line.
inline int neededWidth(const QWidget *c, const QString &content)
{
    if (auto *e = qobject_cast<const QLineEdit *>(c)) {
        QStyleOptionFrame option;
        option.initFrom(e);
        option.rect = e->rect();
        option.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e);
        const QMargins m = e->textMargins();
        const int inner = e->fontMetrics().horizontalAdvance(content) + 2 * 2 + m.left() + m.right() + 2;
        return e->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, e->height()), e).width();
    }
    if (auto *l = qobject_cast<const ListBox *>(c)) {
        int widest = 0;
        for (const QString &line : content.split(u'|'))
            widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
        // Its frame, the scroll bar it keeps room for, an item's text margins.
        const int margins = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
        return widest + 2 * l->frameWidth() + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l) + margins;
    }
    return c->sizeHint().width();
}

// How far the children of a container reach.
inline QRect reach(const QWidget *container)
{
    QRect r;
    for (const QWidget *c : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && !c->isHidden())
            r |= c->geometry();
    return r;
}

// Rows two rectangles share; two that share a pixel or two only touch, as
// the design's rounding to pixels leaves some neighbours.
inline int sharedRows(const QRect &a, const QRect &b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
}
inline bool overlaps(const QRect &a, const QRect &b)
{
    const QRect i = a.intersected(b);
    return i.width() >= 3 && i.height() >= 3;
}

// A container grown to hold its children keeps the design's margin of 120
// twips (8 pixels) beyond the farthest one, no more.
constexpr int margin = 8;

// Empty when the control is as designed, or grew only as its content needed
// (or was pushed along by a neighbour that grew); otherwise what is wrong.
// `widest`: for a box or a list, the content it must show whole (list lines
// separated by "|"); captions speak for themselves. "fits its text": a label
// that sizes itself to its text.
inline QString check(const QWidget *c, const QString &caption, const QRect &twipsRect, const QString &widest = {})
{
    const QString name = c->objectName();
    if (design::caption(c) != caption)
        return QStringLiteral("%1: caption \"%2\", designed \"%3\"").arg(name, design::caption(c), caption);
    const QRect d = rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height());
    const QRect a = c->geometry();
    auto show = [](const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    const QString at = QStringLiteral("%1: at %2, designed %3").arg(name, show(a), show(d));
    if (a == d)
        return {};
    if (widest == u"fits its text") {
        // Sized to its text, about its designed centre when centred.
        auto *l = qobject_cast<const QLabel *>(c);
        const bool centred = l && (l->alignment() & Qt::AlignHCenter);
        const bool placed = centred ? std::abs((a.left() + a.right()) - (d.left() + d.right())) <= 1 : a.left() == d.left();
        if (!placed || a.top() != d.top() || a.width() != c->sizeHint().width())
            return at + QStringLiteral(" (not sized to its text)");
        return {};
    }
    if (a.width() < d.width() || a.height() < d.height() || a.top() != d.top())
        return at;
    // Only as far as the content needs.
    auto *label = qobject_cast<const QLabel *>(c);
    const bool container = qobject_cast<const QGroupBox *>(c);
    if (a.width() > d.width()) {
        if (container) {
            const QRect r = reach(c);
            if (r.right() < d.width() || a.width() > r.right() + 1 + margin)
                return at + QStringLiteral(" (wider than its controls need)");
        } else {
            const int wanted = neededWidth(c, widest.isEmpty() ? caption : widest);
            if (wanted <= d.width() || a.width() > wanted + 2)
                return at + QStringLiteral(" (wider, though %1 pixels show it)").arg(wanted);
        }
    }
    if (a.height() > d.height()) {
        const bool wraps = label && label->wordWrap() && label->heightForWidth(d.width()) > d.height();
        const bool holds = container && reach(c).bottom() >= d.height();
        if (!wraps && !holds && c->sizeHint().height() <= d.height())
            return at + QStringLiteral(" (taller than its content needs)");
    }
    // Grown from its anchor as its alignment says, then maybe pushed right
    // to just clear a neighbour that grew.
    const int grow = a.width() - d.width();
    Qt::Alignment align = Qt::AlignLeft;
    if (label)
        align = label->alignment();
    else if (c->layoutDirection() == Qt::RightToLeft)
        align = Qt::AlignRight;
    const int anchored = (align & Qt::AlignHCenter) ? d.left() - grow / 2
        : (align & Qt::AlignRight)                  ? d.left() - grow
                                                    : d.left();
    if (std::abs(a.left() - anchored) > 1) {
        bool pushed = false;
        for (const QWidget *s : c->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (s != c && a.left() > anchored && a.left() - s->geometry().right() >= 1
                && a.left() - s->geometry().right() <= 3 && sharedRows(a, s->geometry()) >= 3)
                pushed = true;
        // A label over a box moves along with the box.
        if (const QWidget *box = label ? label->buddy() : nullptr; box && a.left() > anchored) {
            const QRect b = box->geometry();
            if (b.top() >= a.bottom() - 2 && b.top() - a.bottom() <= a.height() && a.left() >= b.left()
                && a.left() < b.right())
                pushed = true;
        }
        if (!pushed)
            return at + QStringLiteral(" (not grown from its place)");
    }
    // Inside its container, clear of the neighbours it was clear of.
    if (!c->parentWidget()->rect().contains(a))
        return at + QStringLiteral(" (outside its container)");
    for (const QWidget *s : c->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A control laid over this one (the count box's scroll bar) moves with it.
        if (s == c || s->objectName().isEmpty() || s->isHidden() || a.contains(s->geometry()))
            continue;
        if (!overlaps(d, s->geometry()) && overlaps(a, s->geometry()))
            return at + QStringLiteral(" (over %1)").arg(s->objectName());
    }
    return {};
}

// A window's client area: as designed, or grown just to hold a grown control.
inline QString checkClient(const QWidget *form, int widthTwips, int heightTwips)
{
    const QSize d(px(widthTwips), px(heightTwips));
    const QSize a = form->size();
    const QString at = QStringLiteral("%1: client %2x%3, designed %4x%5")
                           .arg(form->objectName())
                           .arg(a.width())
                           .arg(a.height())
                           .arg(d.width())
                           .arg(d.height());
    if (a == d)
        return {};
    if (a.width() < d.width() || a.height() < d.height())
        return at;
    const QRect r = reach(form);
    if ((a.width() > d.width() && (r.right() < d.width() || a.width() > r.right() + 1 + margin))
        || (a.height() > d.height() && (r.bottom() < d.height() || a.height() > r.bottom() + 1 + margin)))
        return at + QStringLiteral(" (grown more than its controls need)");
    return {};
}

// A window's caption, place (its outer frame's top-left corner, in twips as
// the program reads it back and in pixels) and client area.
inline QString checkWindow(const Form *form, const QString &caption, const QRect &twipsRect)
{
    const QString name = form->objectName();
    if (form->frameWidget()->windowTitle() != caption)
        return QStringLiteral("%1: caption \"%2\", designed \"%3\"").arg(name, form->frameWidget()->windowTitle(), caption);
    const QPoint at = form->frameWidget()->pos();
    if (form->leftTwips() != float(twipsRect.x()) || form->topTwips() != float(twipsRect.y())
        || at != QPoint(px(twipsRect.x()), px(twipsRect.y())))
        return QStringLiteral("%1: at %2, %3 twips (%4, %5 pixels), designed %6, %7")
            .arg(name)
            .arg(form->leftTwips())
            .arg(form->topTwips())
            .arg(at.x())
            .arg(at.y())
            .arg(twipsRect.x())
            .arg(twipsRect.y());
    return checkClient(form, twipsRect.width(), twipsRect.height());
}

// The names of the controls Tab visits from `start`, `count` presses on.
inline QStringList tabVisits(QWidget *start, int count)
{
    start->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QStringList out{QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
    for (int i = 0; i < count; ++i) {
        QWidget *now = QApplication::focusWidget();
        if (!now)
            break;
        QTest::keyClick(now, Qt::Key_Tab);
        for (int j = 0; j < 3; ++j)
            QCoreApplication::processEvents();
        QWidget *next = QApplication::focusWidget();
        // A combo box's line edit stands for its box.
        while (next && next->objectName().isEmpty() && next->parentWidget())
            next = next->parentWidget();
        out << (next ? next->objectName() : QString());
    }
    return out;
}

} // namespace design
