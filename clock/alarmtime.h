#pragma once
// The alarm time: the dialog's 12-hour choice and the 24-hour "hh:mm" text
// the clock compares the time of day with. No widgets.

#include <QString>
#include <QTime>

namespace alarmtime {

// The dialog's preset for the time of day: the hour as the hour box shows it
// ("00" to "12"), the minute's entry in the minute list, and whether PM is
// selected (hours 13 to 23).
struct Preset {
    QString hour;
    int minute;
    bool pm;
};
Preset presetFor(const QTime &now);

// The hour list "01" to "12" and the minute list "00" to "59".
QStringList hourEntries();
QStringList minuteEntries();

// A label that can ring: two digits, a colon, two digits, an hour from 00
// to 23 (one typed in 24 hours is taken as it is) and a minute from 00 to 59.
bool readable(const QString &label);

// The 24-hour text for a readable label: PM adds 12 to the hours 00 to 11
// ("00" with PM is 12); "12" is 12 either way, and 13 to 23 stay.
QString to24Hour(const QString &label, bool pm);

} // namespace alarmtime
