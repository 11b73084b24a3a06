#pragma once
// Lines for a list box, in order. A line is a number, kept as a number and
// written out only when the list shows it, or a text. A roll of tens of
// thousands of dice so lists without making a string per die; the few text
// lines (a group's heading and total) are kept aside with their rows.

#include <QStringList>
#include <algorithm>
#include <vector>

class Lines {
public:
    void addNumber(qint64 v) { m_numbers.push_back(v); }
    void addText(const QString &t)
    {
        m_textRows.push_back(qint64(m_numbers.size()));
        m_numbers.push_back(0);
        m_texts.append(t);
    }
    void reserve(qsizetype n) { m_numbers.reserve(size_t(n)); }
    qsizetype size() const { return qsizetype(m_numbers.size()); }
    bool isEmpty() const { return m_numbers.empty(); }
    void clear()
    {
        m_numbers.clear();
        m_textRows.clear();
        m_texts.clear();
    }
    QString at(qsizetype i) const
    {
        const auto text = std::lower_bound(m_textRows.begin(), m_textRows.end(), qint64(i));
        if (text != m_textRows.end() && *text == i)
            return m_texts.at(qsizetype(text - m_textRows.begin()));
        return QString::number(m_numbers[size_t(i)]);
    }
    // Appends all of `other`.
    void append(const Lines &other)
    {
        const qint64 base = qint64(m_numbers.size());
        m_numbers.insert(m_numbers.end(), other.m_numbers.begin(), other.m_numbers.end());
        for (qint64 row : other.m_textRows)
            m_textRows.push_back(base + row);
        m_texts.append(other.m_texts);
    }

private:
    std::vector<qint64> m_numbers; // a text line's place holds 0
    std::vector<qint64> m_textRows; // rows of the text lines, ascending
    QStringList m_texts;            // their texts, in the same order
};
