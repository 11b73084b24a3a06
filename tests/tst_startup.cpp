// Start-up as the program does it: the splash window, then the main window
// with the single-size roller.

#include <QPointer>
#include <QtTest>

#include "tests/support/appfixture.h"
#include "platform/appicon.h"
#include "app/splashwindow.h"

class TestStartUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splashOpensMainWindow_data();
    void splashOpensMainWindow();
    void iconsAreTheDice();
};

void TestStartUp::splashOpensMainWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a key") << "key";
    QTest::newRow("a click on the product name") << "click";
    QTest::newRow("3000 ms without input") << "timer";
}

void TestStartUp::splashOpensMainWindow()
{
    QFETCH(QString, how);
    // Declared before main, so it is destroyed after main and outlives every use main makes of it.
    FakeServices fakes;
    MainWindow main(fakes.services);
    // The splash comes back from startUp while main stays hidden and has no roller until the
    // splash unloads.
    QPointer<SplashWindow> splash = main.startUp();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QVERIFY(!main.isVisible());
    QVERIFY(!main.rollerWindow());
    // Each row takes one of the three unload paths; all of them must show the main window at once.
    if (how == u"key")
        QTest::keyClick(splash, Qt::Key_Space);
    else if (how == u"click")
        QTest::mouseClick(splash->findChild<QWidget *>(QStringLiteral("lblProductName")), Qt::LeftButton);
    else
        fakes.timers.advance(3000);
    QVERIFY(main.isVisible()); // at once
    QVERIFY(main.rollerWindow());
    QVERIFY(main.rollerWindow()->subWindow()->isVisible());
    // The splash deletes itself later, so the test waits for the pointer to clear.
    QTRY_VERIFY(!splash);
    // One subwindow means the roller was opened once, not once per unload path.
    QCOMPARE(main.workspace()->subWindowList().size(), 1);
}

void TestStartUp::iconsAreTheDice()
{
    AppFixture f;
    const QImage dice = appIconPixmap().toImage();
    QCOMPARE(dice.size(), QSize(32, 32));
    // The icons are compared as 32x32 images, so any icon giving the same pixels passes.
    QCOMPARE(f.main->windowIcon().pixmap(32, 32).toImage(), dice);
    QCOMPARE(f.roller().subWindow()->windowIcon().pixmap(32, 32).toImage(), dice);
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
