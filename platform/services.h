#pragma once
// The run-time services a window may need, passed in rather than reached
// for, so that tests can hand in fakes: a clock that stands still or ticks,
// a random source that replays given fractions, dialogs answered from a
// script, a beeper that counts, and an end that records instead of exiting.

#include <QDateTime>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// The current date and time of day, and a fine-grained reading for reseeding.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // A fine reading that moves on with time, from some fixed start; cheap
    // enough to read once per die.
    virtual qint64 ticks() const = 0;
};

// A reseedable source of single-precision fractions in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes the clock into the generator's state: draws still differ when
    // the clock has not moved since the last reseed.
    virtual void reseedFromClock() = 0;
    virtual float next() = 0;
};

enum class Buttons { Ok, YesNo };
enum class Icon { None, Warning };
enum class Answer { Ok, Yes, No };

// Modal message and input boxes. An empty title means the box has none of
// its own (the application's name is shown, as usual for such boxes).
class Dialogs {
public:
    virtual ~Dialogs() = default;
    Answer message(const QString &text, Buttons buttons = Buttons::Ok, const QString &title = {},
                   Icon icon = Icon::None)
    {
        ++s_opened;
        return showMessage(text, buttons, title, icon);
    }
    // The answer, or the empty text on Cancel.
    QString input(const QString &prompt, const QString &defaultText)
    {
        ++s_opened;
        return askInput(prompt, defaultText);
    }
    // How many boxes the program has opened so far, through any Dialogs: a
    // step that opened one has interrupted the player.
    static quint64 opened() { return s_opened; }

protected:
    virtual Answer showMessage(const QString &text, Buttons buttons, const QString &title, Icon icon) = 0;
    virtual QString askInput(const QString &prompt, const QString &defaultText) = 0;

private:
    static inline quint64 s_opened = 0;
};

// The sounds the program makes: the alarm's first beep, and every other.
enum class Sound { Bell, AlarmElapsed };

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep(Sound sound = Sound::Bell) = 0;
    // Cuts short the sound still playing: the alarm's first sound lasts
    // seconds, and a dismissed alarm falls silent at once.
    virtual void hush() = 0;
};

// A timer made through the services. Real ones tick on their own; in tests a
// fake one ticks only when the test says so, and its handler reads the fake
// clock, so no test ever waits on the real time.
class Timer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts (or restarts) ticking every intervalMs milliseconds.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
Q_SIGNALS:
    void timeout();
};

class Timers {
public:
    virtual ~Timers() = default;
    // A stopped timer owned by `owner` and named `name`, so that tests can
    // find it.
    virtual Timer *create(QObject *owner, const QString &name) = 0;
};

// The screen: what windows may take of it, and its whole size.
class Screen {
public:
    virtual ~Screen() = default;
    // The area windows may take on the screen that shows `w` (the desktop's
    // panels left out), in pixels.
    virtual QRect availableGeometry(const QWidget *w) const = 0;
    // The whole primary screen, in twips.
    virtual QSize sizeTwips() const = 0;
};

// Ending the program at once, without any window's unload handling.
class Ender {
public:
    virtual ~Ender() = default;
    virtual void end() = 0;
};

struct Services {
    Clock &clock;
    RandomSource &random;
    Dialogs &dialogs;
    Beeper &beeper;
    Ender &ender;
    Timers &timers;
    Screen &screen;
};
