#pragma once
// frmTime: the clock panel. It shows the weekday and the time, ticking
// every millisecond, and rings the one-shot alarm on the first tick of its
// minute. It stands under the roller in use, as wide as it, and never keeps
// the keyboard focus.

#include "ui/form.h"
#include "roles/clockpanel.h"

class QGroupBox;
class QLabel;
class Shell;
class Timer;

class ClockWindow : public Form, public ClockPanel {
    Q_OBJECT
public:
    // Creates the panel in the workspace and runs its load handling.
    static ClockWindow *load(Shell &shell);

    void showWindow() override { Form::showWindow(); }
    void hideWindow() override { Form::hideWindow(); }

    // The outer height the panel keeps, in twips.
    static constexpr float pinnedHeight = 1380;

protected:
    // The child window's size changes reach the form through its layout,
    // after the child window has taken them.
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    explicit ClockWindow(Shell &shell);
    // Starts ticking, under the roller and as wide as it.
    void placeUnderRoller();
    // The frame and the caption follow the width; the height stays pinned.
    void fitToWidth();
    // The roller takes the focus back.
    void handFocusBack();
    void tick();
    // The caption's font, 18 pt bold unless the longest caption of the
    // locale needs a smaller one to be shown whole.
    void fitCaption();

    Shell &m_shell;
    Timer *m_tickTimer;
    QGroupBox *m_timeFrame;
    QLabel *m_timeLabel;
    bool m_resizing = false;
    qint64 m_shownSecond = -1; // the second the caption shows
    int m_minute = -1;         // the minute m_hourMinute was written for
    QString m_hourMinute;
};
