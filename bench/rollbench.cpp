// Times the biggest roll a player can ask for: 32,767 six-sided dice through
// the real roller and main window, with the real clock and generator, first
// plain, then with the success test sorting every die. Prints one line per
// figure, the median of several runs in milliseconds.

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/mainwindow.h"
#include "platform/listbox.h"
#include "platform/systemservices.h"
#include "tests/support/fakes.h"

namespace {

constexpr int dice = 32767;
constexpr int runs = 15;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "rollbench: %s\n", what);
    std::exit(1);
}

template <class T> T *control(const QWidget &in, const char *name)
{
    T *c = in.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        fail(qPrintable(QStringLiteral("no control named ") + QLatin1String(name)));
    return c;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

double medianMs(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    const size_t n = ns.size();
    const double mid = n % 2 ? double(ns[n / 2]) : (double(ns[n / 2 - 1]) + double(ns[n / 2])) / 2.0;
    return mid / 1e6;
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

    MainWindow main(services);
    main.MDIForm_Load();
    settle();
    RollerWindow &roller = *main.rollerWindow();
    control<QLineEdit>(roller, "txtDiceNum")->setText(QString::number(dice));
    const auto *results = control<ListBox>(roller, "lstResults");
    const auto *total = control<QLabel>(roller, "txtTotal");
    settle();

    // One Roll command, from the call to the filled lists and written total.
    const auto timeRolls = [&](const auto &check, bool reportRepaint) {
        std::vector<qint64> ns;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer t;
            t.start();
            roller.cmdRoll_Click();
            ns.push_back(t.nsecsElapsed());
            if (!dialogs.asked.isEmpty())
                fail(qPrintable(QStringLiteral("the roll asked: ") + dialogs.asked.first().text));
            if (results->count() != dice || total->text().isEmpty())
                fail("the roll did not fill the results list and the total");
            check();
            if (reportRepaint && run == 0) {
                t.start();
                settle();
                std::printf("list_repaint_ms: %.2f\n", double(t.nsecsElapsed()) / 1e6);
            }
            settle();
            roller.cmdClrRes_Click();
            settle();
        }
        return medianMs(ns);
    };

    std::printf("roll_%d_d6_ms: %.2f\n", dice, timeRolls([] {}, true));
    std::fflush(stdout);

    auto *success = control<QCheckBox>(roller, "chkSuccess");
    success->setChecked(true);
    settle();
    const auto *successes = main.findChild<ListBox *>(QStringLiteral("lstSuccess"));
    const auto *failures = main.findChild<ListBox *>(QStringLiteral("lstFailure"));
    if (!successes || !failures)
        fail("ticking the success box did not open the success test window");
    const double withSuccess = timeRolls(
        [&] {
            if (successes->count() + failures->count() != dice)
                fail("the success and failure lists do not hold every die");
        },
        false);
    std::printf("roll_%d_d6_success_ms: %.2f\n", dice, withSuccess);
    return 0;
}
