/*
 * Finds a help page row by its window name with a linear scan.
 */
#include "help/pages.h"

namespace help {

const PageRow *page(const QString &name)
{
    for (const PageRow &p : pages)
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

} // namespace help
