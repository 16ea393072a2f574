/*
 * Binds one member of a compared account item and joins it to that item and to a register state.
 * gAnZdroje has no lookup, so a custodian's stock item is known here by its GUID alone. The class
 * registers no dependants of its own; it is itself a dependant when a CRsZepoStav is deleted.
 */
#include "stock/reserves/RsZepoStavSpar.h"

#include "stock/reserves/RsZepoStav.h"
#include "stock/reserves/RsZepoUctStavSpar.h"
#include "stock/reserves/ZepoDeleteTexts.h"

CRsZepoStavSpar::CRsZepoStavSpar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoStavSpar"));
    AddKeyColumn(QStringLiteral("nZepoStavSpar"), &m_nZepoStavSpar);
    AddGuidColumn(QStringLiteral("gZepoStavSpar"), &m_gZepoStavSpar);
    AddColumn(QStringLiteral("nZepoUctStavSpar"), &m_nZepoUctStavSpar);
    AddColumn(QStringLiteral("nZepoStav"), &m_nZepoStav);
    AddColumn(QStringLiteral("gAnZdroje"), &m_gAnZdroje);
    m_pZepoStav = AddLookup(&m_nZepoStav, QStringLiteral("nZepoStav"), std::make_unique<CRsZepoStav>(pDatabase));
    m_pZepoUctStavSpar = AddLookup(&m_nZepoUctStavSpar, QStringLiteral("nZepoUctStavSpar"),
                                   std::make_unique<CRsZepoUctStavSpar>(pDatabase));
    SetLookupPolicy(EZyrLookupPolicy::Find);
}

QString CRsZepoStavSpar::GetDeleteQuestion() const
{
    return ZepoTableDeleteQuestion(QStringLiteral("ZepoStavSpar"));
}

QString CRsZepoStavSpar::GetDeleteErrorText() const
{
    return ZepoTableDeleteErrorText(QStringLiteral("ZepoStavSpar"));
}
