#pragma once
// A list box: lines appended at the end of a list. Every row is as wide as
// the widest line the list can hold, so that none is ever cut, and after
// lines are appended the first of them is scrolled into view.
//
// The view lays out only the rows it shows: all rows have one height, so a
// row's place is its number times that height. QListView's own layout walks
// every row again on each insert, which made a roll at ten million lines
// listed twenty times slower than the first. It stays a QListView for what
// others see of it: assistive technology finds a list of list items.
//
// A list holds at most mostLines() lines; whoever appends asks room() first.

#include <QAbstractListModel>
#include <QListView>
#include <functional>

#include "platform/lines.h"

class LineModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void append(const Lines &lines);
    // Appends the `lines` lines that `write` adds to the end of the stored
    // lines, where they are written once rather than copied from elsewhere.
    void appendWritten(qsizetype lines, const std::function<void(Lines &)> &write);
    void clear();
    const Lines &lines() const { return m_lines; }
    // Storage blocks a list keeps when it is cleared.
    static constexpr qsizetype keptBlocks = 4;

private:
    Lines m_lines;
};

class ListBox final : public QListView {
    Q_OBJECT
public:
    // The most lines a list holds. A line of dice costs 4 bytes, one of the
    // multiple roller's groups of single dice about 14 (bench/rollbench), so
    // the three lists a roll fills (results, successes, failures) stay under
    // about 1 GB even then, and take about 0.4 GB for dice alone.
    static constexpr qint64 defaultMostLines = 30'000'000;

    explicit ListBox(QWidget *parent = nullptr);

    void append(const Lines &lines);
    // Appends as LineModel::appendWritten does; `write` runs even when it is
    // to add no line.
    void appendWritten(qsizetype lines, const std::function<void(Lines &)> &write);
    void clear();
    int count() const;
    QString line(int row) const;

    qint64 mostLines() const { return m_mostLines; }
    void setMostLines(qint64 lines) { m_mostLines = lines; }
    // How many more lines the list takes.
    qint64 room() const { return m_mostLines - count(); }

    // The widest lines the list can hold (the widest of them counts, in the
    // list's own font); rows are as wide as it.
    void setWidestLines(const QStringList &lines);
    int widestLineWidth() const;
    // The width the list needs to show its widest line whole.
    int neededWidth() const;

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &p) const override;
    void doItemsLayout() override;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void reset() override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    QSize viewportSizeHint() const override;
    void changeEvent(QEvent *e) override;

private:
    // The one size of every row, worked out once: the delegate lays out and
    // shapes text for it, and every painted row asks for it. It changes
    // only with the font, the style, the widest lines and the first row.
    QSize rowSize() const;
    QSize measureRowSize() const;
    // Rows wholly in view, at least one.
    int rowsInView() const;
    int topRow() const;
    // The row at viewport height y (may lie outside the rows).
    qint64 rowAt(int y) const;

    LineModel m_model;
    QStringList m_widest;
    mutable QSize m_rowSize;       // invalid until measured
    mutable int m_widestWidth = -1; // -1 until measured
    qint64 m_mostLines = defaultMostLines;
};
