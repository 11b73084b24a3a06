// What a player reads is never cut, every access key does one thing, Tab
// lands where a player expects, and screen readers can name every control.

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QtTest>

#include "ui/controls.h"
#include "tests/support/appfixture.h"
#include "tests/support/language.h"

namespace {

// The room a line edit gives its text.
int textRoom(const QLineEdit *box)
{
    // The contents width, less the left and right text margins, less two more pixels on each side.
    // For example, a 60-pixel contents rect with a 16-pixel right margin leaves 60 - 16 - 4 = 40.
    const QMargins m = box->textMargins();
    return box->contentsRect().width() - m.left() - m.right() - 2 * 2;
}

// Where a control's caption is drawn, in its parent's coordinates.
QRect captionArea(const QWidget *c)
{
    // An empty label gives a null rect. A null rect intersects nothing, so an empty label never
    // counts as running into a neighbour.
    if (auto *l = qobject_cast<const QLabel *>(c)) {
        if (l->text().isEmpty())
            return {};
        // Rich text is taken at the label's whole geometry, because measuring the raw string would
        // count its markup as characters.
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return l->geometry();
        // TextShowMnemonic keeps an access key's ampersand out of the measured width, as it is
        // drawn as an underline and not as a character.
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
        // The contents rect shrunk by the label's margin on all four sides is the room its text is
        // laid out in.
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // The bounding rect is in the label's own coordinates. Translating it by pos() puts it in
        // the parent's, so rects of siblings can be compared.
        return l->fontMetrics().boundingRect(room, flags, l->text()).translated(l->pos());
    }
    // A check box or option button: its box and caption, from the left, a
    // line high about its middle.
    const int line = c->fontMetrics().height();
    // The width is the lesser of the control's real width and its size hint. For example, a
    // 24-pixel-high control with a 16-pixel line gets a rect from y + 4 to y + 20.
    return QRect(c->x(), c->y() + (c->height() - line) / 2, std::min(c->width(), c->sizeHint().width()), line);
}

// Every test builds its own fixture, with the main window at 900 by 700 so each layout is judged
// at one size. tickSuccess is called before any use of the target box, the Less and Greater
// options or the success lists.
struct Fixture : AppFixture {
    Fixture() { main->resize(900, 700); }
    void tickSuccess() { click(w("chkSuccess")); }
};

} // namespace

// Checks that text fits its control, access keys, the Tab order, the disabled look, the default
// button, separators and accessible names, each test on a fresh fixture.
class TestReadability : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entryBoxesShowLongestValue_data();
    void entryBoxesShowLongestValue();
    void countBoxScrollBarFollowsItsEdge();
    void listsShowWidestLineAndNewestRoll();
    void totalShownWhole_data();
    void totalShownWhole();
    void rolledTotalShownWhole();
    void summaryWrapsWhole();
    void captionsShownWhole_data();
    void captionsShownWhole();
    void accessKeysDoOneThing_data();
    void accessKeysDoOneThing();
    void hiddenAlarmItemTakesNoKey();
    void tabLandsOnSelectedOption_data();
    void tabLandsOnSelectedOption();
    void disabledLooksDisabled();
    void rollIsTheDefaultButton();
    void separatorsAreSeparators();
    void accessibleNames_data();
    void accessibleNames();
};

// The widest value each box must take: five digits, or six characters for the modifier with its
// minus sign.
void TestReadability::entryBoxesShowLongestValue_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("longest");
    QTest::newRow("count") << "txtDiceNum" << "32767";
    QTest::newRow("sides") << "txtDiceSides" << "32767";
    QTest::newRow("modifier") << "txtBonus" << "-32767";
    QTest::newRow("target") << "txtTargetNum" << "32767";
}

// Success is ticked and Other chosen before the paste, the states in which the target box and the
// sides box are used.
void TestReadability::entryBoxesShowLongestValue()
{
    QFETCH(QString, box);
    QFETCH(QString, longest);
    Fixture f;
    f.tickSuccess();
    f.click(f.w("optOther"));
    QLineEdit *b = f.box(box.toLatin1().constData());
    f.paste(b, longest);
    // The box keeps the whole value, with nothing refused or cut off while pasting.
    QCOMPARE(b->text(), longest);
    // The pixel width of the value must fit the room worked out by textRoom. The failure message
    // gives both numbers.
    QVERIFY2(b->fontMetrics().horizontalAdvance(longest) <= textRoom(b),
             qPrintable(QStringLiteral("%1 of %2").arg(b->fontMetrics().horizontalAdvance(longest)).arg(textRoom(b))));
    // The whole box must lie inside its parent, so the window does not clip it.
    QVERIFY(b->parentWidget()->rect().contains(b->geometry()));
}

// The scroll bar sits on the count box's right edge, and the box's right text margin keeps digits
// from being drawn under it.
void TestReadability::countBoxScrollBarFollowsItsEdge()
{
    Fixture f;
    QLineEdit *count = f.box("txtDiceNum");
    auto *bar = f.w<QScrollBar>("VScroll1");
    QCOMPARE(bar->geometry().right(), count->geometry().right());
    QCOMPARE(count->textMargins().right(), bar->width()); // no digit under the bar
    // The bar also ends before Label1 begins, so the two do not overlap.
    QVERIFY(bar->geometry().right() < f.w("Label1")->geometry().left());
}

void TestReadability::listsShowWidestLineAndNewestRoll()
{
    Fixture f;
    f.click(f.w("optOther"));
    f.paste(f.box("txtDiceSides"), QStringLiteral("32767"));
    f.paste(f.box("txtDiceNum"), QStringLiteral("20"));
    for (int i = 0; i < 20; ++i)
        f.fakes.random.queueFaces(32767, {i % 2 ? 32767 : 1});
    f.click(f.w("cmdRoll"));
    auto *list = f.w<ListBox>("lstResults");
    QCOMPARE(list->line(1), QStringLiteral("32767"));
    const QRect row = list->visualRect(list->model()->index(1, 0));
    // The row must be at least as wide as the widest figure and lie inside the viewport at that
    // width. No horizontal scroll bar may be needed for it.
    QVERIFY(row.width() >= list->fontMetrics().horizontalAdvance(QStringLiteral("32767")));
    QVERIFY(list->viewport()->rect().contains(QRect(row.topLeft(), QSize(list->fontMetrics().horizontalAdvance(QStringLiteral("32767")), row.height()))));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // A second roll: its first line is in view, not the old top lines.
    f.paste(f.box("txtDiceNum"), QStringLiteral("3"));
    f.fakes.random.queueFaces(32767, {7, 8, 9});
    f.click(f.w("cmdRoll"));
    QCOMPARE(list->line(20), QStringLiteral("7"));
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(20, 0))));
}

// 1073676289 is 32767 × 32767, the largest total a roll can make. Thirteen characters still fit,
// and twenty do not.
void TestReadability::totalShownWhole_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a small total keeps the designed size") << "15" << true;
    QTest::newRow("ten digits") << "1073676289" << true;
    QTest::newRow("thirteen characters") << "-999999999999" << true;
    QTest::newRow("past that: an ellipsis and a tool tip") << "12345678901234567890" << false;
}

// setFigure may widen the label but keeps its centre. A figure too wide even then is cut with an
// ellipsis and given whole in the tool tip.
void TestReadability::totalShownWhole()
{
    QFETCH(QString, figure);
    QFETCH(bool, whole);
    Fixture f;
    auto *total = f.w<FigureLabel>("txtTotal");
    const QRect designed = total->geometry();
    total->setFigure(figure);
    QCOMPARE(total->text(), figure);
    // The same two-pixel allowance as in rolledTotalShownWhole decides whether the figure counts
    // as fitting.
    const bool fits = total->fontMetrics().horizontalAdvance(figure) <= total->contentsRect().width() - 2;
    QCOMPARE(fits, whole);
    QCOMPARE(total->toolTip(), whole ? QString() : figure);
    QVERIFY(total->width() >= designed.width());
    // Growing about the centre keeps the label centred within a pixel of its designed place.
    QVERIFY(std::abs(total->geometry().center().x() - designed.center().x()) <= 1); // about its centre
    QVERIFY(total->parentWidget()->rect().contains(total->geometry()));
    total->setFigure(QStringLiteral("7"));
    // A short figure afterwards gives back exactly the designed geometry, so any widening is
    // undone.
    QCOMPARE(total->geometry(), designed);
}

// 32767 dice of 32767 sides, each showing 32767, total 32767 × 32767 = 1073676289, and the label
// must show that whole.
void TestReadability::rolledTotalShownWhole()
{
    Fixture f;
    f.click(f.w("optOther"));
    f.paste(f.box("txtDiceSides"), QStringLiteral("32767"));
    f.paste(f.box("txtDiceNum"), QStringLiteral("32767"));
    for (int i = 0; i < 32767; ++i)
        f.fakes.random.queueFaces(32767, {32767});
    f.click(f.w("cmdRoll"));
    auto *total = f.w<FigureLabel>("txtTotal");
    QCOMPARE(total->text(), QStringLiteral("1073676289"));
    QVERIFY(total->fontMetrics().horizontalAdvance(total->text()) <= total->contentsRect().width() - 2);
}

// Of 32767 dice of six sides, those with odd i show 6 and the rest show 1. The odd values of i
// from 0 to 32766 number 16383, hence 16383 successes and 16383 / 32767 = 49.998%, shown as
// 50.00%.
void TestReadability::summaryWrapsWhole()
{
    Fixture f;
    f.tickSuccess();
    f.paste(f.box("txtTargetNum"), QStringLiteral("4"));
    f.paste(f.box("txtDiceNum"), QStringLiteral("32767"));
    for (int i = 0; i < 32767; ++i)
        f.fakes.random.queueFaces(6, {i % 2 ? 6 : 1});
    f.click(f.w("cmdRoll"));
    auto *sentence = f.w<QLabel>("txtSuccess");
    auto *ratio = f.w<QLabel>("lblRatio");
    QCOMPARE(sentence->text(), QStringLiteral("You had 16383 successes out of 32767 rolls."));
    // A wrapped sentence is whole only when its height is at least what its width needs. The ratio
    // line must start below it.
    QVERIFY(sentence->height() >= sentence->heightForWidth(sentence->width()));
    QVERIFY(ratio->geometry().top() > sentence->geometry().bottom());
    QVERIFY(ratio->isVisible());
    QCOMPARE(ratio->text(), QStringLiteral("Your success ratio is 50.00%"));
    // Both inside their frame, and the frame inside its window.
    QWidget *frame = sentence->parentWidget();
    QVERIFY(frame->rect().contains(sentence->geometry()));
    QVERIFY(frame->rect().contains(ratio->geometry()));
    QVERIFY(frame->parentWidget()->rect().contains(frame->geometry()));
}

// Each window is checked in both languages, after the listed menu items have opened it.
void TestReadability::captionsShownWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("items"); // the menu items chosen first
    for (const char *language : {"en", "de"}) {
        QTest::addRow("single size and success, %s", language) << language << QStringList();
        QTest::addRow("several sizes and success, %s", language) << language << QStringList{"mnuMultiples"};
        QTest::addRow("clock and alarm, %s", language) << language << QStringList{"mnuClock", "mnuAlarm"};
        QTest::addRow("help, %s", language) << language << QStringList{"mnuCubeteerHelp"};
        QTest::addRow("about, %s", language) << language << QStringList{"mnuAbout"};
    }
}

void TestReadability::captionsShownWhole()
{
    QFETCH(QString, language);
    QFETCH(QStringList, items);
    // The language is set up before the fixture builds its windows and stays for the whole test.
    const Language installed(language);
    Fixture f;
    f.tickSuccess();
    for (const QString &item : items) {
        // Each item is triggered and the events settled before the next, so the window it opens is
        // shown.
        f.main->findChild<QAction *>(item)->trigger();
        f.settle();
    }
    QList<QWidget *> windows;
    // Only the candidate windows that exist and are shown are checked, and at least one must be.
    for (QWidget *w : std::initializer_list<QWidget *>{f.main->rollerWindow(), f.main->successWindow(),
                                                        f.main->clockWindow(), f.main->alarmDialog(),
                                                        f.main->helpWindow(), f.main->aboutWindow()})
        if (w && w->isVisible())
            windows << w;
    QVERIFY(!windows.isEmpty());
    for (QWidget *window : windows) {
        QList<QWidget *> captioned;
        for (QWidget *c : window->findChildren<QWidget *>()) {
            if (c->objectName().isEmpty() || !c->isVisible())
                continue;
            // The room is the style's contents rect less half the button margin on each side. The
            // word-wrapped text must fit inside it.
            if (auto *b = qobject_cast<QPushButton *>(c)) {
                // On one line, or on two where it breaks at a blank or a hyphen.
                QStyleOptionButton option;
                option.initFrom(b);
                option.text = b->text();
                const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b);
                const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b)
                                       .intersected(b->rect().adjusted(margin / 2, 0, -margin / 2, 0));
                const QRect used = b->fontMetrics().boundingRect(
                    room, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, b->text());
                QVERIFY2(room.contains(used), qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                                             .arg(c->objectName())
                                                             .arg(used.width())
                                                             .arg(used.height())
                                                             .arg(room.width())
                                                             .arg(room.height())));
                continue;
            }
            // Labels, check boxes and option buttons carry a caption. Every other control without
            // a push button's text is skipped.
            const bool hasCaption = qobject_cast<QLabel *>(c) || qobject_cast<QCheckBox *>(c)
                || qobject_cast<QRadioButton *>(c);
            if (!hasCaption)
                continue;
            captioned << c;
            // A FigureLabel sizes itself to its figure, as totalShownWhole checks, so it skips the
            // size checks. It stays in the overlap check.
            if (qobject_cast<FigureLabel *>(c))
                continue;
            auto *l = qobject_cast<QLabel *>(c);
            // A wrapping label needs the height its width calls for. Any other captioned control
            // needs at least the width of its size hint.
            if (l && l->wordWrap())
                QVERIFY2(c->height() >= l->heightForWidth(c->width()), qPrintable(c->objectName()));
            else
                QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(c->objectName()));
            // The control must also lie inside its parent, so none of its caption is clipped by
            // the window.
            QVERIFY2(c->parentWidget()->rect().contains(c->geometry()), qPrintable(c->objectName()));
        }
        // No caption runs into its neighbour's.
        for (QWidget *a : captioned)
            for (QWidget *b : captioned)
                if (a < b && a->parentWidget() == b->parentWidget())
                    QVERIFY2(!captionArea(a).intersects(captionArea(b)),
                             qPrintable(a->objectName() + QStringLiteral(" and ") + b->objectName()));
    }
}

// Each access key must choose the same option on each of two presses.
void TestReadability::accessKeysDoOneThing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("chosen"); // the option the key chooses, every time
    QTest::newRow("Alt+O: Other") << int(Qt::Key_O) << "optOther";
    QTest::newRow("Alt+4: 4") << int(Qt::Key_4) << "opt4";
    QTest::newRow("Alt+L: Less than target") << int(Qt::Key_L) << "optLess";
    QTest::newRow("Alt+G: Greater than target") << int(Qt::Key_G) << "optGreat";
}

// For Less and Greater, success is ticked and the other option of the pair is chosen first, so the
// key has something to change.
void TestReadability::accessKeysDoOneThing()
{
    QFETCH(int, key);
    QFETCH(QString, chosen);
    Fixture f;
    const bool successKey = chosen == u"optLess" || chosen == u"optGreat";
    if (successKey) {
        f.tickSuccess();
        f.click(f.w("optLess") == f.w(chosen.toLatin1().constData()) ? f.w("optGreat") : f.w("optLess"));
    }
    auto *option = f.w<QRadioButton>(chosen.toLatin1().constData());
    // A second press catches a key shared by two controls. Qt moves between such controls on
    // repeated presses, so the second press would choose a different one.
    for (int time = 0; time < 2; ++time) {
        f.focus(successKey ? static_cast<QWidget *>(f.box("txtTargetNum")) : f.box("txtDiceNum"));
        if (successKey)
            f.press(f.box("txtTargetNum"), Qt::Key_Tab); // leave the target box checked
        f.shortcut(Qt::Key(key), Qt::AltModifier);
        // QTRY_VERIFY2 lets the event loop run until the option is checked or the wait runs out.
        QTRY_VERIFY2(option->isChecked(), qPrintable(QStringLiteral("time %1").arg(time + 1)));
        // The option must be chosen without a menu of the menu bar opening instead.
        QVERIFY(!QApplication::activePopupWidget()); // no menu opened instead
        if (time == 0) // choose something else, for the second press to choose again
            f.click(f.w(successKey ? (chosen == u"optLess" ? "optGreat" : "optLess") : "opt6"));
    }
}

// Alt+L in the results list, with success not ticked, must open neither the alarm box nor a menu
// and must leave the focus where it was.
void TestReadability::hiddenAlarmItemTakesNoKey()
{
    Fixture f;
    f.focus(f.w("lstResults"));
    f.shortcut(Qt::Key_L, Qt::AltModifier);
    QVERIFY(!f.main->alarmDialog());
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), f.w("lstResults"));
}

// An empty select means no option is clicked, so the default opt6 is expected.
void TestReadability::tabLandsOnSelectedOption_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("from"); // Tab from here enters the group
    QTest::addColumn<bool>("backwards");
    QTest::newRow("20 selected, Tab from the last button") << "opt20" << "cmdExit" << false;
    QTest::newRow("6 at start, Shift+Tab from the count box") << "" << "txtDiceNum" << true;
    QTest::newRow("Less than target, Tab from the target box") << "optLess" << "txtTargetNum" << false;
}

void TestReadability::tabLandsOnSelectedOption()
{
    QFETCH(QString, select);
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    Fixture f;
    f.tickSuccess();
    QString expected = select.isEmpty() ? QStringLiteral("opt6") : select;
    if (!select.isEmpty())
        f.click(f.w(select.toLatin1().constData()));
    QWidget *start = f.w(from.toLatin1().constData());
    // Focus is set directly and the events settled before Tab, so the key starts from that widget.
    start->setFocus(Qt::OtherFocusReason);
    f.settle();
    f.press(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    // The arrow keys still move between the options, choosing as they go.
    f.press(QApplication::focusWidget(), Qt::Key_Up);
    // Up must both move the focus off the expected option and check the option it lands on.
    QVERIFY(QApplication::focusWidget()->objectName() != expected);
    QVERIFY(qobject_cast<QRadioButton *>(QApplication::focusWidget())->isChecked());
}

// Choosing eight sides disables chkSixes. Its disabled text colour must differ from the active
// one, and the active one must be black.
void TestReadability::disabledLooksDisabled()
{
    Fixture f;
    auto *sixes = f.w<QCheckBox>("chkSixes");
    f.click(f.w("opt8"));
    QVERIFY(!sixes->isEnabled());
    QVERIFY(sixes->palette().color(QPalette::Disabled, QPalette::WindowText)
            != sixes->palette().color(QPalette::Active, QPalette::WindowText));
    QCOMPARE(sixes->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
}

// Roll is the default button, so Return in the roller rolls. Exit must not be the default.
void TestReadability::rollIsTheDefaultButton()
{
    Fixture f;
    QVERIFY(f.w<QPushButton>("cmdRoll")->isDefault());
    QVERIFY(!f.w<QPushButton>("cmdExit")->isDefault());
}

// Each of the four dash items must be a real separator with no text.
void TestReadability::separatorsAreSeparators()
{
    Fixture f;
    for (const char *name : {"mnuDash1", "mnuDash2", "mnuDash3", "mnuDash4"}) {
        auto *a = f.main->findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY(a && a->isSeparator());
        QVERIFY2(a->text().isEmpty(), name);
    }
}

// An empty name or description is not compared.
void TestReadability::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // A figure reads as its value; what it is, its description says.
    QTest::addColumn<QString>("description");
    QTest::newRow("results") << "lstResults" << "Results" << "";
    QTest::newRow("total") << "txtTotal" << "" << "Total of rolls";
    QTest::newRow("successes") << "lstSuccess" << "Successes" << "";
    QTest::newRow("failures") << "lstFailure" << "Failures" << "";
    QTest::newRow("summary") << "txtSuccess" << "" << "Success summary";
    QTest::newRow("ratio") << "lblRatio" << "" << "Success ratio";
    QTest::newRow("count box, from its label") << "txtDiceNum" << "Number of dice to roll:" << "";
    QTest::newRow("sides box") << "txtDiceSides" << "Other sides" << "";
    QTest::newRow("modifier box, from its label") << "txtBonus" << "Modifiers:" << "";
    QTest::newRow("target box, from its label") << "txtTargetNum" << "Target Number:" << "";
}

// Success is ticked so the success lists and summary labels exist to be queried.
void TestReadability::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Fixture f;
    f.tickSuccess();
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(f.w(control.toLatin1().constData()));
    QVERIFY(a);
    if (!name.isEmpty())
        QCOMPARE(a->text(QAccessible::Name), name);
    if (!description.isEmpty())
        QCOMPARE(a->text(QAccessible::Description), description);
    // The scroll bar beside the count box only decorates: its window does
    // not even list it.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(f.w("VScroll1"));
    // The scroll bar has an accessible interface of its own, but its window must neither give it
    // an index nor return it among its children.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.w("VScroll1")->parentWidget());
    QVERIFY(bar && window);
    QCOMPARE(window->indexOfChild(bar), -1);
    for (int i = 0; i < window->childCount(); ++i)
        QVERIFY(window->child(i)->object() != f.w("VScroll1"));
}

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
