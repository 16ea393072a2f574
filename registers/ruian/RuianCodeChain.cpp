/*
 * Looks up a municipality's ORP name in three steps, each found code keying the next map.
 */
#include "registers/ruian/RuianCodeChain.h"

QString SRuianCodeChain::OrpNameOfMunicipality(const QString& municipality) const
{
    const auto pou = municipalityPou.constFind(municipality);
    if (pou == municipalityPou.cend())
        return {};
    const auto orp = pouOrp.constFind(*pou);
    if (orp == pouOrp.cend())
        return {};
    return orpName.value(*orp);
}
