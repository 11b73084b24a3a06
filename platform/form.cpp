/*
 * A form is a widget laid out in twips with an 8 pt classic-width sans serif, either a window of
 * its own or wrapped by openAsChild in a sub-window of a workspace. Position and size always refer
 * to the outer frame: the sub-window if there is one, else the form as a window, with the window
 * manager's frame included. moveTwips converts twips to pixels, applies them, and remembers the
 * twips with the pixel rectangle that resulted. The twips getters return those remembered values
 * while the frame still has that rectangle, and otherwise convert the current pixels. Enter and
 * Return go to the default button.
 */
#include "platform/form.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "platform/twips.h"

Form::Form(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    // The windows are laid out for an 8 pt sans serif of classic width; the
    // usual desktop font is wider and would clip the captions.
    QFont f = font();
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPointSizeF(8);
    setFont(f);
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    setFixedSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
}

QMdiSubWindow *Form::openAsChild(QMdiArea *workspace, ChildFrame frame)
{
    // CustomizeWindowHint drops the default buttons, so without a control box the frame has a
    // title bar only, with no close, minimise or maximise button.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.controlBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    auto *sub = new QMdiSubWindow(workspace, flags);
    sub->setWidget(this);
    sub->setWindowTitle(windowTitle());
    sub->setWindowIcon(windowIcon());
    workspace->addSubWindow(sub);
    // The sub-window is polished first so that its contents margins are those of the frame that
    // will be drawn; the outer size is the form's size grown by them.
    sub->ensurePolished();
    const QSize outer = size().grownBy(sub->contentsMargins());
    if (frame.border == ChildFrame::Fixed)
        sub->setFixedSize(outer);
    else
        sub->resize(outer);
    return sub;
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

QRect Form::framePixels() const
{
    const QWidget *w = frameWidget();
    return w->isWindow() ? w->frameGeometry() : w->geometry();
}

void Form::setFramePixels(const QRect &r)
{
    QWidget *w = frameWidget();
    if (w->isWindow()) {
        // The window manager's frame is the outer size less the client size. For example, an outer
        // 1000x700 over a 990x670 client gives 10x30, so a target of 600x400 resizes the client to
        // 590x370.
        const QSize frame = w->frameGeometry().size() - w->size();
        w->move(r.topLeft());
        w->resize(r.size() - frame);
        return;
    }
    // A widget whose minimum equals its maximum cannot take a new size through setGeometry alone,
    // so its fixed size is changed first.
    if (w->minimumSize() == w->maximumSize() && w->size() != r.size())
        w->setFixedSize(r.size());
    w->setGeometry(r);
}

float Form::read(float Placed::*field, int pixels) const
{
    // Twips survive the round trip through pixels only approximately, so the remembered values are
    // returned while the frame has not moved since they were set.
    if (m_placed && m_placed->pixels == framePixels())
        return (*m_placed).*field;
    return float(twips::fromPixels(pixels));
}

float Form::leftTwips() const { return read(&Placed::left, framePixels().x()); }
float Form::topTwips() const { return read(&Placed::top, framePixels().y()); }
float Form::widthTwips() const { return read(&Placed::width, framePixels().width()); }
float Form::heightTwips() const { return read(&Placed::height, framePixels().height()); }

void Form::moveTwips(float left, float top) { moveTwips(left, top, widthTwips(), heightTwips()); }

void Form::moveTwips(float left, float top, float width, float height)
{
    const QRect r(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                  twips::toPixels(height));
    setFramePixels(r);
    // The rectangle is read back after it is applied rather than taken from r, because the
    // platform may adjust it.
    m_placed = Placed{left, top, width, height, framePixels()};
}

void Form::missingControl(const QString &name, qsizetype found) const
{
    qFatal("%s: %lld controls named %s, expected one", qPrintable(objectName()),
           static_cast<long long>(found), qPrintable(name));
}

void Form::keyPressEvent(QKeyEvent *e)
{
    // Only Enter or Return with no modifier other than the keypad's counts. A disabled or hidden
    // default button still swallows the key.
    if (m_defaultButton && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (m_defaultButton->isEnabled() && m_defaultButton->isVisible())
            m_defaultButton->click();
        return;
    }
    QWidget::keyPressEvent(e);
}
