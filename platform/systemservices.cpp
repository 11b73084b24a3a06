#include "platform/systemservices.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLayout>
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
QString boxTitle(const QString &title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}
} // namespace

QtDialogs::QtDialogs() : m_context(std::make_unique<QObject>()) {}

QtDialogs::~QtDialogs() = default;

QWidget *QtDialogs::owner()
{
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        m_owner = active;
    return m_owner && m_owner->isVisible() ? m_owner.data() : nullptr;
}

// Runs a box, then gives the window it stood over its activation back, and
// with it the focus to the control that had it: without a window manager (a
// bare X server) no window would be active afterwards, and keys such as F2
// or Enter would go nowhere. Just after the box the closed box may still
// count as the active window.
int QtDialogs::run(QDialog &box, QWidget *owner)
{
    const QPointer<QWidget> was = owner;
    const int r = box.exec();
    if (was && was->isVisible() && QApplication::activeWindow() != was)
        was->activateWindow();
    return r;
}

Answer QtDialogs::showMessage(const QString &text, Buttons buttons, const QString &title, Icon icon)
{
    // A carriage return alone breaks the line, as the program's texts expect.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QWidget *over = owner();
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    boxTitle(title), shown,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, over);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    const int r = run(box, over);
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtDialogs::askInput(const QString &prompt, const QString &defaultText)
{
    QWidget *over = owner();
    QInputDialog box(over);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(boxTitle({}));
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    // Of a fixed size, as a message box is: a window manager offers no
    // resize and no maximize for it. Its layout, which would let it grow
    // wider, exists once the box has been sized.
    box.adjustSize();
    box.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Asked again: where the last one stood, not centred anew on a window
    // that may have changed, nor on the screen while none is active. Placed
    // by its inside, which a window manager's frame does not shift.
    if (m_lastInputAt)
        box.setGeometry(QRect(*m_lastInputAt, box.size()));
    const bool accepted = run(box, over) == QDialog::Accepted;
    m_lastInputAt = box.geometry().topLeft();
    QTimer::singleShot(0, m_context.get(), [this] { m_lastInputAt.reset(); });
    return accepted ? box.textValue() : QString();
}

SystemBeeper::SystemBeeper()
{
    m_late.setSingleShot(true);
    QObject::connect(&m_late, &QTimer::timeout, &m_late, [this] { play(m_lateSound); });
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
    uint32_t expected = id;
    static_cast<SystemBeeper *>(self)->m_longId.compare_exchange_strong(expected, 0);
}

void SystemBeeper::beep(Sound sound)
{
    // Paced by the start of the last sound, never by libcanberra's report
    // of its end: PulseAudio, with nothing else playing, mixes up to 2 s
    // ahead (the longest buffer, which libcanberra asks for), and reports a
    // sound's end only once all it mixed has played, up to 2 s after the
    // sound ended; a new sound is mixed in at once all the same. Measured on
    // a null sink: waiting for each end gave a 0.14 s bell every 2.2-2.5 s.
    if (m_lastStart.isValid() && m_lastStart.elapsed() < bellPeriodMs) {
        if (m_afterHush) {
            m_lateSound = sound;
            m_late.start(int(bellPeriodMs - m_lastStart.elapsed()));
        }
        m_afterHush = false;
        return; // merged into the last sound
    }
    m_afterHush = false;
    play(sound);
}

void SystemBeeper::play(Sound sound)
{
    m_lastStart.start();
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
        if (sound == Sound::AlarmElapsed)
            m_longId = id;
        const int played = ca_context_play_full(m_context, id, props, &SystemBeeper::finished, this);
        ca_proplist_destroy(props);
        if (played == CA_SUCCESS) {
            m_failed.invalidate();
            return;
        }
        m_longId = 0;
        m_failed.start();
    }
    QApplication::beep();
}

void SystemBeeper::hush()
{
    if (const uint32_t id = m_longId.exchange(0); id && m_context)
        ca_context_cancel(m_context, id);
    m_late.stop();
    m_afterHush = true;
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
