#pragma once
// The values every window shares, for the whole run. Nothing is saved.

#include <QString>

struct Module1 {
    QString AlarmTime = QStringLiteral("00:00");
    bool AlarmArmed = false;
    QString AlarmMessage;
    qint16 CurrentSides = 6;
    bool RerollSixes = false;
    bool SuccessTestOn = false;
};
