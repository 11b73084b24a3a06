#include "app/splashwindow.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/appicon.h"
#include "platform/appinfo.h"
#include "ui/controls.h"
#include "platform/services.h"
#include "platform/twips.h"

namespace {

const ControlRow kControls[] = {
    {"Frame1", Kind::Frame, "", 150, 60, 5496, 2712, nullptr, nullptr, Decorative},
    {"lblProductName", Kind::Label, QT_TRANSLATE_NOOP("frmSplash", "Product"), 720, 240, 3915, 765, "Frame1", nullptr, AutoSize},
    {"lblPlatform", Kind::Label, QT_TRANSLATE_NOOP("frmSplash", "for Windows 95"), 2670, 1080, 2340, 360, "Frame1", nullptr,
     RightAligned | AutoSize},
    {"imgLogo", Kind::Image, "", 360, 1080, 1812, 1668, "Frame1"},
    {"lblVersion", Kind::Label, QT_TRANSLATE_NOOP("frmSplash", "Version"), 3720, 1560, 888, 288, "Frame1", nullptr,
     RightAligned | AutoSize},
    {"lblCreator", Kind::Label, QT_TRANSLATE_NOOP("frmSplash", "Created by:  The Cubeteer Team"), 3120, 2280, 2055, 225, "Frame1",
     nullptr, RightAligned | AutoSize},
};

void setBoldArial(QLabel *label, double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    label->setFont(f);
}

} // namespace

SplashWindow::SplashWindow(Services &services, QWidget *parent)
    : Form(QStringLiteral("frmSplash"), parent), m_services(services),
      m_closeTimer(services.timers.create(this, QStringLiteral("Timer1")))
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowIcon(appIcon());
    // Nothing on the window takes the focus, so the window itself does and
    // sees every key.
    setFocusPolicy(Qt::StrongFocus);
    setClientSize(5835, 2955);
    buildControls(this, kControls);

    setBoldArial(control<QLabel>(QStringLiteral("lblProductName")), 32.25);
    setBoldArial(control<QLabel>(QStringLiteral("lblPlatform")), 15.75);
    setBoldArial(control<QLabel>(QStringLiteral("lblVersion")), 12);
    setBoldArial(control<QLabel>(QStringLiteral("lblCreator")), 9);

    // Stretched by whole source pixels, so the picture stays crisp.
    auto *logo = control<ClickLabel>(QStringLiteral("imgLogo"));
    logo->setPixmap(appIconPixmap().scaled(logo->size(), Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation));

    control<QGroupBox>(QStringLiteral("Frame1"))->installEventFilter(this);
    for (const char *name : {"imgLogo", "lblCreator", "lblPlatform", "lblProductName", "lblVersion"})
        connect(control<ClickLabel>(QString::fromLatin1(name)), &ClickLabel::clicked, this, &Form::unload);
    connect(m_closeTimer, &Timer::timeout, this, &Form::unload);

    fillIn();
}

void SplashWindow::fillIn()
{
    auto *version = control<QLabel>(QStringLiteral("lblVersion"));
    version->setText(tr("Version %1.%2.%3")
                         .arg(appinfo::major)
                         .arg(appinfo::minor)
                         .arg(appinfo::revision));
    auto *product = control<QLabel>(QStringLiteral("lblProductName"));
    product->setText(appinfo::title);
    for (const char *name : {"lblProductName", "lblPlatform", "lblVersion", "lblCreator"})
        fitToText(control<QLabel>(QString::fromLatin1(name)), KeepInside::Yes);

    m_closeTimer->start(3000);
}

void SplashWindow::showEvent(QShowEvent *e)
{
    // Before the window reaches the screen, so it never shows elsewhere.
    centreOn(m_services.screen);
    Form::showEvent(e);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void SplashWindow::keyPressEvent(QKeyEvent *e)
{
    // Only keys that type a character: Enter and Escape do, Shift alone does not.
    if (e->text().isEmpty()) {
        Form::keyPressEvent(e);
        return;
    }
    unload();
}

bool SplashWindow::eventFilter(QObject *watched, QEvent *e)
{
    // A release that a label inside the frame ignored also reaches the frame;
    // only a click on the frame itself counts as the frame's.
    if (e->type() == QEvent::MouseButtonRelease) {
        auto *frame = static_cast<QWidget *>(watched);
        auto *me = static_cast<QMouseEvent *>(e);
        const QPoint at = me->position().toPoint();
        if (me->button() == Qt::LeftButton && frame->rect().contains(at) && !frame->childAt(at))
            unload();
    }
    return Form::eventFilter(watched, e);
}
