#pragma once
// A menu bar built from a table that reads like the window's design: parent,
// name, caption, shortcut, marks. Choosing an item calls its handler, after
// Qt has moved its check mark (or, in an exclusive group, the group's mark).

#include <QAction>
#include <QCoreApplication>
#include <QKeyCombination>
#include <QSet>
#include <span>

class QMenuBar;

enum MenuFlag : unsigned { NoFlag = 0, Checkable = 1, Checked = 2, Hidden = 4, Separator = 8 };

template <class Owner> struct MenuRow {
    const char *parent; // null: on the menu bar
    const char *name;
    const char *caption;
    QKeyCombination key;
    unsigned flags;
    void (Owner::*handler)() = nullptr;
};

// Shows or hides an item. A hidden item's access key does nothing.
void showMenuItem(QAction *item, bool visible);

// A menu title gives up its access key while the window in use claims the
// same letter for one of its controls, so that a key does the same thing
// every time; the menu stays reachable by F10, or Alt and the arrow keys.
void yieldAccessKeys(QMenuBar *bar, const QSet<QChar> &claimed);

// One item of the bar: a menu when other rows name it as their parent,
// otherwise an item chosen from the bar itself.
QAction *addMenuItem(QMenuBar *bar, const char *parent, const char *name, const QString &caption,
                     QKeyCombination key, unsigned flags, bool hasItems);

template <class Owner> void buildMenus(QMenuBar *bar, std::span<const MenuRow<Owner>> rows, Owner *owner)
{
    for (const MenuRow<Owner> &r : rows) {
        bool hasItems = false;
        for (const MenuRow<Owner> &c : rows)
            hasItems = hasItems || (!r.parent && c.parent && qstrcmp(c.parent, r.name) == 0);
        // Captions are marked for translation in their owner's class.
        const QString caption = QCoreApplication::translate(Owner::staticMetaObject.className(), r.caption);
        QAction *a = addMenuItem(bar, r.parent, r.name, caption, r.key, r.flags, hasItems);
        if (r.flags & Separator)
            continue;
        if (r.handler)
            QObject::connect(a, &QAction::triggered, owner, r.handler);
    }
}
