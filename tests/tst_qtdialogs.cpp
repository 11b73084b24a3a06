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

#include "platform/systemservices.h"

namespace {
// Runs `answer` on the box once it is open. Whatever the answer does, even
// a check that fails half-way, the box is closed afterwards, so a failing
// test never leaves a modal box waiting for the time-out.
template <class Box> void whenOpen(std::function<void(Box *)> answer)
{
    auto *poll = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, deadline] {
        auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
        if (!box && !deadline->hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (!box)
            return; // no box came; the caller's own checks tell
        QPointer<Box> open(box);
        answer(box);
        if (open && open->isVisible())
            open->reject();
    });
    poll->start(0);
}
} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setApplicationDisplayName(QStringLiteral("Cubeteer")); }
    void yesNoBox_data();
    void yesNoBox();
    void warningBox();
    void inputBox_data();
    void inputBox();
    void boxesNest();
};

void TestQtDialogs::yesNoBox_data()
{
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
    whenOpen<QMessageBox>([button](QMessageBox *box) {
        QCOMPARE(box->objectName(), QStringLiteral("MsgBox"));
        QCOMPARE(box->text(), QStringLiteral("Are you sure you wish to quit?"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Exit"));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QCOMPARE(box->buttons().size(), 2);
        box->button(QMessageBox::StandardButton(button))->click();
    });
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
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(dialogs.message(QStringLiteral("You can't possibly succede.\rYou only have 6 sides on a die."),
                             Buttons::Ok, QStringLiteral("You will fail"), Icon::Warning),
             Answer::Ok);
}

void TestQtDialogs::inputBox_data()
{
    QTest::addColumn<QString>("typed"); // "<cancel>" presses Cancel
    QTest::addColumn<QString>("answer");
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
        if (typed == u"<cancel>") {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        if (!typed.isEmpty()) {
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
    whenOpen<QInputDialog>([&](QInputDialog *outer) {
        // A second box opened while the first waits, as nested checks do.
        whenOpen<QInputDialog>([](QInputDialog *box) {
            box->setTextValue(QStringLiteral("inner"));
            box->accept();
        });
        inner = dialogs.input(QStringLiteral("second"), QString());
        outer->setTextValue(QStringLiteral("outer"));
        outer->accept();
    });
    QCOMPARE(dialogs.input(QStringLiteral("first"), QString()), QStringLiteral("outer"));
    QCOMPARE(inner, QStringLiteral("inner"));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
