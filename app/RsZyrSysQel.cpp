/*
 * Adds the product's two system values to the framework's; a further value needs both a
 * description and an entry in the row numbers.
 */
#include "app/RsZyrSysQel.h"

QString CRsZyrSysQel::GetKeyDescription(long number) const
{
    // The framework's text goes first, so the product's descriptions only fill gaps.
    const QString framework = CRsZyrSys::GetKeyDescription(number);
    if (!framework.isEmpty())
        return framework;
    switch (number) {
    case kGpsReadTime:
        return QStringLiteral("Datum a čas přečtení GPS");
    case kDefaultMapProfile:
        return QStringLiteral("Implicitní mapový profil");
    default:
        return QString();
    }
}

QList<long> CRsZyrSysQel::GetRowNumbers() const
{
    return CRsZyrSys::GetRowNumbers() << kGpsReadTime << kDefaultMapProfile;
}
