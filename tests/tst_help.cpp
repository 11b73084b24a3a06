// Help, its picture pages and the about window, through the real windows:
// what help hides and brings back, the pages in the corner, a click on a
// picture or on its label, the about window's buttons, and the pictures
// themselves with their callouts inside the part their page shows.

#include <QFile>
#include <QPushButton>
#include <QtTest>

#include "help/pages.h"
#include "platform/twips.h"
#include "roles/sharedstate.h"
#include "tests/support/appfixture.h"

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
    void helpWindowAsLaidOut();
    void pageOpensInCorner_data();
    void pageOpensInCorner();
    void pageClicks();
    void severalPagesAndOneLeftOpen();
    void mainWindowSizeAfterHelp_data();
    void mainWindowSizeAfterHelp();
    void aboutButtons_data();
    void aboutButtons();
    void picturesAtTheirSizes_data();
    void picturesAtTheirSizes();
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

void TestHelp::helpWindowAsLaidOut()
{
    HelpFixture f;
    f.openHelp();
    HelpWindow *h = f.help();
    QCOMPARE(h->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    QCOMPARE(f.in<QLabel>(h, "Label1")->text(), help::contactAddress);
    QVERIFY(help::contactAddress.endsWith(QStringLiteral("@example.org")));
    QCOMPARE(f.in<QPushButton>(h, "cmdReturn")->text(), QStringLiteral("Click here to return to the Cubeteer."));
    QVERIFY(f.in<QLabel>(h, "lblHelp1")->text().contains(QStringLiteral("as best  I can")));
    for (auto *l : h->findChildren<QLabel *>())
        QVERIFY2(l->height() >= l->heightForWidth(l->width()) || !l->wordWrap(), qPrintable(l->objectName()));
    // The About item, then F1 again, bring the same help forward.
    f.activate();
    f.openHelp();
    QCOMPARE(f.help(), h);
}

void TestHelp::pageOpensInCorner_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(help::pages.size()); ++i)
        QTest::newRow(help::pages[size_t(i)].name) << i;
}

void TestHelp::pageOpensInCorner()
{
    QFETCH(int, row);
    const help::PageRow &r = help::pages[size_t(row)];
    HelpFixture f;
    f.openHelp();
    f.pressInHelp(r.button);
    PicturePage *page = f.main->helpPage(QString::fromLatin1(r.name));
    QVERIFY(page && page->subWindow()->isVisible());
    QCOMPARE(page->leftTwips(), 0.0f);
    QCOMPARE(page->topTwips(), 0.0f);
    QCOMPARE(page->subWindow()->pos(), QPoint(0, 0));
    QCOMPARE(page->subWindow()->size(), QSize(twips::toPixels(r.width), twips::toPixels(r.height)));
    auto *label = f.in<QLabel>(page, r.label);
    QCOMPARE(label->text(), QString::fromLatin1(r.text));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(page->rect().contains(label->geometry()));
    // Pressed again after the player moved it: the same page, back in the corner.
    page->subWindow()->move(50, 40);
    f.pressInHelp(r.button);
    QCOMPARE(f.main->helpPage(QString::fromLatin1(r.name)), page);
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
    QTest::addColumn<bool>("playerResizes");
    QTest::newRow("grown by a page, back after help") << false;
    QTest::newRow("resized by the player meanwhile: kept") << true;
}

void TestHelp::mainWindowSizeAfterHelp()
{
    QFETCH(bool, playerResizes);
    AppFixture f; // the main window at its designed size
    const QSize designed = f.main->size();
    f.shortcut(Qt::Key_F1);
    f.click(f.main->helpWindow()->findChild<QWidget *>(QStringLiteral("cmdMainMult")));
    PicturePage *page = f.main->helpPage(QStringLiteral("frmMainMult"));
    QVERIFY(f.main->width() > designed.width()); // grown to show the page
    const QRect area(QPoint(0, 0), f.main->workspace()->maximumViewportSize());
    QVERIFY(area.contains(page->subWindow()->geometry()) || f.main->width() >= 1280 - f.main->x() - 1);
    if (playerResizes)
        f.main->resize(f.main->width() - 10, f.main->height() - 10);
    const QSize during = f.main->size();
    f.click(f.main->helpWindow()->findChild<QWidget *>(QStringLiteral("cmdReturn")));
    f.settle();
    QCOMPARE(f.main->size(), playerResizes ? during : designed);
    QVERIFY(page->subWindow()->isVisible()); // still open, reached by the scroll bars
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
    auto *email = f.in<QLabel>(about, "lblEMail");
    QCOMPARE(email->text(), help::contactAddress);
    // Sized to the address about its laid-out centre.
    QVERIFY(std::abs(2 * email->x() + email->width() - (2 * twips::toPixels(720) + twips::toPixels(3105))) <= 1);
    QCOMPARE(f.in<QPushButton>(about, "cmdBack")->text(), QStringLiteral("&Back to the  Cubeteer"));
    QCOMPARE(f.in<QPushButton>(about, "cmdHelp")->text(), QStringLiteral("I need  HELP!"));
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
    pageOpensInCorner_data();
}

void TestHelp::picturesAtTheirSizes()
{
    QFETCH(int, row);
    const help::PageRow &r = help::pages[size_t(row)];
    const QImage picture(QStringLiteral(":/help/") + QString::fromLatin1(r.file));
    QCOMPARE(picture.size(), r.picture);
    QVERIFY(!picture.hasAlphaChannel());
    // 24-bit colour: eight bits of red, green and blue, no alpha (PNG colour
    // type 2 at bit depth 8).
    QFile png(QStringLiteral(":/help/") + QString::fromLatin1(r.file));
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray header = png.read(26);
    QCOMPARE(int(header.at(24)), 8);
    QCOMPARE(int(header.at(25)), 2);
    // Every callout, line and the title lie in the part the page shows and
    // clear of the page's label.
    HelpFixture f;
    f.openHelp();
    f.pressInHelp(r.button);
    PicturePage *page = f.main->helpPage(QString::fromLatin1(r.name));
    const QRect shown = page->shownPart();
    const QRect label = f.in<QLabel>(page, r.label)->geometry();
    QFile file(QStringLiteral(CUBETEER_PICTURE_DIR "/") + QString::fromLatin1(r.file) + QStringLiteral(".callouts"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int callouts = 0;
    while (!file.atEnd()) {
        const QStringList w = QString::fromUtf8(file.readLine()).split(u' ', Qt::SkipEmptyParts);
        if (w.size() < 5)
            continue;
        const QRect box(w[1].toInt(), w[2].toInt(), w[3].toInt(), w[4].toInt());
        const QString what = w.join(u' ').trimmed();
        QVERIFY2(shown.contains(box), qPrintable(what));
        if (w[0] != u"image")
            QVERIFY2(!box.intersects(label), qPrintable(what));
        if (w[0] == u"callout") {
            ++callouts;
            const QPoint target(w[5].toInt(), w[6].toInt());
            QVERIFY2(shown.contains(target), qPrintable(what));
            // The line between box and target misses the label: sampled along it.
            for (int i = 0; i <= 50; ++i) {
                const QPointF p = QPointF(box.center()) + (QPointF(target) - QPointF(box.center())) * (i / 50.0);
                QVERIFY2(!label.contains(p.toPoint()), qPrintable(what));
            }
        }
    }
    QVERIFY(callouts >= 4);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
