/*
 * Shows a long list of text lines in a QListView that places every row by arithmetic rather than
 * by a layout. All rows share one size, measured from the first row (or from a digit when the list
 * is empty) and widened to the widest line the owner names. The vertical scroll bar counts rows,
 * so row r sits at (r − topRow) × height. LineModel holds the lines and announces each append and
 * clear, and ListBox reacts by dropping its cached row size and updating its scroll ranges.
 * WidestDelegate sizes rows to the widest line and paints plain rows from cached pixmaps, which
 * changeEvent clears when the font, style, palette or direction changes.
 */
#include "ui/listbox.h"

#include <QAccessible>
#include <QCache>
#include <QCursor>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

int LineModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has children, one per stored line.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LineModel::data(const QModelIndex &index, int role) const
{
    // The same line serves as display text and as screen-reader text; every other role is empty.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    return m_lines.at(index.row());
}

void LineModel::append(const Lines &lines)
{
    if (lines.isEmpty())
        return;
    // Rows are announced before the storage grows. For example, 10 lines added to 5 existing ones
    // are announced as rows 5 to 14.
    const int first = int(m_lines.size());
    beginInsertRows({}, first, first + int(lines.size()) - 1);
    m_lines.append(lines);
    endInsertRows();
}

void LineModel::appendWritten(qsizetype lines, const std::function<void(Lines &)> &write)
{
    const qsizetype first = m_lines.size();
    // The caller writes straight into the storage, and the begin and end calls bracket the write
    // so views learn of the new rows only as a whole. A count of zero or below announces nothing
    // and must write nothing.
    if (lines > 0)
        beginInsertRows({}, int(first), int(first + lines) - 1);
    write(m_lines);
    // A write that adds more or fewer lines than were announced would leave views out of step with
    // the model, so it stops the program in every build.
    if (m_lines.size() != first + qMax<qsizetype>(lines, 0))
        qFatal("LineModel: %lld lines written where %lld were announced", qlonglong(m_lines.size() - first),
               qlonglong(lines));
    if (lines > 0)
        endInsertRows();
}

void LineModel::clear()
{
    beginResetModel();
    // The storage of the biggest roll's lines stays (229,390 lines, in four
    // blocks: 1 MiB at most): a roll right after Clear Results then writes
    // into memory already in use, not into fresh pages the system must
    // first hand out one by one. Longer lists give the rest back.
    m_lines.clear(keptBlocks);
    endResetModel();
}

namespace {
// A row as the style drew it: its text, size and state.
struct RowKey {
    QString text;
    QSize size;
    int state;
    int colours;
    bool operator==(const RowKey &o) const = default;
};
size_t qHash(const RowKey &k, size_t seed = 0) noexcept
{
    return qHashMulti(seed, k.text, k.size.width(), k.size.height(), k.state, k.colours);
}

// Every row as wide as the widest line. A row in its plain state (neither
// selected nor focused nor under the mouse) is drawn by the style once for
// its text and then copied: the style lays out and shapes a row's text five
// times over whenever it draws it, and a roll repaints every row in view.
class WidestDelegate final : public QStyledItemDelegate {
public:
    // The cache's limit, 256 × 1024, is in bytes as paint costs each entry. A 200 × 15 row costs
    // 12,000, so about 21 such rows stay cached.
    WidestDelegate(ListBox *list) : QStyledItemDelegate(list), m_list(list), m_rows(256 * 1024) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Leaves room for the style's focus frame margin, plus one pixel, on each side of the
        // widest line.
        const int margin = m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1;
        s.setWidth(std::max(s.width(), m_list->widestLineWidth() + 2 * margin));
        return s;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        constexpr QStyle::State marked =
            QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Editing;
        // The copy stands on what the viewport shows under the rows.
        const QWidget *viewport = m_list->viewport();
        const QBrush under = viewport->palette().brush(viewport->backgroundRole());
        // The copy is made on a fill of the viewport's colour, which only matches the real
        // background when that background is one opaque colour. Marked rows, scaled devices and
        // empty rects take the style's path every time.
        if ((option.state & marked) || under.style() != Qt::SolidPattern || !under.isOpaque()
            || painter->device()->devicePixelRatio() != 1.0 || option.rect.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // Rows with equal text, size, state and colour group look alike, so one pixmap serves them
        // all.
        const RowKey key{index.data(Qt::DisplayRole).toString(), option.rect.size(), int(option.state),
                         int(option.palette.currentColorGroup())};
        if (const QPixmap *row = m_rows.object(key)) {
            painter->drawPixmap(option.rect.topLeft(), *row);
            return;
        }
        QPixmap row(option.rect.size());
        // A new pixmap holds undefined pixels, so it is filled first to give the style the same
        // ground it would draw on in the viewport.
        row.fill(under.color());
        {
            QPainter p(&row);
            QStyleOptionViewItem at = option;
            at.rect.moveTo(0, 0);
            QStyledItemDelegate::paint(&p, at, index);
        }
        painter->drawPixmap(option.rect.topLeft(), row);
        // The cache takes ownership of the copy; its cost is four bytes per pixel.
        m_rows.insert(key, new QPixmap(row), qsizetype(row.width()) * row.height() * 4);
    }

    // The font, the colours or the style changed: every row looks different.
    void forgetRows() { m_rows.clear(); }

private:
    ListBox *m_list;
    mutable QCache<RowKey, QPixmap> m_rows; // costs in bytes
};

// Far enough outside any viewport, and far from int's ends.
int clampedY(qint64 y)
{
    // 2^28 = 268,435,456 lies well past any viewport. Callers multiply in 64 bits first: 229,390
    // rows × 16 pixels = 3,670,240 passes unchanged, while a far larger product is pinned to this
    // value.
    constexpr qint64 far = qint64(1) << 28;
    return int(std::clamp(y, -far, far));
}
} // namespace

ListBox::ListBox(QWidget *parent) : QListView(parent)
{
    // The list only ever shows its own model; visualRect, scrollTo and visualRegionForSelection
    // ignore indexes from any other model.
    setModel(&m_model);
    setItemDelegate(new WidestDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    // Scrolling vertically by whole rows makes the scroll bar's value the top row's number, which
    // topRow and all the row arithmetic rely on.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

void ListBox::append(const Lines &lines)
{
    // The count is taken before appending, so the first new row can be scrolled to the top.
    const int first = count();
    m_model.append(lines);
    if (!lines.isEmpty())
        scrollTo(m_model.index(first), PositionAtTop);
}

void ListBox::appendWritten(qsizetype lines, const std::function<void(Lines &)> &write)
{
    const int first = count();
    m_model.appendWritten(lines, write);
    if (lines > 0)
        scrollTo(m_model.index(first), PositionAtTop);
}

void ListBox::clear() { m_model.clear(); }

int ListBox::count() const { return m_model.rowCount(); }

QString ListBox::line(int row) const { return m_model.lines().at(row); }

void ListBox::setWidestLines(const QStringList &lines)
{
    m_widest = lines;
    // A width of -1 and an invalid size mark the cached measurements stale; both are measured
    // again on their next use.
    m_widestWidth = -1;
    m_rowSize = {};
    doItemsLayout();
}

int ListBox::widestLineWidth() const
{
    // Measured lazily, once after each change of the widest lines, the font or the style.
    if (m_widestWidth < 0) {
        m_widestWidth = 0;
        for (const QString &line : m_widest)
            m_widestWidth = std::max(m_widestWidth, fontMetrics().horizontalAdvance(line));
    }
    return m_widestWidth;
}

int ListBox::neededWidth() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The width needed for a whole row beside a vertical scroll bar within both frame edges, with
    // two pixels more.
    return rowSize().width() + bar + 2 * frameWidth() + 2;
}

QSize ListBox::rowSize() const
{
    if (!m_rowSize.isValid())
        m_rowSize = measureRowSize();
    return m_rowSize;
}

QSize ListBox::measureRowSize() const
{
    // Every row has the first one's height; without rows, a number's.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Every row is given the first row's height. With no rows the delegate is asked about an
    // invalid index, whose width still comes from the widest line.
    QSize s = itemDelegate()->sizeHint(option, count() ? m_model.index(0) : QModelIndex());
    if (!count()) {
        option.text = QStringLiteral("0");
        option.features |= QStyleOptionViewItem::HasDisplay;
        // With no rows, the height comes from the style sizing a one-digit item, so an empty list
        // still has a real row height.
        s.setHeight(style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
    }
    // A size of at least 1 × 1 keeps the divisions in rowsInView and rowAt from dividing by zero.
    return s.expandedTo(QSize(1, 1));
}

// At least one row, even in a viewport shorter than a row, so page steps and PageDown always move.
int ListBox::rowsInView() const { return std::max(1, viewport()->height() / rowSize().height()); }

int ListBox::topRow() const { return verticalScrollBar()->value(); }

qint64 ListBox::rowAt(int y) const
{
    const int h = rowSize().height();
    // Rounds down for rows above the top, too.
    return topRow() + (y >= 0 ? y / h : -((-y + h - 1) / h));
}

QRect ListBox::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != &m_model || index.row() >= count())
        return {};
    const QSize s = rowSize();
    // Each row spans at least the viewport's width, so a selected row is highlighted across the
    // whole view.
    const int width = std::max(s.width(), viewport()->width());
    return {-horizontalOffset(), clampedY(qint64(index.row() - topRow()) * s.height()), width, s.height()};
}

QModelIndex ListBox::indexAt(const QPoint &p) const
{
    const qint64 row = rowAt(p.y());
    // Points above the first row, below the last one, or left of the content hit no row.
    if (row < 0 || row >= count() || p.x() + horizontalOffset() < 0)
        return {};
    return m_model.index(int(row));
}

void ListBox::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != &m_model)
        return;
    const int row = index.row();
    const int shown = rowsInView();
    QScrollBar *bar = verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        // The scroll bar clamps to its range, so a target past either end lands on the first or
        // last possible top row. For example, PositionAtBottom for row 3 with 10 rows in view asks
        // for −6 and stays at 0.
        bar->setValue(row);
        break;
    case PositionAtBottom:
        bar->setValue(row - shown + 1);
        break;
    case PositionAtCenter:
        bar->setValue(row - shown / 2);
        break;
    // Scrolls only as far as needed: up to make the row the top one, or down to make it the last
    // one in view.
    case EnsureVisible:
        if (row < topRow())
            bar->setValue(row);
        else if (row >= topRow() + shown)
            bar->setValue(row - shown + 1);
        break;
    }
}

// Goes straight to QAbstractItemView, past QListView, because rows here are placed by arithmetic
// and need no per-row layout.
void ListBox::doItemsLayout() { QAbstractItemView::doItemsLayout(); }

void ListBox::scrollContentsBy(int dx, int dy)
{
    // A vertical step repaints the whole viewport, drawing each row anew at its new place; a
    // horizontal step shifts the pixels already shown.
    if (dy)
        viewport()->update();
    else
        viewport()->scroll(dx, 0);
}

void ListBox::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // The row size is measured from row 0, so only an insert at the front can change it.
    if (start == 0)
        m_rowSize = {}; // a new first row
    QAbstractItemView::rowsInserted(parent, start, end);
    // The vertical scroll range depends on the count, so it is brought up to date at each insert.
    updateGeometries();
    viewport()->update();
}

void ListBox::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    viewport()->update();
}

void ListBox::reset()
{
    // A clear or reset can leave a different first row, or none, so the row size is measured
    // again.
    m_rowSize = {};
    QAbstractItemView::reset();
    updateGeometries();
}

void ListBox::resizeEvent(QResizeEvent *e) { QAbstractItemView::resizeEvent(e); }

void ListBox::changeEvent(QEvent *e)
{
    // Font and style changes alter text widths and the row height.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        m_widestWidth = -1;
        m_rowSize = {};
    }
    // These changes also alter how a painted row looks, so every cached pixmap is dropped.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange || e->type() == QEvent::PaletteChange
        || e->type() == QEvent::LayoutDirectionChange)
        static_cast<WidestDelegate *>(itemDelegate())->forgetRows();
    QListView::changeEvent(e);
}

void ListBox::paintEvent(QPaintEvent *e)
{
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QModelIndex hover = underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    // Only rows inside the exposed rectangle are painted, clamped to the stored rows, so painting
    // costs the rows in view rather than the list's length.
    const qint64 first = std::max<qint64>(0, rowAt(e->rect().top()));
    const qint64 last = std::min<qint64>(count() - 1, rowAt(e->rect().bottom()));
    for (qint64 row = first; row <= last; ++row) {
        const QModelIndex index = m_model.index(int(row));
        option.rect = visualRect(index);
        // The base state is restored for each row, so one row's selection, focus or hover does not
        // carry over to the next.
        option.state = state;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        if (index == hover)
            option.state |= QStyle::State_MouseOver;
        // A disabled list takes the disabled colours; this group is also part of the delegate's
        // cache key.
        option.palette.setCurrentColorGroup((state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled);
        itemDelegate()->paint(&painter, option, index);
    }
}

int ListBox::horizontalOffset() const { return horizontalScrollBar()->value(); }

int ListBox::verticalOffset() const { return clampedY(qint64(topRow()) * rowSize().height()); }

QModelIndex ListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int rows = count();
    // An empty list has no row to move to, and a list without a current row starts at the first
    // row.
    if (!rows)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return m_model.index(0);
    const int row = current.row();
    const int page = rowsInView();
    int to = row;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        to = row - 1;
        break;
    case MoveDown:
    case MoveNext:
        to = row + 1;
        break;
    case MovePageUp:
        to = row - page;
        break;
    case MovePageDown:
        to = row + page;
        break;
    case MoveHome:
        to = 0;
        break;
    case MoveEnd:
        to = rows - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Targets past either end stop at the first or last row. For example, PageUp from row 3 with
    // 10 rows in view asks for −7 and gives row 0. Left and right leave the row where it is.
    return m_model.index(std::clamp(to, 0, rows - 1));
}

void ListBox::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const qint64 first = std::max<qint64>(0, rowAt(rect.normalized().top()));
    const qint64 last = std::min<qint64>(count() - 1, rowAt(rect.normalized().bottom()));
    // A rectangle wholly above or below the rows still passes its command, with an empty
    // selection, so flags such as Clear still take effect.
    if (first > last) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(QItemSelection(m_model.index(int(first)), m_model.index(int(last))), command);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const int top = topRow();
    const int bottom = top + rowsInView();
    for (const QItemSelectionRange &range : selection) {
        // Ranges wholly outside the rows in view add nothing; each other range adds the span from
        // its first to its last visible row.
        if (!range.isValid() || range.model() != &m_model || range.bottom() < top || range.top() > bottom)
            continue;
        const QRect a = visualRect(m_model.index(std::max(range.top(), top)));
        const QRect b = visualRect(m_model.index(std::min(range.bottom(), bottom)));
        region += a.united(b);
    }
    return region;
}

void ListBox::updateGeometries()
{
    const QSize s = rowSize();
    QScrollBar *v = verticalScrollBar();
    v->setSingleStep(1);
    v->setPageStep(rowsInView());
    // The top row stops where the last page is full: 100 rows with 20 in view give a range of 0 to
    // 80.
    v->setRange(0, std::max(0, count() - rowsInView()));
    QScrollBar *h = horizontalScrollBar();
    // A horizontal arrow step moves one row height in pixels.
    h->setSingleStep(std::max(1, s.height()));
    h->setPageStep(viewport()->width());
    h->setRange(0, std::max(0, s.width() - viewport()->width()));
    QAbstractItemView::updateGeometries();
}

// Screen readers hear of the item by its row; QListView would look for it
// in the layout this list does not make.
void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (QAccessible::isActive()) {
        // Only the first index on each side of the change is reported.
        if (const QModelIndex sel = selected.indexes().value(0); sel.isValid()) {
            QAccessibleEvent event(this, QAccessible::SelectionAdd);
            event.setChild(sel.row());
            QAccessible::updateAccessibility(&event);
        }
        if (const QModelIndex desel = deselected.indexes().value(0); desel.isValid()) {
            QAccessibleEvent event(this, QAccessible::SelectionRemove);
            event.setChild(desel.row());
            QAccessible::updateAccessibility(&event);
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

void ListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Focus is announced only while the list has the keyboard focus, not for a current row changed
    // in the background.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
    QAbstractItemView::currentChanged(current, previous);
}

QSize ListBox::viewportSizeHint() const
{
    const QSize s = rowSize();
    // The full content height, clamped so a very long list does not overflow int.
    return {s.width(), clampedY(qint64(count()) * s.height())};
}
