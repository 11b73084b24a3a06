/*
 * The menu bar is built one item at a time. A top-level item that has items becomes a menu
 * carrying the item's name, and later items find their parent menu by that name, so a parent must
 * be added before its items or the program stops. The flags make an item a separator, checkable,
 * checked or hidden.
 */
#include "platform/menus.h"

#include <QMenu>
#include <QMenuBar>

QAction *addMenuItem(QMenuBar *bar, const char *parent, const char *name, const char *caption,
                     QKeyCombination key, unsigned flags, bool hasItems)
{
    const QString itemName = QString::fromLatin1(name);
    const QString text = QString::fromUtf8(caption);
    QAction *action;
    if (!parent) {
        if (hasItems) {
            QMenu *menu = bar->addMenu(text);
            menu->setObjectName(itemName);
            action = menu->menuAction();
        } else {
            action = bar->addAction(text);
        }
    } else {
        auto *menu = bar->findChild<QMenu *>(QString::fromLatin1(parent));
        if (!menu)
            qFatal("menu %s of item %s is not made yet", parent, name);
        if (flags & Separator) {
            action = menu->addSeparator();
            // A separator keeps its caption as its text.
            action->setText(text);
        } else {
            action = menu->addAction(text);
        }
    }
    action->setObjectName(itemName);
    // An empty key combination leaves the item without a shortcut.
    if (key != QKeyCombination())
        action->setShortcut(key);
    action->setCheckable(flags & Checkable);
    action->setChecked(flags & Checked);
    action->setVisible(!(flags & Hidden));
    return action;
}
