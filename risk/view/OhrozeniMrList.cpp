/*
 * Shows threats as a list ordered by risk. AcceptRecordset takes the recordset and joins the
 * lookups, the risk sum and the measure to it, then sets the processor filter and the sort;
 * DefineColumns adds columns whose expressions read those joined tables. The two must stay in
 * step: a column of another table needs its join in AcceptRecordset.
 */
#include "risk/view/OhrozeniMrList.h"

#include "app/core/RsTypy.h"
#include "framework/ui/ZyrListViewCol.h"
#include "maps/engine/RsShp.h"
#include "registers/codes/RsOrp.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/sites/RsBudovy.h"
#include "risk/RsDuslSkup.h"
#include "risk/RsDusledky.h"
#include "risk/RsKoefDopad.h"
#include "risk/RsMnoRok.h"
#include "risk/RsOhrozBud.h"
#include "risk/RsOhrozDusl.h"
#include "risk/RsOhrozPric.h"
#include "risk/RsOhrozSkup.h"
#include "risk/RsOhrozeni.h"
#include "risk/RsPriciny.h"
#include "risk/RsRizHodn.h"
#include "risk/RsRizMista.h"
#include "risk/view/JoinLookups.h"
#include "risk/view/MeasureJoin.h"
#include "risk/view/OhrozeniColumns.h"
#include "risk/view/OhrozeniJoins.h"
#include "risk/view/RiskTemplateIds.h"

namespace {

constexpr SThreatColumn kColumns[] = {
    {.column = "NazOhrozeni"},
    {.column = "IdeOhrozeni"},
    {.column = "RizHodnSumOhrozeni.TextRizOhrozeni"},
    {.column = "RizHodnSumOhrozeni.IndexRiz"},
    {.column = "Ohrozeni.UrovRizRokSum"},
    {.column = "Ohrozeni.UrovRizDenSum"},
    {.column = "Ohrozeni.DopadSum"},
    {.column = "TypyOhrozeni.NazTypu"},
    {.column = "NazRizMista"},
    {.column = "JeZachOpa", .width = 55},
    {.column = "NazAnPrj"},
    {.column = "Ohrozeni.w_datupd"},
    {.column = "Ohrozeni.w_osoupd"},
};

} // namespace

COhrozeniMrList::COhrozeniMrList()
{
    SetDetailTemplateId(kTplOhrozeniForm);
}

// The cast to CRsOhrozeni is unchecked, so the recordset must be of that class once the base class
// has accepted it.
bool COhrozeniMrList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& threats = static_cast<CRsOhrozeni&>(*pSet);
    threats.Initialize();
    JoinLookups(
        {threats.m_pTypyOhrozeni, threats.m_pTypyOblasti, threats.m_pRizMista, threats.m_pZpr, threats.m_pRizHodnSum});
    // The organisation is a lookup of the processor, not of the threat, so it is reached through
    // m_pZpr after that has been joined.
    JoinLookups({threats.m_pZpr->m_pOrg});
    JoinMeasure(threats, &threats.m_nAnPrj);
    SetProcessorFilter(threats, threats.GetSourceName() + QStringLiteral(".nZpr"), GetContext().CurZpr);
    // Highest yearly risk first; threats of equal risk follow by kind, then by name.
    threats.SetSort(QStringLiteral("Ohrozeni.UrovRizRokSum DESC, TypyOhrozeni.NazTypu, NazOhrozeni"));
    return true;
}

void COhrozeniMrList::DefineColumns()
{
    CEntityList::DefineColumns();
    // Added before the list's own columns, so that the processor leads each row when all nodes are
    // shown.
    if (IsAllNodes())
        AddThreatColumns(*this, kProcessorColumns);
    AddThreatColumns(*this, kColumns);
}
