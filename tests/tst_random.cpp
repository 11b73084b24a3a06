// A seeded random player: it types random text into every enabled box,
// clicks every button, option and check box, presses keys and chooses menu
// items, presses Alt with every letter in every window (no box may take
// it as typing), switches modes, shows the clock, sets alarms, opens help, closes
// any open window as a window manager would, lets the fake timers run, lets
// an alarm ring while a box is open, and answers every box with random
// answers (Cancel and nonsense included). After every step it checks what
// must always hold:
// - the total is the dice listed since the last clear plus the modifier;
// - the success and failure lists hold exactly the dice rolled with the
//   success test on since they were last emptied;
// - every die lies within its size (a re-rolled six: no multiple of 6);
// - one roller window is loaded, the one the Options menu's mark names;
// - no window that has unloaded has a timer running;
// - beeps sound only while the alarm alert shows, apart from the clock's one
//   beep as the alarm rings;
// - a shown alert is the modal window and takes a click on its background.
// A watchdog ends a step that does not end. A failure names the seed and
// the step, to replay them:
//   CUBETEER_SEED=7 CUBETEER_STEPS=100000 build/tests/tst_random

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "clock/alarmalert.h"
#include "clock/clockwindow.h"
#include "dice/multiroller.h"
#include "ui/listbox.h"
#include "roles/sharedstate.h"
#include "tests/support/appfixture.h"

namespace {

quint64 envNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? v : fallback;
}

// Ends the run when a step takes too long: a check that never returns
// would otherwise wait for the test's time-out with nothing said.
class Watchdog {
public:
    Watchdog(quint64 seed, std::chrono::seconds limit) : m_seed(seed), m_limit(limit)
    {
        m_thread = std::thread([this] {
            auto last = m_step.load();
            auto since = std::chrono::steady_clock::now();
            while (!m_done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                const auto now = std::chrono::steady_clock::now();
                if (m_step != last) {
                    last = m_step;
                    since = now;
                } else if (now - since > m_limit) {
                    std::fprintf(stderr, "tst_random: step %lld of seed %llu hangs\n", (long long)last,
                                 (unsigned long long)m_seed);
                    std::abort();
                }
            }
        });
    }
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }
    void step(qint64 n) { m_step = n; }

private:
    quint64 m_seed;
    std::chrono::seconds m_limit;
    std::atomic<qint64> m_step{0};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

class Player {
public:
    explicit Player(quint64 seed) : m_seed(seed), m_rng(seed)
    {
        f.main->resize(900, 700);
        f.fakes.random.fallback = [this] {
            return float(std::uniform_int_distribution<int>(0, (1 << 24) - 1)(m_rng)) / float(1 << 24);
        };
        f.fakes.beeper.onBeep = [this](Sound sound) {
            const AlarmAlert *alert = f.main->alarmAlert();
            if (sound != Sound::AlarmElapsed && !(alert && alert->isVisible()) && m_beepProblem.isEmpty())
                m_beepProblem = QStringLiteral("a beep with no alert shown");
        };
        // Now and then the alarm rings while the box is open, and may be
        // dismissed before the box is answered.
        f.fakes.dialogs.onAsk = [this](const Asked &) {
            if (pick(6) != 0 || !f.main->clockWindow())
                return;
            SharedState &s = f.main->state();
            s.alarmTime = f.fakes.clock.now().time().toString(QStringLiteral("HH:mm"));
            s.alarmArmed = true;
            m_action += QStringLiteral(", the alarm rang in the box");
            f.fakes.timers.of(f.main->clockWindow(), QStringLiteral("Timer1"))->fire();
            if (pick(2))
                clickAlertBackground();
        };
        f.fakes.dialogs.answerer = [this](const Asked &a) -> std::variant<Answer, QString> {
            if (a.kind == Asked::Message)
                return pick(20) == 0 ? Answer::Yes : Answer::No; // mostly: do not quit
            return answers[pick(int(answers.size()))];
        };
    }

    void run(qint64 steps)
    {
        Watchdog dog(m_seed, std::chrono::seconds(20));
        for (m_step = 1; m_step <= steps; ++m_step) {
            dog.step(m_step);
            m_action.clear();
            snapshot();
            act();
            AppFixture::settle();
            check();
            if (QTest::currentTestFailed())
                return;
            f.fakes.dialogs.asked.clear();
        }
    }

private:
    static inline const QStringList answers{
        QString(), QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("abc"),
        QStringLiteral("-3"), QStringLiteral("0"), QStringLiteral("2.5"), QStringLiteral("40000"),
        QStringLiteral("1"), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral(" 7 "),
        QStringLiteral("99999999999999999999"), QStringLiteral("6"), QStringLiteral("Time Up!")};
    static inline const QStringList texts{
        QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("20"),
        QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("."), QStringLiteral("3.5"),
        QStringLiteral("-4"), QStringLiteral("+2"), QStringLiteral("--2"), QStringLiteral(" 5"),
        QStringLiteral("x"), QStringLiteral("12345678901234567890"), QStringLiteral("32767"),
        QStringLiteral("32768"), QStringLiteral("0.4"), QStringLiteral("05"), QStringLiteral("1e3"),
        QStringLiteral("7 7"), QStringLiteral("100")};

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    // A click on the alert's background, through the window system; true
    // when the alert went.
    bool clickAlertBackground()
    {
        QPointer<AlarmAlert> alert = f.main->alarmAlert();
        if (!alert || !alert->isVisible())
            return false;
        QTest::mouseClick(alert->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
        AppFixture::settle();
        return !f.main->alarmAlert();
    }

    // Every window of the program that shows now, the main window included.
    QList<QWidget *> openWindows() const
    {
        QList<QWidget *> out{f.main.get()};
        for (QMdiSubWindow *s : f.main->workspace()->subWindowList())
            if (s->isVisible())
                out << s;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != f.main.get() && top->isVisible() && qobject_cast<Form *>(top))
                out << top;
        return out;
    }

    QString where() const
    {
        return QStringLiteral("seed %1, step %2 (%3): ").arg(m_seed).arg(m_step).arg(m_action);
    }

    // The program's windows a player can reach now.
    QList<QWidget *> windows() const
    {
        QList<QWidget *> out;
        if (QWidget *modal = QApplication::activeModalWidget())
            return {modal};
        for (QMdiSubWindow *s : f.main->workspace()->subWindowList())
            if (s->isVisible())
                out << s->widget();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != f.main.get() && top->isVisible() && qobject_cast<Form *>(top))
                out << top;
        return out;
    }

    template <class T> QList<T *> usable() const
    {
        QList<T *> out;
        for (QWidget *w : windows())
            for (T *c : w->findChildren<T *>())
                if (c->isVisible() && c->isEnabled() && !c->objectName().isEmpty())
                    out << c;
        return out;
    }

    void act()
    {
        switch (pick(12)) {
        case 10: { // a close from the window manager
            const QList<QWidget *> open = openWindows();
            QWidget *w = open[pick(int(open.size()))];
            auto *sub = qobject_cast<QMdiSubWindow *>(w);
            m_action = QStringLiteral("closed ") + (sub ? sub->widget()->objectName() : w->objectName());
            if (sub)
                sub->close();
            else
                w->windowHandle()->close();
            return;
        }
        case 0:
        case 1:
        case 2: { // type into a box
            const QList<QLineEdit *> boxes = usable<QLineEdit>();
            if (boxes.isEmpty())
                return;
            QLineEdit *b = boxes[pick(int(boxes.size()))];
            b->setFocus(Qt::MouseFocusReason);
            AppFixture::settle();
            if (!b->isVisible() || !b->isEnabled())
                return;
            b->selectAll();
            const QString t = texts[pick(int(texts.size()))];
            m_action = QStringLiteral("typed \"%1\" into %2").arg(t, b->objectName());
            if (t.isEmpty())
                QTest::keyClick(b, Qt::Key_Delete);
            else if (pick(2))
                QTest::keyClicks(b, t);
            else
                b->insert(t); // a paste: one change
            return;
        }
        case 3:
        case 4: { // click a button, option or check box
            const QList<QAbstractButton *> buttons = usable<QAbstractButton>();
            if (buttons.isEmpty())
                return;
            QAbstractButton *b = buttons[pick(int(buttons.size()))];
            m_action = QStringLiteral("clicked ") + b->objectName();
            b->click();
            return;
        }
        case 5: { // a menu item
            static const char *items[] = {"mnuRoll",   "mnuClear",  "mnuReset",        "mnuSingle", "mnuMultiples",
                                          "mnuSnap",   "mnuClock",  "mnuAlarm",        "mnuAbout",  "mnuCubeteerHelp",
                                          "mnuRoll",   "mnuRoll",   "mnuMultiples",    "mnuSingle"};
            QAction *a = f.main->findChild<QAction *>(QString::fromLatin1(items[pick(int(std::size(items)))]));
            m_action = QStringLiteral("chose ") + a->objectName();
            if (a->isVisible() && a->isEnabled())
                a->trigger();
            return;
        }
        case 6: { // a key where the focus is
            static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                                           Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_Q};
            QWidget *target = QApplication::focusWidget();
            if (!target)
                target = QApplication::activeWindow();
            const Qt::Key key = keys[pick(int(std::size(keys)))];
            m_action = QStringLiteral("key %1 in %2").arg(int(key)).arg(target ? target->objectName() : QString());
            if (target)
                QTest::keyClick(target, key);
            return;
        }
        case 7: { // time passes
            const int ms = pick(3) == 0 ? 60000 : 1 + pick(1500);
            m_action = QStringLiteral("%1 ms passed").arg(ms);
            f.fakes.timers.advance(ms);
            return;
        }
        case 8: { // an alarm that rings soon
            SharedState &s = f.main->state();
            const QTime t = f.fakes.clock.now().time().addSecs(60 * pick(2));
            s.alarmTime = t.toString(QStringLiteral("HH:mm"));
            s.alarmMessage = texts[pick(int(texts.size()))];
            s.alarmArmed = pick(2);
            m_action = QStringLiteral("alarm at ") + s.alarmTime;
            return;
        }
        case 9:
            altWithEveryLetter();
            return;
        default: { // a list entry chosen
            const QList<QComboBox *> combos = usable<QComboBox>();
            if (combos.isEmpty())
                return;
            QComboBox *c = combos[pick(int(combos.size()))];
            const int i = pick(c->count());
            m_action = QStringLiteral("chose entry %1 of %2").arg(i).arg(c->objectName());
            c->setCurrentIndex(i);
            Q_EMIT c->activated(i);
            return;
        }
        }
    }

    // Alt with every letter in every window the player can reach: an access
    // key may act, but no box may take the letter as typing.
    void altWithEveryLetter()
    {
        m_action = QStringLiteral("Alt with every letter");
        QList<QPointer<QWidget>> reachable;
        for (QWidget *w : windows())
            reachable << w;
        for (const QPointer<QWidget> &w : reachable) {
            for (char letter = 'A'; letter <= 'Z'; ++letter) {
                if (!w || !w->isVisible())
                    break;
                if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
                    f.main->workspace()->setActiveSubWindow(sub);
                else
                    w->activateWindow();
                AppFixture::settle();
                QWidget *focused = QApplication::focusWidget();
                QWidget *target = focused && w->isAncestorOf(focused) ? focused : w.data();
                QStringList typedInto;
                QList<QMetaObject::Connection> watches;
                for (QWidget *window : windows())
                    for (QLineEdit *box : window->findChildren<QLineEdit *>())
                        watches << QObject::connect(box, &QLineEdit::textEdited, box, [&typedInto, box] {
                            typedInto << (box->objectName().isEmpty() ? box->parentWidget()->objectName()
                                                                      : box->objectName());
                        });
                QTest::keyClick(target, Qt::Key(letter), Qt::AltModifier);
                AppFixture::settle();
                for (const QMetaObject::Connection &c : watches)
                    QObject::disconnect(c);
                while (QWidget *popup = QApplication::activePopupWidget())
                    popup->close();
                if (!typedInto.isEmpty())
                    QTest::qFail(qPrintable(where() + QStringLiteral("Alt+%1 typed into %2")
                                                          .arg(QString(QLatin1Char(letter)), typedInto.join(u' '))),
                                 __FILE__, __LINE__);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    static QStringList lines(const RollerWindow *r)
    {
        QStringList out;
        const auto *l = r->findChild<ListBox *>(QStringLiteral("lstResults"));
        for (int i = 0; i < l->count(); ++i)
            out << l->line(i);
        return out;
    }

    void snapshot()
    {
        m_roller = f.main->rollerWindow();
        // Clear Results empties the list even when it is empty already.
        m_cleared = false;
        QObject::disconnect(m_clearWatch);
        m_clearWatch = QObject::connect(m_roller->findChild<ListBox *>(QStringLiteral("lstResults"))->model(),
                                        &QAbstractItemModel::modelReset, [this] { m_cleared = true; });
        m_before = lines(m_roller);
        m_ticked = m_roller->successTicked();
        m_rerollTicked = m_roller->findChild<QCheckBox *>(QStringLiteral("chkSixes"))->isChecked();
        m_sides = m_roller->variables().dieSides;
    }

    // The dice among a roller's lines (group headings, totals and blank
    // lines left out), each checked against its size.
    QList<qint64> dice(const QStringList &l, qsizetype from)
    {
        QList<qint64> out;
        int sides = m_sides;
        qint64 groupSum = 0;
        for (qsizetype i = from; i < l.size(); ++i) {
            const QString &line = l[i];
            if (line.startsWith(QStringLiteral("** "))) {
                sides = line.section(u'd', 1).section(u' ', 0, 0).toInt();
                groupSum = 0;
                continue;
            }
            if (line.startsWith(QStringLiteral("Total - "))) {
                if (line.mid(8).toLongLong() != groupSum)
                    QTest::qFail(qPrintable(where() + QStringLiteral("%1, its dice %2").arg(line).arg(groupSum)),
                                 __FILE__, __LINE__);
                continue;
            }
            if (line.isEmpty())
                continue;
            const qint64 d = line.toLongLong();
            const bool multi = m_roller->objectName() == u"frmMultCubeteer";
            const bool rerolled = m_rerollTicked && (!multi || sides == 6) && d > 6 && d % 6 != 0;
            if (!((d >= 1 && d <= sides) || rerolled))
                QTest::qFail(qPrintable(where() + QStringLiteral("a die of %1 on %2 sides").arg(d).arg(sides)),
                             __FILE__, __LINE__);
            out << d;
            groupSum += d;
        }
        return out;
    }

    QStringList judgedNow() const
    {
        QStringList out;
        if (SuccessWindow *s = f.main->successWindow())
            for (const char *name : {"lstSuccess", "lstFailure"}) {
                const auto *l = s->findChild<ListBox *>(QString::fromLatin1(name));
                for (int i = 0; i < l->count(); ++i)
                    out << l->line(i);
            }
        out.sort();
        return out;
    }

    void check()
    {
        QVERIFY2(m_beepProblem.isEmpty(), qPrintable(where() + m_beepProblem));
        for (FakeTimer *t : f.fakes.timers.all()) {
            const auto *owner = qobject_cast<const Form *>(t->parent());
            QVERIFY2(!(t->isActive() && owner && owner->isUnloaded()),
                     qPrintable(where() + QStringLiteral("%1 of %2 runs after its window unloaded")
                                              .arg(t->objectName(), owner ? owner->objectName() : QString())));
        }
        if (const AlarmAlert *alert = f.main->alarmAlert(); alert && alert->isVisible()) {
            QVERIFY2(QApplication::activeModalWidget() == alert, qPrintable(where() + QStringLiteral("alert not modal")));
            if (pick(2))
                QVERIFY2(clickAlertBackground(), qPrintable(where() + QStringLiteral("the alert took no click")));
        }

        // One roller, the one the mark names.
        const QString marked = f.main->findChild<QAction *>(QStringLiteral("mnuSingle"))->isChecked()
            ? QStringLiteral("frmCubeteer") : QStringLiteral("frmMultCubeteer");
        int rollers = 0;
        for (QMdiSubWindow *s : f.main->workspace()->subWindowList())
            rollers += qobject_cast<RollerWindow *>(s->widget()) != nullptr;
        QVERIFY2(rollers == 1, qPrintable(where() + QStringLiteral("%1 rollers").arg(rollers)));
        RollerWindow *r = f.main->rollerWindow();
        QVERIFY2(r->objectName() == marked, qPrintable(where() + r->objectName() + QStringLiteral(" but ") + marked));

        const QStringList now = lines(r);
        const bool sameRoller = r == m_roller;
        if (sameRoller && m_cleared) {
            if (m_ticked)
                m_judged.clear(); // Clear Results with the success test on empties its lists
        } else if (sameRoller) {
            QVERIFY2(now.mid(0, m_before.size()) == m_before, qPrintable(where() + QStringLiteral("lines lost")));
            const QList<qint64> added = dice(now, m_before.size());
            if (m_ticked && r->successTicked())
                for (qint64 d : added)
                    m_judged << QString::number(d);
        }
        if (QTest::currentTestFailed())
            return;
        QStringList judged = m_judged;
        judged.sort();
        QVERIFY2(judgedNow() == judged,
                 qPrintable(where() + QStringLiteral("%1 dice judged, %2 expected").arg(judgedNow().size()).arg(judged.size())));

        // The total: the dice listed since the last clear, the modifier once.
        const QString total = r->findChild<QLabel *>(QStringLiteral("txtTotal"))->text();
        if (!total.isEmpty()) {
            qint64 sum = 0;
            for (const QString &line : now)
                if (!line.isEmpty() && !line.startsWith(QStringLiteral("** ")) && !line.startsWith(QStringLiteral("Total - ")))
                    sum += line.toLongLong();
            const RollerVariables &v = r->variables();
            const qint64 expected = sum + (v.appliedSign == Sign::Plus ? v.appliedModifier : -qint64(v.appliedModifier));
            QVERIFY2(total == QString::number(expected),
                     qPrintable(where() + QStringLiteral("total %1, dice and modifier %2").arg(total).arg(expected)));
        }
    }

    AppFixture f;
    quint64 m_seed;
    std::mt19937_64 m_rng;
    qint64 m_step = 0;
    QString m_action;
    QString m_beepProblem;
    RollerWindow *m_roller = nullptr;
    QStringList m_before;
    bool m_ticked = false, m_rerollTicked = false;
    int m_sides = 6;
    QStringList m_judged;
    bool m_cleared = false;
    QMetaObject::Connection m_clearWatch;
};

} // namespace

class TestRandom : public QObject {
    Q_OBJECT

public:
    // A long run by hand outlasts Qt Test's five minutes for one test
    // function; the watchdog still ends any step that hangs.
    static void initMain()
    {
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    }

private Q_SLOTS:
    void randomPlayer_data();
    void randomPlayer();
};

void TestRandom::randomPlayer_data()
{
    QTest::addColumn<quint64>("seed");
    const quint64 chosen = envNumber("CUBETEER_SEED", 0);
    if (chosen) {
        QTest::newRow("the seed given") << chosen;
        return;
    }
    for (quint64 seed : {20261212ull, 7ull, 42ull})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestRandom::randomPlayer()
{
    QFETCH(quint64, seed);
    Player p(seed);
    p.run(qint64(envNumber("CUBETEER_STEPS", 800)));
}

QTEST_MAIN(TestRandom)
#include "tst_random.moc"
