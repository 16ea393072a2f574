/*
 * Binds a ZepoProstrSpar row to its members and joins it to the reference means. The custodian's
 * side has no lookup: gUzluSpar and gProstr are plain columns. The delete texts use the shared
 * wording for working tables, and a delete that starts here also registers the ZepoKontSpar rows
 * that name the pairing.
 */
#include "stock/reserves/RsZepoProstrSpar.h"

#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/ZepoDeleteTexts.h"

CRsZepoProstrSpar::CRsZepoProstrSpar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoProstrSpar"));
    AddKeyColumn(QStringLiteral("nZepoProstrSpar"), &m_nZepoProstrSpar);
    AddGuidColumn(QStringLiteral("gZepoProstrSpar"), &m_gZepoProstrSpar);
    AddColumn(QStringLiteral("PorZepoProstrSpar"), &m_nPorZepoProstrSpar);
    AddColumn(QStringLiteral("gUzluSpar"), &m_gUzluSpar);
    AddColumn(QStringLiteral("NazProstr"), &m_strNazProstr);
    AddColumn(QStringLiteral("nZepoProstr"), &m_nZepoProstr);
    AddColumn(QStringLiteral("gProstr"), &m_gProstr);
    m_pZepoProstr =
        AddLookup(&m_nZepoProstr, QStringLiteral("nZepoProstr"), std::make_unique<CRsZepoProstr>(pDatabase));
    SetLookupPolicy(EZyrLookupPolicy::Find);
}

QString CRsZepoProstrSpar::GetDeleteQuestion() const
{
    return ZepoTableDeleteQuestion(QStringLiteral("ZepoProstrSpar"));
}

QString CRsZepoProstrSpar::GetDeleteErrorText() const
{
    return ZepoTableDeleteErrorText(QStringLiteral("ZepoProstrSpar"));
}

void CRsZepoProstrSpar::InitForDelete()
{
    CRsBase::InitForDelete();
    // When CRsZepoProstr is deleted, this class is one of its dependants; a recordset that is a
    // cascade child leaves here without registering any ZepoKontSpar rows.
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    AddDeleteDependantOfTable(QStringLiteral("ZepoKontSpar"), QStringLiteral("nZepoProstrSpar"),
                              QStringLiteral("ZepoProstrSparZepoKontSpar_nZepoProstrSpar"), EZyrDependant::Delete);
}
