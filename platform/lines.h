#pragma once
// Lines for a list box, in order. A line is a number, kept as a number and
// written out only when the list shows it, or a text. A roll of tens of
// thousands of dice so lists without making a string per die; the few text
// lines (a group's heading and total) are kept aside with their rows.
//
// Everything is kept in blocks of a fixed size rather than in arrays that
// double: a list of tens of millions of lines grows by one block at a time,
// never copies what it holds, costs four bytes a number, and takes from the
// system only what it fills, however its memory happens to lie.

#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <vector>

// A block of values that fills whole pages, taken straight from the system:
// from malloc, a block of a quarter of a MiB comes as a mapping of its own
// with malloc's bookkeeping in front of it, a page more than it holds.
template <class T, qsizetype count> struct PageBlock {
    static_assert(count * sizeof(T) % 4096 == 0);
    struct Unmap {
        void operator()(T *p) const { munmap(p, count * sizeof(T)); }
    };
    using Ptr = std::unique_ptr<T[], Unmap>;
    static Ptr make()
    {
        void *p = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        return Ptr(static_cast<T *>(p));
    }
};

// A block of values from the heap.
template <class T, qsizetype count> struct HeapBlock {
    using Ptr = std::unique_ptr<T[]>;
    static Ptr make() { return std::make_unique_for_overwrite<T[]>(count); }
};

// Values in blocks of 2^shift each, appended at the end.
template <class T, int shift, template <class, qsizetype> class Block = HeapBlock> class BlockArray {
public:
    static constexpr qsizetype blockSize = qsizetype(1) << shift;

    qsizetype size() const { return m_size; }
    T operator[](qsizetype i) const { return m_blocks[size_t(i >> shift)][i & mask]; }
    void push_back(T v)
    {
        makeRoom();
        m_blocks[size_t(m_size >> shift)][m_size & mask] = v;
        ++m_size;
    }
    // Appends `n` values that fill(to, count) writes, a block's stretch at a
    // time (so perhaps in several calls).
    template <class Fill> void appendWith(qsizetype n, Fill &&fill)
    {
        while (n > 0) {
            makeRoom();
            const qsizetype k = std::min(n, blockSize - (m_size & mask));
            fill(&m_blocks[size_t(m_size >> shift)][m_size & mask], k);
            m_size += k;
            n -= k;
        }
    }
    // Appends the `n` values from `from` on, a stretch at a time.
    void appendCopy(const T *from, qsizetype n)
    {
        appendWith(n, [&](T *to, qsizetype k) {
            std::memcpy(to, from, size_t(k) * sizeof(T));
            from += k;
        });
    }
    void appendCopy(const BlockArray &other)
    {
        for (size_t b = 0; b < other.m_blocks.size() && qsizetype(b) * blockSize < other.m_size; ++b)
            appendCopy(other.m_blocks[b].get(), std::min(blockSize, other.m_size - qsizetype(b) * blockSize));
    }
    // Copies the `n` values from `i` on to `to`.
    void copyOut(qsizetype i, qsizetype n, T *to) const
    {
        while (n > 0) {
            const qsizetype k = std::min(n, blockSize - (i & mask));
            std::memcpy(to, &m_blocks[size_t(i >> shift)][i & mask], size_t(k) * sizeof(T));
            to += k;
            i += k;
            n -= k;
        }
    }
    // Keeps the storage of the first `keptBlocks` blocks for the values that
    // come next, which then take no fresh memory from the system.
    void clear(qsizetype keptBlocks = 0)
    {
        if (size_t(keptBlocks) < m_blocks.size())
            m_blocks.resize(size_t(keptBlocks));
        m_size = 0;
    }

private:
    static constexpr qsizetype mask = blockSize - 1;
    void makeRoom()
    {
        if ((m_size & mask) == 0 && size_t(m_size >> shift) == m_blocks.size())
            m_blocks.push_back(Block<T, blockSize>::make());
    }

    std::vector<typename Block<T, blockSize>::Ptr> m_blocks;
    qsizetype m_size = 0;
};

class Lines {
public:
    Lines() = default;
    Lines(Lines &&) = default;
    Lines &operator=(Lines &&) = default;

    // A die's value: even a re-rolled six stays far below 2^31.
    void addNumber(qint64 v) { m_numbers.push_back(qint32(v)); }
    // Appends `n` numbers that fill(to, count) writes, a block's stretch at
    // a time (so perhaps in several calls).
    template <class Fill> void appendNumbers(qsizetype n, Fill &&fill) { m_numbers.appendWith(n, fill); }
    void addText(const QString &t)
    {
        m_textRows.push_back(qint32(size()));
        addNumber(0);
        const QByteArray utf8 = t.toUtf8();
        m_texts.appendCopy(utf8.constData(), utf8.size());
        m_textEnds.push_back(qint32(m_texts.size()));
    }
    qsizetype size() const { return m_numbers.size(); }
    bool isEmpty() const { return size() == 0; }
    // Keeps the storage of the first `keptBlocks` blocks of numbers for the
    // lines that come next, which then take no fresh memory from the system.
    void clear(qsizetype keptBlocks = 0)
    {
        m_numbers.clear(keptBlocks);
        m_textRows.clear();
        m_textEnds.clear();
        m_texts.clear();
    }
    QString at(qsizetype i) const
    {
        // The first text line at or after row i.
        qsizetype lo = 0, hi = m_textRows.size();
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            if (m_textRows[mid] < i)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo < m_textRows.size() && m_textRows[lo] == i) {
            const qint32 from = lo ? m_textEnds[lo - 1] : 0;
            QVarLengthArray<char, 64> utf8(m_textEnds[lo] - from);
            m_texts.copyOut(from, utf8.size(), utf8.data());
            return QString::fromUtf8(utf8.constData(), utf8.size());
        }
        return QString::number(m_numbers[i]);
    }
    // Appends all of `other`, a block's stretch at a time.
    void append(const Lines &other)
    {
        const qint32 base = qint32(size());
        const qint32 textBase = qint32(m_texts.size());
        m_numbers.appendCopy(other.m_numbers);
        for (qsizetype t = 0; t < other.m_textRows.size(); ++t) {
            m_textRows.push_back(base + other.m_textRows[t]);
            m_textEnds.push_back(textBase + other.m_textEnds[t]);
        }
        m_texts.appendCopy(other.m_texts);
    }

private:
    BlockArray<qint32, 16, PageBlock> m_numbers; // a text line's place holds 0
    // A list holds far fewer than 2^31 lines (ListBox::mostLines), and its
    // texts far fewer bytes.
    BlockArray<qint32, 10> m_textRows; // rows of the text lines, ascending
    BlockArray<qint32, 10> m_textEnds; // where each text ends in m_texts
    BlockArray<char, 12> m_texts;      // the texts, one after another, in UTF-8
};
