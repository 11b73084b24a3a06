#pragma once
// The help picture pages: one window class for all six, each made from its
// row of the page table. A page shows its picture from its top-left corner
// and a label over it; a click on the picture brings help forward and
// closes the page, a click on the label does nothing. Escape, Enter and
// Space, and a close from outside (Ctrl+F4 too), do what a click on the
// picture does.

#include <QPixmap>

#include "help/pages.h"
#include "ui/form.h"

class Shell;

class PicturePage : public Form {
    Q_OBJECT
public:
    // Creates the page in the workspace.
    static PicturePage *load(Shell &shell, const help::PageRow &row);

    const help::PageRow &row() const { return m_row; }
    // The part of the picture the page shows, in the picture's pixels.
    QRect shownPart() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeRequested() override { backToHelp(); }

private:
    PicturePage(Shell &shell, const help::PageRow &row);
    // Help forward, this page closed.
    void backToHelp();

    Shell &m_shell;
    const help::PageRow &m_row;
    QPixmap m_picture;
};
