/*
 * Lists threats by level of risk, with the code for the query and the columns kept in step.
 * AcceptRecord joins the tables and sets the filter and sort; DefineColumns then names fields of
 * those joined tables, so a join removed there takes columns away here. An unset context processor
 * leaves the filter from Initialize in force.
 */
#include "risk/view/threats/OhrozeniMrList.h"

#include "product/core/RsTypy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/places/RsRizMista.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/threats/JoinLookups.h"
#include "risk/view/threats/MeasureJoin.h"
#include "risk/view/threats/OhrozeniColumns.h"
#include "risk/view/threats/OhrozeniJoins.h"

namespace {

// The order here is the order in which the columns are added. Names that carry a table or alias
// depend on the source names set by the joins.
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

bool COhrozeniMrList::AcceptRecord(CRsOhrozeni& threats)
{
    threats.Initialize();
    JoinLookups(
        {threats.m_pTypyOhrozeni, threats.m_pTypyOblasti, threats.m_pRizMista, threats.m_pZpr, threats.m_pRizHodnSum});
    JoinLookups({threats.m_pZpr->m_pOrg});
    JoinMeasure(threats, &threats.m_nAnPrj);
    SetProcessorFilter(threats, threats.GetSourceName() + QStringLiteral(".nZpr"), GetContext().CurZpr);
    // Threats of equal yearly risk are ordered by kind and then by name, so the kind has to stay
    // joined.
    threats.SetSort(QStringLiteral("Ohrozeni.UrovRizRokSum DESC, TypyOhrozeni.NazTypu, NazOhrozeni"));
    return true;
}

void COhrozeniMrList::DefineColumns()
{
    CEntityList::DefineColumns();
    // A list of all nodes mixes processors, so their columns come first to tell the rows apart.
    if (IsAllNodes())
        AddThreatColumns(*this, kProcessorColumns);
    AddThreatColumns(*this, kColumns);
}
