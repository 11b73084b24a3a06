/*
 * Helpers between the dialog's 12-hour choice and the 24-hour "hh:mm" label: presetFor reads the
 * time of day, the list builders fill the boxes, readable screens a label and to24Hour converts
 * it.
 */
#include "clock/alarmtime.h"

#include <QStringList>

#include "platform/textservices.h"

namespace alarmtime {

Preset presetFor(const QTime &now)
{
    int hour = *text::toInt16(text::formatHour(now));
    const int minute = *text::toInt16(text::formatHourMinute(now).right(2));
    // Only 13 to 23 count as PM: noon presets "12" with AM, which to24Hour keeps as 12.
    const bool pm = hour > 12;
    if (pm)
        hour -= 12;
    return {text::format00(hour), minute, pm};
}

QStringList hourEntries()
{
    QStringList out;
    for (int h = 1; h <= 12; ++h)
        out << text::format00(h);
    return out;
}

QStringList minuteEntries()
{
    QStringList out;
    for (int m = 0; m <= 59; ++m)
        out << text::format00(m);
    return out;
}

bool readable(const QString &label)
{
    if (label.size() != 5 || label[2] != u':')
        return false;
    for (int i : {0, 1, 3, 4})
        if (label[i] < u'0' || label[i] > u'9')
            return false;
    return label.left(2).toInt() <= 23 && label.right(2).toInt() <= 59;
}

QString to24Hour(const QString &label, bool pm)
{
    int hour = label.left(2).toInt();
    if (pm && hour < 12)
        hour += 12;
    return text::format00(hour) + u':' + text::format00(label.right(2).toInt());
}

} // namespace alarmtime
