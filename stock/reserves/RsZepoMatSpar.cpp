/*
 * Binds a ZepoMatSpar row to its members and joins it to its material and its means, each lookup
 * keyed by the same member as its foreign-key column. The delete texts use the shared wording for
 * working tables. A delete that starts at this row also registers the ZepoKontSpar rows that name
 * it.
 */
#include "stock/reserves/RsZepoMatSpar.h"

#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/ZepoDeleteTexts.h"

CRsZepoMatSpar::CRsZepoMatSpar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoMatSpar"));
    AddKeyColumn(QStringLiteral("nZepoMatSpar"), &m_nZepoMatSpar);
    AddGuidColumn(QStringLiteral("gZepoMatSpar"), &m_gZepoMatSpar);
    AddColumn(QStringLiteral("PorZepoMatSpar"), &m_nPorZepoMatSpar);
    AddColumn(QStringLiteral("nZepoMat"), &m_nZepoMat);
    AddColumn(QStringLiteral("nZepoProstr"), &m_nZepoProstr);
    m_pZepoMat = AddLookup(&m_nZepoMat, QStringLiteral("nZepoMat"), std::make_unique<CRsZepoMat>(pDatabase));
    m_pZepoProstr =
        AddLookup(&m_nZepoProstr, QStringLiteral("nZepoProstr"), std::make_unique<CRsZepoProstr>(pDatabase));
    SetLookupPolicy(EZyrLookupPolicy::Find);
}

QString CRsZepoMatSpar::GetDeleteQuestion() const
{
    return ZepoTableDeleteQuestion(QStringLiteral("ZepoMatSpar"));
}

QString CRsZepoMatSpar::GetDeleteErrorText() const
{
    return ZepoTableDeleteErrorText(QStringLiteral("ZepoMatSpar"));
}

void CRsZepoMatSpar::InitForDelete()
{
    CRsBase::InitForDelete();
    // A recordset that is itself a cascade child registers nothing, nor does one told to leave its
    // dependants alone, so the ZepoKontSpar rows are added here only for the row the delete starts
    // from.
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    AddDeleteDependantOfTable(QStringLiteral("ZepoKontSpar"), QStringLiteral("nZepoMatSpar"),
                              QStringLiteral("ZepoMatSparZepoKontSpar_nZepoMatSpar"), EZyrDependant::Delete);
}
