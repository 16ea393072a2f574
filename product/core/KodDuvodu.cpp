/*
 * Matches the reason by its text, not its code, so these literals must stay identical to the
 * entries in CKodDuvodu; "Smlouva" with number "12" gives "Kupní smlouva č. 12".
 */
#include "product/core/KodEnums.h"

QString CKodDuvodu::GetTitlePrefix(const QString& reason, const QString& number, const QString& decisionNumber)
{
    if (reason == QStringLiteral("Rozhodnutí") && !decisionNumber.isEmpty())
        return QStringLiteral("Rozhodnutí předsedy Kortaxy č. ") + decisionNumber;
    if (reason == QStringLiteral("Smlouva") && !number.isEmpty())
        return QStringLiteral("Kupní smlouva č. ") + number;
    if (reason == QStringLiteral("Zápis") && !number.isEmpty())
        return QStringLiteral("Zápis o změně příslušnosti hospodařit s movitým majetkem státu č. ") + number;
    return QString();
}
