#pragma once
// Lines for a list box, in order. A line is a number, kept as a number and
// written out only when the list shows it, or a text. A roll of tens of
// thousands of dice so lists without making a string per die.

#include <QStringList>
#include <vector>

class Lines {
public:
    void addNumber(qint64 v)
    {
        m_numbers.push_back(v);
        m_textAt.push_back(-1);
    }
    void addText(const QString &t)
    {
        m_numbers.push_back(0);
        m_textAt.push_back(qint32(m_texts.size()));
        m_texts.append(t);
    }
    void reserve(qsizetype n)
    {
        m_numbers.reserve(size_t(n));
        m_textAt.reserve(size_t(n));
    }
    qsizetype size() const { return qsizetype(m_numbers.size()); }
    bool isEmpty() const { return m_numbers.empty(); }
    void clear()
    {
        m_numbers.clear();
        m_textAt.clear();
        m_texts.clear();
    }
    QString at(qsizetype i) const
    {
        const qint32 t = m_textAt[size_t(i)];
        return t < 0 ? QString::number(m_numbers[size_t(i)]) : m_texts.at(t);
    }
    // Appends all of `other`.
    void append(const Lines &other)
    {
        const qint32 base = qint32(m_texts.size());
        m_numbers.insert(m_numbers.end(), other.m_numbers.begin(), other.m_numbers.end());
        for (qint32 t : other.m_textAt)
            m_textAt.push_back(t < 0 ? t : t + base);
        m_texts.append(other.m_texts);
    }

private:
    std::vector<qint64> m_numbers;
    std::vector<qint32> m_textAt; // index into m_texts, or -1 for a number
    QStringList m_texts;
};
