#pragma once
// A list box: lines appended at the end of a list view. Every row is as wide
// as the widest line the list can hold, so that none is ever cut (with
// uniform item sizes Qt sizes every row like the first), and after lines are
// appended the first of them is scrolled into view.

#include <QAbstractListModel>
#include <QListView>

#include "platform/lines.h"

class LineModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void append(const Lines &lines);
    void clear();
    const Lines &lines() const { return m_lines; }

private:
    Lines m_lines;
};

class ListBox final : public QListView {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    void append(const Lines &lines);
    void clear();
    int count() const;
    QString line(int row) const;

    // The widest lines the list can hold (the widest of them counts, in the
    // list's own font); rows are as wide as it.
    void setWidestLines(const QStringList &lines);
    int widestLineWidth() const;
    // The width the list needs to show its widest line whole.
    int neededWidth() const;

private:
    LineModel m_model;
    QStringList m_widest;
};
