/*
 * Builds menu-bar entries and switches their access keys off and on. addMenuItem stores each
 * item's caption, access key included, in a dynamic property. showMenuItem and yieldAccessKeys
 * read it back and show it whole or with its access key removed. An item's parent menu must
 * already exist, since it is looked up by object name.
 */
#include "ui/menus.h"

#include <QMenu>
#include <QMenuBar>

#include "ui/controls.h"

namespace {
constexpr char captionProperty[] = "cubeteerCaption";
}

QAction *addMenuItem(QMenuBar *bar, const char *parent, const char *name, const QString &caption,
                     QKeyCombination key, unsigned flags, bool hasItems)
{
    const QString itemName = QString::fromLatin1(name);
    const QString &text = caption;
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
        } else {
            action = menu->addAction(text);
        }
    }
    action->setObjectName(itemName);
    // Kept apart from the shown text, which may lose its access key, so it can be restored later.
    action->setProperty(captionProperty, text);
    if (key != QKeyCombination())
        action->setShortcut(key);
    action->setCheckable(flags & Checkable);
    action->setChecked(flags & Checked);
    showMenuItem(action, !(flags & Hidden));
    return action;
}

namespace {
// For example, "&File" becomes "File", "A&&B" stays "A&&B", and a trailing lone "&" is dropped.
QString withoutAccessKey(const QString &caption)
{
    // "&&" stands for a plain "&" and stays.
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            out += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            out += QStringLiteral("&&");
            ++i;
        }
    }
    return out;
}
} // namespace

void showMenuItem(QAction *item, bool visible)
{
    if (!item->isSeparator()) {
        const QString caption = item->property(captionProperty).toString();
        item->setText(visible ? caption : withoutAccessKey(caption));
    }
    item->setVisible(visible);
}

void yieldAccessKeys(QMenuBar *bar, const QSet<QChar> &claimed)
{
    for (QAction *item : bar->actions()) {
        const QString caption = item->property(captionProperty).toString();
        if (caption.isEmpty())
            continue;
        // Items without a stored caption, such as separators, were skipped above.
        const bool yield = !item->isVisible() || claimed.contains(accessKeyOf(caption));
        const QString shown = yield ? withoutAccessKey(caption) : caption;
        if (item->text() != shown)
            item->setText(shown);
    }
}
