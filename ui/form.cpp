#include "ui/form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWindow>

#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/twips.h"

Form::Form(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    installFontSubstitutions();
    // The windows are laid out for an 8 pt sans serif of classic width; the
    // usual desktop font is wider and would clip the captions.
    QFont f = font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8);
    setFont(f);
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    setFixedSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
}

void Form::setClientPixels(const QSize &size)
{
    setFixedSize(size);
    if (QMdiSubWindow *sub = subWindow()) {
        const QSize outer = size.grownBy(sub->contentsMargins());
        if (sub->minimumSize() == sub->maximumSize())
            sub->setFixedSize(outer);
        else
            sub->resize(outer);
    }
}

QMdiSubWindow *Form::openAsChild(QMdiArea *workspace, ChildFrame frame)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint;
    if (frame.titleBar)
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    auto *sub = new QMdiSubWindow(workspace, flags);
    sub->setWidget(this);
    // Seen before the child window's own filter (the last one installed
    // runs first): see eventFilter().
    installEventFilter(this);
    // The form paints its own background, the child window's colour, so
    // that a control changing inside it does not repaint the child window's
    // title bar and frame underneath.
    setAutoFillBackground(true);
    sub->setWindowTitle(windowTitle());
    sub->setWindowIcon(windowIcon());
    workspace->addSubWindow(sub);
    sub->ensurePolished();
    const QSize outer = size().grownBy(sub->contentsMargins());
    if (frame.border == ChildFrame::Fixed) {
        sub->setFixedSize(outer);
    } else {
        // The form follows the child window's size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        sub->resize(outer);
    }
    return sub;
}

bool Form::eventFilter(QObject *watched, QEvent *e)
{
    // A control whose size may follow its text asks its form to lay out again
    // at every new text (a label's caption, a summary). A form of fixed size
    // without a layout has nothing to lay out, but the child window would
    // work out its size limits afresh each time.
    if (watched == this && e->type() == QEvent::LayoutRequest && !layout() && minimumSize() == maximumSize())
        return true;
    return QWidget::eventFilter(watched, e);
}

void Form::standAlone(bool closeBox, Stacking stacking)
{
    // A dialog, or any window transient for another, is kept in front of it
    // by the window manager; a plain window with no transient parent is not.
    Qt::WindowFlags flags = (stacking == Stacking::InFront ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    if (stacking == Stacking::MayGoBehind) {
        winId();
        windowHandle()->setTransientParent(nullptr);
    }
}

QMdiSubWindow *Form::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

QWidget *Form::frameWidget() const
{
    if (QMdiSubWindow *sub = subWindow())
        return sub;
    return const_cast<Form *>(this);
}

void Form::showWindow() { frameWidget()->show(); }

void Form::hideWindow() { frameWidget()->hide(); }

QRect Form::framePixels() const
{
    const QWidget *w = frameWidget();
    return w->isWindow() ? w->frameGeometry() : w->geometry();
}

void Form::setFramePixels(const QRect &r)
{
    QWidget *w = frameWidget();
    if (w->isWindow()) {
        const QSize frame = w->frameGeometry().size() - w->size();
        w->move(r.topLeft());
        w->resize(r.size() - frame);
        return;
    }
    if (w->minimumSize() == w->maximumSize() && w->size() != r.size())
        w->setFixedSize(r.size());
    w->setGeometry(r);
}

// A figure reads back as set while its pixels are still those it was set
// to: moving the window changes its left and top, not its width.
float Form::read(float Placed::*field, int pixels, int placedPixels) const
{
    if (m_placed && pixels == placedPixels)
        return (*m_placed).*field;
    return float(twips::fromPixels(pixels));
}

float Form::leftTwips() const
{
    return read(&Placed::left, framePixels().x(), m_placed ? m_placed->pixels.x() : 0);
}
float Form::topTwips() const
{
    return read(&Placed::top, framePixels().y(), m_placed ? m_placed->pixels.y() : 0);
}
float Form::widthTwips() const
{
    return read(&Placed::width, framePixels().width(), m_placed ? m_placed->pixels.width() : 0);
}
float Form::heightTwips() const
{
    return read(&Placed::height, framePixels().height(), m_placed ? m_placed->pixels.height() : 0);
}

void Form::moveTwips(float left, float top) { moveTwips(left, top, widthTwips(), heightTwips()); }

void Form::moveTwips(float left, float top, float width, float height)
{
    const QRect r(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                  twips::toPixels(height));
    setFramePixels(r);
    m_placed = Placed{left, top, width, height, framePixels()};
}

void Form::centreOn(const Screen &screen)
{
    // By the outer frame, which is known once the window exists.
    winId();
    const QSize size = screen.sizeTwips();
    moveTwips((size.width() - widthTwips()) / 2, (size.height() - heightTwips()) / 2);
}

void Form::missingControl(const QString &name, qsizetype found) const
{
    qFatal("%s: %lld controls named %s, expected one", qPrintable(objectName()),
           static_cast<long long>(found), qPrintable(name));
}

void Form::setDefaultButton(QPushButton *button)
{
    m_defaultButton = button;
    button->setDefault(true);
}

void Form::setCancelButton(QPushButton *button) { m_cancelButton = button; }

void Form::keyPressEvent(QKeyEvent *e)
{
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    QPushButton *button = nullptr;
    if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter))
        button = m_defaultButton;
    else if (plain && e->key() == Qt::Key_Escape)
        button = m_cancelButton;
    if (!button) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (button->isEnabled() && button->isVisible())
        button->click();
}

void Form::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    for (Timer *t : findChildren<Timer *>())
        t->stop();
    // Inside a close already under way this close does nothing, and the
    // close event, accepted, finishes the job. Qt deletes the window later,
    // so this one is still here to say it has gone.
    QWidget *frame = frameWidget();
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->close();
    Q_EMIT unloaded();
}

void Form::closeEvent(QCloseEvent *e)
{
    if (!m_unloaded)
        closeRequested();
    e->setAccepted(m_unloaded);
}
