#pragma once
// The real services: system clock, mixing random generator, Qt's message and
// input boxes, the system beep and QCoreApplication::exit.

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>

#include "platform/services.h"

class QDialog;
struct ca_context;

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 ticks() const override { return coarseTicks(); }
    // The coarse monotonic clock: a few nanoseconds to read, against twenty
    // for the fine one, and a roll reads it for every die. The reseed mixes
    // the old state in, so dice differ while it has not moved.
    static qint64 coarseTicks()
    {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

private:
    // The local time's offset from UTC, asked of the system once a minute:
    // asking costs a look at the time zone files, and the clock panel reads
    // the time a thousand times a second.
    mutable qint64 m_minute = -1;
    mutable int m_offsetSeconds = 0;
};

// A 64-bit state advanced and finalised with the SplitMix64 mixer. Written
// here rather than taken from <random>: a roll reseeds before every die, and
// seeding a standard engine (mt19937 fills 624 words) would cost more than
// the die itself; SplitMix64 mixes a seed into its state in a few cycles.
//
// Written out here, so that a roll that knows it has this generator draws
// its dice without a call per die: a roll of 32,767 dice spent more on the
// calls than on the mixing.
class MixingRandom final : public RandomSource {
public:
    MixingRandom(const Clock &clock, quint64 initialState)
        : m_clock(clock), m_systemClock(dynamic_cast<const SystemClock *>(&clock)), m_state(mix(initialState))
    {
    }
    void reseedFromClock() override
    {
        // The old state stays in the mix, so a clock that has not moved
        // still leads to a new state.
        const qint64 ticks = m_systemClock ? SystemClock::coarseTicks() : m_clock.ticks();
        m_state = reseeded(m_state, ticks);
    }
    float next() override { return drawn(m_state); }

    // The steps on a bare state, for a loop that draws without the object.
    static quint64 mix(quint64 z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static quint64 reseeded(quint64 state, qint64 ticks) { return mix(state ^ mix(quint64(ticks) + golden)); }
    static float drawn(quint64 &state)
    {
        state += golden;
        // 24 bits: every fraction k / 2^24 is exact in single precision and < 1.
        return float(mix(state) >> 40) * (1.0f / 16777216.0f);
    }

private:
    static constexpr quint64 golden = 0x9E3779B97F4A7C15ull;

    const Clock &m_clock;
    const bool m_systemClock; // read without a call
    quint64 m_state;
};

// Each box stands over the window the player was in. An input box asked
// again, before the player could do anything else (a re-prompt), opens
// where the one before it stood.
class QtDialogs final : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;

protected:
    Answer showMessage(const QString &text, Buttons buttons, const QString &title, Icon icon) override;
    QString askInput(const QString &prompt, const QString &defaultText) override;

private:
    // The active window; just after a box closed, when none is active yet,
    // the one the last box stood over.
    QWidget *owner();
    int run(QDialog &box, QWidget *owner);

    QPointer<QWidget> m_owner;
    std::optional<QPoint> m_lastInputAt; // its inside's corner, until the program waits for the player again
    std::unique_ptr<QObject> m_context;  // for that wait
};

// Plays the desktop sound theme's event sounds through libcanberra, which
// reaches PulseAudio and PipeWire desktops, X11 or Wayland alike. A beep
// within a bell period of the last sound's start is merged into it: a beep
// a millisecond queues no thousand sounds a second. hush() cuts the alarm's
// first sound short; the beep after it keeps the beat. Where no sound can
// be played, the system bell rings instead, as seldom.
class SystemBeeper final : public Beeper {
public:
    SystemBeeper();
    ~SystemBeeper() override;
    void beep(Sound sound) override;
    void hush() override;

private:
    // From one sound's start to the next: the theme's bell (0.14 s) and
    // half a second of quiet.
    static constexpr int bellPeriodMs = 650;

    static void finished(ca_context *context, uint32_t id, int code, void *self);
    void play(Sound sound);

    ca_context *m_context = nullptr;
    uint32_t m_lastId = 0;
    // The alarm's first sound, which lasts seconds, by its id until its end
    // is reported; 0 for none. Only it is cut short by hush(): a bell is
    // over by itself, and on PulseAudio a sound played within a few tenths
    // of a second of another's start or cut was often not heard.
    std::atomic<uint32_t> m_longId{0};
    QElapsedTimer m_lastStart; // when the last sound started
    // The beep after a hush (a dismissal's) is not merged into the last
    // sound but plays on the ring's beat, when the bell period is over.
    bool m_afterHush = false;
    Sound m_lateSound = Sound::Bell;
    QTimer m_late;
    QElapsedTimer m_failed; // when libcanberra last failed to play
};

class QtTimers final : public Timers {
public:
    Timer *create(QObject *owner, const QString &name) override;
};

class QtScreen final : public Screen {
public:
    QRect availableGeometry(const QWidget *w) const override;
    QSize sizeTwips() const override;
};

class AppEnder final : public Ender {
public:
    void end() override;
};

// The real services, in one bundle for the program (and the programs that
// measure it).
struct SystemServices {
    SystemClock clock;
    MixingRandom random;
    QtDialogs dialogs;
    SystemBeeper beeper;
    AppEnder ender;
    QtTimers timers;
    QtScreen screen;
    Services services{clock, random, dialogs, beeper, ender, timers, screen};
    SystemServices();
};
