/*
 * Implements the scriptable random source, dialogs and timers that tests use in place of the real
 * services. ReplayRandom hands out queued fractions first and then any fallback. ScriptedDialogs
 * records each box and calls onAsk before answering it from the script, then from the answerer.
 * FakeTimers tracks every timer it makes through guarded pointers, so deleted timers drop out, and
 * moves them on only when the test advances its clock.
 */
#include "fakes/fakeservices.h"

#include <QtGlobal>

float ReplayRandom::next()
{
    if (m_fractions.empty() && fallback) {
        // Draws are counted whether the fraction came from the queue or from the fallback.
        ++draws;
        return fallback();
    }
    if (m_fractions.empty())
        qFatal("ReplayRandom: the test scripted too few fractions");
    ++draws;
    const float f = m_fractions.front();
    m_fractions.pop_front();
    return f;
}

Answer ScriptedDialogs::showMessage(const QString &text, Buttons buttons, const QString &title, Icon icon)
{
    asked.append({Asked::Message, text, title, buttons, icon, {}});
    if (onAsk)
        onAsk(asked.last());
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // The answerer is consulted only once the script is empty; a scripted text where an answer is
    // due still stops the run.
    if (m_script.empty() && answerer) {
        const auto a = answerer(asked.last());
        // An answerer that returns text for a message box gets No.
        return std::holds_alternative<Answer>(a) ? std::get<Answer>(a) : Answer::No;
    }
    if (m_script.empty() || !std::holds_alternative<Answer>(m_script.front()))
        qFatal("ScriptedDialogs: no scripted answer for the message \"%s\"", qPrintable(text));
    const Answer a = std::get<Answer>(m_script.front());
    m_script.pop_front();
    return a;
}

QString ScriptedDialogs::askInput(const QString &prompt, const QString &defaultText)
{
    asked.append({Asked::Input, prompt, {}, Buttons::Ok, Icon::None, defaultText});
    if (onAsk)
        onAsk(asked.last());
    if (m_script.empty() && answerer) {
        const auto a = answerer(asked.last());
        // An answerer that returns an Answer for an input box gets an empty string.
        return std::holds_alternative<QString>(a) ? std::get<QString>(a) : QString();
    }
    if (m_script.empty() || !std::holds_alternative<QString>(m_script.front()))
        qFatal("ScriptedDialogs: no scripted answer for the input box \"%s\" (default \"%s\")",
               qPrintable(prompt), qPrintable(defaultText));
    const QString a = std::get<QString>(m_script.front());
    m_script.pop_front();
    return a;
}

Timer *FakeTimers::create(QObject *owner, const QString &name)
{
    auto *t = new FakeTimer(owner);
    t->setObjectName(name);
    m_timers.append(t);
    return t;
}

QList<FakeTimer *> FakeTimers::named(const QString &name) const
{
    QList<FakeTimer *> out;
    for (const QPointer<FakeTimer> &t : m_timers)
        if (t && t->objectName() == name)
            out.append(t);
    return out;
}

QList<FakeTimer *> FakeTimers::all() const
{
    QList<FakeTimer *> out;
    for (const QPointer<FakeTimer> &t : m_timers)
        if (t)
            out.append(t);
    return out;
}

FakeTimer *FakeTimers::of(const QObject *owner, const QString &name) const
{
    for (FakeTimer *t : named(name))
        if (t->parent() == owner)
            return t;
    // qFatal does not return, so no value is needed here.
    qFatal("FakeTimers: no timer %s of %s", qPrintable(name), owner ? qPrintable(owner->objectName()) : "null");
}

void FakeTimers::fire(const QString &name)
{
    for (FakeTimer *t : named(name))
        t->fire();
}

void FakeTimers::advance(qint64 ms)
{
    m_clock.advance(ms);
    // A tick may create or delete timers: walk a copy.
    const QList<QPointer<FakeTimer>> timers = m_timers;
    for (const QPointer<FakeTimer> &t : timers) {
        if (!t || !t->m_active)
            continue;
        t->m_elapsed += ms;
        // With interval 100, advancing 60 then 60 fires once at elapsed 120, and the surplus 20 is
        // dropped.
        if (t->m_elapsed >= t->m_interval) {
            t->m_elapsed = 0;
            t->fire();
        }
    }
    // Prunes pointers that went null when their timers were deleted, including deletions made by a
    // tick.
    m_timers.removeAll(nullptr);
}
