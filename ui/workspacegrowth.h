#pragma once
// A main window that grows to hold its child windows: shown, or really moved
// or resized, a child window partly outside the client area, or under a
// scroll bar the others bring, makes the window grow until the child lies
// whole in view, within the screen's available area. It keeps its top-left corner while the area has room to the right
// and below; where it has not, the window first moves toward the area's
// top-left corner, never past it, then grows. It never shrinks by itself;
// scroll bars reach what the screen leaves out.

#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class Screen;

class WorkspaceGrowth final : public QObject {
public:
    WorkspaceGrowth(QWidget *window, QMdiArea *workspace, const Screen &screen);
    ~WorkspaceGrowth() override;

    // The place (outer frame's corner) and size the window last grew to by
    // itself; invalid before.
    QRect grownTo() const { return m_grownTo; }

    // Grows the window, as a child shown does, until this child lies whole
    // in view, clear of the scroll bars the other children bring.
    void hold(const QMdiSubWindow *sub);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QPoint scrolled() const;

    QWidget *m_window;
    QMdiArea *m_workspace;
    const Screen &m_screen;
    QRect m_grownTo;
    // Where each child window last stood, the scrolling taken out: a child
    // that the workspace only scrolled has not moved.
    QHash<QObject *, QRect> m_places;
};
