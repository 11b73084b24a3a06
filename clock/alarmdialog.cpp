/*
 * Sets the alarm from the "Alarm Set" dialog. load builds it, fills the hour and minute lists and
 * presets them from the clock's time of day. Choosing from either list rewrites the time label,
 * and Ok reads that label rather than the lists. Ok converts the label to 24 hours and, once there
 * is a message, stores the time and the message in the shared state and arms the alarm. The clock
 * panel's tick compares that stored time with its own hour-and-minute text and clears alarmArmed
 * when it rings.
 */
#include "clock/alarmdialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "clock/alarmtime.h"
#include "ui/controls.h"
#include "platform/services.h"
#include "roles/sharedstate.h"
#include "roles/shell.h"

namespace {

constexpr ControlRow controls[] = {
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("frmAlarm", "&Hour:"), 735, 120, 615, 255, nullptr, nullptr, Centred},
    {"cboHour", Kind::Combo, "00", 735, 361, 612, 420, nullptr, nullptr, Plain, "00", QT_TRANSLATE_NOOP("frmAlarm", "Hour"), "MS Sans Serif,12"},
    {"lblColon", Kind::Label, ":", 1335, 360, 255, 375, nullptr, nullptr, Centred | Decorative, nullptr, nullptr,
     "MS Sans Serif,13.5,bold"},
    {"Label2", Kind::Label, QT_TRANSLATE_NOOP("frmAlarm", "&Minute:"), 1575, 120, 615, 255, nullptr, nullptr, Centred},
    {"cboMins", Kind::Combo, "00", 1575, 361, 612, 420, nullptr, nullptr, Plain, "00", QT_TRANSLATE_NOOP("frmAlarm", "Minute"), "MS Sans Serif,12"},
    {"optAM", Kind::Option, QT_TRANSLATE_NOOP("frmAlarm", "&AM"), 2400, 360, 615, 255},
    {"optPM", Kind::Option, QT_TRANSLATE_NOOP("frmAlarm", "&PM"), 2400, 600, 615, 255},
    {"lblTime", Kind::Label, "23:30", 1290, 960, 795, 360, nullptr, nullptr, Centred | AutoSize, nullptr,
     QT_TRANSLATE_NOOP("frmAlarm", "Alarm time"), "MS Sans Serif,13.5,bold"},
    {"lblMessage", Kind::Label, QT_TRANSLATE_NOOP("frmAlarm", "M&essage:"), 368, 1561, 735, 255, nullptr, nullptr, RightAligned},
    {"txtMessage", Kind::Text, "", 1208, 1531, 1695, 285},
    {"cmdOk", Kind::Button, QT_TRANSLATE_NOOP("frmAlarm", "&Ok"), 488, 2041, 852, 372},
    {"cmdCancel", Kind::Button, QT_TRANSLATE_NOOP("frmAlarm", "&Cancel"), 1928, 2041, 852, 372},
};

} // namespace

AlarmDialog::AlarmDialog(Shell &shell, QWidget *owner) : Form(QStringLiteral("frmAlarm"), owner), m_shell(shell)
{
    standAlone();
    setWindowTitle(tr("Alarm Set"));
    setClientSize(3270, 2535);
    buildControls(this, controls);
    m_hourBox = control<QComboBox>(QStringLiteral("cboHour"));
    m_minuteBox = control<QComboBox>(QStringLiteral("cboMins"));
    m_amOption = control<QRadioButton>(QStringLiteral("optAM"));
    m_pmOption = control<QRadioButton>(QStringLiteral("optPM"));
    m_timeFigure = control<ClickLabel>(QStringLiteral("lblTime"));
    m_messageBox = control<TextBox>(QStringLiteral("txtMessage"));
    auto *half = new QButtonGroup(this);
    half->addButton(m_amOption);
    half->addButton(m_pmOption);
    // AM is the default; presetTime switches to PM for the hours 13 to 23.
    m_amOption->setChecked(true);
    tabToChecked(half);
    setDefaultButton(control<QPushButton>(QStringLiteral("cmdOk")));
    setCancelButton(control<QPushButton>(QStringLiteral("cmdCancel")));

    // An entry chosen from a list; typing runs nothing.
    connect(m_hourBox, &QComboBox::activated, this, &AlarmDialog::showChosenTime);
    connect(m_minuteBox, &QComboBox::activated, this, &AlarmDialog::showChosenTime);
    connect(control<QPushButton>(QStringLiteral("cmdOk")), &QPushButton::clicked, this, &AlarmDialog::setAlarm);
    connect(control<QPushButton>(QStringLiteral("cmdCancel")), &QPushButton::clicked, this,
            &AlarmDialog::cancel);
}

AlarmDialog *AlarmDialog::load(Shell &shell, QWidget *owner)
{
    auto *w = new AlarmDialog(shell, owner);
    w->presetTime();
    w->moveTwips(6630, 5400);
    return w;
}

void AlarmDialog::presetTime()
{
    // Example: at 14:07 the preset is hour "02", minute 7 and PM, so the label reads "02:07"; at
    // midnight the hour is "00", which the list lacks and which only sits in the box's edit text.
    const alarmtime::Preset preset = alarmtime::presetFor(m_shell.services().clock.now().time());
    if (preset.pm)
        m_pmOption->setChecked(true);
    m_hourBox->addItems(alarmtime::hourEntries());
    m_hourBox->setEditText(preset.hour);
    m_minuteBox->addItems(alarmtime::minuteEntries());
    // The minute list runs from "00" to "59", so the preset minute is also its index.
    m_minuteBox->setEditText(m_minuteBox->itemText(preset.minute));
    showChosenTime();
}

void AlarmDialog::showChosenTime() { showTime(m_hourBox->currentText() + u':' + m_minuteBox->currentText()); }

void AlarmDialog::showTime(const QString &time)
{
    m_timeFigure->setText(time);
    fitToText(m_timeFigure);
}

void AlarmDialog::setAlarm()
{
    Dialogs &dialogs = m_shell.services().dialogs;
    // The label is checked, not the lists: it holds what showChosenTime or the preset last wrote.
    const QString label = m_timeFigure->text();
    // A time typed into a box and then half chosen ("7:05", "24:05") could
    // never ring: the player is asked to choose from the lists instead.
    if (!alarmtime::readable(label)) {
        dialogs.message(tr("Please choose the hour and the minute from their lists."), Buttons::Ok,
                        tr("Alarm Set"));
        return;
    }
    // The label becomes the 24-hour text before the message is asked for, so "07:30" with PM shows
    // as "19:30", and that text is what gets stored.
    showTime(alarmtime::to24Hour(label, m_pmOption->isChecked()));
    if (m_messageBox->text().isEmpty()) {
        // The prompt offers "Time Up!" as its default answer; an empty answer cancels the alarm
        // and unloads the dialog without arming it.
        m_messageBox->setText(dialogs.input(tr("What message would you like to appear for the alarm?"),
                                          tr("Time Up!")));
        if (m_messageBox->text().isEmpty()) {
            dialogs.message(tr("No alarm message.  Alarm canceled."), Buttons::Ok,
                            tr("Alarm Canceled"));
            unload();
            return;
        }
    }
    // Ringing needs a matching time and alarmArmed; the clock panel clears the flag as it rings,
    // so each Ok arms one ring.
    SharedState &state = m_shell.state();
    state.alarmMessage = m_messageBox->text();
    state.alarmTime = m_timeFigure->text();
    state.alarmArmed = true;
    unload();
}

// Hiding keeps the dialog and its entries; only Ok's paths unload it.
void AlarmDialog::cancel() { hide(); }
