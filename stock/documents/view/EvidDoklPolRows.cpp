#include "stock/documents/view/EvidDoklPolRows.h"

#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/RsRezorty.h"
#include "registers/codes/RsSkp.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"

namespace EvidDoklPolRows {

CRsEvidDoklPol& AttachItems(CRsEvidDokl& documents, bool storeAndGroup)
{
    auto* items = documents.AddDetail(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDokl_nEvidDokl_Mf"),
                                      std::make_unique<CRsEvidDoklPol>(documents.GetDatabase()));
    items->Initialize();
    items->m_pAnZdroje->SetUsed();
    CRsAnZdrojeProstr& resource = *items->m_pAnZdroje;
    if (storeAndGroup) {
        resource.m_pEvidSklady->SetUsed();
        resource.m_pEvidSklady->m_pRezorty->SetUsed();
        resource.m_pEvidSklady->m_pDruhZasob->SetUsed();
        if (resource.m_pEvidInventSkup)
            resource.m_pEvidInventSkup->SetUsed();
    }
    resource.m_pProstr->SetUsed();
    CRsProstr& means = *resource.m_pProstr;
    means.m_pMJ->SetUsed();
    means.m_pSkp->SetUsed();
    means.m_pCzCpa->SetUsed();
    means.m_pNomen->SetUsed();
    return *items;
}

QString YearCondition(long year)
{
    if (year == -1)
        return QStringLiteral("DatEvidDokl IS NULL ");
    if (year > 0)
        return QStringLiteral("{fn YEAR(DatEvidDokl)} = ") + QString::number(year);
    return {};
}

void AddContextConditions(CRsEvidDokl& documents, const CQelParam::CContext& context)
{
    const auto keyed = [&](const char* column, long key) {
        if (key > 0)
            documents.AddFilter(QLatin1String(column) + QString::number(key));
    };
    keyed("EvidSklady.nEvidSkladu=", context.CurEvidSklad);
    keyed("AnZdroje.nEvidInventSkup=", context.CurInventSkup);
    keyed("AnZdroje.nAnZdroje=", context.CurAnZdroje);
    if (const QString year = YearCondition(context.Year); !year.isEmpty())
        documents.AddFilter(year);
}

} // namespace EvidDoklPolRows
