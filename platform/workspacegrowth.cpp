#include "platform/workspacegrowth.h"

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
    const QSize room = m_workspace->maximumViewportSize();
    QSize grow(std::max(0, needed.right() + 1 - room.width()), std::max(0, needed.bottom() + 1 - room.height()));
    if (grow.isNull()) // it lies inside already
        return;
    const QRect screen = m_screen.availableGeometry(m_window);
    const QRect outer = m_window->frameGeometry();
    const QSize size = m_window->size();
    const QSize frame = outer.size() - size;
    const QSize most = screen.size() - frame;
    // The scroll bar that reaches what the screen leaves out one way takes
    // room the other way: a page too tall scrolls up and down only.
    if (size.height() + grow.height() > most.height())
        grow.setWidth(std::max(0, needed.right() + 1 + m_workspace->verticalScrollBar()->sizeHint().width() - room.width()));
    if (size.width() + grow.width() > most.width())
        grow.setHeight(std::max(0, needed.bottom() + 1 + m_workspace->horizontalScrollBar()->sizeHint().height() - room.height()));
    const QSize wanted = (size + grow).boundedTo(most).expandedTo(size);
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
