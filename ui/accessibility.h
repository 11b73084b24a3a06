#pragma once
// What assistive technology reads of the program where Qt's own reading says
// too little or too much: windows with the roles a screen reader expects,
// the alarm's alert with its message, combo boxes named for what they hold,
// text boxes whose text a screen reader can speak, labels that read only
// their own text and controls labelled by their own label, a figure that
// changes too often to be announced, decorative parts left out of the tree
// altogether (their children, if any, belong to the control around them),
// and results announced as they come.

#include <QObject>
#include <QString>

class QWidget;
class Timer;

// Puts the program's reading in place of Qt's where it says more; once is
// enough, more calls do nothing.
void installAccessibility();

// A window that alerts: read as an alert, named by its message.
void markAsAlert(QWidget *window, const QString &message);

// A label whose changes are not announced, as a clock's seconds would be
// noise: it is read as its text when asked, and `what` describes it.
void makeQuiet(QWidget *label, const QString &what);

// Hidden from assistive technology: not in the tree at all.
void markDecorative(QWidget *w);
bool isDecorative(const QWidget *w);

// Says a result to a screen reader as it comes, whatever has the focus, and
// without moving it: Orca speaks an object with the notification role as
// it shows, and nothing else that changes away from the focus. The
// notification is in no window's tree, so a player reviewing a window
// finds only what the window shows. One announcement is said at once; the
// next waits until `gap` times out, and a newer one replaces it meanwhile,
// so that a held key is heard as its latest result, not as a backlog.
class Announcer : public QObject {
    Q_OBJECT
public:
    // Speaks for `window`; `gap` (stopped, owned by the caller's window) spaces
    // the announcements.
    Announcer(QWidget *window, Timer *gap);

    // The parts as a player reads them, one after the other.
    void announce(const QStringList &parts);
    // What was said last, while a screen reader listens.
    QString said() const { return m_said; }

    static constexpr int gapMs = 250;

private:
    void sayPending();

    Timer *m_gap;
    QString m_pending, m_said;
};
