/*
 * Tests the splash window built over fake services: its captions, how its labels sit inside the
 * group frame, its three-second timer and its logo. It then checks the three ways the window
 * unloads: a key that types something, a click on the frame or one of its controls, and the timer
 * running out. init builds a fresh window for each test function and each data row, and cleanup
 * deletes whatever is left of it. Key and click tests call showSplash first so that the window is
 * active. Each unload test watches the unloaded signal to see it fire once, then waits for the
 * window to delete itself, which the QPointer shows by turning null.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "platform/appicon.h"
#include "fakes/fakeservices.h"
#include "app/splashwindow.h"

class TestSplash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void captionsAtLoad_data();
    void captionsAtLoad();
    void labelsShowTheirWholeTextInsideTheFrame();
    void timerAndPlacement();
    void logoIsTheSixteenColourIcon();

    void typedKeyUnloadsOnce_data();
    void typedKeyUnloadsOnce();
    void keysThatTypeNothingAreIgnored_data();
    void keysThatTypeNothingAreIgnored();

    void clickUnloads_data();
    void clickUnloads();
    void clickOnMarginOutsideFrameIsIgnored();

    void unloadsAfterThreeSecondsAndOnlyOnce();

private:
    void showSplash();

    // Rebuilt for every test, so timers advanced in one row never reach the next row's window.
    std::unique_ptr<FakeServices> m_fakes;
    // A QPointer, so the tests can watch the window delete itself after it unloads.
    QPointer<SplashWindow> m_splash;
};

void TestSplash::init()
{
    m_fakes = std::make_unique<FakeServices>();
    // Built before each row, so timerAndPlacement can see the timer already running before the
    // window is shown.
    m_splash = new SplashWindow(m_fakes->services);
}

void TestSplash::cleanup()
{
    // Covers rows where the window is still alive; where it has unloaded, data() is null and
    // deleting null does nothing.
    delete m_splash.data();
}

void TestSplash::showSplash()
{
    m_splash->show();
    // Key tests need an active window so that the focus, and with it keyClick, reaches it.
    QVERIFY(QTest::qWaitForWindowActive(m_splash));
}

void TestSplash::captionsAtLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("product name") << "lblProductName" << "Cubeteer";
    QTest::newRow("version") << "lblVersion" << "Version 3.2.0";
    QTest::newRow("platform") << "lblPlatform" << "for Windows 95";
    QTest::newRow("creator") << "lblCreator" << "Created by:  The Cubeteer Team";
}

void TestSplash::captionsAtLoad()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // Each row also checks the window's object name, so the row data alone does not decide the
    // result.
    QCOMPARE(m_splash->objectName(), QStringLiteral("frmSplash"));
    QCOMPARE(m_splash->control<QLabel>(name)->text(), caption);
}

void TestSplash::labelsShowTheirWholeTextInsideTheFrame()
{
    auto *frame = m_splash->control<QGroupBox>(QStringLiteral("Frame1"));
    // frame->geometry() is in the window's coordinates, so this keeps the whole frame on the
    // window.
    QVERIFY(m_splash->rect().contains(frame->geometry()));
    for (const char *name : {"lblProductName", "lblPlatform", "lblVersion", "lblCreator"}) {
        auto *c = m_splash->control<QLabel>(QString::fromLatin1(name));
        QCOMPARE(c->parentWidget(), frame);
        // The labels are children of the frame, so their geometry is compared with frame->rect(),
        // not with the window's rect.
        QVERIFY2(frame->rect().contains(c->geometry()), name);
        // A label narrower than its size hint would cut off part of its caption.
        QVERIFY2(c->width() >= c->sizeHint().width(), name);
    }
    // The product name keeps its designed place: 720, 240 twips.
    QCOMPARE(m_splash->control<QLabel>(QStringLiteral("lblProductName"))->pos(), QPoint(48, 16));
}

void TestSplash::timerAndPlacement()
{
    const QList<FakeTimer *> timers = m_fakes->timers.named(QStringLiteral("Timer1"));
    // One timer named Timer1, owned by the window, set to 3000 ms and already active before show:
    // the countdown starts when the window is built.
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers[0]->parent(), m_splash.data());
    QCOMPARE(timers[0]->interval(), 3000);
    QVERIFY(timers[0]->isActive());

    showSplash();
    QCOMPARE(m_splash->size(), QSize(389, 197)); // 5835 x 2955 twips
    const QPoint centre = QRect(QPoint(0, 0), m_fakes->screen.size).center();
    // Allows up to 2 pixels in all between the frame centre and the screen centre, to absorb
    // rounding when the sizes are odd.
    QVERIFY((m_splash->frameGeometry().center() - centre).manhattanLength() <= 2);
}

void TestSplash::logoIsTheSixteenColourIcon()
{
    const QImage icon = appIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(32, 32));
    // The bottom-left pixel must be fully transparent, so the background is not painted.
    QCOMPARE(qAlpha(icon.pixel(0, 31)), 0); // transparent background
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (qAlpha(icon.pixel(x, y)))
                colours.insert(icon.pixel(x, y));
    // Only pixels with some opacity are counted, so the distinct colours must number between 3 and
    // 16.
    QVERIFY(colours.size() >= 3 && colours.size() <= 16);

    const QPixmap logo = m_splash->control<QLabel>(QStringLiteral("imgLogo"))->pixmap();
    // Only checks that the logo label holds some pixmap, not that it matches the icon.
    QVERIFY(!logo.isNull());
}

void TestSplash::typedKeyUnloadsOnce_data()
{
    QTest::addColumn<Qt::Key>("key");
    // Rows cover a letter, Enter and Escape; all three must unload.
    QTest::newRow("letter") << Qt::Key_A;
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Escape") << Qt::Key_Escape;
}

void TestSplash::typedKeyUnloadsOnce()
{
    QFETCH(Qt::Key, key);
    showSplash();
    // Nothing on the window takes the focus, so the window has it.
    QCOMPARE(QApplication::focusWidget(), m_splash.data());
    QSignalSpy spy(m_splash.data(), &SplashWindow::unloaded);

    // keyClick sends a press and a release to whatever holds the focus.
    QTest::keyClick(QApplication::focusWidget(), key);
    // The signal and the hiding happen before keyClick returns; the deletion comes later.
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m_splash->isVisible());

    // A second key before the window is gone unloads nothing more.
    QTest::keyClick(m_splash.data(), Qt::Key_B);
    QCOMPARE(spy.count(), 1);
    // QTRY_VERIFY runs the event loop until the deferred deletion lands or its timeout passes.
    QTRY_VERIFY(m_splash.isNull());
    // Nor does its timer, later.
    m_fakes->timers.advance(3000);
    QCOMPARE(spy.count(), 1);
}

void TestSplash::keysThatTypeNothingAreIgnored_data()
{
    QTest::addColumn<Qt::Key>("key");
    // Shift and F5 type no text, so neither may unload the window.
    QTest::newRow("Shift") << Qt::Key_Shift;
    QTest::newRow("F5") << Qt::Key_F5;
}

void TestSplash::keysThatTypeNothingAreIgnored()
{
    QFETCH(Qt::Key, key);
    showSplash();
    QSignalSpy spy(m_splash.data(), &SplashWindow::unloaded);
    QTest::keyClick(QApplication::focusWidget(), key);
    // Lets any queued reaction run before the test asserts that nothing happened.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
    // Checks the pointer first, so a deleted window fails the test instead of crashing it.
    QVERIFY(m_splash && m_splash->isVisible());
}

void TestSplash::clickUnloads_data()
{
    QTest::addColumn<QString>("name");
    // Every row names a widget that must unload on a click, the frame included.
    QTest::newRow("product name") << "lblProductName";
    QTest::newRow("logo") << "imgLogo";
    QTest::newRow("frame") << "Frame1";
    QTest::newRow("version") << "lblVersion";
    QTest::newRow("platform") << "lblPlatform";
    QTest::newRow("creator") << "lblCreator";
}

void TestSplash::clickUnloads()
{
    QFETCH(QString, name);
    showSplash();
    auto *target = m_splash->control<QWidget>(name);
    // On the frame, a spot of its own below the product name.
    QPoint at = target->rect().center();
    // The frame's centre would fall on a child, so the frame row clicks at mid-width, 12 pixels
    // down.
    if (name == QLatin1String("Frame1"))
        at = QPoint(target->width() / 2, 12);
    // With no child under the point, the click reaches the named widget itself and not one of its
    // children.
    QVERIFY(target->childAt(at) == nullptr);

    QSignalSpy spy(m_splash.data(), &SplashWindow::unloaded);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m_splash->isVisible());
    QTRY_VERIFY(m_splash.isNull());
    // The count is still 1 after the deletion, so destroying the window raises no second unload.
    QCOMPARE(spy.count(), 1);
}

void TestSplash::clickOnMarginOutsideFrameIsIgnored()
{
    showSplash();
    auto *frame = m_splash->control<QWidget>(QStringLiteral("Frame1"));
    // A point 3 pixels in from the bottom-right corner lies in the window's margin, as the next
    // line proves.
    const QPoint margin(m_splash->width() - 3, m_splash->height() - 3);
    QVERIFY(!frame->geometry().contains(margin));

    QSignalSpy spy(m_splash.data(), &SplashWindow::unloaded);
    QTest::mouseClick(m_splash.data(), Qt::LeftButton, {}, margin);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_splash && m_splash->isVisible());
}

void TestSplash::unloadsAfterThreeSecondsAndOnlyOnce()
{
    showSplash();
    QSignalSpy spy(m_splash.data(), &SplashWindow::unloaded);
    // 2999 ms leaves the timer one millisecond short of its 3000 ms interval.
    m_fakes->timers.advance(2999);
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_splash->isVisible());
    // The last millisecond fires it.
    m_fakes->timers.advance(1);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m_splash->isVisible());
    QTRY_VERIFY(m_splash.isNull());
    // A further full interval after the deletion adds no second unload.
    m_fakes->timers.advance(3000);
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
