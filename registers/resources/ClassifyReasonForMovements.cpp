/*
 * Decides by the reason's text and not by its code, so the four texts must match the wording of
 * the code list exactly.
 */
#include "registers/resources/ClassifyReasonForMovements.h"

#include "product/core/KodEnums.h"

bool ClassifyReasonForMovements(long reasonCode)
{
    static const QStringList internal = {QStringLiteral("Ostatní"), QStringLiteral("Revize, oprava, servis"),
                                         QStringLiteral("Meziskladový přesun"), QStringLiteral("Chybový doklad")};
    const QString text = CKodDuvodu().CodeListTextAt(reasonCode);
    return !text.isEmpty() && internal.contains(text);
}
