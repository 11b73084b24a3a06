/*
 * LineModel shows Lines as the rows of a flat list, with text for the display and accessibility
 * roles only. ListBox views that model with uniform item sizes, and WidestDelegate widens every
 * row to fit the widest of the lines given to setWidestLines. Appending inserts rows at the end
 * and scrolls the first new one to the top.
 */
#include "platform/listbox.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

int LineModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so only the root has rows.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LineModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    return m_lines.at(index.row());
}

void LineModel::append(const Lines &lines)
{
    // An empty append would need an insert range whose last row comes before its first, so it is
    // skipped.
    if (lines.isEmpty())
        return;
    const int first = int(m_lines.size());
    // With 10 rows and 3 appended, this announces rows 10 to 12.
    beginInsertRows({}, first, first + int(lines.size()) - 1);
    m_lines.append(lines);
    endInsertRows();
}

void LineModel::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

namespace {
// Every row as wide as the widest line: the list takes all rows' size from
// the first one's.
class WidestDelegate final : public QStyledItemDelegate {
public:
    WidestDelegate(ListBox *list) : QStyledItemDelegate(list), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Each side gets the style's focus frame margin plus one pixel around the widest text.
        const int margin = m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1;
        s.setWidth(std::max(s.width(), m_list->widestLineWidth() + 2 * margin));
        return s;
    }

private:
    ListBox *m_list;
};
} // namespace

ListBox::ListBox(QWidget *parent) : QListView(parent)
{
    setModel(&m_model);
    setItemDelegate(new WidestDelegate(this));
    setUniformItemSizes(true); // thousands of lines fill in milliseconds
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
}

void ListBox::append(const Lines &lines)
{
    // The count before appending is the row of the first new line.
    const int first = count();
    m_model.append(lines);
    if (!lines.isEmpty())
        scrollTo(m_model.index(first), PositionAtTop);
}

void ListBox::clear() { m_model.clear(); }

int ListBox::count() const { return m_model.rowCount(); }

QString ListBox::line(int row) const { return m_model.lines().at(row); }

void ListBox::setWidestLines(const QStringList &lines)
{
    m_widest = lines;
    // The layout is redone so that rows take the new width from the delegate.
    doItemsLayout();
}

int ListBox::widestLineWidth() const
{
    int w = 0;
    for (const QString &line : m_widest)
        w = std::max(w, fontMetrics().horizontalAdvance(line));
    return w;
}

int ListBox::neededWidth() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The index is invalid, so only the width matters: it is at least the widest line plus its
    // margins.
    const int row = itemDelegate()->sizeHint(option, QModelIndex()).width();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The row width plus a vertical scroll bar, the frame on both sides and two more pixels.
    return row + bar + 2 * frameWidth() + 2;
}
