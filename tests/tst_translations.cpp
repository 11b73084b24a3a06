// Every text a player reads goes through a translation, and the German one
// reads as German players say it.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "app/splashwindow.h"
#include "clock/alarmdialog.h"
#include "dice/rollerwindow.h"
#include "help/aboutwindow.h"
#include "help/helpwindow.h"
#include "help/pages.h"
#include "success/summary.h"
#include "tests/support/appfixture.h"
#include "tests/support/language.h"
#include "translations/translations.h"

namespace {

// Marks every text it is asked for, so that one shown unmarked has
// bypassed translation.
class MarkingTranslator final : public QTranslator {
public:
    // Answers every context and plural form alike by wrapping the source text in guillemets, so
    // "Roll" comes back as "«Roll»"; the context, disambiguation and count are ignored.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // An empty source gives a null result, so Qt falls back to the source itself and an empty
        // text stays empty instead of becoming "«»".
        if (!source || !*source)
            return {};
        return QStringLiteral("\u00ab") + QString::fromUtf8(source) + QStringLiteral("\u00bb");
    }
    // A plain QTranslator with no file loaded reports itself empty; this one has no file yet
    // answers every text, so it says it has content.
    bool isEmpty() const override { return false; }
};

// Two ASCII letters in a row count as words, so numbers, signs and lone letters such as "3", "+2",
// "x" or "12:05" are never reported, while "Ok" is.
bool hasWords(const QString &t) { return t.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))); }

bool marked(const QString &t)
{
    // Both marks may stand anywhere in the text, so a sentence that only embeds a marked piece
    // among other characters also counts as marked.
    return t.contains(u'\u00ab') && t.contains(u'\u00bb');
}

// Controls that show a value, not a text of ours: the time, the address,
// the program's name. The help window shows the address unnamed.
const QStringList values{QStringLiteral("lblTime"), QStringLiteral("lblEMail"), QStringLiteral("lblProductName")};

// Every unmarked text of every widget there is, as "object: text".
QStringList unmarkedTexts()
{
    QStringList out;
    // The contact address is left out wherever it appears, since it is shown as it is in every
    // language.
    const auto check = [&out](const QObject *o, const QString &what, const QString &t) {
        if (hasWords(t) && !marked(t) && t != help::contactAddress)
            out << QStringLiteral("%1 %2: %3").arg(o->objectName(), what, t);
    };
    // Walks every widget the application still holds, hidden ones included, so a window need not
    // be on screen to be checked.
    for (QWidget *w : QApplication::allWidgets()) {
        // A listed value control is skipped whole: its tool tip and accessible texts go unchecked
        // too.
        if (values.contains(w->objectName()))
            continue;
        // Only top-level windows have a title a player sees, so child widgets' titles are not
        // read.
        if (w->isWindow())
            check(w, QStringLiteral("title"), w->windowTitle());
        check(w, QStringLiteral("tool tip"), w->toolTip());
        check(w, QStringLiteral("accessible name"), w->accessibleName());
        check(w, QStringLiteral("accessible description"), w->accessibleDescription());
        if (auto *l = qobject_cast<QLabel *>(w))
            check(w, QStringLiteral("text"), l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            check(w, QStringLiteral("caption"), b->text());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            check(w, QStringLiteral("caption"), g->title());
        // Actions are reported under their own object name, so one action added to several widgets
        // gives the same line more than once until duplicates are removed below.
        for (QAction *a : w->actions())
            check(a, QStringLiteral("item"), a->text());
    }
    out.removeDuplicates();
    return out;
}

struct Fixture : AppFixture {
    // Runs a menu item found by its object name under the main window, as choosing it would.
    void item(const char *name) { main->findChild<QAction *>(QString::fromLatin1(name))->trigger(); }
};

// Builds the text the marking translator returns, so expected messages can be written in English
// and compared as translated.
QString mark(const QString &t) { return QStringLiteral("\u00ab") + t + QStringLiteral("\u00bb"); }

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextIsTranslated();
    void everyBoxIsTranslated();
    void germanWindows_data();
    void germanWindows();
    void germanMessages();
    void germanSummary_data();
    void germanSummary();
    void germanAccessKeys_data();
    void germanAccessKeys();
};

void TestTranslations::everyTextIsTranslated()
{
    // Installed before the fixture exists, so every text from the windows' construction onward
    // passes through it; it is removed only after both scopes have destroyed their windows.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QStringList found;
    {
        Fixture f;
        // Each step brings up more windows; texts are gathered after the clock and alarm, again
        // after the multiple-size roller, and again once the help pages and alarm alert are up, so
        // the controls present at each stage are read.
        f.click(f.w("chkSuccess"));
        f.item("mnuClock");
        f.item("mnuAlarm");
        found << unmarkedTexts();
        f.item("mnuMultiples");
        found << unmarkedTexts();
        f.item("mnuAbout");
        f.item("mnuCubeteerHelp");
        for (const char *page : {"frmMainPic", "frmMainMult", "frmSuccessPic", "frmActionMenu", "frmOptionMenu", "frmClock"})
            f.main->openHelpPage(QString::fromLatin1(page));
        // The alarm message is the player's own text, so it is given already marked and does not
        // show up as untranslated.
        f.main->state().alarmMessage = QStringLiteral("\u00abTime Up!\u00bb");
        f.main->showAlarmAlert();
        found << unmarkedTexts();

        // No keeps the program running; the quit question is still recorded in the list of what
        // was asked and checked below.
        f.fakes.dialogs.answer(Answer::No);
        f.item("mnuExit");
        for (const Asked &a : f.fakes.dialogs.asked) {
            if (hasWords(a.text) && !marked(a.text))
                found << QStringLiteral("message: ") + a.text;
        }
    }
    {
        // A second main window started through the splash window, since the fixture above never
        // shows it; the unique_ptr owns the splash returned.
        FakeServices fakes;
        MainWindow main(fakes.services);
        const std::unique_ptr<SplashWindow> splash(main.startUp()); // never unloaded here
        found << unmarkedTexts();
    }
    QCoreApplication::removeTranslator(&marking);
    found.removeDuplicates();
    // Lists every unmarked text at once, one per line, so a failure names them all.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// Every message and prompt a player can get, brought up through the
// windows as a player would, in the order met: each is translated, its
// title and its default text too.
void TestTranslations::everyBoxIsTranslated()
{
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QStringList met, unmarked;
    {
        Fixture f;
        f.main->resize(900, 700);
        ScriptedDialogs &d = f.fakes.dialogs;
        // The answer is queued before the paste because the prompt comes up during the paste and
        // takes the next scripted answer.
        const auto pasteAnswered = [&f, &d](const char *box, const QString &text, const QString &answer) {
            d.answerInput(answer);
            f.paste(f.box(box), text);
        };
        const auto leaveAnswered = [&f, &d](const char *box, const QString &text, const QString &answer) {
            // An empty answer queues nothing; the Tab press then moves focus away so that the
            // check made on leaving the box runs.
            if (!answer.isEmpty())
                d.answerInput(answer);
            f.paste(f.box(box), text);
            f.press(f.box(box), Qt::Key_Tab);
        };
        const auto emptyAndLeave = [&f](const char *box) {
            f.retype(f.box(box), QString());
            f.press(f.box(box), Qt::Key_Tab);
        };
        // The single-size roller.
        pasteAnswered("txtDiceNum", QStringLiteral("x"), QStringLiteral("3"));
        pasteAnswered("txtDiceNum", QStringLiteral("40000"), QStringLiteral("3"));
        emptyAndLeave("txtDiceNum");
        f.shortcut(Qt::Key_F2);
        f.activate();
        leaveAnswered("txtDiceNum", QStringLiteral("0.4"), QStringLiteral("1"));
        f.click(f.w("optOther"));
        pasteAnswered("txtDiceSides", QStringLiteral("x"), QStringLiteral("5"));
        pasteAnswered("txtDiceSides", QStringLiteral("40000"), QStringLiteral("5"));
        leaveAnswered("txtDiceSides", QStringLiteral("1"), QStringLiteral("4"));
        f.retype(f.box("txtDiceSides"), QString());
        f.click(f.w("cmdRoll"));
        f.click(f.w("opt6"));
        pasteAnswered("txtBonus", QStringLiteral("x"), QStringLiteral("1"));
        pasteAnswered("txtBonus", QStringLiteral("40000"), QStringLiteral("1"));
        // The success test window.
        f.click(f.w("chkSuccess"));
        pasteAnswered("txtTargetNum", QStringLiteral("x"), QStringLiteral("2"));
        pasteAnswered("txtTargetNum", QStringLiteral("40000"), QStringLiteral("3"));
        leaveAnswered("txtTargetNum", QStringLiteral("1"), QStringLiteral("9"));
        f.retype(f.box("txtTargetNum"), QString());
        f.shortcut(Qt::Key_F2);
        f.activate();
        f.paste(f.box("txtTargetNum"), QStringLiteral("3"));
        // With room for one line, a roll of two dice would pass the list's limit, which brings up
        // the message about the most lines a list can hold.
        f.w<ListBox>("lstResults")->setMostLines(1);
        f.paste(f.box("txtDiceNum"), QStringLiteral("2"));
        f.click(f.w("cmdRoll"));
        // Each No is queued ahead of the click it answers, so both quit questions are asked and
        // the program stays open.
        d.answer(Answer::No);
        f.click(f.w("cmdExit"));
        d.answer(Answer::No);
        f.item("mnuExit");
        // The multiple-size roller.
        f.shortcut(Qt::Key_F6);
        f.click(f.w("chkDieSide_4"));
        pasteAnswered("txtDiceNum_4", QStringLiteral("x"), QStringLiteral("2"));
        pasteAnswered("txtDiceNum_4", QStringLiteral("40000"), QStringLiteral("2"));
        leaveAnswered("txtDiceNum_4", QStringLiteral("0.5"), QStringLiteral("1"));
        f.click(f.w("chkDieSide_101"));
        pasteAnswered("txtOtherSide", QStringLiteral("x"), QStringLiteral("3"));
        pasteAnswered("txtOtherSide", QStringLiteral("40000"), QStringLiteral("3"));
        leaveAnswered("txtOtherSide", QStringLiteral("1"), QStringLiteral("3"));
        f.click(f.w("chkDieSide_4"));
        f.click(f.w("chkDieSide_101"));
        f.click(f.w("cmdRoll"));
        // Alarm Set.
        f.item("mnuClock");
        f.item("mnuAlarm");
        f.settle();
        AlarmDialog *alarm = f.main->alarmDialog();
        auto *hour = alarm->findChild<QComboBox *>(QStringLiteral("cboHour"));
        auto *minute = alarm->findChild<QComboBox *>(QStringLiteral("cboMins"));
        f.retype(hour->lineEdit(), QStringLiteral("7"));
        minute->setCurrentIndex(5);
        // setCurrentIndex does not emit activated, which Qt emits only for a player's choice, so
        // the signal is emitted by hand.
        Q_EMIT minute->activated(5);
        f.click(alarm->findChild<QWidget *>(QStringLiteral("cmdOk")));
        hour->setCurrentIndex(7);
        Q_EMIT hour->activated(7);
        // An empty message answers the alarm's prompt, which then leads to the "No alarm message"
        // notice.
        d.answerInput(QString());
        f.click(alarm->findChild<QWidget *>(QStringLiteral("cmdOk")));
        // Nothing scripted is left over, so every prompt the steps expected did come up.
        QCOMPARE(d.pending(), 0);

        for (const Asked &a : d.asked) {
            met << a.text;
            // The title and default text of each prompt are checked as well as its text.
            for (const QString &t : {a.text, a.title, a.defaultText})
                if (hasWords(t) && !marked(t))
                    unmarked << t;
        }
    }
    QCoreApplication::removeTranslator(&marking);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u'\n')));
    const QString number = mark(QStringLiteral("This value must be a number."));
    const QString atLeastOne = mark(QStringLiteral("You must roll at least one die."));
    const QString twoSides = mark(QStringLiteral("A die must have at least 2 sides."));
    const QString fromTwo = mark(QStringLiteral("Please enter a number from 2 to 32767."));
    const QString target = mark(QStringLiteral("Target numbers must be 2 or greater."));
    const QString quit = mark(QStringLiteral("Are you sure you wish to quit?"));
    const QString count = mark(QStringLiteral("Please choose a number of dice to roll."));
    const QString range = mark(QStringLiteral("Please enter a number from 1 to 32767."));
    // Order matters: the list holds each prompt in the order the steps above meet it, repeats
    // included.
    QCOMPARE(met, (QStringList{
                      number, range, count, count, atLeastOne,
                      mark(QStringLiteral("Please enter a number.")), fromTwo, twoSides,
                      mark(QStringLiteral("Please select or enter the number of sides on the dice to be rolled.")),
                      mark(QStringLiteral("Your bonus must be numeric")),
                      mark(QStringLiteral("Please enter a number from -32768 to 32767.")),
                      number, fromTwo, target,
                      mark(QStringLiteral("You can't possibly succede.\rYou only have 6 sides on a die.")), target,
                      mark(QStringLiteral("This roll would pass the most lines a list can hold, so no dice were rolled.\n"
                                          "Clear Results empties the lists; then roll again.")),
                      quit, quit,
                      number, range, atLeastOne,
                      mark(QStringLiteral("This value must be a number greater than 1.")), fromTwo, twoSides,
                      mark(QStringLiteral("You must select dice to roll.")),
                      mark(QStringLiteral("Please choose the hour and the minute from their lists.")),
                      mark(QStringLiteral("What message would you like to appear for the alarm?")),
                      mark(QStringLiteral("No alarm message.  Alarm canceled.")),
                  }));
}

void TestTranslations::germanWindows_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("german");
    QTest::newRow("roll") << "cmdRoll" << "&Würfeln";
    QTest::newRow("clear") << "cmdClrRes" << "Ergebnisse lös&chen";
    QTest::newRow("reset") << "cmdClear" << "&Zurück-setzen"; // breaks at the hyphen: the button keeps its width
    QTest::newRow("exit") << "cmdExit" << "&Beenden";
    QTest::newRow("modifier") << "Label1" << "&Modifikator:";
    QTest::newRow("sixes") << "chkSixes" << "&Sechsen neu würfeln?";
    QTest::newRow("success") << "chkSuccess" << "&Erfolgsprobe durchführen?";
    QTest::newRow("target") << "lblTargetNum" << "&Zielwert:";
}

void TestTranslations::germanWindows()
{
    QFETCH(QString, control);
    QFETCH(QString, german);
    // Installed before the fixture is built, so the windows are made in German from the start.
    installTranslations(QLocale(QLocale::German, QLocale::Germany));
    Fixture f;
    // Opening the success test window makes lblTargetNum exist; every row names either a label or
    // a button.
    f.click(f.w("chkSuccess"));
    QWidget *w = f.w(control.toLatin1().constData());
    QString shown;
    if (auto *l = qobject_cast<QLabel *>(w))
        shown = l->text();
    else
        shown = qobject_cast<QAbstractButton *>(w)->text();
    QCOMPARE(shown, german);
    // The program's title is the same in German.
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Cubeteer v. 3.2 (beta)"));
    QStringList titles;
    // Only visible menu titles count, and German shows exactly these three.
    for (QAction *a : f.main->menuBar()->actions())
        if (a->isVisible())
            titles << a->text();
    QCOMPARE(titles, (QStringList{"&Aktion", "&Optionen", "&Hilfe"}));
    removeTranslations();
}

void TestTranslations::germanMessages()
{
    installTranslations(QLocale(QLocale::German, QLocale::Germany));
    Fixture f;
    f.fakes.dialogs.answer(Answer::No);
    f.main->findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
    QCOMPARE(f.fakes.dialogs.asked.size(), 1);
    QCOMPARE(f.fakes.dialogs.asked[0].text, QStringLiteral("Wollen Sie Cubeteer wirklich beenden?"));
    QCOMPARE(f.fakes.dialogs.asked[0].title, QStringLiteral("Beenden"));
    // Qt's own buttons speak German too.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    removeTranslations();
}

void TestTranslations::germanSummary_data()
{
    QTest::addColumn<qint64>("successes");
    QTest::addColumn<qint64>("dice");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("one of one") << 1LL << 1LL << "You had 1 success out of 1 roll." << "Sie hatten 1 Erfolg bei 1 Wurf.";
    QTest::newRow("one of many") << 1LL << 4LL << "You had 1 success out of 4 rolls."
                                 << "Sie hatten 1 Erfolg bei 4 Würfen.";
    QTest::newRow("many") << 3LL << 4LL << "You had 3 successes out of 4 rolls." << "Sie hatten 3 Erfolge bei 4 Würfen.";
    // Zero successes of one die gives the "no successes" sentence; zero of two or more gives the
    // ordinal sentence, and German writes each ordinal as the number and a full stop, as in "21.".
    QTest::newRow("none of one") << 0LL << 1LL << "You had no successes this time."
                                 << "Diesmal hatten Sie keine Erfolge.";
    QTest::newRow("2nd") << 0LL << 2LL << "Your 2nd roll was also a failure." << "Auch Ihr 2. Wurf war ein Fehlschlag.";
    QTest::newRow("3rd") << 0LL << 3LL << "Your 3rd roll was also a failure." << "Auch Ihr 3. Wurf war ein Fehlschlag.";
    QTest::newRow("21th") << 0LL << 21LL << "Your 21th roll was also a failure."
                          << "Auch Ihr 21. Wurf war ein Fehlschlag.";
}

void TestTranslations::germanSummary()
{
    QFETCH(qint64, successes);
    QFETCH(qint64, dice);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // English before and after the German check shows that summarize reads the translation on each
    // call and that removing it restores English.
    QCOMPARE(summary::summarize(successes, dice).sentence, english);
    installTranslations(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(summary::summarize(successes, dice).sentence, german);
    removeTranslations();
    QCOMPARE(summary::summarize(successes, dice).sentence, english);
}

void TestTranslations::germanAccessKeys_data()
{
    QTest::addColumn<QStringList>("items"); // chosen first, from the menus
    QTest::addColumn<QString>("window");
    QTest::newRow("one size") << QStringList() << "frmCubeteer";
    QTest::newRow("several sizes") << QStringList{"mnuMultiples"} << "frmMultCubeteer";
    // Reached without a menu item because the test itself clicks chkSuccess for every row.
    QTest::newRow("success test") << QStringList() << "frmSuccessTest";
    QTest::newRow("Alarm Set") << QStringList{"mnuClock", "mnuAlarm"} << "frmAlarm";
    QTest::newRow("About") << QStringList{"mnuAbout"} << "frmAbout";
}

// In German no two controls of a window share an access key, and none takes
// a letter of a menu title shown above it.
void TestTranslations::germanAccessKeys()
{
    QFETCH(QStringList, items);
    QFETCH(QString, window);
    const Language german(QStringLiteral("de"));
    Fixture f;
    // The success test window is opened for every row, so its keys are part of each main-window
    // form it shares the screen with.
    f.click(f.w("chkSuccess"));
    for (const QString &name : items) {
        f.main->findChild<QAction *>(name)->trigger();
        f.settle();
    }
    QWidget *form = nullptr;
    // If several visible widgets share the name, the last one found is checked.
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == window && w->isVisible())
            form = w;
    QVERIFY2(form, qPrintable(window));
    QMap<QString, QString> taken; // key: who has it
    // Only a form inside the main window sees the menu bar's titles; a top-level window such as
    // About is checked on its own keys alone.
    if (!form->isWindow())
        for (QAction *a : f.main->menuBar()->actions())
            if (a->isVisible() && !QKeySequence::mnemonic(a->text()).isEmpty())
                taken.insert(QKeySequence::mnemonic(a->text()).toString(), QStringLiteral("menu ") + a->text());
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(form))
            continue;
        QString caption;
        // Every button counts; a label counts only with a buddy, as without one its access key
        // moves focus nowhere.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            caption = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            caption = l->text();
        // QKeySequence::mnemonic gives Alt and the letter after "&", so "&Würfeln" takes Alt+W; it
        // is empty when the caption has no marked letter.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (key.isEmpty())
            continue;
        const QString k = key.toString();
        QVERIFY2(!taken.contains(k), qPrintable(QStringLiteral("%1: %2 and %3").arg(k, taken.value(k), caption)));
        taken.insert(k, caption);
    }
    // At least one key must be found, so a window without any access keys cannot pass unchecked.
    QVERIFY(!taken.isEmpty());
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
