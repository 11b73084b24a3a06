// The clock panel, the alarm dialog and the alarm alert, driven through
// their windows with a fake clock and fake timers: the panel's place and
// caption, the dialog's presets and its Ok and Cancel, the one ring per
// arming, the alert's bounce, beeps and dismissal, and Snap.

#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "clock/alarmalert.h"
#include "clock/alarmdialog.h"
#include "clock/clockwindow.h"
#include "platform/twips.h"
#include "roles/sharedstate.h"
#include "tests/support/appfixture.h"
#include "tests/support/design.h"

namespace {

// Starts the program with its fakes. The fake clock is set to 07:04:55 on a fixed Saturday unless
// a test passes another time, and the main window is enlarged to 900 x 800. The clock panel is not
// shown at the start, so tests call showClock before clock(), tick() or the Alarm item.
struct ClockFixture : AppFixture {
    explicit ClockFixture(const QTime &now = QTime(7, 4, 55))
    {
        fakes.clock.set(QDateTime(QDate(2026, 12, 12), now)); // a Saturday
        main->resize(900, 800);
    }
    // Keeps the fixed Saturday unless a date is given; the overnight-alarm test and the
    // longest-caption test pass a later date.
    void setTime(const QTime &t, const QDate &d = QDate(2026, 12, 12)) { fakes.clock.set(QDateTime(d, t)); }
    ClockWindow *clock() const { return main->clockWindow(); }
    void showClock() { shortcut(Qt::Key_F7); }
    // Fires the panel's Timer1 by hand, so each call is one tick. The timer is looked up on
    // clock(), so the panel must be shown first.
    void tick() { fakes.timers.of(clock(), QStringLiteral("Timer1"))->fire(); }
    // Looks up a menu action by object name anywhere under the main window; findChild gives null
    // when there is none.
    QAction *item(const char *name) const { return main->findChild<QAction *>(QString::fromLatin1(name)); }
    // Opens "Alarm Set" from the Alarm menu item.
    AlarmDialog *openAlarm()
    {
        // settle() lets queued events run, so alarmDialog() is read only after the item's handling
        // has finished.
        item("mnuAlarm")->trigger();
        settle();
        return main->alarmDialog();
    }
    // Finds a control of type T by object name inside a window. A missing control ends the whole
    // run with qFatal instead of handing a null pointer to the next call.
    template <class T = QWidget> T *in(QWidget *window, const char *name) const
    {
        auto *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // Chooses a list entry as a player does: the choice handling runs.
    void choose(QComboBox *box, const QString &entry)
    {
        // An entry that is not in the list is a mistake in the test itself, so the run stops
        // rather than choosing index -1.
        const int i = box->findText(entry);
        if (i < 0)
            qFatal("no entry %s", qPrintable(entry));
        box->setCurrentIndex(i);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex. Emitting it
        // by hand makes the dialog handle the choice as it would a click, so its time label
        // follows.
        Q_EMIT box->activated(i);
    }
    void arm(const QString &time, const QString &message = QStringLiteral("Wake up"))
    {
        // Writes the shared alarm state directly, without the Alarm Set dialog; a later tick
        // within the stored minute rings it.
        main->state().alarmTime = time;
        main->state().alarmMessage = message;
        main->state().alarmArmed = true;
    }
};

} // namespace

class TestClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void f7ShowsPanelUnderRoller_data();
    void f7ShowsPanelUnderRoller();
    void panelKeepsHeightAndHandsBackFocus();
    void panelAsDesigned();
    void alarmNotArmedAtStart();
    void alarmSetAsDesigned_data();
    void alarmSetAsDesigned();
    void alarmSetTabOrder();
    void alarmSetGrownTidily();
    void alertAsDesigned();
    void captionShowsTwelveHourTime_data();
    void captionShowsTwelveHourTime();
    void longestCaptionShownWhole();
    void ringsOncePerArming_data();
    void ringsOncePerArming();
    void alarmPassedTodayRingsTomorrow();
    void dialogPresets_data();
    void dialogPresets();
    void okStoresTwentyFourHourTime_data();
    void okStoresTwentyFourHourTime();
    void timeLabelStaysAboutItsCentre();
    void typedMinuteWaitsForAChoice();
    void emptyMessage_data();
    void emptyMessage();
    void cancelOnlyHides();
    void unreadableLabelIsRefused_data();
    void unreadableLabelIsRefused();
    void typedHourIsTaken_data();
    void typedHourIsTaken();
    void keysMoveFromShownEntry_data();
    void keysMoveFromShownEntry();
    void listOpensAtShownEntry_data();
    void listOpensAtShownEntry();
    void escapeCancels_data();
    void escapeCancels();
    void altLetterNeverTypes_data();
    void altLetterNeverTypes();
    void alertBouncesAndBeeps();
    void alertDismissal_data();
    void alertDismissal();
    void secondAlarmShowsSameAlert();
    void alertShowsMessageWhole_data();
    void alertShowsMessageWhole();
    void typedTextShowsAsTyped_data();
    void typedTextShowsAsTyped();
    void snap_data();
    void snap();
    void altLWithClockShown();
};

void TestClock::f7ShowsPanelUnderRoller_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QPoint>("rollerAt");
    QTest::newRow("single-size roller where it loaded") << false << QPoint(0, 0);
    // The moved roller shows that the panel is placed from the roller's current position when it
    // loads.
    QTest::newRow("single-size roller moved") << false << QPoint(23, 11);
    QTest::newRow("multiple-size roller") << true << QPoint(5, 7);
}

void TestClock::f7ShowsPanelUnderRoller()
{
    QFETCH(bool, multiple);
    QFETCH(QPoint, rollerAt);
    ClockFixture f;
    if (multiple)
        f.shortcut(Qt::Key_F6);
    // Moved before F7, so the placement checked below must follow this position.
    f.roller().subWindow()->move(rollerAt);
    // The Alarm item stays hidden while no panel is loaded.
    QVERIFY(!f.item("mnuAlarm")->isVisible());
    f.showClock();
    ClockWindow *c = f.clock();
    QVERIFY(c);
    QVERIFY(f.item("mnuClock")->isChecked());
    QVERIFY(f.item("mnuAlarm")->isVisible());
    QCOMPARE(c->subWindow()->windowTitle(), QStringLiteral(" "));
    const Form &r = f.roller();
    QCOMPARE(c->leftTwips(), r.leftTwips());
    // Flush with the roller's left and 5 twips below its bottom edge: top plus height plus 5,
    // summed as the float the panel reports.
    QCOMPARE(c->topTwips(), float(r.topTwips() + r.heightTwips()) + 5.0f);
    QCOMPARE(c->widthTwips(), r.widthTwips());
    // The panel's height is fixed at 1380 twips, whatever the roller's size.
    QCOMPARE(c->heightTwips(), 1380.0f);
    QVERIFY(c->subWindow()->isVisible());
    // The panel never keeps the focus: the roller has it.
    f.settle();
    QCOMPARE(f.main->workspace()->activeSubWindow(), r.subWindow());
    // F7 again unloads it and hides the Alarm item; and again loads it afresh.
    QPointer<ClockWindow> first = c;
    f.shortcut(Qt::Key_F7);
    // The QPointer turns null once the panel object is destroyed, so F7 deleted the panel rather
    // than only hiding it.
    QVERIFY(first.isNull());
    QVERIFY(!f.item("mnuClock")->isChecked());
    QVERIFY(!f.item("mnuAlarm")->isVisible());
    // Moved by 3, 2 pixels first, so a panel placed from old numbers instead of the roller's new
    // place would fail the next two checks.
    f.roller().subWindow()->move(rollerAt + QPoint(3, 2));
    f.showClock();
    QCOMPARE(f.clock()->leftTwips(), f.roller().leftTwips());
    QCOMPARE(f.clock()->topTwips(), float(f.roller().topTwips() + f.roller().heightTwips()) + 5.0f);
}

void TestClock::panelKeepsHeightAndHandsBackFocus()
{
    ClockFixture f;
    f.showClock();
    ClockWindow *c = f.clock();
    QMdiSubWindow *sub = c->subWindow();
    // The player drags the border: the width stays, the height snaps back.
    sub->resize(sub->width() + 60, sub->height() + 40);
    // settle() lets the panel's resize handling run before its height is read.
    f.settle();
    QCOMPARE(c->heightTwips(), 1380.0f);
    const float outer = c->widthTwips();
    auto *frame = f.in<QGroupBox>(c, "fraTime");
    auto *label = f.in<QLabel>(c, "lblTime");
    // The frame is 408 twips narrower than the outer width, and the label 237 twips narrower
    // again, both compared in pixels after the same conversion.
    QCOMPARE(frame->width(), twips::toPixels(outer - 408));
    QCOMPARE(label->width(), twips::toPixels(outer - 408 - 237));
    // Never narrower than keeps the label's width at nothing.
    sub->resize(10, sub->height());
    f.settle();
    QVERIFY(label->width() >= 0);
    // At 645 twips the label's width, 645 - 408 - 237, is exactly zero, so a drag to 10 pixels is
    // held there.
    QCOMPARE(sub->width(), twips::toPixels(645));
    // A click on the panel leaves the focus on the roller.
    f.focus(f.box("txtBonus"));
    // Clicks the panel itself, not a control, after the bonus box was given the focus.
    QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(sub->width() / 2, 10));
    f.settle();
    QCOMPARE(f.main->workspace()->activeSubWindow(), f.roller().subWindow());
    // Both the roller's activation and the very control that had the focus come back.
    QCOMPARE(QApplication::focusWidget(), f.box("txtBonus"));
}

void TestClock::panelAsDesigned()
{
    ClockFixture f;
    f.showClock();
    ClockWindow *c = f.clock();
    QCOMPARE(c->subWindow()->windowTitle(), QStringLiteral(" "));
    // The fake timer records the interval the panel asked for: 1.
    QCOMPARE(f.fakes.timers.of(c, QStringLiteral("Timer1"))->interval(), 1);
    // The frame and the label follow the panel's outer width; the rest is designed.
    const int outer = int(c->widthTwips());
    auto *frame = f.in<QGroupBox>(c, "fraTime");
    auto *label = f.in<QLabel>(c, "lblTime");
    QCOMPARE(frame->title(), QStringLiteral("Current Time"));
    // Only the width follows the panel, 408 twips narrower than its outer width; the left of 120,
    // the top of 0 and the height of 852 are fixed.
    QCOMPARE(frame->geometry(), design::rect(120, 0, outer - 408, 852));
    QCOMPARE(frame->font().family(), QStringLiteral("Comic Sans MS"));
    // 7.5 points is compared exactly, so a size rounded to whole points would fail.
    QCOMPARE(frame->font().pointSizeF(), 7.5);
    QCOMPARE(label->text(), QStringLiteral("Saturday  23:33:33")); // until the first tick
    // At 90, 240 twips and 237 twips narrower than the frame.
    QCOMPARE(label->geometry(), design::rect(90, 240, outer - 408 - 237, 525));
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    QCOMPARE(label->font().family(), QStringLiteral("Comic Sans MS"));
    QVERIFY(label->font().bold());
}

void TestClock::alarmNotArmedAtStart()
{
    // 00:00:10 falls in the stored alarm minute 00:00, so only the cleared armed flag keeps the
    // tick from ringing.
    ClockFixture f(QTime(0, 0, 10));
    QVERIFY(!f.main->state().alarmArmed);
    QCOMPARE(f.main->state().alarmTime, QStringLiteral("00:00"));
    QVERIFY(f.main->state().alarmMessage.isEmpty());
    f.showClock();
    f.tick(); // at the stored time, unarmed: nothing rings
    QVERIFY(!f.main->alarmAlert());
    QCOMPARE(f.fakes.beeper.beeps, 0);
}

void TestClock::alarmSetAsDesigned_data()
{
    design::addColumns(); // captions as loaded at midnight
    using design::row;
    // The fixture opens at 00:00:30, which is why both boxes show 00 and the time label shows
    // 00:00; the hour box shows 00 although its list runs from 01 to 12.
    row("frmAlarm", "Alarm Set", 6630, 5400, 3270, 2535);
    row("Label1", "&Hour:", 735, 120, 615, 255);
    row("cboHour", "00", 735, 361, 612, 420);
    row("lblColon", ":", 1335, 360, 255, 375);
    row("Label2", "&Minute:", 1575, 120, 615, 255);
    row("cboMins", "00", 1575, 361, 612, 420);
    row("optAM", "&AM", 2400, 360, 615, 255);
    row("optPM", "&PM", 2400, 600, 615, 255);
    row("lblTime", "00:00", 1290, 960, 795, 360, QStringLiteral("fits its text"));
    row("lblMessage", "M&essage:", 368, 1561, 735, 255);
    row("txtMessage", "", 1208, 1531, 1695, 285);
    row("cmdOk", "&Ok", 488, 2041, 852, 372);
    row("cmdCancel", "&Cancel", 1928, 2041, 852, 372);
}

void TestClock::alarmSetAsDesigned()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(QString, widest);
    ClockFixture f(QTime(0, 0, 30));
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    // Rows whose name starts with frm describe the dialog window itself and go to checkWindow;
    // every other row is looked up by name inside the dialog.
    const QString wrong = control.startsWith(u"frm") ? design::checkWindow(d, caption, twips)
                                                      : design::check(f.in(d, qPrintable(control)), caption, twips, widest);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The boxes grew to show "00" at 12 pt: each label stays over its box, the
// colon between them, and AM and PM clear of the box and of the edge by the
// design's margin of 120 twips (8 pixels).
void TestClock::alarmSetGrownTidily()
{
    // At 14:07:30 the boxes show 02 and 07, and PM is checked.
    ClockFixture f(QTime(14, 7, 30));
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    const auto at = [&](const char *name) { return f.in(d, name)->geometry(); };
    // Each caption must lie within its box's left and right edges and end above the box's top.
    for (const auto &[label, box] : {std::pair{"Label1", "cboHour"}, std::pair{"Label2", "cboMins"}}) {
        QVERIFY2(at(label).left() >= at(box).left() && at(label).right() <= at(box).right(), label);
        QVERIFY2(at(label).bottom() <= at(box).top(), label);
    }
    // The colon must sit strictly between the two boxes, clear of both.
    QVERIFY(at("lblColon").left() > at("cboHour").right() && at("lblColon").right() < at("cboMins").left());
    QVERIFY(!at("Label2").intersects(at("lblColon")));
    for (const char *option : {"optAM", "optPM"}) {
        auto *o = f.in(d, option);
        QVERIFY2(o->geometry().left() > at("cboMins").right(), option);
        // Uses the option's size hint, the room its indicator and caption need, so the caption
        // itself must keep the 8-pixel margin from the dialog's right edge.
        QVERIFY2(o->x() + o->sizeHint().width() + 8 <= d->width(), option);
    }
}

void TestClock::alarmSetTabOrder()
{
    ClockFixture f;
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    // At 07:04:55 AM is the checked option; the walk visits it and never optPM. The list ends with
    // cboHour again, so six Tabs must wrap from Cancel back to the first box.
    const QStringList order{"cboHour", "cboMins", "optAM", "txtMessage", "cmdOk", "cmdCancel", "cboHour"};
    QCOMPARE(design::tabVisits(f.in(d, "cboHour"), int(order.size()) - 1), order);
}

void TestClock::alertAsDesigned()
{
    ClockFixture f(QTime(7, 5, 0));
    f.showClock();
    // The fixture's 07:05:00 already lies in this minute, so one tick rings and shows the alert.
    f.arm(QStringLiteral("07:05"), QStringLiteral("Wake up"));
    f.tick();
    AlarmAlert *a = f.main->alarmAlert();
    QVERIFY(a);
    QVERIFY(a->frameWidget()->windowTitle().isEmpty());
    // The alert's frame has no title, and the alert is maximized.
    QVERIFY(a->windowState() & Qt::WindowMaximized);
    QCOMPARE(f.fakes.timers.of(a, QStringLiteral("Timer1"))->interval(), 1);
    // Timer1 moves the message and Timer2 beeps, as alertBouncesAndBeeps drives them; both ask for
    // an interval of 1.
    QCOMPARE(f.fakes.timers.of(a, QStringLiteral("Timer2"))->interval(), 1);
    // A message that fits: the label as laid out, until the mover's first tick.
    auto *label = f.in<QLabel>(a, "lblText");
    // In twips: at 360, 360 and at the design's 2412 x 612, for a message short enough to fit.
    const QString wrong = design::check(label, QStringLiteral("Wake up"), QRect(360, 360, 2412, 612));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(label->font().pointSizeF(), 24.0);
}

void TestClock::captionShowsTwelveHourTime_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("alarmText"); // the alarm that rings at this time
    // Hour 21 shows as 9 PM, with no leading zero; two spaces follow the weekday.
    QTest::newRow("9:05 in the evening") << QTime(21, 5, 7) << "Saturday  9:05:07 PM" << "21:05";
    // Hour 0 reads as 12 AM, and in the next row hour 12 reads as 12 PM.
    QTest::newRow("just after midnight") << QTime(0, 15, 0) << "Saturday  12:15:00 AM" << "00:15";
    QTest::newRow("noon") << QTime(12, 0, 9) << "Saturday  12:00:09 PM" << "12:00";
}

void TestClock::captionShowsTwelveHourTime()
{
    QFETCH(QTime, time);
    QFETCH(QString, caption);
    QFETCH(QString, alarmText);
    ClockFixture f(time);
    f.showClock();
    auto *label = f.in<QLabel>(f.clock(), "lblTime");
    QCOMPARE(label->text(), QStringLiteral("Saturday  23:33:33")); // until the first tick
    // Armed at the current minute, so the same tick both redraws the caption and rings once, which
    // clears the armed flag.
    f.arm(alarmText);
    f.tick();
    QCOMPARE(label->text(), caption);
    QCOMPARE(f.fakes.beeper.beeps, 1);
    QVERIFY(!f.main->state().alarmArmed);
}

void TestClock::longestCaptionShownWhole()
{
    ClockFixture f(QTime(22, 8, 8));
    // Moves to a Wednesday, the longest weekday name, at 22:08:08, which gives the two-digit 10
    // PM; done before showClock so the first tick reads it.
    f.setTime(QTime(22, 8, 8), QDate(2026, 12, 16)); // a Wednesday
    f.showClock();
    f.tick();
    auto *label = f.in<QLabel>(f.clock(), "lblTime");
    QCOMPARE(label->text(), QStringLiteral("Wednesday  10:08:08 PM"));
    // The text's advance must fit the label's contents, the font must stay at 9 points or more,
    // and one line's height must fit in the label.
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    QVERIFY(label->font().pointSizeF() >= 9);
    QVERIFY(label->fontMetrics().height() <= label->height());
    // The label must also stay inside its parent's rectangle.
    QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
}

void TestClock::ringsOncePerArming_data()
{
    QTest::addColumn<int>("second"); // of the alarm's minute, at the first tick
    QTest::addColumn<bool>("armed");
    QTest::newRow("first second") << 0 << true;
    QTest::newRow("half-way") << 30 << true;
    QTest::newRow("last second") << 59 << true;
    QTest::newRow("not armed: nothing") << 10 << false;
}

void TestClock::ringsOncePerArming()
{
    QFETCH(int, second);
    QFETCH(bool, armed);
    // 07:04:50 lies in the minute before the alarm.
    ClockFixture f(QTime(7, 4, 50));
    f.showClock();
    f.arm(QStringLiteral("07:05"));
    // Overrides the flag that arm() set, for the unarmed row.
    f.main->state().alarmArmed = armed;
    f.tick(); // 07:04: not yet
    QCOMPARE(f.fakes.beeper.beeps, 0);
    QVERIFY(!f.main->alarmAlert());
    // Jumps straight to the chosen second of 07:05, so the first tick inside the alarm minute
    // comes at its start, its middle or its last second.
    f.setTime(QTime(7, 5, second));
    f.tick();
    QCOMPARE(f.fakes.beeper.beeps, armed ? 1 : 0);
    QCOMPARE(bool(f.main->alarmAlert()), armed);
    if (armed) {
        QCOMPARE(f.fakes.beeper.sounds.first(), Sound::AlarmElapsed);
        QVERIFY(f.main->alarmAlert()->isVisible());
    }
    // Ringing clears the flag; in the unarmed row it was never set.
    QVERIFY(!f.main->state().alarmArmed);
    // The later ticks of the minute ring nothing more.
    f.setTime(QTime(7, 5, std::min(59, second + 1)));
    // Five more ticks inside 07:05, with the flag cleared, must give no second beep.
    for (int i = 0; i < 5; ++i)
        f.tick();
    QCOMPARE(f.fakes.beeper.beeps, armed ? 1 : 0);
}

void TestClock::alarmPassedTodayRingsTomorrow()
{
    ClockFixture f(QTime(8, 0, 0));
    f.showClock();
    // 07:30 has already passed at 08:00, and the tick at 08:00 does not ring.
    f.arm(QStringLiteral("07:30"));
    f.tick();
    QCOMPARE(f.fakes.beeper.beeps, 0);
    // The next day's 07:30 rings without a second arming: only the time of day is matched, and the
    // alarm stays armed until then.
    f.setTime(QTime(7, 30, 12), QDate(2026, 12, 13));
    f.tick();
    QCOMPARE(f.fakes.beeper.beeps, 1);
    QVERIFY(f.main->alarmAlert());
}

void TestClock::dialogPresets_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<bool>("pm");
    QTest::newRow("14:07") << QTime(14, 7, 30) << "02" << "07" << true;
    // Noon shows 12 with AM checked: in these rows only hours 13 to 23 are brought down by 12 and
    // marked PM.
    QTest::newRow("12:30") << QTime(12, 30, 0) << "12" << "30" << false;
    // Hour 0 shows 00 with AM, although 00 is not among the hour entries 01 to 12.
    QTest::newRow("00:15") << QTime(0, 15, 59) << "00" << "15" << false;
    QTest::newRow("23:59") << QTime(23, 59, 0) << "11" << "59" << true;
}

void TestClock::dialogPresets()
{
    QFETCH(QTime, now);
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(bool, pm);
    ClockFixture f(now);
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->windowTitle(), QStringLiteral("Alarm Set"));
    auto *hours = f.in<QComboBox>(d, "cboHour");
    auto *minutes = f.in<QComboBox>(d, "cboMins");
    QCOMPARE(hours->currentText(), hour);
    QCOMPARE(minutes->currentText(), minute);
    QCOMPARE(f.in<QRadioButton>(d, "optPM")->isChecked(), pm);
    QCOMPARE(f.in<QRadioButton>(d, "optAM")->isChecked(), !pm);
    // The time label joins the two boxes' texts with a colon, in the dialog's 12-hour form.
    QCOMPARE(f.in<QLabel>(d, "lblTime")->text(), hour + u':' + minute);
    // There are twelve hour entries, 01 to 12, and sixty minute entries, 00 to 59, each written
    // with two digits.
    QCOMPARE(hours->count(), 12);
    QCOMPARE(hours->itemText(0), QStringLiteral("01"));
    QCOMPARE(hours->itemText(11), QStringLiteral("12"));
    QCOMPARE(minutes->count(), 60);
    QCOMPARE(minutes->itemText(0), QStringLiteral("00"));
    QCOMPARE(minutes->itemText(59), QStringLiteral("59"));
    // Labels' access keys lead to the boxes after them.
    QCOMPARE(f.in<QLabel>(d, "Label1")->buddy(), hours);
    QCOMPARE(f.in<QLabel>(d, "Label2")->buddy(), minutes);
    QCOMPARE(f.in<QLabel>(d, "lblMessage")->buddy(), f.in<QLineEdit>(d, "txtMessage"));
}

void TestClock::okStoresTwentyFourHourTime_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<bool>("pm");
    QTest::addColumn<QString>("stored");
    QTest::newRow("09:05 AM") << "09" << "05" << false << "09:05";
    QTest::newRow("02:07 PM") << "02" << "07" << true << "14:07";
    QTest::newRow("11:59 PM") << "11" << "59" << true << "23:59";
    // 12 is stored as 12 under AM and PM alike. PM adds 12 only to hours 01 to 11, as 02 becoming
    // 14 shows, and AM leaves every hour as it is.
    QTest::newRow("12:30 AM") << "12" << "30" << false << "12:30";
    QTest::newRow("12:30 PM") << "12" << "30" << true << "12:30";
    QTest::newRow("01:00 AM") << "01" << "00" << false << "01:00";
}

void TestClock::okStoresTwentyFourHourTime()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(bool, pm);
    QFETCH(QString, stored);
    ClockFixture f;
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    f.choose(f.in<QComboBox>(d, "cboHour"), hour);
    f.choose(f.in<QComboBox>(d, "cboMins"), minute);
    // A click on the option, as a player would make, so the option's handling runs.
    f.click(f.in(d, pm ? "optPM" : "optAM"));
    f.retype(f.in<QLineEdit>(d, "txtMessage"), QStringLiteral("Dinner"));
    QPointer<AlarmDialog> open = d;
    f.press(f.in(d, "txtMessage"), Qt::Key_Return); // Ok is the default button
    QCOMPARE(f.main->state().alarmTime, stored);
    QCOMPARE(f.main->state().alarmMessage, QStringLiteral("Dinner"));
    QVERIFY(f.main->state().alarmArmed);
    // The message was typed, so Ok asks nothing: no input box for a message and no refusal.
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
    // QTRY_VERIFY spins the event loop until the dialog object is gone, since a deferred deletion
    // only happens there.
    QTRY_VERIFY(open.isNull()); // unloaded
}

void TestClock::timeLabelStaysAboutItsCentre()
{
    ClockFixture f;
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    auto *label = f.in<QLabel>(d, "lblTime");
    // Laid out at 1290 twips, 795 wide: twice its centre in pixels.
    const int centre2 = 2 * twips::toPixels(1290) + twips::toPixels(795);
    const auto check = [&](const char *step) {
        // Compares twice the centre, so odd widths need no halving; one pixel of slack allows for
        // rounding in the conversions.
        QVERIFY2(std::abs(2 * label->x() + label->width() - centre2) <= 1, step);
        // The label must also stay wide enough for its text, so it cannot keep its centre by
        // clipping.
        QVERIFY2(label->width() >= label->sizeHint().width(), step);
    };
    check("opened");
    // Narrow digits, wide digits, and back: no step may drift it.
    for (const char *pick : {"11", "08", "11", "10"}) {
        f.choose(f.in<QComboBox>(d, "cboHour"), QString::fromLatin1(pick));
        f.choose(f.in<QComboBox>(d, "cboMins"), QString::fromLatin1(pick));
        QCOMPARE(label->text(), QString::fromLatin1(pick) + u':' + QString::fromLatin1(pick));
        check(pick);
    }
    // Ok shows the 24-hour time while the message is asked for.
    f.click(f.in(d, "optPM"));
    QString shown;
    QRect place;
    // onAsk runs while the input box is up, so the first call records the label's text and place
    // as the player sees them then.
    f.fakes.dialogs.onAsk = [&](const Asked &) {
        if (shown.isEmpty()) {
            shown = label->text();
            place = label->geometry();
        }
    };
    // txtMessage was never filled, so Ok asks for a message; this scripts the answer to that input
    // box.
    f.fakes.dialogs.answerInput(QStringLiteral("Dinner"));
    f.click(f.in(d, "cmdOk"));
    // 10:10 with PM becomes 22:10, shown in the label before the question.
    QCOMPARE(shown, QStringLiteral("22:10"));
    QVERIFY(std::abs(2 * place.x() + place.width() - centre2) <= 1);
}

void TestClock::typedMinuteWaitsForAChoice()
{
    ClockFixture f(QTime(14, 7, 0));
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    auto *minutes = f.in<QComboBox>(d, "cboMins");
    // Types 45 into the minute box's edit field without choosing an entry.
    f.retype(minutes->lineEdit(), QStringLiteral("45"));
    // Typing is not a choice, so the label still shows the preset 02:07.
    QCOMPARE(f.in<QLabel>(d, "lblTime")->text(), QStringLiteral("02:07"));
    f.retype(f.in<QLineEdit>(d, "txtMessage"), QStringLiteral("Tea"));
    f.click(f.in(d, "cmdOk"));
    // The stored minute is the preset 07, not the typed 45.
    QCOMPARE(f.main->state().alarmTime, QStringLiteral("14:07"));
}

void TestClock::emptyMessage_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("the default answer accepted") << "Time Up!";
    // An empty answer is what the input box gives when it is cancelled.
    QTest::newRow("the input box cancelled") << "";
}

void TestClock::emptyMessage()
{
    QFETCH(QString, answer);
    ClockFixture f(QTime(14, 7, 0));
    // An earlier alarm is armed first, so the cancelled row can show that it is left untouched.
    f.arm(QStringLiteral("06:00"), QStringLiteral("Earlier"));
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    QString labelWhileAsked;
    // Takes the label only on the first ask, the input box, so the refusal message that may follow
    // cannot overwrite it.
    f.fakes.dialogs.onAsk = [&, d](const Asked &) {
        if (labelWhileAsked.isEmpty())
            labelWhileAsked = f.in<QLabel>(d, "lblTime")->text();
    };
    f.fakes.dialogs.answerInput(answer);
    QPointer<AlarmDialog> open = d;
    f.click(f.in(d, "cmdOk"));
    QCOMPARE(labelWhileAsked, QStringLiteral("14:07")); // converted before asking
    const Asked &asked = f.fakes.dialogs.asked.first();
    QCOMPARE(asked.text, QStringLiteral("What message would you like to appear for the alarm?"));
    QCOMPARE(asked.defaultText, QStringLiteral("Time Up!"));
    if (answer.isEmpty()) {
        QCOMPARE(f.fakes.dialogs.asked.size(), 2);
        // The second ask is the message telling the player that the alarm was cancelled.
        QCOMPARE(f.fakes.dialogs.asked[1].text, QStringLiteral("No alarm message.  Alarm canceled."));
        QCOMPARE(f.fakes.dialogs.asked[1].title, QStringLiteral("Alarm Canceled"));
        // The earlier alarm stays as it was.
        QCOMPARE(f.main->state().alarmTime, QStringLiteral("06:00"));
        QCOMPARE(f.main->state().alarmMessage, QStringLiteral("Earlier"));
        QVERIFY(f.main->state().alarmArmed);
    } else {
        QCOMPARE(f.fakes.dialogs.asked.size(), 1);
        // With the default accepted, the current 14:07 and the default text replace the earlier
        // alarm.
        QCOMPARE(f.main->state().alarmTime, QStringLiteral("14:07"));
        QCOMPARE(f.main->state().alarmMessage, QStringLiteral("Time Up!"));
    }
    QTRY_VERIFY(open.isNull());
}

void TestClock::cancelOnlyHides()
{
    ClockFixture f(QTime(14, 7, 0));
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    f.choose(f.in<QComboBox>(d, "cboHour"), QStringLiteral("05"));
    f.retype(f.in<QLineEdit>(d, "txtMessage"), QStringLiteral("Kept"));
    f.click(f.in(d, "cmdCancel"));
    QVERIFY(!d->isVisible());
    // The clock moves on before the dialog opens again; the kept choices show that reopening does
    // not preset from the new time.
    f.setTime(QTime(16, 40, 0));
    QCOMPARE(f.openAlarm(), d); // the same dialog, not loaded again
    QVERIFY(d->isVisible());
    QCOMPARE(f.in<QComboBox>(d, "cboHour")->currentText(), QStringLiteral("05"));
    // The minute is still 07 from 14:07, not 40 from the new time.
    QCOMPARE(f.in<QComboBox>(d, "cboMins")->currentText(), QStringLiteral("07"));
    QCOMPARE(f.in<QComboBox>(d, "cboHour")->count(), 12); // not filled again
    QCOMPARE(f.in<QLineEdit>(d, "txtMessage")->text(), QStringLiteral("Kept"));
    // Cancel armed nothing.
    QVERIFY(!f.main->state().alarmArmed);
}

void TestClock::unreadableLabelIsRefused_data()
{
    QTest::addColumn<QString>("typedHour");
    QTest::addColumn<QString>("label");
    // A single typed digit gives a label of 7:05, which Ok refuses just as it refuses the
    // impossible hours 99 and 24.
    QTest::newRow("one digit typed") << "7" << "7:05";
    QTest::newRow("no such hour") << "99" << "99:05";
    QTest::newRow("24 is no hour") << "24" << "24:05";
}

void TestClock::unreadableLabelIsRefused()
{
    QFETCH(QString, typedHour);
    QFETCH(QString, label);
    ClockFixture f;
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    f.retype(f.in<QComboBox>(d, "cboHour")->lineEdit(), typedHour);
    // Choosing the minute rebuilds the label from both boxes, taking the typed hour as it stands.
    f.choose(f.in<QComboBox>(d, "cboMins"), QStringLiteral("05"));
    QCOMPARE(f.in<QLabel>(d, "lblTime")->text(), label);
    f.retype(f.in<QLineEdit>(d, "txtMessage"), QStringLiteral("Soon"));
    f.click(f.in(d, "cmdOk"));
    // Exactly one box, the refusal, even though a message was typed: no input box follows, the
    // dialog stays open and the stored defaults stay.
    QCOMPARE(f.fakes.dialogs.asked.size(), 1);
    QCOMPARE(f.fakes.dialogs.asked[0].text, QStringLiteral("Please choose the hour and the minute from their lists."));
    QVERIFY(d->isVisible());
    QCOMPARE(f.main->alarmDialog(), d);
    QVERIFY(!f.main->state().alarmArmed);
    QCOMPARE(f.main->state().alarmTime, QStringLiteral("00:00"));
}

void TestClock::typedHourIsTaken_data()
{
    QTest::addColumn<QString>("typedHour");
    QTest::addColumn<bool>("pm");
    QTest::addColumn<QString>("stored");
    // A typed hour of 13 or more is kept as it is under AM and PM alike. An hour below 12 with PM
    // gains 12, so 00 becomes 12 and 05 becomes 17.
    QTest::newRow("16 with AM") << "16" << false << "16:30";
    QTest::newRow("16 with PM") << "16" << true << "16:30";
    QTest::newRow("23 with PM") << "23" << true << "23:30";
    QTest::newRow("00 with PM") << "00" << true << "12:30";
    QTest::newRow("05 with PM") << "05" << true << "17:30";
}

void TestClock::typedHourIsTaken()
{
    QFETCH(QString, typedHour);
    QFETCH(bool, pm);
    QFETCH(QString, stored);
    ClockFixture f(QTime(9, 0, 0));
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    f.click(f.in(d, pm ? "optPM" : "optAM"));
    f.retype(f.in<QComboBox>(d, "cboHour")->lineEdit(), typedHour);
    f.choose(f.in<QComboBox>(d, "cboMins"), QStringLiteral("30"));
    f.retype(f.in<QLineEdit>(d, "txtMessage"), QStringLiteral("Tea"));
    f.click(f.in(d, "cmdOk"));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
    QCOMPARE(f.main->state().alarmTime, stored);
    QVERIFY(f.main->state().alarmArmed);
}

void TestClock::keysMoveFromShownEntry_data()
{
    QTest::addColumn<QTime>("opened");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed"); // empty: the preset
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("label");
    const QTime t1407(14, 7), t0015(0, 15);
    QTest::newRow("14:07, Down in the minutes") << t1407 << "cboMins" << "" << int(Qt::Key_Down) << "08" << "02:08";
    QTest::newRow("14:07, Up in the minutes") << t1407 << "cboMins" << "" << int(Qt::Key_Up) << "06" << "02:06";
    QTest::newRow("14:07, Down in the hours") << t1407 << "cboHour" << "" << int(Qt::Key_Down) << "03" << "03:07";
    QTest::newRow("14:07, Up in the hours") << t1407 << "cboHour" << "" << int(Qt::Key_Up) << "01" << "01:07";
    // PageDown moves one entry, the same as Down.
    QTest::newRow("14:07, PageDown in the minutes")
        << t1407 << "cboMins" << "" << int(Qt::Key_PageDown) << "08" << "02:08";
    // 00 is not an entry; Down moves to the first entry, 01.
    QTest::newRow("00:15, Down from 00 gives 01") << t0015 << "cboHour" << "" << int(Qt::Key_Down) << "01" << "01:15";
    // Up from 00 finds nothing above it and leaves 00 shown.
    QTest::newRow("00:15, nothing above 00") << t0015 << "cboHour" << "" << int(Qt::Key_Up) << "00" << "00:15";
    QTest::newRow("12:59, nothing below 59") << QTime(12, 59) << "cboMins" << "" << int(Qt::Key_Down) << "59"
                                             << "12:59";
    // Keys move from the text shown, even typed text that is no entry: 7 goes down to the entry
    // after it, 08, and 16 goes up to the last entry below it, 12.
    QTest::newRow("typed 7, Down gives 08") << t1407 << "cboHour" << "7" << int(Qt::Key_Down) << "08" << "08:07";
    QTest::newRow("typed 16, Up gives 12") << t1407 << "cboHour" << "16" << int(Qt::Key_Up) << "12" << "12:07";
    QTest::newRow("typed 44, Down gives 45") << t1407 << "cboMins" << "44" << int(Qt::Key_Down) << "45" << "02:45";
}

void TestClock::keysMoveFromShownEntry()
{
    QFETCH(QTime, opened);
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(QString, label);
    ClockFixture f(opened);
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    auto *box = f.in<QComboBox>(d, qPrintable(list));
    // With no typed text the box only gets the focus, so the key starts from the preset.
    if (typed.isEmpty())
        f.focus(box);
    else
        f.retype(box->lineEdit(), typed);
    f.press(box, Qt::Key(key));
    QCOMPARE(box->currentText(), shown);
    // Chosen by key as by a click in the list: the label follows.
    QCOMPARE(f.in<QLabel>(d, "lblTime")->text(), label);
}

void TestClock::listOpensAtShownEntry_data()
{
    QTest::addColumn<QTime>("opened");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("current"); // empty: no entry current
    QTest::addColumn<QString>("afterDown"); // Down, then Enter in the open list
    QTest::addColumn<QString>("label");
    QTest::newRow("14:07, minutes") << QTime(14, 7) << "cboMins" << "07" << "08" << "02:08";
    QTest::newRow("14:07, hours") << QTime(14, 7) << "cboHour" << "02" << "03" << "03:07";
    // With 00 shown the open list has no current entry, which reads as an empty string, and Down
    // picks the first entry.
    QTest::newRow("00:15, hours: 00 is no entry") << QTime(0, 15) << "cboHour" << "" << "01" << "01:15";
}

void TestClock::listOpensAtShownEntry()
{
    QFETCH(QTime, opened);
    QFETCH(QString, list);
    QFETCH(QString, current);
    QFETCH(QString, afterDown);
    QFETCH(QString, label);
    ClockFixture f(opened);
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    auto *box = f.in<QComboBox>(d, qPrintable(list));
    f.focus(box);
    // Alt+Down opens the list's popup.
    f.press(box, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(box->view()->isVisible());
    QCOMPARE(box->view()->currentIndex().data().toString(), current);
    // Down and then Return act on the open popup's view, moving to the next entry and choosing it,
    // which closes the list.
    f.press(box->view(), Qt::Key_Down);
    f.press(box->view(), Qt::Key_Return);
    QVERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), afterDown);
    QCOMPARE(f.in<QLabel>(d, "lblTime")->text(), label);
}

void TestClock::escapeCancels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Alarm Set, in the message box") << "frmAlarm" << "txtMessage";
    QTest::newRow("Alarm Set, in the hour list") << "frmAlarm" << "cboHour";
    QTest::newRow("Alarm Set, on Ok") << "frmAlarm" << "cmdOk";
    QTest::newRow("About, on I need HELP!") << "frmAbout" << "cmdHelp";
}

void TestClock::escapeCancels()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    ClockFixture f(QTime(14, 7, 0));
    f.showClock();
    QWidget *w;
    if (window == u"frmAlarm") {
        w = f.openAlarm();
    } else {
        f.item("mnuAbout")->trigger();
        f.settle();
        w = f.main->aboutWindow();
    }
    QPointer<QWidget> open = w;
    // The focus is set as Tab would set it, then settled, so the key reaches a control that really
    // has the focus.
    f.in(w, qPrintable(focus))->setFocus(Qt::TabFocusReason);
    f.settle();
    f.press(f.in(w, qPrintable(focus)), Qt::Key_Escape);
    // Either the window is gone or it is hidden, which covers both the deleted About window and
    // the hidden dialog.
    QVERIFY(!open || !open->isVisible());
    if (window == u"frmAlarm") {
        QCOMPARE(f.main->alarmDialog(), w); // Cancel hides; it stays loaded
        QVERIFY(!f.main->state().alarmArmed);
    } else {
        // processEvents does not run deferred deletions, so they are sent explicitly before the
        // QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(open.isNull()); // Back unloads it
        // No help window opened, so Escape cancelled instead of pressing the focused help button.
        QVERIFY(!f.main->helpWindow());
    }
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestClock::altLetterNeverTypes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text"); // what the key produces
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after"); // the control's text afterwards
    // altGr is AltGr as the rows name it when it arrives as Ctrl plus Alt; group is AltGr arriving
    // as a group switch.
    const int alt = int(Qt::AltModifier), altGr = int(Qt::ControlModifier | Qt::AltModifier),
              group = int(Qt::GroupSwitchModifier);
    // A plain Alt with a letter must type nothing, in upper or lower case.
    QTest::newRow("Alt+Z in the message box") << "txtMessage" << int(Qt::Key_Z) << "z" << alt << "";
    QTest::newRow("Alt+Shift+Z in the message box")
        << "txtMessage" << int(Qt::Key_Z) << "Z" << int(Qt::AltModifier | Qt::ShiftModifier) << "";
    // In the lists the text stays at the presets for 14:07, 02 and 07.
    QTest::newRow("Alt+R in the hour list") << "cboHour" << int(Qt::Key_R) << "r" << alt << "02";
    QTest::newRow("Alt+3 in the minute list") << "cboMins" << int(Qt::Key_3) << "3" << alt << "07";
    // A character made with AltGr must still type, whichever way AltGr arrives.
    QTest::newRow("AltGr @ as Ctrl+Alt") << "txtMessage" << int(Qt::Key_At) << "@" << altGr << "@";
    QTest::newRow("AltGr euro as Ctrl+Alt") << "txtMessage" << int(Qt::Key_E) << "€" << altGr << "€";
    QTest::newRow("AltGr { as a group switch") << "txtMessage" << int(Qt::Key_BraceLeft) << "{" << group << "{";
    QTest::newRow("AltGr [ as a group switch") << "txtMessage" << int(Qt::Key_BracketLeft) << "[" << group << "[";
    // AltGr types after the 02 in the hour list, yet the label stays 02:07, since typing is not a
    // choice.
    QTest::newRow("AltGr [ into the hour list") << "cboHour" << int(Qt::Key_BracketLeft) << "[" << altGr << "02[";
}

void TestClock::altLetterNeverTypes()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    ClockFixture f(QTime(14, 7, 0));
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    QWidget *c = f.in(d, qPrintable(control));
    f.focus(c);
    // In a list box the text lives in the box's line edit, so that is what is read.
    auto *edit = qobject_cast<QLineEdit *>(c);
    if (!edit)
        edit = static_cast<QComboBox *>(c)->lineEdit();
    // Moves the cursor to the end without selecting, so a typed character is appended instead of
    // replacing the preset.
    edit->end(false);
    // sendKeyEvent with explicit text gives the event the character that the key and modifiers
    // produce.
    QTest::sendKeyEvent(QTest::Click, c, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    f.settle();
    QCOMPARE(edit->text(), after);
    QVERIFY(d->isVisible());
    QCOMPARE(f.in<QLabel>(d, "lblTime")->text(), QStringLiteral("02:07"));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestClock::alertBouncesAndBeeps()
{
    ClockFixture f(QTime(7, 5, 0));
    f.fakes.screen.available = QRect(0, 0, 800, 600); // 12000 x 9000 twips
    f.showClock();
    f.arm(QStringLiteral("07:05"), QStringLiteral("Roll now")); // one line: the label as laid out
    f.tick();
    AlarmAlert *a = f.main->alarmAlert();
    QVERIFY(a);
    QVERIFY(a->isVisible());
    QVERIFY(a->windowState() & Qt::WindowMaximized);
    QVERIFY(QTest::qWaitForWindowActive(a)); // a key reaches it
    auto *label = f.in<QLabel>(a, "lblText");
    QCOMPARE(label->text(), QStringLiteral("Roll now"));
    QCOMPARE(label->pos(), QPoint(24, 24)); // laid out at 360, 360 until the first tick
    QCOMPARE(a->palette().color(QPalette::Window), QColor(192, 0, 0));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Every tick of the mover: one reseed, one draw, one traversal.
    FakeTimer *mover = f.fakes.timers.of(a, QStringLiteral("Timer1"));
    FakeTimer *beeper = f.fakes.timers.of(a, QStringLiteral("Timer2"));
    QCOMPARE(mover->interval(), 1);
    QCOMPARE(beeper->interval(), 1);
    // The reseed count is taken now, so that only the next tick's reseed is counted.
    const int reseeds = f.fakes.random.reseeds;
    f.fakes.random.queue({0.99f}); // a step of 20, down and right
    mover->fire();
    QCOMPARE(f.fakes.random.reseeds, reseeds + 1);
    // The step of 20 carries the message down and right until its top passes this area's bottom
    // bound of 8028, at 8040, and then it heads up-right; this is the first traversal row of the
    // bounce test.
    QCOMPARE(a->bounceState().top, 8040);
    QCOMPARE(a->bounceState().left, 8580);
    QCOMPARE(a->bounceState().heading, 3);
    // The label is placed at the state's left and top, each turned into pixels.
    QCOMPARE(label->pos(), QPoint(twips::toPixels(8580), twips::toPixels(8040)));
    // In heading 2 the steps stay at 5 or below.
    f.fakes.random.queue({0.99f, 0.99f});
    mover->fire(); // up and right, to the right bound
    QCOMPARE(a->bounceState().heading, 4);
    // The next step of 20, up and left, ends at either the top bound or the left bound, so either
    // heading that follows is accepted.
    mover->fire();
    QVERIFY(a->bounceState().heading == 2 || a->bounceState().heading == 3);
    // The beeper beeps on each of its ticks.
    const int beeps = f.fakes.beeper.beeps;
    // Each beeper tick plays the bell, while the ring itself played the elapsed-alarm sound.
    beeper->fire();
    beeper->fire();
    QCOMPARE(f.fakes.beeper.beeps, beeps + 2);
    QCOMPARE(f.fakes.beeper.sounds.last(), Sound::Bell);
}

void TestClock::alertDismissal_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    // Clicking the message itself does not dismiss the alert; clicking elsewhere does.
    QTest::newRow("a click on the background") << "background" << true;
    QTest::newRow("a click on the message") << "label" << false;
    QTest::newRow("a letter key") << "key" << true;
    QTest::newRow("Escape") << "escape" << true;
    // Shift alone produces no text and does not dismiss the alert.
    QTest::newRow("Shift alone types nothing") << "shift" << false;
}

void TestClock::alertDismissal()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    ClockFixture f(QTime(7, 5, 0));
    f.showClock();
    f.arm(QStringLiteral("07:05"));
    f.tick();
    QPointer<AlarmAlert> a = f.main->alarmAlert();
    QVERIFY(a);
    const int beeps = f.fakes.beeper.beeps;
    auto *label = f.in<QLabel>(a, "lblText");
    // The background click lands 5 pixels inside the bottom-right corner, away from the message
    // laid out at the top left.
    if (how == u"background")
        QTest::mouseClick(a->windowHandle(), Qt::LeftButton, {}, QPoint(a->width() - 5, a->height() - 5));
    else if (how == u"label")
        QTest::mouseClick(a->windowHandle(), Qt::LeftButton, {}, label->geometry().center());
    else if (how == u"key")
        QTest::keyClick(a->windowHandle(), Qt::Key_Q);
    else if (how == u"escape")
        QTest::keyClick(a->windowHandle(), Qt::Key_Escape);
    else
        QTest::keyClick(a->windowHandle(), Qt::Key_Shift);
    f.settle();
    // A dismissal adds exactly one beep; a kept alert adds none, since the beeper timer is never
    // fired here.
    QCOMPARE(f.fakes.beeper.beeps, beeps + (closes ? 1 : 0));
    // A dismissal first cuts short the sound still playing, then beeps once.
    QCOMPARE(f.fakes.beeper.hushes, closes ? 1 : 0);
    if (closes) {
        // The hush came before the extra beep: the count at the hush equals the count before
        // dismissing.
        QCOMPARE(f.fakes.beeper.beepsBeforeHush, beeps);
        QTRY_VERIFY(a.isNull());
        QVERIFY(f.fakes.timers.named(QStringLiteral("Timer2")).isEmpty()); // no more beeps
    } else {
        QVERIFY(a && a->isVisible());
    }
}

void TestClock::secondAlarmShowsSameAlert()
{
    ClockFixture f(QTime(7, 5, 0));
    f.showClock();
    f.arm(QStringLiteral("07:05"), QStringLiteral("First"));
    f.tick();
    AlarmAlert *a = f.main->alarmAlert();
    const bounce::State before = a->bounceState();
    // A fraction of 0.5 moves the message once, so reloading the alert would show as a changed
    // state.
    f.fakes.random.queue({0.5f});
    f.fakes.timers.of(a, QStringLiteral("Timer1"))->fire();
    const bounce::State moved = a->bounceState();
    f.activate(); // the main window over the alert
    QVERIFY(QApplication::activeWindow() != a);
    f.arm(QStringLiteral("07:06"), QStringLiteral("Second"));
    f.setTime(QTime(7, 6, 0));
    f.tick();
    // The same object: the second ring reuses the open alert.
    QCOMPARE(f.main->alarmAlert(), a);
    QTRY_COMPARE(QApplication::activeWindow(), a); // shown again: in front
    // The label keeps the first message; the second alarm's text is not shown.
    QCOMPARE(f.in<QLabel>(a, "lblText")->text(), QStringLiteral("First"));
    QCOMPARE(a->bounceState().top, moved.top); // not loaded again
    // Confirms that the tick really moved the message, so the unchanged top above shows there was
    // no reload.
    QVERIFY(moved.top != before.top);
    QVERIFY(!f.main->state().alarmArmed);
}

void TestClock::alertShowsMessageWhole_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("width");  // "laid out", "wider" or "most"
    QTest::addColumn<QString>("height"); // the same
    QTest::addColumn<bool>("cut");       // ends with an ellipsis
    // A single word with no place to wrap, which the row below names as wider than the screen.
    const QString giant = QStringLiteral("Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
    QStringList many;
    // 300 copies of the sentence, which the rows name as taller than the screen.
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("Dragon attacks! Roll initiative now");
    QTest::newRow("one short line") << "Time Up!" << "laid out" << "laid out" << false;
    QTest::newRow("a sentence: taller, wrapped") << "Dragon attacks! Roll initiative now" << "laid out" << "taller"
                                                  << false;
    QTest::newRow("a single very long word: wider") << "Supercalifragilisticexpialidocious" << "wider" << "laid out"
                                                     << false;
    QTest::newRow("taller than the screen") << many.join(u' ') << "laid out" << "most" << true;
    QTest::newRow("one word wider than the screen") << giant << "most" << "laid out" << true;
    QTest::newRow("as large as the area: stays put") << QStringList(300, giant).join(u' ') << "most" << "most" << true;
}

void TestClock::alertShowsMessageWhole()
{
    QFETCH(QString, message);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(bool, cut);
    ClockFixture f(QTime(7, 5, 0));
    f.fakes.screen.available = QRect(0, 0, 800, 600);
    f.showClock();
    f.arm(QStringLiteral("07:05"), message);
    f.tick();
    AlarmAlert *a = f.main->alarmAlert();
    auto *label = f.in<QLabel>(a, "lblText");
    // The design's 2412 x 612 twips; the room is the area less 900 + 360
    // twips across and 360 + 360 down.
    const QSize laidOut(161, 41), most(800 - 84, 600 - 48);
    const auto expect = [](const QString &kind, int laid, int room, int got) {
        if (kind == u"laid out")
            return got == laid;
        if (kind == u"most")
            return got == room;
        // wider or taller means strictly between the laid-out size and the room.
        return got > laid && got < room;
    };
    QVERIFY2(expect(width, laidOut.width(), most.width(), label->width()), qPrintable(QString::number(label->width())));
    QVERIFY2(expect(height, laidOut.height(), most.height(), label->height()),
             qPrintable(QString::number(label->height())));
    // U+2026 is the horizontal ellipsis that marks a cut message.
    QCOMPARE(label->text().endsWith(QChar(0x2026)), cut);
    if (!cut)
        QCOMPARE(label->text(), message);
    QCOMPARE(label->font().pointSizeF(), 24.0);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // What the label shows fits in it.
    const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(), label->size()),
                                                           int(label->alignment()) | Qt::TextWordWrap, label->text());
    // The needed rectangle is the text word-wrapped into the label's own size with its alignment,
    // so a larger result would mean part of it is hidden.
    QVERIFY(needed.height() <= label->height());
    QVERIFY(needed.width() <= label->width());
    // It bounces within the area, by its own size; one that fills the room
    // stays at the top and left bounds.
    FakeTimer *mover = f.fakes.timers.of(a, QStringLiteral("Timer1"));
    // Six ticks with fractions high and low; after each one the label must lie inside the 800 x
    // 600 area.
    for (float fraction : {0.99f, 0.5f, 0.1f, 0.99f, 0.7f, 0.3f}) {
        f.fakes.random.queue({fraction});
        mover->fire();
        QVERIFY2(QRect(0, 0, 800, 600).contains(label->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(label->x()).arg(label->y()).arg(label->width()).arg(label->height())));
        // 24 pixels is the 360-twip top bound and 60 pixels the 900-twip left bound, so a message
        // that fills the room can only stay there.
        if (height == u"most")
            QCOMPARE(label->y(), 24);
        if (width == u"most")
            QCOMPARE(label->x(), 60);
    }
}

void TestClock::typedTextShowsAsTyped_data()
{
    QTest::addColumn<QString>("message"); // typed into Alarm Set; {picture}: a picture file's path
    QTest::addColumn<QString>("hour");    // typed into the hour box
    QTest::addColumn<QString>("label");   // where it shows
    QStringList run;
    for (int i = 0; i < 400; ++i)
        run << QStringLiteral("<b>Tea</b>");
    QTest::newRow("bold tags in the message") << "<b>Tea</b> is <i>ready</i>" << "07" << "lblText";
    // {picture} is replaced below with the path of a green image written for this run.
    QTest::newRow("a local picture in the message") << "<img src=\"{picture}\" width=300>" << "07" << "lblText";
    // 400 bold runs, long enough to be cut with an ellipsis, which must be cut as plain text.
    QTest::newRow("a long run of tags, cut as text") << run.join(u' ') << "07" << "lblText";
    QTest::newRow("tags typed into the hour box") << "Tea" << "<u>07" << "lblTime";
}

// What a player typed shows as those characters: no markup is read, no
// picture loaded. The label draws exactly what a plain label of its size
// draws with its text, and nothing of the picture.
void TestClock::typedTextShowsAsTyped()
{
    QFETCH(QString, message);
    QFETCH(QString, hour);
    QFETCH(QString, label);
    QTemporaryDir dir;
    // Green appears nowhere else, so any green pixel drawn would mean the picture was loaded.
    QImage green(40, 40, QImage::Format_RGB32);
    green.fill(Qt::green);
    const QString picture = dir.filePath(QStringLiteral("green.png"));
    QVERIFY(green.save(picture));
    message.replace(QStringLiteral("{picture}"), picture);
    ClockFixture f(QTime(7, 4, 0));
    f.fakes.screen.available = QRect(0, 0, 800, 600);
    f.showClock();
    AlarmDialog *d = f.openAlarm();
    // The hour is typed and the minute chosen, so the time label shows the typed hour with its
    // tags.
    f.retype(f.in<QComboBox>(d, "cboHour")->lineEdit(), hour);
    f.choose(f.in<QComboBox>(d, "cboMins"), QStringLiteral("04"));
    QLabel *shown = f.in<QLabel>(d, "lblTime");
    if (label == u"lblText") {
        f.retype(f.in<QLineEdit>(d, "txtMessage"), message);
        f.click(f.in(d, "cmdOk"));
        QCOMPARE(f.main->state().alarmMessage, message);
        f.tick();
        QVERIFY(f.main->alarmAlert());
        shown = f.in<QLabel>(f.main->alarmAlert(), "lblText");
        const QString text = shown->text();
        // Either the whole message, or a prefix of it followed by the ellipsis; chopped(1) drops
        // the ellipsis before the prefix test.
        QVERIFY(text == message || (text.endsWith(QChar(0x2026)) && message.startsWith(text.chopped(1))));
    } else {
        QCOMPARE(shown->text(), hour + QStringLiteral(":04"));
    }
    // A reference label with plain text and the same font, palette, fill, alignment, wrapping and
    // size, so rendered markup would make the two grabs differ.
    QLabel plain(shown->text());
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(shown->font());
    plain.setPalette(shown->palette());
    plain.setAutoFillBackground(shown->autoFillBackground());
    plain.setAlignment(shown->alignment());
    plain.setWordWrap(shown->wordWrap());
    plain.resize(shown->size());
    // Both grabs are converted to one format, so the QImage comparison looks at the pixels alone.
    const QImage drawn = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn, plain.grab().toImage().convertToFormat(QImage::Format_RGB32));
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            QVERIFY(QColor(drawn.pixel(x, y)) != QColor(Qt::green));
}

void TestClock::snap_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("clock");
    QTest::newRow("neither") << false << false;
    QTest::newRow("success test only") << true << false;
    QTest::newRow("clock only") << false << true;
    QTest::newRow("both") << true << true;
    // Both columns are false, as in the neither row; the data tag tells this row apart below.
    QTest::newRow("success test window loaded, its box unticked") << false << false;
}

void TestClock::snap()
{
    QFETCH(bool, success);
    QFETCH(bool, clock);
    // Read from the tag, since the columns alone cannot tell this row from the neither row.
    const bool loadedUnticked = QByteArray(QTest::currentDataTag()).contains("unticked");
    ClockFixture f;
    f.shortcut(Qt::Key_F6); // the multiple-size roller, wider than the other
    // Ticking loads the success window. The unticked row ticks and unticks the box, then moves the
    // window, leaving it loaded with its box clear.
    if (success || loadedUnticked)
        f.click(f.w("chkSuccess"));
    if (loadedUnticked) {
        f.click(f.w("chkSuccess"));
        f.main->successWindow()->subWindow()->move(300, 120);
    }
    if (clock)
        f.showClock();
    // The player moves everything about.
    f.roller().subWindow()->move(40, 25);
    if (success)
        f.main->successWindow()->subWindow()->move(300, 120);
    if (clock)
        f.clock()->subWindow()->move(7, 400);
    // Recorded so that the check below can show Snap moved the window.
    const QPoint successAt = success ? f.main->successWindow()->subWindow()->pos() : QPoint();
    f.item("mnuSnap")->trigger();
    f.settle();
    const Form &r = f.roller();
    if (success) {
        // Snap puts the success window 5 twips right of the roller's right edge, level with the
        // roller's top.
        QCOMPARE(f.main->successWindow()->leftTwips(), float(r.widthTwips() + r.leftTwips()) + 5.0f);
        QCOMPARE(f.main->successWindow()->topTwips(), r.topTwips());
        QVERIFY(f.main->successWindow()->subWindow()->pos() != successAt);
    }
    if (clock) {
        QCOMPARE(f.clock()->leftTwips(), r.leftTwips());
        // The clock goes back under the roller as when it loads: aligned on the left, 5 twips
        // below.
        QCOMPARE(f.clock()->topTwips(), float(r.heightTwips() + r.topTwips()) + 5.0f);
    }
    // A loaded window whose box is unticked is left where it was.
    if (loadedUnticked)
        QCOMPARE(f.main->successWindow()->subWindow()->pos(), QPoint(300, 120));
    QCOMPARE(f.roller().subWindow()->pos(), QPoint(40, 25)); // the roller stays
    QVERIFY(!f.item("mnuSnap")->isChecked());
}

void TestClock::altLWithClockShown()
{
    ClockFixture f;
    f.showClock();
    f.click(f.w("chkSuccess"));
    f.press(f.box("txtTargetNum"), Qt::Key_Tab); // into the options: the success window in use
    // Twice, so the second round starts from whatever the first Alt+L left behind.
    for (int time = 0; time < 2; ++time) {
        // optGreat is chosen first, so a checked optLess afterwards shows that the key did it.
        f.click(f.w("optGreat"));
        f.shortcut(Qt::Key_L, Qt::AltModifier);
        // QTRY_VERIFY gives queued handling time to run.
        QTRY_VERIFY(f.w<QRadioButton>("optLess")->isChecked());
        // Alt+L neither opened Alarm Set nor left a menu popup open.
        QVERIFY(!f.main->alarmDialog());
        QVERIFY(!QApplication::activePopupWidget());
    }
    // The Alarm menu stays reachable without its letter.
    QCOMPARE(f.item("mnuAlarm")->text(), QStringLiteral("Alarm"));
    f.item("mnuAlarm")->trigger();
    QVERIFY(f.main->alarmDialog());
}

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
