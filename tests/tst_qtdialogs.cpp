// The real message and input boxes, answered as a user would.

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ui/controls.h"
#include "ui/entryrules.h"
#include "ui/form.h"
#include "platform/systemservices.h"
#include "platform/textservices.h"

namespace {
// Runs `answer` on the box once it is open. Whatever the answer does, even
// a check that fails half-way, the box is closed afterwards, so a failing
// test never leaves a modal box waiting for the time-out.
template <class Box> void whenOpen(std::function<void(Box *)> answer)
{
    auto *poll = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, deadline] {
        // qobject_cast gives null both when no modal widget is open and when the open one is not a
        // Box, so either case keeps waiting.
        auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
        // Polls once per pass of the event loop until a Box is open or the deadline has passed,
        // whichever comes first.
        if (!box && !deadline->hasExpired())
            return;
        // Stops before running the answer: an answer that opens a box of its own runs a nested
        // event loop, where this timer would otherwise fire again and answer that inner box too.
        poll->stop();
        poll->deleteLater();
        if (!box)
            return; // no box came; the caller's own checks tell
        // Tracks the box so the close below is skipped if the answer deleted it.
        QPointer<Box> open(box);
        answer(box);
        // A QCOMPARE that fails returns early from the answer, so the box may still be showing;
        // rejecting it ends its modal loop and lets the test go on to report the failure.
        if (open && open->isVisible())
            open->reject();
    });
    // Started before the caller opens the box; once the box runs its own modal loop, that loop is
    // what drives this zero-interval timer.
    poll->start(0);
}
} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The input box has no title of its own, so inputBox expects this display name as its window
    // title.
    void initTestCase() { QApplication::setApplicationDisplayName(QStringLiteral("Cubeteer")); }
    void yesNoBox_data();
    void yesNoBox();
    void warningBox();
    void inputBox_data();
    void inputBox();
    void boxesNest();
    void leaveCheckBoxKeepsTheFocusMove_data();
    void leaveCheckBoxKeepsTheFocusMove();
    void focusBackAfterTheBox_data();
    void focusBackAfterTheBox();
    void rePromptOpensWhereTheFirstDid_data();
    void rePromptOpensWhereTheFirstDid();
};

void TestQtDialogs::yesNoBox_data()
{
    // Both columns carry ints, so the two enums can share one table and be cast back when used.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << int(Answer::Yes);
    QTest::newRow("No") << int(QMessageBox::No) << int(Answer::No);
}

void TestQtDialogs::yesNoBox()
{
    QFETCH(int, button);
    QFETCH(int, answer);
    QtDialogs qt;
    Dialogs &dialogs = qt;
    // Registered before message() is called, because that call blocks in the box's loop until a
    // button is clicked.
    whenOpen<QMessageBox>([button](QMessageBox *box) {
        QCOMPARE(box->objectName(), QStringLiteral("MsgBox"));
        QCOMPARE(box->text(), QStringLiteral("Are you sure you wish to quit?"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Exit"));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QCOMPARE(box->buttons().size(), 2);
        // Casts the table's int back to the standard button, then clicks that button of the box.
        box->button(QMessageBox::StandardButton(button))->click();
    });
    // The Answer that message() returns is cast to int to compare with the table's answer column.
    QCOMPARE(int(dialogs.message(QStringLiteral("Are you sure you wish to quit?"), Buttons::YesNo,
                                 QStringLiteral("Exit"))),
             answer);
}

void TestQtDialogs::warningBox()
{
    QtDialogs qt;
    Dialogs &dialogs = qt;
    whenOpen<QMessageBox>([](QMessageBox *box) {
        QCOMPARE(box->icon(), QMessageBox::Warning);
        // The carriage return breaks the line.
        QCOMPARE(box->text(), QStringLiteral("You can't possibly succede.\nYou only have 6 sides on a die."));
        QCOMPARE(box->windowTitle(), QStringLiteral("You will fail"));
        QCOMPARE(box->buttons().size(), 1);
        // Return presses the default button, which is the only one here.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The text is passed with a carriage return; the box is expected to show it as a line break.
    QCOMPARE(dialogs.message(QStringLiteral("You can't possibly succede.\rYou only have 6 sides on a die."),
                             Buttons::Ok, QStringLiteral("You will fail"), Icon::Warning),
             Answer::Ok);
}

void TestQtDialogs::inputBox_data()
{
    QTest::addColumn<QString>("typed"); // "<cancel>" presses Cancel
    QTest::addColumn<QString>("answer");
    // An empty typed text means only Return is pressed, so the default "abc" is what comes back.
    QTest::newRow("OK with the default") << "" << "abc";
    QTest::newRow("OK with a new text") << "42" << "42";
    QTest::newRow("Cancel gives the empty text") << "<cancel>" << "";
}

void TestQtDialogs::inputBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QtDialogs qt;
    Dialogs &dialogs = qt;
    whenOpen<QInputDialog>([typed](QInputDialog *box) {
        QCOMPARE(box->objectName(), QStringLiteral("InputBox"));
        QCOMPARE(box->labelText(), QStringLiteral("Your bonus must be numeric"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Cubeteer")); // no title of its own
        auto *edit = box->findChild<QLineEdit *>();
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        // Escape rejects the box, and input() is then expected to return an empty string.
        if (typed == u"<cancel>") {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        if (!typed.isEmpty()) {
            // Selecting all first makes the typed text replace the default "abc" instead of being
            // added to it.
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QCOMPARE(dialogs.input(QStringLiteral("Your bonus must be numeric"), QStringLiteral("abc")), answer);
}

void TestQtDialogs::boxesNest()
{
    QtDialogs qt;
    Dialogs &dialogs = qt;
    QString inner;
    // The outer answer captures by reference, because it fills inner and uses dialogs while the
    // first input() call is still waiting.
    whenOpen<QInputDialog>([&](QInputDialog *outer) {
        // A second box opened while the first waits, as nested checks do.
        whenOpen<QInputDialog>([](QInputDialog *box) {
            box->setTextValue(QStringLiteral("inner"));
            box->accept();
        });
        // Blocks in a nested modal loop while the outer box stays open underneath.
        inner = dialogs.input(QStringLiteral("second"), QString());
        outer->setTextValue(QStringLiteral("outer"));
        outer->accept();
    });
    // The outer box is accepted only after the inner input() has returned, so both results are
    // checked once the outer call ends.
    QCOMPARE(dialogs.input(QStringLiteral("first"), QString()), QStringLiteral("outer"));
    QCOMPARE(inner, QStringLiteral("inner"));
}

namespace {
// Rows read by buildControls; TwoBoxes looks the controls up again by the names given here.
constexpr ControlRow twoBoxes[] = {
    {"txtFirst", Kind::Text, "1", 120, 120, 900, 285},
    {"txtSecond", Kind::Text, "abc", 120, 600, 900, 285},
    {"cmdGo", Kind::Button, "&Go", 120, 1080, 900, 495},
};

// A window with two boxes and a button, not yet shown.
struct TwoBoxes {
    // The client size can be chosen, so rePromptOpensWhereTheFirstDid can make the window larger.
    explicit TwoBoxes(int width = 1500, int height = 1800)
    {
        form.setClientSize(width, height);
        // Builds the three controls from twoBoxes before they are looked up by name below.
        buildControls(&form, twoBoxes);
        first = form.control<TextBox>(QStringLiteral("txtFirst"));
        second = form.control<TextBox>(QStringLiteral("txtSecond"));
        go = form.control<QPushButton>(QStringLiteral("cmdGo"));
    }
    Form form{QStringLiteral("frmTwoBoxes")};
    TextBox *first, *second;
    QPushButton *go;
};
} // namespace

void TestQtDialogs::leaveCheckBoxKeepsTheFocusMove_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("focus"); // once the window is active again
    QTest::newRow("Tab to the next box") << "tab" << "txtSecond";
    QTest::newRow("a click on a button") << "click" << "cmdGo";
    QTest::newRow("a button's access key") << "key" << "cmdGo";
}

// A real box opened while the focus leaves a box takes the arrival of the
// focus with it: the control the focus was headed for still gets it, and
// its got-focus handling, once the window is active again; a button is not
// pressed.
void TestQtDialogs::leaveCheckBoxKeepsTheFocusMove()
{
    QFETCH(QString, way);
    QFETCH(QString, focus);
    QtDialogs qt;
    TwoBoxes twoBoxWindow;
    Form &form = twoBoxWindow.form;
    TextBox *first = twoBoxWindow.first, *second = twoBoxWindow.second;
    QPushButton *go = twoBoxWindow.go;
    // Accepts every text, so the change checks never ask anything and only the leave check can
    // open a box.
    const auto any = [](const QString &) { return true; };
    const std::vector<entry::ChangeRow> changes{{first, any, {}, nullptr, nullptr, nullptr, nullptr},
                                                {second, any, {}, nullptr, nullptr, nullptr, nullptr}};
    // On leaving first, its text must read as at least 2; text that does not read as a number
    // counts as 0. The starting "1" fails, so leaving opens the "Two or more." box.
    const std::vector<entry::LeaveRow> leaves{
        {first, entry::Unreadable::Ignore, {}, entry::LeaveRow::AsInteger,
         [](const QString &t) { return text::toInt16(t).value_or(0) >= 2; }, QStringLiteral("Two or more."), nullptr}};
    entry::attach(qt, changes, leaves);
    int clicks = 0;
    // Counts presses of Go; the test expects none, because the box takes the arrival of the focus.
    connect(go, &QPushButton::clicked, &form, [&clicks] { ++clicks; });
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Starts from first and lets the focus events settle, so that each way below really leaves
    // first.
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();

    int boxes = 0;
    // The answer "5" passes, since 5 is at least 2, so exactly one box is expected.
    whenOpen<QInputDialog>([&boxes](QInputDialog *box) {
        ++boxes;
        QCOMPARE(box->labelText(), QStringLiteral("Two or more."));
        box->setTextValue(QStringLiteral("5"));
        box->accept();
    });
    QWindow *window = form.windowHandle();
    if (way == u"tab") {
        QTest::keyClick(first, Qt::Key_Tab);
    } else if (way == u"click") {
        // The press goes to the window, so the button's centre is mapped into form coordinates.
        const QPoint at = go->mapTo(&form, go->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    } else {
        // Alt+G is the access key that comes from the "&Go" caption.
        QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
    }
    QCOMPARE(boxes, 1);
    QCOMPARE(first->text(), QStringLiteral("5"));
    // The box took the window's activation; after reactivating, a few event passes let the delayed
    // focus arrival and its got-focus handling run.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // Only when the focus ends in second is its whole text expected to be selected, as its
    // got-focus handling leaves it.
    QCOMPARE(second->selectedText(), focus == u"txtSecond" ? QStringLiteral("abc") : QString());
    QCOMPARE(clicks, 0);
}

void TestQtDialogs::focusBackAfterTheBox_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("focus"); // once the box has closed
    QTest::newRow("an input box while typing: the box typed in") << "input" << "txtFirst";
    QTest::newRow("a message after the focus went back: that box") << "message" << "txtSecond";
    QTest::newRow("a question from a button: the button") << "question" << "cmdGo";
}

// Once a box closes, its window is active again by itself and the focus is
// where the check put it, else in the control that had it: keys reach it.
void TestQtDialogs::focusBackAfterTheBox()
{
    QFETCH(QString, asked);
    QFETCH(QString, focus);
    QtDialogs qt;
    Dialogs &dialogs = qt;
    TwoBoxes twoBoxWindow;
    Form &form = twoBoxWindow.form;
    TextBox *first = twoBoxWindow.first, *second = twoBoxWindow.second;
    QPushButton *go = twoBoxWindow.go;
    // Only first has a change check: each keystroke must leave its text numeric, or the "A
    // number." box opens.
    const std::vector<entry::ChangeRow> changes{
        {first, [](const QString &t) { return text::isNumeric(t); }, QStringLiteral("A number."), nullptr, nullptr,
         nullptr, nullptr}};
    // Leaving second with an empty text is expected to send the focus back to it and then show a
    // message.
    const std::vector<entry::LeaveRow> leaves{{second, entry::Unreadable::FocusBackThenMessage,
                                               QStringLiteral("Something, please."), entry::LeaveRow::AsText,
                                               [](const QString &) { return true; }, {}, nullptr}};
    entry::attach(qt, changes, leaves);
    // Go asks a yes/no question, so the third row's box is opened from a button press.
    connect(go, &QPushButton::clicked, &form,
            [&dialogs] { dialogs.message(QStringLiteral("Sure?"), Buttons::YesNo); });
    form.move(200, 150);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWindow *window = form.windowHandle();
    if (asked == u"input") {
        first->setFocus(Qt::TabFocusReason);
        whenOpen<QInputDialog>([](QInputDialog *box) {
            box->setTextValue(QStringLiteral("5"));
            box->accept();
        });
        // Typing X after the "1" makes a text that is not numeric, so the input box opens;
        // answering "5" puts that into first.
        QTest::keyClick(window, Qt::Key_X);
        QCOMPARE(first->text(), QStringLiteral("5"));
    } else if (asked == u"message") {
        second->setFocus(Qt::TabFocusReason);
        // Cleared so that the Tab leaving second finds no text and opens the message.
        second->clear();
        whenOpen<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
        QTest::keyClick(window, Qt::Key_Tab);
    } else {
        // Registered before the click, because the question opens from inside the click handling.
        whenOpen<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
        const QPoint at = go->mapTo(&form, go->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    }
    // Waits, without activating the window itself, until the form becomes active again after the
    // box has closed.
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void TestQtDialogs::rePromptOpensWhereTheFirstDid_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("answers"); // the last one passes
    QTest::newRow("asked again in place, the range's longer prompt between")
        << "change" << QStringList{"x", "99999", "y", "5"};
    // Leaving with "0" fails the check for at least 2, "99999" is out of range, "1" is below 2 and
    // "5" passes.
    QTest::newRow("asked again on leaving") << "leave" << QStringList{"0", "99999", "1", "5"};
}

// Every box a check asks again opens where the first one opened, over the
// window the player is in, though no window is active between the boxes.
void TestQtDialogs::rePromptOpensWhereTheFirstDid()
{
    QFETCH(QString, check);
    QFETCH(QStringList, answers);
    QtDialogs qt;
    // A larger window, so the first box can open inside the window's frame.
    TwoBoxes twoBoxWindow(4500, 3000);
    Form &form = twoBoxWindow.form;
    TextBox *first = twoBoxWindow.first;
    // Accepts only text that toInt16 can read, so a value outside the 16-bit range also fails.
    const auto number = [](const QString &t) { return text::toInt16(t).has_value(); };
    const std::vector<entry::ChangeRow> changes{{first, number, QStringLiteral("A number."), nullptr, nullptr,
                                                 nullptr, nullptr, QStringLiteral("A number from -32768 to 32767, please.")}};
    const std::vector<entry::LeaveRow> leaves{{first, entry::Unreadable::Ignore, {}, entry::LeaveRow::AsInteger,
                                               entry::atLeast(2), QStringLiteral("Two or more."), nullptr,
                                               QStringLiteral("A number from 2 to 32767, please.")}};
    entry::attach(qt, changes, leaves);
    form.move(430, 260);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QList<QPoint> opened;
    QList<QWidget *> over;
    // Each answer sets up the poll for the next box before accepting its own, so the next prompt
    // is answered as soon as it opens; the last answer sets up nothing more.
    std::function<void(QStringList)> answer = [&](const QStringList &left) {
        // Takes left by value, because each box needs its own remaining list after the caller's
        // list is gone.
        whenOpen<QInputDialog>([&, left](QInputDialog *box) {
            // By its inside: a window manager adds its frame around it.
            opened << box->geometry().topLeft();
            over << box->parentWidget();
            if (left.size() > 1)
                answer(left.mid(1));
            box->setTextValue(left.first());
            box->accept();
        });
    };
    answer(answers);
    if (check == u"change") {
        QTest::keyClick(form.windowHandle(), Qt::Key_Z);
    } else {
        // The text is set directly, so no change check runs, and the Tab then starts the leave
        // check with "0".
        first->setText(QStringLiteral("0"));
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    }
    // One box per answer, and the last answer is the text that first keeps.
    QCOMPARE(opened.size(), answers.size());
    QCOMPARE(first->text(), answers.last());
    // Every box must have the form as its parent, even though no window is active between boxes.
    QCOMPARE(over, QList<QWidget *>(answers.size(), &form));
    // Every box must open at the same point as the first.
    QCOMPARE(opened, QList<QPoint>(answers.size(), opened.first()));
    // The first stood over the window, its middle near the window's.
    QVERIFY(form.frameGeometry().contains(opened.first()));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
