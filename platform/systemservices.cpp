#include "platform/systemservices.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <canberra.h>
#include <ctime>
#include <random>

#include "platform/twips.h"

QDateTime SystemClock::now() const
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // Offsets change (summer time) only on a whole minute.
    if (ms / 60000 != m_minute) {
        m_offsetSeconds = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
        m_minute = ms / 60000;
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, m_offsetSeconds);
}

namespace {
// Runs a box, then gives the window that was active before it its
// activation back: without a window manager (a bare X server) no window
// would be active afterwards, and keys such as F2 or Enter would go nowhere.
int execAndReturn(QDialog &box)
{
    const QPointer<QWidget> was = QApplication::activeWindow();
    const int r = box.exec();
    if (was && was->isVisible() && !QApplication::activeWindow())
        was->activateWindow();
    return r;
}

QString boxTitle(const QString &title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}
} // namespace

Answer QtDialogs::showMessage(const QString &text, Buttons buttons, const QString &title, Icon icon)
{
    // A carriage return alone breaks the line, as the program's texts expect.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    boxTitle(title), shown,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    const int r = execAndReturn(box);
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtDialogs::askInput(const QString &prompt, const QString &defaultText)
{
    QInputDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(boxTitle({}));
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    return execAndReturn(box) == QDialog::Accepted ? box.textValue() : QString();
}

SystemBeeper::SystemBeeper()
{
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return;
    }
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Cubeteer", CA_PROP_APPLICATION_ID,
                            "org.example.Cubeteer", nullptr);
}

SystemBeeper::~SystemBeeper()
{
    if (m_context)
        ca_context_destroy(m_context);
}

// Called by libcanberra, on a thread of its own, when a sound has ended.
void SystemBeeper::finished(ca_context *, uint32_t id, int, void *self)
{
    auto *beeper = static_cast<SystemBeeper *>(self);
    uint32_t playing = id;
    if (!beeper->m_playingId.compare_exchange_strong(playing, 0))
        return; // cut short by hush(), which has already marked it ended
    beeper->m_endedMs = nowMs();
    beeper->m_playing = false;
}

qint64 SystemBeeper::nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void SystemBeeper::beep(Sound sound)
{
    // Measured on PulseAudio: the same sound played again the instant the
    // last one ended was not heard; half a second later it was.
    constexpr qint64 gapMs = 500;
    const qint64 ended = m_endedMs;
    if (m_playing || (ended >= 0 && nowMs() - ended < gapMs))
        return;
    if (m_playing.exchange(true))
        return; // merged into the sound still playing
    // After a failure (no sound server, no device) libcanberra is tried
    // again only now and then: every try loads its drivers afresh.
    constexpr qint64 retryMs = 10000;
    if (m_context && (!m_failed.isValid() || m_failed.elapsed() > retryMs)) {
        ca_proplist *props = nullptr;
        ca_proplist_create(&props);
        ca_proplist_sets(props, CA_PROP_EVENT_ID, sound == Sound::AlarmElapsed ? "alarm-clock-elapsed" : "bell");
        ca_proplist_sets(props, CA_PROP_EVENT_DESCRIPTION, "Alarm");
        ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "volatile");
        const uint32_t id = ++m_lastId ? m_lastId : ++m_lastId; // 0 means none
        m_playingId = id;
        const int played = ca_context_play_full(m_context, id, props, &SystemBeeper::finished, this);
        ca_proplist_destroy(props);
        if (played == CA_SUCCESS) {
            m_failed.invalidate();
            return;
        }
        m_failed.start();
    }
    m_playingId = 0;
    m_playing = false;
    bell();
}

void SystemBeeper::hush()
{
    const uint32_t id = m_playingId.exchange(0);
    if (!id || !m_context)
        return;
    ca_context_cancel(m_context, id);
    // A different sound may follow at once: the gap is only needed before
    // the same sound plays again after it ended by itself.
    m_endedMs = -1;
    m_playing = false;
}

void SystemBeeper::bell()
{
    constexpr qint64 gapMs = 150;
    if (m_lastBell.isValid() && m_lastBell.elapsed() < gapMs)
        return;
    m_lastBell.start();
    QApplication::beep();
}

namespace {
class QtTimer final : public Timer {
public:
    explicit QtTimer(QObject *owner) : Timer(owner)
    {
        connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }
    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};
} // namespace

Timer *QtTimers::create(QObject *owner, const QString &name)
{
    auto *t = new QtTimer(owner);
    t->setObjectName(name);
    return t;
}

void AppEnder::end() { QCoreApplication::exit(0); }

QRect QtScreen::availableGeometry(const QWidget *w) const
{
    const QScreen *s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}

QSize QtScreen::sizeTwips() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    const QSize px = s ? s->size() : QSize(800, 600);
    return {px.width() * twips::perPixel, px.height() * twips::perPixel};
}

SystemServices::SystemServices() : random(clock, std::random_device{}()) {}
