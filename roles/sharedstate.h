#pragma once
// The values every window shares, for the whole run. Nothing is saved.

#include <QString>

struct SharedState {
    QString alarmTime = QStringLiteral("00:00"); // "hh:mm", 24-hour
    bool alarmArmed = false;
    QString alarmMessage;
    qint16 currentSides = 6;   // of the roller in use; 0 while its sides box is empty
    bool rerollSixes = false;  // the roller's reroll box is ticked
    bool successTestOn = false; // the roller's success box is ticked
};
