#pragma once
// The real services: system clock, mixing random generator, Qt's message and
// input boxes, the system beep and QCoreApplication::exit.

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/services.h"

class QDialog;
struct ca_context;

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 ticks() const override;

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
class MixingRandom final : public RandomSource {
public:
    MixingRandom(const Clock &clock, quint64 initialState);
    void reseedFromClock() override;
    float next() override;

private:
    const Clock &m_clock;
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
// asked for while the last one still sounds, or within a short gap after it
// ended, is merged into it: a beep a millisecond queues no thousand sounds a
// second, and the sound server plays the next one (a sound started the very
// moment the last one ended stays silent). Where no sound can be played,
// the system bell rings instead, as seldom.
class SystemBeeper final : public Beeper {
public:
    SystemBeeper();
    ~SystemBeeper() override;
    void beep(Sound sound) override;
    void hush() override;

private:
    static void finished(ca_context *context, uint32_t id, int code, void *self);
    void bell();

    static qint64 nowMs();

    ca_context *m_context = nullptr;
    std::atomic<bool> m_playing{false};
    // The sound playing, by the id it was played with; a sound cut short by
    // hush() no longer counts when libcanberra reports its end.
    std::atomic<uint32_t> m_playingId{0};
    uint32_t m_lastId = 0;
    std::atomic<qint64> m_endedMs{-1}; // when the last sound ended, on nowMs()
    QElapsedTimer m_lastBell;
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
