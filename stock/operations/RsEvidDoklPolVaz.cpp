#include "stock/operations/RsEvidDoklPolVaz.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "stock/operations/RsEvidDoklPol.h"

CRsEvidDoklPolVaz::CRsEvidDoklPolVaz(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidDoklPolVaz"));
    AddKeyColumn(QStringLiteral("nEvidDoklPolVaz"), &m_nEvidDoklPolVaz);
    AddGuidColumn(QStringLiteral("gEvidDoklPolVaz"), &m_gEvidDoklPolVaz);
    AddColumn(QStringLiteral("nEvidDoklPolOd"), &m_nEvidDoklPolOd);
    AddColumn(QStringLiteral("nEvidDoklPolDo"), &m_nEvidDoklPolDo);
    // As the detail of its outgoing item, a new link takes the key the item was given on save.
    m_pMasterKey = &m_nEvidDoklPolOd;
    m_pEvidDoklPolOd =
        AddLookup(&m_nEvidDoklPolOd, QStringLiteral("nEvidDoklPolOd"), std::make_unique<CRsEvidDoklPol>(pDatabase));
    m_pEvidDoklPolOd->SetSourceName(QStringLiteral("EvidDoklPolOd"));
    m_pEvidDoklPolDo =
        AddLookup(&m_nEvidDoklPolDo, QStringLiteral("nEvidDoklPolDo"), std::make_unique<CRsEvidDoklPol>(pDatabase));
    m_pEvidDoklPolDo->SetSourceName(QStringLiteral("EvidDoklPolDo"));
    // The link of an item belongs to the item that names it.
    SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert);
}

QString CRsEvidDoklPolVaz::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání vazby položky evidenčního dokladu !\n\n");
}

void CRsEvidDoklPolVaz::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode() || !IsDeleteDependants() || !m_pEvidDoklPolDo)
        return;
    m_pEvidDoklPolDo->SetUsed();
    m_pEvidDoklPolDo->SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert);
}

bool CRsEvidDoklPolVaz::BeforeDelete()
{
    // A link of an item to itself leaves the item to the one who deletes it.
    if (IsDeleteDependants() && m_pEvidDoklPolDo && m_pEvidDoklPolDo->IsUsed())
        m_pEvidDoklPolDo->SetLookupPolicy(m_nEvidDoklPolOd == m_nEvidDoklPolDo ? EZyrLookupPolicy::FindOrInsert
                                                                               : EZyrLookupPolicy::OwnedFindOrInsert);
    return CRsBase::BeforeDelete();
}

bool CRsEvidDoklPolVaz::CanUpdate()
{
    // The target item is saved into the source item's document with its quantity.
    if (m_pEvidDoklPolOd && m_pEvidDoklPolOd->IsUsed() && m_pEvidDoklPolDo && m_pEvidDoklPolDo->IsUsed()) {
        m_pEvidDoklPolDo->m_nEvidDokl = m_pEvidDoklPolOd->m_nEvidDokl;
        m_pEvidDoklPolDo->m_strMno = m_pEvidDoklPolOd->m_strMno;
    }
    return CRsBase::CanUpdate();
}

void CRsEvidDoklPolVaz::ClearLookupText()
{
    m_nEvidDoklPolOd = kPseudoNullLong;
    m_nEvidDoklPolDo = kPseudoNullLong;
}

// An item is the source of one link at most, and the target of one at most.
void CRsEvidDoklPolVaz::DefineUniqueKey()
{
    CZyrUniqFilter source(this);
    source.AddKey(&m_nEvidDoklPolOd, QStringLiteral("nEvidDoklPolOd"));
    AddUniqueFilter(source);
    CZyrUniqFilter target(this);
    target.AddKey(&m_nEvidDoklPolDo, QStringLiteral("nEvidDoklPolDo"));
    AddUniqueFilter(target);
}
