// Times the biggest rolls a player can ask for, through the real rollers and
// main window with the real clock and generator, each to the point where
// its results list has been repainted:
// - roll_32767_d6_ms: one Roll of 32,767 d6 in the single-size roller (and
//   again with the success test sorting every die);
// - multi_roll_7x32767_ms: one Roll in the multiple-size roller with all
//   seven sizes ticked, 32,767 dice each (Other with 12 sides);
// - lean_floor_32767_ms, lean_floor_229369_ms: what such a roll needs at
//   the least, done leanly in this program: the same draw (the clock read
//   and mixed in before every die, a single-precision fraction r, then
//   floor(s * r) + 1), the values packed in one array, a view that paints
//   only its visible rows, one label for the total, finished as a roll is;
//   lean_floor_success_32767_ms the same with every die sorted against the
//   target into two more packed arrays, each shown in such a view, and the
//   summary's two labels;
// - lean_roll_ratio, lean_success_ratio, lean_multi_ratio: each roll
//   against its lean floor, timed in alternating pairs (the order swapped
//   from one pair to the next), the median of the pairs' ratios, so that a
//   busy machine slows both alike;
// - floor_32767_ms and floor_229369_ms (kept for their history): that many
//   64-bit numbers appended to a minimal list model shown in a list view
//   with uniform item sizes and repainted, and the ratios of each roll to
//   them, roll_ratio and multi_roll_ratio;
// - held_roll_first_ms and held_roll_last_ms: F2 held with 32,767 d6, the
//   mean of the first 20 rolls on an empty list and of 20 rolls after 260
//   more (9.8 M lines listed), and their ratio; held_multi_ratio the same
//   for the multiple-size roller (10 rolls, 30 more, 10 rolls);
// - bytes_per_line: resident memory grown over those 300 rolls, divided by
//   the lines they listed; bytes_per_line_success the same with the success
//   test on (each die listed twice: as a result and as a success or a
//   failure), bytes_per_line_multi over the held multiple-size rolls, and
//   bytes_per_line_small_groups over 20,000 multiple-size rolls of one die
//   of each size, where the group lines outnumber the dice (the dearest
//   lines a list holds);
// - startup_ms: the main window built and opened with its roller, to its
//   first paint; resident_mb: the whole program's resident memory before
//   that, and resident_at_rest_mb after it, settled;
//   resident_at_most_lines_mb: with the success test on, 32,767 d6 rolled
//   until a roll is refused for want of room, and lines_at_most_lines the
//   lines the three lists then hold; peak_resident_mb over the whole run.
// The first figures are the median of several runs, all in one run of this
// program, in milliseconds.

#include <QAbstractListModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <functional>
#include <random>
#include <ctime>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include "app/mainwindow.h"
#include "dice/multiroller.h"
#include "ui/listbox.h"
#include "platform/systemservices.h"
#include "fakes/fakeservices.h"

namespace {

constexpr int dice = 32767;
constexpr int runs = 15;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "rollbench: %s\n", what);
    std::exit(1);
}

template <class T> T *control(const QWidget &in, const QString &name)
{
    T *c = in.findChild<T *>(name);
    if (!c)
        fail(qPrintable(QStringLiteral("no control named ") + name));
    return c;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    return n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2.0;
}

// Runs `step` once after `prepare` (not timed): the milliseconds up to and
// including the repaint of `list`.
double timeOnce(const std::function<void()> &prepare, const std::function<void()> &step, QAbstractScrollArea *list)
{
    prepare();
    settle();
    QElapsedTimer t;
    t.start();
    step();
    // The list lays out its new rows and paints them.
    QCoreApplication::processEvents();
    list->viewport()->repaint();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    settle();
    return ms;
}

// Runs `step` (timed, up to and including the repaint of `list`) after
// `prepare` (not timed), `runs` times; the median in milliseconds.
double timed(const std::function<void()> &prepare, const std::function<void()> &step, QAbstractScrollArea *list)
{
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run)
        ms.push_back(timeOnce(prepare, step, list));
    return median(ms);
}

// One way of doing a thing, timed as timeOnce does.
struct Timed {
    std::function<void()> prepare, step;
    QAbstractScrollArea *list;
};

struct Paired {
    double ms, floorMs, ratio; // medians
};

// `a` and its floor `b` timed in `runs` pairs, which goes first swapped
// from one pair to the next: the medians of each and of the pairs' ratios.
Paired paired(const Timed &a, const Timed &b)
{
    std::vector<double> as, bs, ratios;
    for (int run = 0; run < runs; ++run) {
        double ta = 0, tb = 0;
        if (run % 2) {
            tb = timeOnce(b.prepare, b.step, b.list);
            ta = timeOnce(a.prepare, a.step, a.list);
        } else {
            ta = timeOnce(a.prepare, a.step, a.list);
            tb = timeOnce(b.prepare, b.step, b.list);
        }
        as.push_back(ta);
        bs.push_back(tb);
        ratios.push_back(ta / tb);
    }
    return {median(as), median(bs), median(ratios)};
}

// The least a roll can cost, written out without the program's layers: the
// draw inline, the values packed in one array per list, views that paint
// only the rows in sight, labels for the total and the summary.

// The program's draw done inline: the coarse monotonic clock mixed into a
// SplitMix64 state before every die, a 24-bit single-precision fraction r,
// and floor(s * r) + 1 in double precision (s * r is never negative, so the
// conversion to an integer is the floor).
class LeanDraw {
public:
    explicit LeanDraw(quint64 seed) : m_state(MixingRandom::mix(seed)) {}
    qint32 die(qint16 sides)
    {
        m_state = MixingRandom::reseeded(m_state, SystemClock::coarseTicks());
        const float r = MixingRandom::drawn(m_state);
        return qint32(double(float(sides)) * double(r)) + 1;
    }

private:
    quint64 m_state;
};

// Packed numbers and the few text lines among them, shown a screen at a
// time: the rows in sight are written out as they are painted.
class LeanView final : public QAbstractScrollArea {
public:
    explicit LeanView(QWidget *parent) : QAbstractScrollArea(parent) {}
    std::vector<qint32> values;
    std::vector<std::pair<qint32, QString>> texts; // by row, ascending

    // After lines were added from row `first` on: that row at the top.
    void added(qint64 first)
    {
        verticalScrollBar()->setRange(0, std::max(0, int(values.size()) - rowsInView()));
        verticalScrollBar()->setValue(int(first));
        viewport()->update();
    }
    void clear()
    {
        values.clear();
        texts.clear();
        added(0);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(viewport());
        const int h = fontMetrics().height();
        const qint64 top = verticalScrollBar()->value();
        const qint64 end = std::min<qint64>(qint64(values.size()), top + viewport()->height() / h + 1);
        auto text = std::lower_bound(texts.begin(), texts.end(), top, [](const auto &t, qint64 row) {
            return t.first < row;
        });
        for (qint64 row = top; row < end; ++row) {
            const QRect rect(2, int(row - top) * h, viewport()->width() - 4, h);
            if (text != texts.end() && text->first == row)
                p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, (text++)->second);
            else
                p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, QString::number(values[size_t(row)]));
        }
    }

private:
    int rowsInView() const { return std::max(1, viewport()->height() / fontMetrics().height()); }
};

// A window with the results view and the total's label, and with the
// success test the successes' and failures' views and the summary's labels.
class LeanFloor {
public:
    struct Group {
        int dice;
        qint16 sides;
    };

    LeanFloor(const QSize &results, const QSize &lists) : m_draw(std::random_device{}())
    {
        m_window.resize(results.width() + 2 * lists.width() + 40, std::max(results.height(), lists.height()) + 80);
        m_results = new LeanView(&m_window);
        m_results->setGeometry(QRect(QPoint(0, 0), results));
        m_total = new QLabel(&m_window);
        m_total->setGeometry(0, results.height() + 8, 60, 20);
        if (!lists.isEmpty()) {
            m_successes = new LeanView(&m_window);
            m_successes->setGeometry(QRect(QPoint(results.width() + 20, 0), lists));
            m_failures = new LeanView(&m_window);
            m_failures->setGeometry(QRect(QPoint(results.width() + lists.width() + 30, 0), lists));
            m_sentence = new QLabel(&m_window);
            m_sentence->setWordWrap(true);
            m_sentence->setGeometry(results.width() + 20, lists.height() + 8, 2 * lists.width(), 20);
            m_ratio = new QLabel(&m_window);
            m_ratio->setGeometry(results.width() + 20, lists.height() + 36, 2 * lists.width(), 20);
        }
        m_window.show();
        settle();
    }

    LeanView *results() const { return m_results; }

    void clear()
    {
        for (LeanView *v : {m_results, m_successes, m_failures})
            if (v)
                v->clear();
        m_total->clear();
        m_dice = m_successCount = 0;
    }

    // One roll of these groups; with the success box ticked (views for it
    // made) every die is sorted against `target`, greater or equal.
    void roll(const std::vector<Group> &groups, int target)
    {
        const qint64 first = qint64(m_results->values.size());
        const qint64 firstSuccess = m_successes ? qint64(m_successes->values.size()) : 0;
        const qint64 firstFailure = m_failures ? qint64(m_failures->values.size()) : 0;
        qint64 sum = 0;
        const bool headed = groups.size() > 1;
        for (const Group &g : groups) {
            m_dice += g.dice;
            std::vector<qint32> &out = m_results->values;
            if (headed)
                addText(QStringLiteral("** %1 d%2 **").arg(g.dice).arg(g.sides));
            qint64 groupSum = 0;
            const size_t from = out.size();
            out.resize(from + size_t(g.dice));
            for (size_t i = from; i < out.size(); ++i) {
                out[i] = m_draw.die(g.sides);
                groupSum += out[i];
            }
            if (m_successes) {
                for (size_t i = from; i < out.size(); ++i) {
                    const bool success = out[i] >= target;
                    (success ? m_successes : m_failures)->values.push_back(out[i]);
                    m_successCount += success;
                }
            }
            if (headed) {
                addText(QStringLiteral("Total - %1").arg(groupSum));
                addText(QString());
            }
            sum += groupSum;
        }
        m_results->added(first);
        m_total->setText(QString::number(sum + m_total->text().toLongLong()));
        if (m_successes) {
            m_successes->added(firstSuccess);
            m_failures->added(firstFailure);
            m_sentence->setText(QStringLiteral("You had %1 successes out of %2 rolls.").arg(m_successCount).arg(m_dice));
            m_ratio->setText(QStringLiteral("Your success ratio is %1%").arg(100.0 * double(m_successCount) / double(m_dice), 0, 'f', 2));
        }
    }

private:
    void addText(const QString &t)
    {
        m_results->texts.emplace_back(qint32(m_results->values.size()), t);
        m_results->values.push_back(0);
    }

    QWidget m_window;
    LeanDraw m_draw;
    LeanView *m_results = nullptr, *m_successes = nullptr, *m_failures = nullptr;
    QLabel *m_total = nullptr, *m_sentence = nullptr, *m_ratio = nullptr;
    qint64 m_dice = 0, m_successCount = 0;
};

// The least a list of numbers can cost: a vector of numbers, formatted
// only when shown.
class NumberModel final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_v.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(QString::number(m_v[size_t(index.row())])) : QVariant();
    }
    void append(const std::vector<qint64> &v)
    {
        beginInsertRows({}, int(m_v.size()), int(m_v.size() + v.size()) - 1);
        m_v.insert(m_v.end(), v.begin(), v.end());
        endInsertRows();
    }
    void clear()
    {
        beginResetModel();
        m_v.clear();
        endResetModel();
    }

private:
    std::vector<qint64> m_v;
};

// Resident memory in bytes.
double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field)
        if (field == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb * 1024;
        }
    return 0;
}

// Rolls `count` times as a held key does, each roll to the repaint of
// `list`; the mean in milliseconds (0 when `count` rolls are not timed).
double held(int count, bool timedRolls, const std::function<void()> &roll, QAbstractScrollArea *list)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        roll();
        QCoreApplication::processEvents();
        list->viewport()->repaint();
    }
    return timedRolls && count ? double(t.nsecsElapsed()) / 1e6 / count : 0.0;
}

struct Held {
    double firstMs, lastMs, bytesPerLine;
};

// `before` rolls timed, `between` more, `after` rolls timed, from an empty
// list; the memory grown over all of them for each line of `list`.
Held holdRoll(RollerWindow &roller, QListView *list, const std::function<int()> &lines, int before, int between,
              int after)
{
    roller.clearResults();
    settle();
    // What earlier rolls freed goes back first, so that it is not counted
    // as room the lines did not need.
    malloc_trim(0);
    const double rss = residentBytes();
    const auto roll = [&] { roller.roll(); };
    Held h{};
    h.firstMs = held(before, true, roll, list);
    held(between, false, roll, list);
    h.lastMs = held(after, true, roll, list);
    h.bytesPerLine = (residentBytes() - rss) / lines();
    roller.clearResults();
    settle();
    return h;
}

double floorMs(int count, const QSize &size, std::mt19937_64 &gen)
{
    NumberModel model;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(size);
    view.show();
    settle();
    std::vector<qint64> values(static_cast<size_t>(count));
    return timed(
        [&] {
            model.clear();
            for (qint64 &v : values)
                v = qint64(gen() % 6) + 1;
        },
        [&] { model.append(values); }, &view);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    SystemClock clock;
    MixingRandom random(clock, std::random_device{}());
    // Scripted boxes cannot block; any box at all means the roll was refused.
    ScriptedDialogs dialogs;
    SystemBeeper beeper;
    RecordingEnder ender;
    QtTimers timers;
    QtScreen screen;
    Services services{clock, random, dialogs, beeper, ender, timers, screen};
    std::mt19937_64 gen(12345);

    const double residentAtStart = residentBytes();
    QElapsedTimer startUp;
    startUp.start();
    MainWindow main(services);
    main.open();
    main.resize(1000, 800);
    settle();
    const double startUpMs = double(startUp.nsecsElapsed()) / 1e6;
    settle();
    const double residentAtRest = residentBytes();
    const auto check = [&](bool ok, const char *what) {
        if (!dialogs.asked.isEmpty())
            fail(qPrintable(QStringLiteral("the roll asked: ") + dialogs.asked.first().text));
        if (!ok)
            fail(what);
    };

    // The single-size roller.
    RollerWindow *single = main.rollerWindow();
    control<QLineEdit>(*single, QStringLiteral("txtDiceNum"))->setText(QString::number(dice));
    auto *results = control<ListBox>(*single, QStringLiteral("lstResults"));
    const QSize singleList = results->size();
    const auto *total = control<QLabel>(*single, QStringLiteral("txtTotal"));
    LeanFloor leanSingle(singleList, {});
    const Paired roll = paired({[&] { single->clearResults(); }, [&] { single->roll(); }, results},
                               {[&] { leanSingle.clear(); }, [&] { leanSingle.roll({{dice, 6}}, 0); },
                                leanSingle.results()});
    check(results->count() == dice && !total->text().isEmpty(), "the roll did not fill the list and the total");

    const Held heldSingle = holdRoll(*single, results, [&] { return results->count(); }, 20, 260, 20);
    check(true, "a held roll was refused");

    control<QCheckBox>(*single, QStringLiteral("chkSuccess"))->setChecked(true);
    settle();
    const auto *successes = control<ListBox>(*main.successWindow(), QStringLiteral("lstSuccess"));
    const auto *failures = control<ListBox>(*main.successWindow(), QStringLiteral("lstFailure"));
    const int target = control<QLineEdit>(*main.successWindow(), QStringLiteral("txtTargetNum"))->text().toInt();
    LeanFloor leanSuccess(singleList, successes->size());
    const Paired rollSuccess =
        paired({[&] { single->clearResults(); }, [&] { single->roll(); }, results},
               {[&] { leanSuccess.clear(); }, [&] { leanSuccess.roll({{dice, 6}}, target); }, leanSuccess.results()});
    check(successes->count() + failures->count() == dice, "the success lists do not hold every die");

    // Held with the success test on: the memory of all three lists.
    const Held heldSuccess = holdRoll(
        *single, results, [&] { return results->count() + successes->count() + failures->count(); }, 0, 100, 0);
    check(true, "a held roll was refused");

    single->clearResults();
    settle();
    while (dialogs.asked.isEmpty())
        held(1, false, [&] { single->roll(); }, results);
    dialogs.asked.clear();
    const double residentAtMostLines = residentBytes();
    const int linesAtMostLines = results->count() + successes->count() + failures->count();
    single->clearResults();
    control<QCheckBox>(*single, QStringLiteral("chkSuccess"))->setChecked(false);
    settle();

    // The multiple-size roller, every size ticked.
    main.findChild<QAction *>(QStringLiteral("mnuMultiples"))->trigger();
    settle();
    RollerWindow *multi = main.rollerWindow();
    for (int i : MultiRoller::sizes) {
        control<QCheckBox>(*multi, QStringLiteral("chkDieSide_%1").arg(i))->setChecked(true);
        if (i == 101)
            control<QLineEdit>(*multi, QStringLiteral("txtOtherSide"))->setText(QStringLiteral("12"));
        control<QLineEdit>(*multi, QStringLiteral("txtDiceNum_%1").arg(i))->setText(QString::number(dice));
    }
    auto *multiResults = control<ListBox>(*multi, QStringLiteral("lstResults"));
    const QSize multiList = multiResults->size();
    std::vector<LeanFloor::Group> groups;
    for (int i : MultiRoller::sizes)
        groups.push_back({dice, qint16(i == 101 ? 12 : i)});
    LeanFloor leanMulti(multiList, {});
    const Paired multiRoll =
        paired({[&] { multi->clearResults(); }, [&] { multi->roll(); }, multiResults},
               {[&] { leanMulti.clear(); }, [&] { leanMulti.roll(groups, 0); }, leanMulti.results()});
    check(multiResults->count() == 7 * (dice + 3), "the multiple roll did not list every group");
    const Held heldMulti = holdRoll(*multi, multiResults, [&] { return multiResults->count(); }, 10, 30, 10);
    check(true, "a held multiple roll was refused");
    for (int i : MultiRoller::sizes)
        control<QLineEdit>(*multi, QStringLiteral("txtDiceNum_%1").arg(i))->setText(QStringLiteral("1"));
    multi->clearResults();
    settle();
    malloc_trim(0);
    const double beforeSmallGroups = residentBytes();
    for (int i = 0; i < 20000; ++i) {
        multi->roll();
        if (i % 1000 == 0)
            settle();
    }
    settle();
    check(multiResults->count() == 20000 * 7 * 4, "the small groups were not all listed");
    const double smallGroupsBytesPerLine = (residentBytes() - beforeSmallGroups) / multiResults->count();

    const double floorSingle = floorMs(dice, singleList, gen);
    const double floorMulti = floorMs(7 * dice, multiList, gen);

    std::printf("lean_floor_%d_ms: %.2f\n", dice, roll.floorMs);
    std::printf("lean_floor_success_%d_ms: %.2f\n", dice, rollSuccess.floorMs);
    std::printf("lean_floor_%d_ms: %.2f\n", 7 * dice, multiRoll.floorMs);
    std::printf("roll_%d_d6_ms: %.2f\n", dice, roll.ms);
    std::printf("roll_%d_d6_success_ms: %.2f\n", dice, rollSuccess.ms);
    std::printf("multi_roll_7x%d_ms: %.2f\n", dice, multiRoll.ms);
    std::printf("lean_roll_ratio: %.2f\n", roll.ratio);
    std::printf("lean_success_ratio: %.2f\n", rollSuccess.ratio);
    std::printf("lean_multi_ratio: %.2f\n", multiRoll.ratio);
    std::printf("floor_%d_ms: %.2f\n", dice, floorSingle);
    std::printf("floor_%d_ms: %.2f\n", 7 * dice, floorMulti);
    std::printf("roll_ratio: %.2f\n", roll.ms / floorSingle);
    std::printf("multi_roll_ratio: %.2f\n", multiRoll.ms / floorMulti);
    std::printf("held_roll_first_ms: %.2f\n", heldSingle.firstMs);
    std::printf("held_roll_last_ms: %.2f\n", heldSingle.lastMs);
    std::printf("held_roll_ratio: %.2f\n", heldSingle.lastMs / heldSingle.firstMs);
    std::printf("held_multi_first_ms: %.2f\n", heldMulti.firstMs);
    std::printf("held_multi_last_ms: %.2f\n", heldMulti.lastMs);
    std::printf("held_multi_ratio: %.2f\n", heldMulti.lastMs / heldMulti.firstMs);
    std::printf("bytes_per_line: %.2f\n", heldSingle.bytesPerLine);
    std::printf("bytes_per_line_success: %.2f\n", heldSuccess.bytesPerLine);
    std::printf("bytes_per_line_multi: %.2f\n", heldMulti.bytesPerLine);
    std::printf("bytes_per_line_small_groups: %.2f\n", smallGroupsBytesPerLine);
    std::printf("startup_ms: %.1f\n", startUpMs);
    std::printf("resident_mb: %.1f\n", residentAtStart / 1e6);
    std::printf("resident_at_rest_mb: %.1f\n", residentAtRest / 1e6);
    std::printf("resident_at_most_lines_mb: %.1f\n", residentAtMostLines / 1e6);
    std::printf("lines_at_most_lines: %d\n", linesAtMostLines);
    std::printf("peak_resident_mb: %.1f\n", peakResidentBytes() / 1e6);
    return 0;
}
