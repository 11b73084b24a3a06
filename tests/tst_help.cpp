// Help, its picture pages and the about window, through the real windows:
// what help hides and brings back, the pages in the corner, a click on a
// picture or on its label, the about window's buttons, and the pictures
// themselves with their callouts inside the part their page shows.

#include <QFile>
#include <QPushButton>
#include <QtTest>

#include "help/pages.h"
#include "roles/sharedstate.h"
#include "tests/support/appfixture.h"
#include "tests/support/design.h"
#include "tests/support/language.h"

namespace {

struct HelpFixture : AppFixture {
    HelpFixture() { main->resize(700, 560); }
    QAction *item(const char *name) const { return main->findChild<QAction *>(QString::fromLatin1(name)); }
    HelpWindow *help() const { return main->helpWindow(); }
    template <class T = QWidget> T *in(QWidget *window, const char *name) const
    {
        auto *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void openHelp() { shortcut(Qt::Key_F1); }
    // Help by F1, About by its menu item.
    Form *open(const QString &window)
    {
        if (window == u"frmHelp") {
            openHelp();
            return help();
        }
        item("mnuAbout")->trigger();
        settle();
        return main->aboutWindow();
    }
    void pressInHelp(const char *button) { click(in(help(), button)); }
    // The working windows shown now.
    QStringList shown() const
    {
        QStringList out;
        for (QMdiSubWindow *s : main->workspace()->subWindowList())
            if (s->isVisible() && !qobject_cast<PicturePage *>(s->widget()))
                out << s->widget()->objectName();
        out.sort();
        return out;
    }
};

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpHidesAndReturnsWorkingWindows_data();
    void helpHidesAndReturnsWorkingWindows();
    void workingItemsRestWhileHelpIsOpen_data();
    void workingItemsRestWhileHelpIsOpen();
    void focusBackWhereItWas_data();
    void focusBackWhereItWas();
    void helpWindowAsLaidOut();
    void asDesigned_data();
    void asDesigned();
    void tabOrder_data();
    void tabOrder();
    void pageOpensInCorner_data();
    void pageOpensInCorner();
    void pageClicks();
    void pageInFrontTakesKeys_data();
    void pageInFrontTakesKeys();
    void secondPageWhileOneIsOpen();
    void severalPagesAndOneLeftOpen();
    void mainWindowSizeAfterHelp_data();
    void mainWindowSizeAfterHelp();
    void wholeInViewAfterHelp_data();
    void wholeInViewAfterHelp();
    void pagesOnALaptopScreen_data();
    void pagesOnALaptopScreen();
    void movesBeforeGrowingPastTheScreen_data();
    void movesBeforeGrowingPastTheScreen();
    void aboutButtons_data();
    void aboutButtons();
    void picturesAtTheirSizes_data();
    void picturesAtTheirSizes();
    void picturesShowTheirLanguage_data();
    void picturesShowTheirLanguage();
};

void TestHelp::helpHidesAndReturnsWorkingWindows_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<bool>("closeBox"); // else Return
    QTest::newRow("single, success test and clock, Return") << false << true << true << false;
    QTest::newRow("single alone, close box") << false << false << false << true;
    QTest::newRow("multiple alone, Return") << true << false << false << false;
    QTest::newRow("multiple with the clock, close box") << true << false << true << true;
    QTest::newRow("success window loaded but unticked") << false << false << true << false;
}

void TestHelp::helpHidesAndReturnsWorkingWindows()
{
    QFETCH(bool, multiple);
    QFETCH(bool, success);
    QFETCH(bool, clock);
    QFETCH(bool, closeBox);
    HelpFixture f;
    if (multiple)
        f.shortcut(Qt::Key_F6);
    // A success window shown once and hidden again stays hidden after help.
    f.click(f.w("chkSuccess"));
    if (!success)
        f.click(f.w("chkSuccess"));
    if (clock)
        f.shortcut(Qt::Key_F7);
    const QStringList before = f.shown();
    QCOMPARE(before.contains(QStringLiteral("frmSuccessTest")), success);
    QCOMPARE(before.contains(QStringLiteral("frmTime")), clock);
    f.openHelp();
    QVERIFY(f.help() && f.help()->isVisible());
    QCOMPARE(f.help()->windowTitle(), QStringLiteral("Cubeteer Help"));
    QVERIFY(f.shown().isEmpty());
    // The clock ticks on while hidden.
    QVERIFY(!clock || f.fakes.timers.of(f.main->clockWindow(), QStringLiteral("Timer1"))->isActive());
    QPointer<HelpWindow> help = f.help();
    if (closeBox)
        help->close();
    else
        f.pressInHelp("cmdReturn");
    f.settle();
    QCOMPARE(f.shown(), before);
    QTRY_VERIFY(help.isNull());
    QCOMPARE(f.roller().objectName(), multiple ? QStringLiteral("frmMultCubeteer") : QStringLiteral("frmCubeteer"));
    // Help opens again as it did.
    f.activate();
    f.openHelp();
    QVERIFY(f.shown().isEmpty());
}

void TestHelp::workingItemsRestWhileHelpIsOpen_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<bool>("clock");
    QTest::newRow("one size, Other without sides") << false << false;
    QTest::newRow("several sizes, none ticked, the clock shown") << true << true;
}

// While help hides the working windows, the items that act on them are
// greyed and their keys do nothing: no window comes into sight, the roller
// keeps its dice and asks nothing. Return brings back what the menu's marks
// say, and the items work again.
void TestHelp::workingItemsRestWhileHelpIsOpen()
{
    QFETCH(bool, multiple);
    QFETCH(bool, clock);
    HelpFixture f;
    if (multiple) {
        f.shortcut(Qt::Key_F6);
        f.click(f.w("chkDieSide_4"));
        f.paste(f.box("txtDiceNum_4"), QStringLiteral("1"));
        f.fakes.random.queueFaces(4, {3});
        f.click(f.w("cmdRoll"));
        f.click(f.w("chkDieSide_4")); // Roll would now ask for dice
    } else {
        f.roll(6, {3});
        f.click(f.w("optOther")); // Roll would now ask for sides
    }
    if (clock)
        f.shortcut(Qt::Key_F7);
    const QPointer<RollerWindow> roller = &f.roller();
    const QStringList results = f.lines("lstResults");
    const QStringList shownBefore = f.shown();
    f.openHelp();
    QVERIFY(f.shown().isEmpty());
    f.activate(); // the player clicks the main window
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7})
        f.shortcut(key);
    QVERIFY(f.shown().isEmpty());
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
    QCOMPARE(&f.roller(), roller.data());
    QCOMPARE(f.lines("lstResults"), results);
    QCOMPARE(f.total(), QStringLiteral("3"));
    QCOMPARE(f.item("mnuMultiples")->isChecked(), multiple);
    QCOMPARE(f.item("mnuClock")->isChecked(), clock);
    QCOMPARE(bool(f.main->clockWindow()), clock);
    const char *const working[] = {"mnuRoll", "mnuClear", "mnuReset", "mnuSingle", "mnuMultiples", "mnuSnap", "mnuClock"};
    for (const char *name : working)
        QVERIFY2(!f.item(name)->isEnabled(), name);

    f.pressInHelp("cmdReturn");
    QTRY_VERIFY(!f.help());
    QCOMPARE(f.shown(), shownBefore);
    QStringList marked{f.item("mnuSingle")->isChecked() ? QStringLiteral("frmCubeteer") : QStringLiteral("frmMultCubeteer")};
    if (f.item("mnuClock")->isChecked())
        marked << QStringLiteral("frmTime");
    QCOMPARE(f.shown(), marked);
    for (const char *name : working)
        QVERIFY2(f.item(name)->isEnabled(), name);
    f.activate();
    f.shortcut(Qt::Key_F7);
    QCOMPARE(f.shown().contains(QStringLiteral("frmTime")), !clock);
}

void TestHelp::focusBackWhereItWas_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("back"); // Return, the close box, or a page first
    QTest::newRow("the 4 box's count, Return") << true << false << "txtDiceNum_4" << "Return";
    QTest::newRow("the modifier, the close box") << false << false << "txtBonus" << "close box";
    QTest::newRow("the target, with the clock shown") << false << true << "txtTargetNum" << "Return";
    QTest::newRow("the count, a page opened and closed") << false << true << "txtDiceNum" << "page";
    // The player went back to the main window; help is closed from outside
    // (a task list, say) while the main window is the active one.
    QTest::newRow("the modifier, help closed from the main window") << false << false << "txtBonus" << "main window";
}

// Back from help the player's box has the focus again, as they left it: the
// main window active, the text as typed, no check run on the way.
void TestHelp::focusBackWhereItWas()
{
    QFETCH(bool, multiple);
    QFETCH(bool, clock);
    QFETCH(QString, box);
    QFETCH(QString, back);
    HelpFixture f;
    if (multiple) {
        f.shortcut(Qt::Key_F6);
        f.click(f.w("chkDieSide_4"));
    }
    if (box == u"txtTargetNum" || !multiple)
        f.click(f.w("chkSuccess"));
    if (clock)
        f.shortcut(Qt::Key_F7);
    QLineEdit *b = f.box(qPrintable(box));
    f.focus(b);
    QTest::keyClick(b, Qt::Key_End);
    QTest::keyClicks(b, QStringLiteral("3"));
    const QString typed = b->text();
    QCOMPARE(QApplication::focusWidget(), b);
    f.openHelp();
    QPointer<HelpWindow> help = f.help();
    if (back == u"page") {
        f.pressInHelp("cmdSuccess");
        QTest::keyClick(f.main->windowHandle(), Qt::Key_Escape);
        f.settle();
        QTRY_COMPARE(QApplication::activeWindow(), help.data());
    }
    if (back == u"main window")
        f.activate();
    if (back == u"close box" || back == u"main window")
        help->close();
    else
        f.pressInHelp("cmdReturn");
    f.settle();
    QTRY_VERIFY(help.isNull());
    QTRY_COMPARE(QApplication::activeWindow(), f.main.get());
    f.settle();
    QCOMPARE(QApplication::focusWidget(), b);
    QVERIFY(f.main->workspace()->activeSubWindow()->isAncestorOf(b));
    QCOMPARE(b->text(), typed);
    QCOMPARE(b->cursorPosition(), typed.size());
    QVERIFY(b->selectedText().isEmpty());
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
    // The keys reach it again, and the menu's.
    QTest::keyClick(f.main->windowHandle(), Qt::Key_Backspace);
    QCOMPARE(b->text(), typed.chopped(1));
}

void TestHelp::helpWindowAsLaidOut()
{
    HelpFixture f;
    f.openHelp();
    HelpWindow *h = f.help();
    QCOMPARE(h->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    for (auto *l : h->findChildren<QLabel *>())
        QVERIFY2(l->height() >= l->heightForWidth(l->width()) || !l->wordWrap(), qPrintable(l->objectName()));
    // The About item, then F1 again, bring the same help forward.
    f.activate();
    f.openHelp();
    QCOMPARE(f.help(), h);
}

void TestHelp::asDesigned_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("widest"); // "fits its text": a label that sizes itself
    const QString fits = QStringLiteral("fits its text");
    auto row = [](const char *window, const char *name, const QString &caption, int l, int t, int w, int h,
                  const QString &widest = {}) {
        QTest::newRow(QByteArray(window) + " " + name)
            << QString::fromLatin1(window) << QString::fromLatin1(name) << caption << QRect(l, t, w, h) << widest;
    };
    row("frmHelp", "frmHelp", "Cubeteer Help", 3135, 2190, 5805, 6285);
    row("frmHelp", "lblHelp1",
        "Here is where I (the designer) try to help you (the user) as best  I can, with as little actual effort on my part as possible.",
        120, 120, 5535, 495);
    row("frmHelp", "cmdMainPic", "Click here for a view of the Main Form (one size die per roll).", 120, 840, 5535, 375);
    row("frmHelp", "cmdMainMult", "Click here for a view of the Main Form (multiple sized dice per roll).", 120, 1440,
        5535, 375);
    row("frmHelp", "cmdSuccess", "Click here for a view of the Success Test Form.", 120, 2040, 5535, 375);
    row("frmHelp", "cmdAction", "Click here for a view of the Action Menu items.", 120, 2640, 5535, 375);
    row("frmHelp", "cmdOptions", "Click here for a view of the Options Menu items.", 120, 3240, 5535, 375);
    row("frmHelp", "cmdClock", "Click here for an explanation of the Clock and its functions.", 120, 3840, 5535, 375);
    row("frmHelp", "cmdReturn", "Click here to return to the Cubeteer.", 120, 4440, 5535, 375);
    row("frmHelp", "lbl2",
        "If you need more help than I've provided here, or to send a bug report, or just to tell me how you really "
        "feel about the Cubeteer, please feel free to drop me a line at:",
        120, 5040, 5535, 615);
    row("frmHelp", "Label1", "cubeteer@example.org", 120, 5640, 5535, 375);
    // Left and top -1: centred on the screen.
    row("frmAbout", "frmAbout", "About Cubeteer", -1, -1, 4575, 6045);
    row("frmAbout", "lblNotes", "Notes", 120, 120, 735, 255);
    row("frmAbout", "lblNoInterest", "Which are probably of no interest to you (the user).", 480, 480, 3570, 195, fits);
    row("frmAbout", "lblEMail", "cubeteer@example.org", 720, 4800, 3105, 240, fits);
    row("frmAbout", "cmdBack", "&Back to the  Cubeteer", 960, 5280, 975, 615);
    row("frmAbout", "cmdHelp", "I need  HELP!", 2640, 5280, 1095, 615);
}

void TestHelp::asDesigned()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(QString, widest);
    HelpFixture f;
    Form *form = f.open(window);
    QVERIFY(form && form->isVisible());
    if (window == u"frmAbout") {
        // Centred on the 1280 x 1024 screen, to the pixel.
        const QRect outer = form->frameWidget()->frameGeometry();
        QVERIFY(std::abs(2 * outer.x() + outer.width() - 1280) <= 1);
        QVERIFY(std::abs(2 * outer.y() + outer.height() - 1024) <= 1);
        if (control == window) {
            QCOMPARE(form->frameWidget()->windowTitle(), caption);
            const QString wrong = design::checkClient(form, twips.width(), twips.height());
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            return;
        }
    }
    QCOMPARE(form->objectName(), window);
    const QString wrong = control == window ? design::checkWindow(form, caption, twips)
                                            : design::check(f.in(form, qPrintable(control)), caption, twips, widest);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestHelp::tabOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("help") << "frmHelp"
                          << QStringList{"cmdMainPic", "cmdMainMult", "cmdSuccess", "cmdAction", "cmdOptions",
                                         "cmdClock", "cmdReturn", "cmdMainPic"};
    QTest::newRow("about") << "frmAbout" << QStringList{"cmdBack", "cmdHelp", "cmdBack"};
}

void TestHelp::tabOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    HelpFixture f;
    QWidget *form = f.open(window);
    QCOMPARE(design::tabVisits(f.in(form, qPrintable(order.first())), int(order.size()) - 1), order);
}

void TestHelp::pageOpensInCorner_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QSize>("twips"); // the page's width and height
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("labelTwips");
    QTest::addColumn<bool>("fitsText"); // the label sizes itself to its text
    const QString click = QStringLiteral("Click anywhere on the picture to return to the help menu.");
    QTest::newRow("frmMainPic") << "cmdMainPic" << QSize(13185, 8955) << QSize(880, 606) << "Label1"
                                << "Click anywhere on the picture to return to the help menu"
                                << QRect(4200, 720, 4050, 210) << true;
    QTest::newRow("frmMainMult") << "cmdMainMult" << QSize(14445, 10095) << QSize(1024, 768) << "Label1" << click
                                 << QRect(5400, 1200, 4005, 195) << true;
    QTest::newRow("frmSuccessPic") << "cmdSuccess" << QSize(10800, 7845) << QSize(1024, 768) << "lblClick" << click
                                   << QRect(3240, 840, 4095, 255) << false;
    QTest::newRow("frmActionMenu") << "cmdAction" << QSize(7695, 7500) << QSize(1024, 768) << "lbl1" << click
                                   << QRect(1680, 960, 4005, 195) << true;
    QTest::newRow("frmOptionMenu") << "cmdOptions" << QSize(13020, 11295) << QSize(1024, 768) << "lblClick" << click
                                   << QRect(4200, 840, 4095, 255) << false;
    QTest::newRow("frmClock") << "cmdClock" << QSize(10725, 9870) << QSize(1024, 768) << "lblReturn" << click
                              << QRect(3120, 960, 4125, 195) << true;
}

void TestHelp::pageOpensInCorner()
{
    QFETCH(QString, button);
    QFETCH(QSize, twips);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QRect, labelTwips);
    QFETCH(bool, fitsText);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    HelpFixture f;
    f.openHelp();
    f.pressInHelp(qPrintable(button));
    PicturePage *page = f.main->helpPage(name);
    QVERIFY(page && page->subWindow()->isVisible());
    QCOMPARE(page->objectName(), name);
    QCOMPARE(page->leftTwips(), 0.0f);
    QCOMPARE(page->topTwips(), 0.0f);
    QCOMPARE(page->subWindow()->pos(), QPoint(0, 0));
    QCOMPARE(page->subWindow()->size(), QSize(design::px(twips.width()), design::px(twips.height())));
    auto *l = f.in<QLabel>(page, qPrintable(label));
    const QString wrong = design::check(l, text, labelTwips, fitsText ? QStringLiteral("fits its text") : QString());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(l->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(page->rect().contains(l->geometry()));
    // Pressed again after the player moved it: the same page, back in the corner.
    page->subWindow()->move(50, 40);
    f.pressInHelp(qPrintable(button));
    QCOMPARE(f.main->helpPage(name), page);
    QCOMPARE(page->subWindow()->pos(), QPoint(0, 0));
}

void TestHelp::pageClicks()
{
    HelpFixture f;
    f.openHelp();
    f.pressInHelp("cmdSuccess");
    QPointer<PicturePage> page = f.main->helpPage(QStringLiteral("frmSuccessPic"));
    QLabel *label = f.in<QLabel>(page, "lblClick");
    // On the label: nothing.
    QTest::mouseClick(page->window()->windowHandle(), Qt::LeftButton, {},
                      label->mapTo(page->window(), label->rect().center()));
    f.settle();
    QVERIFY(page && page->subWindow()->isVisible());
    // On the picture: help comes forward, the page closes.
    QTest::mouseClick(page->window()->windowHandle(), Qt::LeftButton, {},
                      page->mapTo(page->window(), QPoint(page->width() - 20, page->height() - 20)));
    f.settle();
    QTRY_VERIFY(page.isNull());
    QVERIFY(f.help()->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), f.help());
}

void TestHelp::pageInFrontTakesKeys_data()
{
    QTest::addColumn<int>("key"); // 0: the window manager's close
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier);
    QTest::newRow("window manager's close") << 0 << 0;
}

void TestHelp::pageInFrontTakesKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    HelpFixture f;
    f.openHelp();
    QPointer<HelpWindow> help = f.help();
    // Help may go behind the main window: it is no window's transient.
    QVERIFY(!help->windowHandle()->transientParent());
    f.pressInHelp("cmdClock");
    QPointer<PicturePage> page = f.main->helpPage(QStringLiteral("frmClock"));
    // The main window in front, the page with the focus, help open behind.
    QTRY_COMPARE(QApplication::activeWindow(), f.main.get());
    QCOMPARE(f.main->workspace()->activeSubWindow(), page->subWindow());
    QCOMPARE(QApplication::focusWidget(), page.data());
    QVERIFY(help->isVisible());
    // Another key does nothing.
    QTest::keyClick(f.main->windowHandle(), Qt::Key_A);
    f.settle();
    QVERIFY(page);
    if (key)
        QTest::keyClick(f.main->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    else
        page->subWindow()->close();
    f.settle();
    QTRY_VERIFY(page.isNull());
    QCOMPARE(f.help(), help.data());
    QTRY_COMPARE(QApplication::activeWindow(), help.data());
    QVERIFY(f.shown().isEmpty());
}

void TestHelp::secondPageWhileOneIsOpen()
{
    HelpFixture f;
    f.openHelp();
    f.pressInHelp("cmdAction");
    QPointer<PicturePage> action = f.main->helpPage(QStringLiteral("frmActionMenu"));
    // F1 brings help forward while a page shows, and the page stays.
    f.shortcut(Qt::Key_F1);
    QTRY_COMPARE(QApplication::activeWindow(), f.help());
    QVERIFY(action && action->subWindow()->isVisible());
    f.pressInHelp("cmdSuccess");
    QPointer<PicturePage> success = f.main->helpPage(QStringLiteral("frmSuccessPic"));
    QTRY_COMPARE(QApplication::activeWindow(), f.main.get());
    QCOMPARE(QApplication::focusWidget(), success.data());
    QVERIFY(action && action->subWindow()->isVisible());
    // Escape closes the page in front only; the other is there to read.
    QTest::keyClick(f.main->windowHandle(), Qt::Key_Escape);
    f.settle();
    QTRY_VERIFY(success.isNull());
    QVERIFY(action && action->subWindow()->isVisible());
    // Its button again brings it in front with the focus.
    f.pressInHelp("cmdAction");
    QTRY_COMPARE(QApplication::activeWindow(), f.main.get());
    QCOMPARE(QApplication::focusWidget(), action.data());
}

void TestHelp::severalPagesAndOneLeftOpen()
{
    HelpFixture f;
    f.openHelp();
    f.pressInHelp("cmdAction");
    f.pressInHelp("cmdClock");
    QPointer<PicturePage> action = f.main->helpPage(QStringLiteral("frmActionMenu"));
    QPointer<PicturePage> clock = f.main->helpPage(QStringLiteral("frmClock"));
    QVERIFY(action && clock && action != clock);
    // Return leaves the pages open.
    f.pressInHelp("cmdReturn");
    f.settle();
    QTRY_VERIFY(!f.help());
    QVERIFY(action->subWindow()->isVisible());
    QCOMPARE(f.shown(), QStringList{"frmCubeteer"});
    // A click on a page left open (the clock's, opened last, lies on top,
    // seen below the roller) loads help again, which hides the working
    // windows once more, and closes that page only.
    const QPoint belowRoller(10, f.roller().subWindow()->height() + 4);
    QTest::mouseClick(clock->window()->windowHandle(), Qt::LeftButton, {}, clock->mapTo(clock->window(), belowRoller));
    f.settle();
    QTRY_VERIFY(clock.isNull());
    QVERIFY(f.help() && f.help()->isVisible());
    QVERIFY(f.shown().isEmpty());
    QVERIFY(action && action->subWindow()->isVisible());
}

void TestHelp::mainWindowSizeAfterHelp_data()
{
    QTest::addColumn<QString>("player");
    QTest::newRow("grown by a page left open: back in place, the roller whole") << "";
    QTest::newRow("grown by a page closed before: back as it was") << "closes the page";
    QTest::newRow("resized by the player meanwhile: kept") << "resizes";
    QTest::newRow("moved by the player meanwhile: kept") << "moves";
}

void TestHelp::mainWindowSizeAfterHelp()
{
    QFETCH(QString, player);
    AppFixture f; // the main window at its designed place and size
    // A 1366 x 768 screen with a 40 px panel: no room for the page below.
    f.fakes.screen.size = {1366, 768};
    f.fakes.screen.available = {0, 0, 1366, 728};
    const QPoint designedAt(165, 118);
    const QSize designed = f.main->size();
    QCOMPARE(f.main->pos(), designedAt);
    f.shortcut(Qt::Key_F1);
    f.click(f.main->helpWindow()->findChild<QWidget *>(QStringLiteral("cmdMainMult")));
    PicturePage *page = f.main->helpPage(QStringLiteral("frmMainMult"));
    QVERIFY(f.main->width() > designed.width()); // grown to show the page
    QVERIFY(f.main->y() < designedAt.y());         // after moving up
    if (player == u"resizes")
        f.main->resize(f.main->width() - 10, f.main->height() - 10);
    if (player == u"moves")
        f.main->move(f.main->x() + 10, f.main->y() + 10);
    QPointer<PicturePage> open = page;
    if (player == u"closes the page") {
        QTest::keyClick(f.main->windowHandle(), Qt::Key_Escape);
        f.settle();
        QTRY_VERIFY(open.isNull());
    }
    const QRect during(f.main->pos(), f.main->size());
    f.click(f.main->helpWindow()->findChild<QWidget *>(QStringLiteral("cmdReturn")));
    f.settle();
    const QRect after(f.main->pos(), f.main->size());
    if (player == u"resizes" || player == u"moves")
        QCOMPARE(after, during);
    else if (open.isNull())
        QCOMPARE(after, QRect(designedAt, designed));
    else // grown only by the scroll bars the page brings
        QCOMPARE(after.topLeft(), designedAt);
    QVERIFY(f.main->workspace()->viewport()->rect().contains(f.roller().subWindow()->geometry()));
    QCOMPARE(bool(open), player != u"closes the page");
    QVERIFY(!open || open->subWindow()->isVisible()); // still open, reached by the scroll bars
}

void TestHelp::wholeInViewAfterHelp_data()
{
    QTest::addColumn<QStringList>("pages");    // opened in help, in this order
    QTest::addColumn<int>("closed");           // of them, the last ones closed with Escape
    QTest::addColumn<bool>("clock");
    QTest::newRow("success, Action and Clock pages, the last closed") << QStringList{"cmdSuccess", "cmdAction", "cmdClock"}
                                                                     << 1 << false;
    QTest::newRow("a tall page left open, the clock shown") << QStringList{"cmdMainMult"} << 0 << true;
    QTest::newRow("every page closed") << QStringList{"cmdSuccess", "cmdOptions"} << 2 << true;
}

// On a 1366 x 768 screen with a 40 px panel, the main window at its designed
// place with the success test shown: after help, the roller, the success
// test window and the clock panel are whole in view, pages left open or not.
void TestHelp::wholeInViewAfterHelp()
{
    QFETCH(QStringList, pages);
    QFETCH(int, closed);
    QFETCH(bool, clock);
    AppFixture f;
    f.fakes.screen.size = {1366, 768};
    const QRect area(0, 0, 1366, 728);
    f.fakes.screen.available = area;
    f.click(f.w("chkSuccess"));
    if (clock)
        f.shortcut(Qt::Key_F7);
    const QRect before(f.main->pos(), f.main->size());
    f.shortcut(Qt::Key_F1);
    for (const QString &page : pages)
        f.click(f.main->helpWindow()->findChild<QWidget *>(page));
    for (int i = 0; i < closed; ++i) {
        QTest::keyClick(f.main->windowHandle(), Qt::Key_Escape);
        f.settle();
        f.activate(); // the next page in front, as a click on it does
        if (QMdiSubWindow *page = f.main->workspace()->activeSubWindow())
            page->widget()->setFocus();
    }
    f.click(f.main->helpWindow()->findChild<QWidget *>(QStringLiteral("cmdReturn")));
    f.settle();
    QTRY_VERIFY(!f.main->helpWindow());
    QVERIFY(area.contains(f.main->frameGeometry()));
    const QRect view = f.main->workspace()->viewport()->rect();
    QList<Form *> working{&f.roller(), f.main->successWindow()};
    if (clock)
        working << f.main->clockWindow();
    for (Form *w : working) {
        QVERIFY2(w->subWindow()->isVisible(), qPrintable(w->objectName()));
        QVERIFY2(view.contains(w->subWindow()->geometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a view of %6x%7")
                                .arg(w->objectName())
                                .arg(w->subWindow()->x()).arg(w->subWindow()->y())
                                .arg(w->subWindow()->width()).arg(w->subWindow()->height())
                                .arg(view.width()).arg(view.height())));
    }
    // With every page closed it is back where it was, as large as it was.
    if (closed == pages.size())
        QCOMPARE(QRect(f.main->pos(), f.main->size()), before);
}

void TestHelp::pagesOnALaptopScreen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("whole"); // else taller than the screen leaves
    QTest::newRow("frmMainPic") << "cmdMainPic" << true;
    QTest::newRow("frmMainMult") << "cmdMainMult" << false;
    QTest::newRow("frmSuccessPic") << "cmdSuccess" << true;
    QTest::newRow("frmActionMenu") << "cmdAction" << true;
    QTest::newRow("frmOptionMenu") << "cmdOptions" << false;
    QTest::newRow("frmClock") << "cmdClock" << true;
}

// A 1366 x 768 screen with a 40 px panel, the main window where the player
// left it, away from the corner: the page shows in front, whole where the
// screen has room; on a taller page every callout shows, with room to spare
// for the title bar a window manager adds (offscreen draws none).
void TestHelp::pagesOnALaptopScreen()
{
    QFETCH(QString, button);
    QFETCH(bool, whole);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    AppFixture f;
    f.fakes.screen.size = {1366, 768};
    const QRect area(0, 0, 1366, 728);
    f.fakes.screen.available = area;
    f.main->move(300, 200);
    f.shortcut(Qt::Key_F1);
    f.click(f.main->helpWindow()->findChild<QWidget *>(button));
    PicturePage *page = f.main->helpPage(name);
    QVERIFY(area.contains(f.main->frameGeometry()));
    QVERIFY(f.main->x() <= 300 && f.main->y() <= 200);
    const QRect view = f.main->workspace()->viewport()->rect();
    const QRect pageAt = page->subWindow()->geometry();
    if (whole)
        QVERIFY(view.contains(pageAt));
    // A taller page scrolls up and down only.
    QCOMPARE(pageAt.topLeft(), QPoint(0, 0));
    QVERIFY(pageAt.width() <= view.width());
    constexpr int titleBar = 40;
    const QRect inView = QRect(page->mapFrom(f.main->workspace()->viewport(), view.topLeft()),
                               view.size() - QSize(0, titleBar))
                             .intersected(page->shownPart());
    const auto row = *help::page(name);
    QFile file(QStringLiteral(CUBETEER_PICTURE_DIR "/") + QString::fromLatin1(row.file) + QStringLiteral(".callouts"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!file.atEnd()) {
        const QStringList w = QString::fromUtf8(file.readLine()).split(u' ', Qt::SkipEmptyParts);
        const QString what = w.join(u' ').trimmed();
        if (w.value(0) == u"callout" || w.value(0) == u"title")
            QVERIFY2(inView.contains(QRect(w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt())), qPrintable(what));
        if (w.value(0) == u"line")
            QVERIFY2(inView.contains(QPoint(w[1].toInt(), w[2].toInt())) && inView.contains(QPoint(w[3].toInt(), w[4].toInt())),
                     qPrintable(what));
    }
}

void TestHelp::movesBeforeGrowingPastTheScreen_data()
{
    QTest::addColumn<QRect>("area");       // the screen's available area
    QTest::addColumn<QPoint>("from");      // where the main window stands
    QTest::addColumn<QString>("grow");     // what makes it grow
    QTest::addColumn<QPoint>("expected");  // where it stands then; -1: not past
    QTest::newRow("room: keeps its corner") << QRect(0, 0, 1920, 1040) << QPoint(165, 118) << "cmdMainMult"
                                            << QPoint(165, 118);
    QTest::newRow("no room below: moves up only") << QRect(0, 0, 1920, 728) << QPoint(165, 118) << "cmdMainMult"
                                                  << QPoint(165, -1);
    QTest::newRow("no room right or below: both") << QRect(0, 0, 1366, 728) << QPoint(900, 400) << "cmdMainPic"
                                                  << QPoint(-1, -1);
    QTest::newRow("a panel on the left and top: never off the area")
        << QRect(60, 30, 1024, 738) << QPoint(500, 300) << "cmdOptions" << QPoint(-1, 30);
    QTest::newRow("the clock panel too") << QRect(0, 0, 1366, 728) << QPoint(1000, 500) << "clock" << QPoint(1000, -1);
}

void TestHelp::movesBeforeGrowingPastTheScreen()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, from);
    QFETCH(QString, grow);
    QFETCH(QPoint, expected);
    AppFixture f;
    f.fakes.screen.size = area.size() + QSize(area.x(), area.y());
    f.fakes.screen.available = area;
    f.main->move(from);
    QMdiSubWindow *child = nullptr;
    if (grow == u"clock") {
        f.shortcut(Qt::Key_F7);
        child = f.main->clockWindow()->subWindow();
    } else {
        f.shortcut(Qt::Key_F1);
        f.click(f.main->helpWindow()->findChild<QWidget *>(grow));
        child = f.main->workspace()->activeSubWindow();
    }
    const QRect outer = f.main->frameGeometry();
    QVERIFY(area.contains(outer));
    // Moved toward the corner only as far as the growth needed.
    QVERIFY(outer.x() <= from.x() && outer.y() <= from.y());
    if (expected.x() >= 0)
        QCOMPARE(outer.x(), expected.x());
    else
        QVERIFY(outer.right() == area.right() || outer.x() == area.x());
    if (expected.y() >= 0)
        QCOMPARE(outer.y(), expected.y());
    else
        QVERIFY(outer.bottom() == area.bottom() || outer.y() == area.y());
    // Whole in sight where the area holds it, else reached by the scroll bars.
    const QRect view = f.main->workspace()->viewport()->rect();
    QVERIFY(view.contains(child->geometry()) || outer.height() == area.height() || outer.width() == area.width());
}

void TestHelp::aboutButtons_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter is Back") << "enter";
    QTest::newRow("Back") << "back";
    QTest::newRow("I need HELP! opens help in its place") << "help";
}

void TestHelp::aboutButtons()
{
    QFETCH(QString, how);
    HelpFixture f;
    f.item("mnuAbout")->trigger();
    f.settle();
    QPointer<AboutWindow> about = f.main->aboutWindow();
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About Cubeteer"));
    QVERIFY(f.in<QPushButton>(about, "cmdBack")->isDefault());
    for (auto *l : about->findChildren<QLabel *>())
        QVERIFY2(!l->wordWrap() || l->height() >= l->heightForWidth(l->width()), qPrintable(l->objectName()));
    if (how == u"enter")
        QTest::keyClick(about->windowHandle(), Qt::Key_Return);
    else
        f.click(f.in(about, how == u"back" ? "cmdBack" : "cmdHelp"));
    f.settle();
    QTRY_VERIFY(about.isNull());
    QCOMPARE(bool(f.help()), how == u"help");
    QCOMPARE(f.shown().isEmpty(), how == u"help");
}

void TestHelp::picturesAtTheirSizes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("language"); // the translation installed; en: none
    const struct {
        const char *page, *button;
        QSize picture;
        const char *label;
    } rows[] = {{"frmMainPic", "cmdMainPic", {880, 606}, "Label1"},
                {"frmMainMult", "cmdMainMult", {1024, 768}, "Label1"},
                {"frmSuccessPic", "cmdSuccess", {1024, 768}, "lblClick"},
                {"frmActionMenu", "cmdAction", {1024, 768}, "lbl1"},
                {"frmOptionMenu", "cmdOptions", {1024, 768}, "lblClick"},
                {"frmClock", "cmdClock", {1024, 768}, "lblReturn"}};
    for (const char *language : {"en", "de"})
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.page, language) << r.page << r.button << r.picture << r.label << language;
}

void TestHelp::picturesAtTheirSizes()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QSize, picture);
    QFETCH(QString, label);
    QFETCH(QString, language);
    const QString name = page;
    // The picture's file name alone comes from the program's page table.
    const auto r = *std::find_if(help::pages.begin(), help::pages.end(),
                                 [&](const help::PageRow &p) { return name == QLatin1String(p.name); });
    const QString english = QStringLiteral(":/help/") + QString::fromLatin1(r.file);
    const QString here = language == u"en" ? QStringLiteral("/") : QStringLiteral("/%1/").arg(language);
    const QString resource = QStringLiteral(":/help") + here + QString::fromLatin1(r.file);
    const QImage image(resource);
    QCOMPARE(image.size(), picture);
    QVERIFY(!image.hasAlphaChannel());
    // 24-bit colour: eight bits of red, green and blue, no alpha (PNG colour
    // type 2 at bit depth 8).
    QFile png(resource);
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray header = png.read(26);
    QCOMPARE(int(header.at(24)), 8);
    QCOMPARE(int(header.at(25)), 2);
    // Every callout, line and the title lie in the part the page shows and
    // clear of the page's label.
    const Language installed(language);
    HelpFixture f;
    f.openHelp();
    f.pressInHelp(qPrintable(button));
    PicturePage *shownPage = f.main->helpPage(name);
    const QRect shown = shownPage->shownPart();
    const QRect labelAt = f.in<QLabel>(shownPage, qPrintable(label))->geometry();
    // The page shows the picture of the language in use, all but its label.
    const QImage onPage = shownPage->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage inEnglish = QImage(english).convertToFormat(QImage::Format_RGB32);
    const QImage expected = image.convertToFormat(QImage::Format_RGB32);
    int unlike = 0, unlikeEnglish = 0;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x)
            if (!labelAt.contains(x, y)) {
                unlike += onPage.pixel(x, y) != expected.pixel(x, y);
                unlikeEnglish += onPage.pixel(x, y) != inEnglish.pixel(x, y);
            }
    QCOMPARE(unlike, 0);
    QCOMPARE(unlikeEnglish == 0, language == u"en");
    QFile file(QStringLiteral(CUBETEER_PICTURE_DIR) + here + QString::fromLatin1(r.file) + QStringLiteral(".callouts"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int callouts = 0;
    QList<QStringList> lines;
    QList<std::pair<QString, QRect>> controls;
    while (!file.atEnd()) {
        const QStringList w = QString::fromUtf8(file.readLine()).split(u' ', Qt::SkipEmptyParts);
        if (w.size() < 5)
            continue;
        const QRect box(w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt());
        const QString what = w.join(u' ').trimmed();
        if (w[0] == u"line") {
            lines << w;
            continue;
        }
        if (w[0] == u"control") {
            controls.append({w.value(5), box});
            continue;
        }
        if (w[0] == u"shows")
            continue;
        QVERIFY2(shown.contains(box), qPrintable(what));
        if (w[0] != u"image")
            QVERIFY2(!box.intersects(labelAt), qPrintable(what));
        if (w[0] == u"callout") {
            ++callouts;
            QVERIFY2(shown.contains(QPoint(w[5].toInt(), w[6].toInt())), qPrintable(what));
        }
    }
    QVERIFY(callouts >= 4);
    QVERIFY(lines.size() >= callouts);
    QVERIFY(controls.size() >= callouts);
    // Each line lies in the part shown and misses the page's label and every
    // control shown but its own target: sampled along it, each pixel it
    // covers.
    for (const QStringList &l : lines) {
        const QString what = l.join(u' ').trimmed();
        const QPointF a(l[1].toInt(), l[2].toInt()), b(l[3].toInt(), l[4].toInt());
        const QString target = l.value(5);
        for (int i = 0; i <= 200; ++i) {
            const QPoint p = (a + (b - a) * (i / 200.0)).toPoint();
            QVERIFY2(shown.contains(p) && !labelAt.contains(p), qPrintable(what));
            for (const auto &[name, rect] : controls)
                QVERIFY2(name == target || !rect.contains(p), qPrintable(what + QStringLiteral(" crosses ") + name));
        }
    }
}

void TestHelp::picturesShowTheirLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text"); // as a player of that language sees it
    // The pictured clock stands at Saturday, 12 December 2026, 21:05:07.
    QTest::newRow("clock, en") << "en" << "clock.png" << "lblTime" << "Saturday  9:05:07 PM";
    QTest::newRow("message, en") << "en" << "clock.png" << "txtMessage" << "Dinner is ready";
    QTest::newRow("clock, de") << "de" << "clock.png" << "lblTime" << "Samstag  9:05:07 PM";
    QTest::newRow("message, de") << "de" << "clock.png" << "txtMessage" << "Essen ist fertig";
}

void TestHelp::picturesShowTheirLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);
    QFETCH(QString, control);
    QFETCH(QString, text);
    const QString here = language == u"en" ? QStringLiteral("/") : QStringLiteral("/%1/").arg(language);
    QFile file(QStringLiteral(CUBETEER_PICTURE_DIR) + here + picture + QStringLiteral(".callouts"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList shown;
    const QString prefix = QStringLiteral("shows %1 ").arg(control);
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith(prefix))
            shown << line.mid(prefix.size());
    }
    QVERIFY2(shown.contains(text), qPrintable(shown.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
