// Times the biggest rolls a player can ask for, through the real rollers and
// main window with the real clock and generator, each to the point where
// its results list has been repainted:
// - roll_32767_d6_ms: one Roll of 32,767 d6 in the single-size roller (and
//   again with the success test sorting every die);
// - multi_roll_7x32767_ms: one Roll in the multiple-size roller with all
//   seven sizes ticked, 32,767 dice each (Other with 12 sides);
// - floor_32767_ms and floor_229369_ms: what the lists cannot beat, that
//   many 64-bit numbers appended to a minimal list model shown in a list
//   view with uniform item sizes and repainted;
// - the ratios of each roll to its floor;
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
// - resident_mb: the whole program's resident memory at the start;
//   resident_at_most_lines_mb: with the success test on, 32,767 d6 rolled
//   until a roll is refused for want of room, and lines_at_most_lines the
//   lines the three lists then hold; peak_resident_mb over the whole run.
// The first figures are the median of several runs, all in one run of this
// program, in milliseconds.

#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <functional>
#include <random>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include "app/mainwindow.h"
#include "dice/multiroller.h"
#include "platform/listbox.h"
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

// Runs `step` (timed, up to and including the repaint of `list`) after
// `prepare` (not timed), `runs` times; the median in milliseconds.
double timed(const std::function<void()> &prepare, const std::function<void()> &step, QListView *list)
{
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        prepare();
        settle();
        QElapsedTimer t;
        t.start();
        step();
        // The list lays out its new rows and paints them.
        QCoreApplication::processEvents();
        list->viewport()->repaint();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        settle();
    }
    return median(ms);
}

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
double held(int count, bool timedRolls, const std::function<void()> &roll, QListView *list)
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
    MainWindow main(services);
    main.open();
    main.resize(1000, 800);
    settle();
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
    const double roll = timed([&] { single->clearResults(); }, [&] { single->roll(); }, results);
    check(results->count() == dice && !total->text().isEmpty(), "the roll did not fill the list and the total");

    const Held heldSingle = holdRoll(*single, results, [&] { return results->count(); }, 20, 260, 20);
    check(true, "a held roll was refused");

    control<QCheckBox>(*single, QStringLiteral("chkSuccess"))->setChecked(true);
    settle();
    const double rollSuccess = timed([&] { single->clearResults(); }, [&] { single->roll(); }, results);
    const auto *successes = control<ListBox>(*main.successWindow(), QStringLiteral("lstSuccess"));
    const auto *failures = control<ListBox>(*main.successWindow(), QStringLiteral("lstFailure"));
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
    const double multiRoll = timed([&] { multi->clearResults(); }, [&] { multi->roll(); }, multiResults);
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

    std::printf("floor_%d_ms: %.2f\n", dice, floorSingle);
    std::printf("floor_%d_ms: %.2f\n", 7 * dice, floorMulti);
    std::printf("roll_%d_d6_ms: %.2f\n", dice, roll);
    std::printf("roll_%d_d6_success_ms: %.2f\n", dice, rollSuccess);
    std::printf("multi_roll_7x%d_ms: %.2f\n", dice, multiRoll);
    std::printf("roll_ratio: %.2f\n", roll / floorSingle);
    std::printf("multi_roll_ratio: %.2f\n", multiRoll / floorMulti);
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
    std::printf("resident_mb: %.1f\n", residentAtStart / 1e6);
    std::printf("resident_at_most_lines_mb: %.1f\n", residentAtMostLines / 1e6);
    std::printf("lines_at_most_lines: %d\n", linesAtMostLines);
    std::printf("peak_resident_mb: %.1f\n", peakResidentBytes() / 1e6);
    return 0;
}
