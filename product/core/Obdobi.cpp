/*
 * Rejects an out-of-range period code before the lookup, because CodeListTextAt alone would return
 * an empty text, indistinguishable from NULL.
 */
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"

#include <stdexcept>

QString CObdobi::GetText(long code) const
{
    if (code == kPseudoNullLong)
        return QString();
    if (code < 0 || code >= GetCount())
        throw std::invalid_argument(QStringLiteral("Neplatný kód období %1 !").arg(code).toStdString());
    return CodeListTextAt(code);
}
