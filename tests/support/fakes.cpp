/*
 * Test doubles that replay what a test scripted. ReplayRandom hands out queued fractions in order
 * and counts each draw. ScriptedDialogs records every message box and input box in asked, calls
 * onAsk with that record while the box counts as open, then takes the next scripted answer of the
 * matching kind. A message with only Ok needs no answer; a missing or wrong-kind answer ends the
 * run with qFatal.
 */
#include "fakes.h"

#include <QtGlobal>

float ReplayRandom::next()
{
    if (m_fractions.empty())
        qFatal("ReplayRandom: the test scripted too few fractions");
    ++draws;
    const float f = m_fractions.front();
    m_fractions.pop_front();
    return f;
}

Answer ScriptedDialogs::message(const QString &text, Buttons buttons, const QString &title, Icon icon)
{
    asked.append({Asked::Message, text, title, buttons, icon, {}});
    if (onAsk)
        onAsk(asked.last());
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (m_script.empty() || !std::holds_alternative<Answer>(m_script.front()))
        qFatal("ScriptedDialogs: no scripted answer for the message \"%s\"", qPrintable(text));
    const Answer a = std::get<Answer>(m_script.front());
    m_script.pop_front();
    return a;
}

QString ScriptedDialogs::input(const QString &prompt, const QString &defaultText)
{
    asked.append({Asked::Input, prompt, {}, Buttons::Ok, Icon::None, defaultText});
    if (onAsk)
        onAsk(asked.last());
    if (m_script.empty() || !std::holds_alternative<QString>(m_script.front()))
        qFatal("ScriptedDialogs: no scripted answer for the input box \"%s\" (default \"%s\")",
               qPrintable(prompt), qPrintable(defaultText));
    const QString a = std::get<QString>(m_script.front());
    m_script.pop_front();
    return a;
}
