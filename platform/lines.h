#pragma once
// Lines for a list box, in order. A line is a number, kept as a number and
// written out only when the list shows it, or a text. A roll of tens of
// thousands of dice so lists without making a string per die; the few text
// lines (a group's heading and total) are kept aside with their rows.
//
// Numbers are kept in blocks of a fixed size rather than in one array that
// doubles: a list of tens of millions of lines grows by one block at a time,
// never copies what it holds, and costs four bytes a number.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

class Lines {
public:
    Lines() = default;
    Lines(Lines &&) = default;
    Lines &operator=(Lines &&) = default;

    // A die's value: even a re-rolled six stays far below 2^31.
    void addNumber(qint64 v)
    {
        if ((m_size & blockMask) == 0 && size_t(m_size >> blockShift) == m_blocks.size())
            m_blocks.push_back(std::make_unique_for_overwrite<qint32[]>(blockSize));
        m_blocks[size_t(m_size >> blockShift)][m_size & blockMask] = qint32(v);
        ++m_size;
    }
    // Appends `n` numbers that fill(to, count) writes, a block's stretch at
    // a time (so perhaps in several calls).
    template <class Fill> void appendNumbers(qsizetype n, Fill &&fill)
    {
        while (n > 0) {
            if ((m_size & blockMask) == 0 && size_t(m_size >> blockShift) == m_blocks.size())
                m_blocks.push_back(std::make_unique_for_overwrite<qint32[]>(blockSize));
            const qsizetype k = std::min(n, blockSize - (m_size & blockMask));
            fill(&m_blocks[size_t(m_size >> blockShift)][m_size & blockMask], k);
            m_size += k;
            n -= k;
        }
    }
    void addText(const QString &t)
    {
        m_textRows.push_back(qint32(m_size));
        addNumber(0);
        m_texts.append(t.toUtf8());
        m_textEnds.push_back(qint32(m_texts.size()));
    }
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // Keeps the storage of the first `keptBlocks` blocks for the lines that
    // come next, which then take no fresh memory from the system.
    void clear(qsizetype keptBlocks = 0)
    {
        if (size_t(keptBlocks) < m_blocks.size())
            m_blocks.resize(size_t(keptBlocks));
        m_size = 0;
        m_textRows.clear();
        m_textEnds.clear();
        m_texts.clear();
    }
    QString at(qsizetype i) const
    {
        const auto text = std::lower_bound(m_textRows.begin(), m_textRows.end(), qint32(i));
        if (text != m_textRows.end() && *text == i) {
            const size_t t = size_t(text - m_textRows.begin());
            const qint32 from = t ? m_textEnds[t - 1] : 0;
            return QString::fromUtf8(m_texts.constData() + from, m_textEnds[t] - from);
        }
        return QString::number(m_blocks[size_t(i >> blockShift)][i & blockMask]);
    }
    // Appends all of `other`, a block's stretch at a time.
    void append(const Lines &other)
    {
        const qsizetype base = m_size;
        for (qsizetype from = 0; from < other.m_size;) {
            if ((m_size & blockMask) == 0 && size_t(m_size >> blockShift) == m_blocks.size())
                m_blocks.push_back(std::make_unique_for_overwrite<qint32[]>(blockSize));
            const qsizetype n = std::min({blockSize - (m_size & blockMask), blockSize - (from & blockMask),
                                          other.m_size - from});
            std::memcpy(&m_blocks[size_t(m_size >> blockShift)][m_size & blockMask],
                        &other.m_blocks[size_t(from >> blockShift)][from & blockMask], size_t(n) * sizeof(qint32));
            m_size += n;
            from += n;
        }
        const qint32 textBase = qint32(m_texts.size());
        for (qint32 row : other.m_textRows)
            m_textRows.push_back(qint32(base) + row);
        for (qint32 end : other.m_textEnds)
            m_textEnds.push_back(textBase + end);
        m_texts.append(other.m_texts);
    }

private:
    static constexpr int blockShift = 16;
    static constexpr qsizetype blockSize = qsizetype(1) << blockShift;
    static constexpr qsizetype blockMask = blockSize - 1;

    std::vector<std::unique_ptr<qint32[]>> m_blocks; // a text line's place holds 0
    qsizetype m_size = 0;
    // A list holds far fewer than 2^31 lines (ListBox::mostLines), and its
    // texts far fewer bytes.
    std::vector<qint32> m_textRows; // rows of the text lines, ascending
    std::vector<qint32> m_textEnds; // where each text ends in m_texts
    QByteArray m_texts;                // the texts, one after another, in UTF-8
};
