/*
 * Binds the link between a transfer's two items to EvidDoklPolVaz and opens a lookup to the item
 * at each end.
 */
#include "stock/RsEvidDoklPolVaz.h"

#include "framework/data/ZyrUniqFilter.h"
#include "stock/RsEvidDoklPol.h"

CRsEvidDoklPolVaz::CRsEvidDoklPolVaz(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidDoklPolVaz"));
    AddKeyColumn(QStringLiteral("nEvidDoklPolVaz"), &m_nEvidDoklPolVaz);
    AddGuidColumn(QStringLiteral("gEvidDoklPolVaz"), &m_gEvidDoklPolVaz);
    AddColumn(QStringLiteral("nEvidDoklPolOd"), &m_nEvidDoklPolOd);
    AddColumn(QStringLiteral("nEvidDoklPolDo"), &m_nEvidDoklPolDo);
    m_pEvidDoklPolOd =
        AddLookup(&m_nEvidDoklPolOd, QStringLiteral("nEvidDoklPolOd"), std::make_unique<CRsEvidDoklPol>(pDatabase));
    // Both lookups read the same class of item, so each needs its own source name to keep their
    // columns apart in a join.
    m_pEvidDoklPolOd->SetSourceName(QStringLiteral("EvidDoklPolOd"));
    m_pEvidDoklPolDo =
        AddLookup(&m_nEvidDoklPolDo, QStringLiteral("nEvidDoklPolDo"), std::make_unique<CRsEvidDoklPol>(pDatabase));
    m_pEvidDoklPolDo->SetSourceName(QStringLiteral("EvidDoklPolDo"));
}

// A source item is linked to one target item.
void CRsEvidDoklPolVaz::DefineUniqueKey()
{
    // The target is not part of the key: a link 10 to 20 rules out 10 to 21 in the same node, but
    // this filter lets 11 to 20 pass.
    CZyrUniqFilter link(this);
    link.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    link.AddKey(&m_nEvidDoklPolOd, QStringLiteral("nEvidDoklPolOd"));
    AddUniqueFilter(link);
}
