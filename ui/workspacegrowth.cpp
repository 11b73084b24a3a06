#include "ui/workspacegrowth.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include "platform/services.h"

WorkspaceGrowth::WorkspaceGrowth(QWidget *window, QMdiArea *workspace, const Screen &screen)
    : QObject(window), m_window(window), m_workspace(workspace), m_screen(screen)
{
    workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace->viewport()->installEventFilter(this);
}

WorkspaceGrowth::~WorkspaceGrowth()
{
    // Child windows close after the main window has gone: nothing of theirs
    // may reach it then. Closed ones too, still waiting to be deleted.
    m_workspace->viewport()->removeEventFilter(this);
    for (QMdiSubWindow *sub : m_workspace->viewport()->findChildren<QMdiSubWindow *>(Qt::FindDirectChildrenOnly)) {
        sub->removeEventFilter(this);
        sub->disconnect(this);
    }
}

QPoint WorkspaceGrowth::scrolled() const
{
    return {m_workspace->horizontalScrollBar()->value(), m_workspace->verticalScrollBar()->value()};
}

bool WorkspaceGrowth::eventFilter(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::ChildAdded:
        if (watched == m_workspace->viewport())
            if (auto *sub = qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(e)->child())) {
                sub->installEventFilter(this);
                connect(sub, &QObject::destroyed, this, [this](QObject *gone) { m_places.remove(gone); });
            }
        break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        if (auto *sub = qobject_cast<QMdiSubWindow *>(watched)) {
            // Shown, or really moved or resized: not when the workspace
            // scrolled because the player made the window smaller.
            const QRect place = sub->geometry().translated(scrolled());
            if (e->type() == QEvent::Show || m_places.value(sub) != place) {
                m_places.insert(sub, place);
                hold(sub);
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, e);
}

void WorkspaceGrowth::hold(const QMdiSubWindow *sub)
{
    if (!m_window->isVisible() || !sub->isVisible())
        return;
    const QRect needed = sub->geometry().translated(scrolled());
    // All the child windows shown: what reaches beyond the view brings a
    // scroll bar, which takes room from the child held (a picture page left
    // open beside the roller).
    QRect shown;
    for (const QMdiSubWindow *s : m_workspace->subWindowList())
        if (s->isVisible())
            shown |= s->geometry().translated(scrolled());
    const QSize room = m_workspace->maximumViewportSize();
    const QRect screen = m_screen.availableGeometry(m_window);
    const QRect outer = m_window->frameGeometry();
    const QSize size = m_window->size();
    const QSize frame = outer.size() - size;
    const QSize most = screen.size() - frame;
    const QSize bars(m_workspace->verticalScrollBar()->sizeHint().width(),
                     m_workspace->horizontalScrollBar()->sizeHint().height());
    // Each bar that shows takes room the other way; a bar only ever comes,
    // so this settles within a pass for each.
    bool across = false, upDown = false;
    QSize grow, wanted;
    for (int pass = 0; pass < 3; ++pass) {
        grow = QSize(std::max(0, needed.right() + 1 + (upDown ? bars.width() : 0) - room.width()),
                     std::max(0, needed.bottom() + 1 + (across ? bars.height() : 0) - room.height()));
        wanted = (size + grow).boundedTo(most).expandedTo(size);
        const QSize view = room + (wanted - size);
        const bool nowUpDown = upDown || shown.bottom() + 1 > view.height() - (across ? bars.height() : 0);
        const bool nowAcross = across || shown.right() + 1 > view.width() - (upDown ? bars.width() : 0);
        if (nowUpDown == upDown && nowAcross == across)
            break;
        upDown = nowUpDown;
        across = nowAcross;
    }
    if (grow.isNull()) // whole in view already
        return;
    // Moved only as far as the growth needs, and never off the area.
    const QPoint corner(std::max(screen.left(), std::min(outer.x(), screen.right() + 1 - wanted.width() - frame.width())),
                        std::max(screen.top(), std::min(outer.y(), screen.bottom() + 1 - wanted.height() - frame.height())));
    if (wanted == size && corner == outer.topLeft())
        return;
    if (corner != outer.topLeft())
        m_window->move(corner);
    if (wanted != size)
        m_window->resize(wanted);
    m_grownTo = QRect(m_window->pos(), m_window->size());
}
