#pragma once
// Fakes for the run-time services, so that a test can script the dice, the
// time and the user's answers, and count the beeps.

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <deque>
#include <functional>
#include <variant>

#include "platform/services.h"

class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 12), QTime(7, 4, 55)))
        : m_now(start) {}
    QDateTime now() const override { return m_now; }
    qint64 ticks() const override
    {
        const qint64 t = m_ticks;
        m_ticks += m_tickStep; // a clock that ticks on its own between readings
        return t;
    }
    void advance(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_ticks += ms * 1000000;
    }
    void set(const QDateTime &t) { m_now = t; }
    // Nanoseconds added after each reading of ticks(); 0 stands still.
    void setTickStep(qint64 ns) { m_tickStep = ns; }

private:
    QDateTime m_now;
    mutable qint64 m_ticks = 1'000'000'000;
    qint64 m_tickStep = 0;
};

// Replays given fractions in order; reseeds are counted and change nothing.
class ReplayRandom final : public RandomSource {
public:
    ReplayRandom() = default;
    ReplayRandom(std::initializer_list<float> f) : m_fractions(f) {}
    void queue(std::initializer_list<float> f) { m_fractions.insert(m_fractions.end(), f); }
    // The fractions that make dice of the given sides show these faces.
    void queueFaces(int sides, std::initializer_list<int> faces)
    {
        for (int v : faces)
            m_fractions.push_back(face(v, sides));
    }
    static float face(int value, int sides) { return (float(value) - 0.5f) / float(sides); }

    void reseedFromClock() override { ++reseeds; }
    float next() override;
    qsizetype left() const { return qsizetype(m_fractions.size()); }
    int reseeds = 0;
    int draws = 0;
    // Where the queue is empty, fractions come from here; unset, a test
    // that scripted too few fractions fails.
    std::function<float()> fallback;

private:
    std::deque<float> m_fractions;
};

struct Asked {
    enum Kind { Message, Input } kind;
    QString text; // message text or input prompt
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString defaultText;
};

// Answers boxes from a script, in order, and records every question. A
// message box with only an OK button needs no scripted answer.
class ScriptedDialogs final : public Dialogs {
public:
    void answer(Answer a) { m_script.emplace_back(a); }
    void answerInput(const QString &text) { m_script.emplace_back(text); }
    void answerInputs(std::initializer_list<QString> texts)
    {
        for (const QString &t : texts)
            answerInput(t);
    }
    qsizetype pending() const { return qsizetype(m_script.size()); }

    QList<Asked> asked;
    // Called as each box opens, before it is answered.
    std::function<void(const Asked &)> onAsk;
    // Answers what the script does not; unset, an unscripted box fails the
    // test run.
    std::function<std::variant<Answer, QString>(const Asked &)> answerer;

protected:
    Answer showMessage(const QString &text, Buttons buttons, const QString &title, Icon icon) override;
    QString askInput(const QString &prompt, const QString &defaultText) override;

private:
    std::deque<std::variant<Answer, QString>> m_script;
};

// Counts every beep asked for, merged or not.
class CountingBeeper final : public Beeper {
public:
    void beep(Sound sound) override
    {
        ++beeps;
        sounds.append(sound);
        if (onBeep)
            onBeep(sound);
    }
    void hush() override
    {
        ++hushes;
        beepsBeforeHush = beeps;
    }
    int beeps = 0;
    int hushes = 0;
    int beepsBeforeHush = -1; // at the last hush
    QList<Sound> sounds;
    // Called at each beep, as it sounds.
    std::function<void(Sound)> onBeep;
};

class RecordingEnder final : public Ender {
public:
    void end() override { ++ends; }
    int ends = 0;
};

// A timer that ticks only when the test says so.
class FakeTimer final : public Timer {
    Q_OBJECT
public:
    using Timer::Timer;
    void start(int intervalMs) override
    {
        m_interval = intervalMs;
        m_active = true;
        m_elapsed = 0;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    // One tick, as the real timer would give when its interval is up.
    void fire()
    {
        if (m_active)
            Q_EMIT timeout();
    }

private:
    friend class FakeTimers;
    int m_interval = 0;
    bool m_active = false;
    qint64 m_elapsed = 0;
};

// Makes fake timers and moves them on with the fake clock.
class FakeTimers final : public Timers {
public:
    explicit FakeTimers(FakeClock &clock) : m_clock(clock) {}
    Timer *create(QObject *owner, const QString &name) override;
    // The live timers named `name` (a window's Timer1, say).
    QList<FakeTimer *> named(const QString &name) const;
    QList<FakeTimer *> all() const;
    // The one timer of that name that `owner` made; fails the test run when
    // there is none.
    FakeTimer *of(const QObject *owner, const QString &name) const;
    // Ticks every active timer named `name` once.
    void fire(const QString &name);
    // Moves the clock on by `ms` and ticks once every active timer whose
    // interval has run out meanwhile (a late timer does not catch up).
    void advance(qint64 ms);

private:
    FakeClock &m_clock;
    QList<QPointer<FakeTimer>> m_timers;
};

// A screen of a given size, all of it available unless said otherwise.
class FakeScreen final : public Screen {
public:
    QRect availableGeometry(const QWidget *) const override { return available; }
    QSize sizeTwips() const override { return {size.width() * 15, size.height() * 15}; }
    QSize size{1280, 1024};
    QRect available{0, 0, 1280, 1024};
};

// All fakes in one place, with the bundle the windows take.
struct FakeServices {
    FakeClock clock;
    ReplayRandom random;
    ScriptedDialogs dialogs;
    CountingBeeper beeper;
    RecordingEnder ender;
    FakeTimers timers{clock};
    FakeScreen screen;
    Services services{clock, random, dialogs, beeper, ender, timers, screen};
};
