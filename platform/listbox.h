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

    // The widest line the list can hold; the list's width grows to show it
    // whole beside the scroll bar.
    void setWidestLine(const QString &line);
    QString widestLine() const { return m_widest; }
    // The width the list needs to show its widest line whole.
    int neededWidth() const;

private:
    LineModel m_model;
    QString m_widest;
};
