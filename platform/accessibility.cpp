#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char decorativeProperty[] = "cubeteerDecorative";

// What assistive technology sees of a control that only decorates: nothing
// to read, nothing to act on, not shown.
class DecorativeAccessible final : public QAccessibleWidget {
public:
    explicit DecorativeAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::NoRole) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QStringList actionNames() const override { return {}; }
};

QAccessibleInterface *decorativeFactory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (w && w->property(decorativeProperty).toBool())
        return new DecorativeAccessible(w);
    return nullptr;
}

} // namespace

void markDecorative(QWidget *w)
{
    static const bool factory = [] {
        QAccessible::installFactory(decorativeFactory);
        return true;
    }();
    Q_UNUSED(factory);
    w->setProperty(decorativeProperty, true);
}
