#include "help/picturepage.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include "help/callouts.h"
#include "ui/controls.h"
#include "roles/shell.h"

namespace {

// The picture made in the language in use; the designed one where there is
// none in that language.
QString picturePath(const char *file)
{
    const QString language = help::pictureLanguage();
    if (language != u"en") {
        const QString own = QStringLiteral(":/help/%1/%2").arg(language, QLatin1String(file));
        if (QFile::exists(own))
            return own;
    }
    return QStringLiteral(":/help/") + QLatin1String(file);
}

} // namespace

PicturePage::PicturePage(Shell &shell, const help::PageRow &row)
    : Form(QString::fromLatin1(row.name)), m_shell(shell), m_row(row), m_picture(picturePath(row.file))
{
    setClientSize(row.width, row.height);
    // Its picture told, for a player who cannot see it.
    setAccessibleName(help::calloutText(row.file, "title"));
    setAccessibleDescription(help::pictureDescription(row.file));
    const QByteArray text = QCoreApplication::translate("help", row.text).toUtf8();
    const ControlRow label[] = {{row.label, Kind::Label, text.constData(), row.labelLeft, row.labelTop, row.labelWidth,
                                 row.labelHeight, nullptr, nullptr,
                                 unsigned(row.labelCentred ? Centred : Plain)
                                     | unsigned(row.labelSizesToText ? AutoSize : Plain),
                                 nullptr, nullptr, row.labelFont}};
    buildControls(this, label);
    auto *l = control<QLabel>(QString::fromLatin1(row.label));
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    // Opened, it takes the focus, so that a key can close it.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette own = palette();
    own.setColor(QPalette::Window, row.whiteBackground ? QColor(Qt::white) : own.color(QPalette::Window));
    setPalette(own);
}

PicturePage *PicturePage::load(Shell &shell, const help::PageRow &row)
{
    auto *page = new PicturePage(shell, row);
    page->openAsChild(shell.workspace(), {ChildFrame::Fixed, false});
    return page;
}

QRect PicturePage::shownPart() const
{
    // Inside the single-line border.
    return rect().adjusted(1, 1, -1, -1).intersected(QRect(QPoint(0, 0), m_row.picture));
}

void PicturePage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PicturePage::mouseReleaseEvent(QMouseEvent *e)
{
    // A click on the label goes to the label, which does nothing with it.
    if (e->button() == Qt::LeftButton && !childAt(e->position().toPoint()))
        backToHelp();
}

void PicturePage::keyPressEvent(QKeyEvent *e)
{
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (plain) {
            backToHelp();
            return;
        }
        break;
    default:
        // The child window has no control box whose Ctrl+F4 would close it.
        if (e->matches(QKeySequence::Close)) {
            backToHelp();
            return;
        }
        break;
    }
    Form::keyPressEvent(e);
}

void PicturePage::backToHelp()
{
    if (isUnloaded())
        return;
    m_shell.showHelp();
    unload();
}
