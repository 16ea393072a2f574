/*
 * Provides the lists of consequences and causes, each as a plain register and as an area list that
 * also shows threats. The constructors set the templates for opening and adding entries,
 * AcceptRecordset joins the tables, and DefineColumns adds the columns that read them. The
 * register and area lists share their base columns, so a change to those shows in both. A column
 * of a joined table works only while the matching AcceptRecordset keeps its join.
 */
#include "risk/view/RegisterEntryLists.h"

#include "app/core/RsDoc.h"
#include "app/core/RsTypy.h"
#include "framework/ui/ZyrListViewCol.h"
#include "risk/RsDuslSkup.h"
#include "risk/RsOhrozDusl.h"
#include "risk/RsOhrozPric.h"
#include "risk/RsOhrozeni.h"
#include "risk/view/JoinLookups.h"
#include "risk/view/RiskTemplateIds.h"

namespace {

constexpr CZyrColumnDecl kDusledkyColumns[] = {
    {.column = "NazDusledku", .captionId = 4474, .align = kColumnLeft, .width = 300},
    {.column = "NazDuslSkup", .captionId = 4475, .align = kColumnLeft, .width = 300},
    {.column = "DopadPrum", .captionId = 4927, .align = kColumnRight, .width = 150},
};
// Kept apart from the base columns because only the register list adds them; the area list shows
// the threat columns in their place.
constexpr CZyrColumnDecl kDusledkyAudit[] = {
    {.column = "Dusledky.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Dusledky.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};
constexpr CZyrColumnDecl kPricinyColumns[] = {
    {.column = "NazPriciny", .captionId = 4543, .align = kColumnLeft, .width = 300},
};
constexpr CZyrColumnDecl kPricinyAudit[] = {
    {.column = "Priciny.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Priciny.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};
// The threat of each row of an area list.
constexpr CZyrColumnDecl kThreatColumns[] = {
    {.column = "NazOhrozeni", .captionId = 4511, .align = kColumnLeft, .width = 200},
    {.column = "IdeOhrozeni", .captionId = 4947, .align = kColumnLeft, .width = 80},
    {.column = "TypyOhrozeni.NazTypu", .captionId = 4576, .align = kColumnLeft, .width = 100},
};

// The threat rows of the entry joined under the relation, each with its threat and kind.
template <typename Rows> void JoinThreats(CZyrRecordset& entries, const QString& column, const QString& relation)
{
    // A relation that is already there is left alone, so accepting the same recordset again does
    // not join the threats twice.
    if (entries.FindDetail(relation))
        return;
    // The recordset takes over ownership of the new rows; the pointer returned is only used here
    // to join their lookups.
    Rows* rows = entries.AddDetail(column, relation, std::make_unique<Rows>(entries.GetDatabase()));
    rows->Initialize();
    JoinLookups({rows->m_pOhrozeni});
    // A separate step, because the kind belongs to the threat and is reached through the threat
    // lookup joined just before.
    JoinLookups({rows->m_pOhrozeni->m_pTypyOhrozeni});
}

} // namespace

CDusledkyList::CDusledkyList()
{
    SetNewTemplateId(kTplDusledkyFormAdd);
    SetDetailTemplateId(kTplDusledkyForm);
    SetReportTemplateId(kRptDusledkyReport);
}

bool CDusledkyList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& consequences = static_cast<CRsDusledky&>(*pSet);
    consequences.Initialize();
    JoinLookups({consequences.m_pDocPopDusledku, consequences.m_pDuslSkup});
    // Only a real group key narrows the list: group 12 adds DuslSkup.nDuslSkup=12, while zero, a
    // negative key or the null value shows the consequences of all groups. The filter names the
    // group table, which is why that lookup is joined first.
    if (const long group = GetContext().CurDuslSkup; group > 0 && group != kPseudoNullLong)
        consequences.AddFilter(QStringLiteral("DuslSkup.nDuslSkup=") + QString::number(group));
    // Groups come in their own order, then by name; within a group the consequences go by average
    // impact and then by name.
    consequences.SetSort(QStringLiteral("PorDuslSkup, NazDuslSkup, DopadPrum, NazDusledku"));
    return true;
}

void CDusledkyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kDusledkyColumns);
    AddColumns(kDusledkyAudit);
}

CPricinyList::CPricinyList()
{
    SetNewTemplateId(kTplPricinyFormAdd);
    SetDetailTemplateId(kTplPricinyForm);
    SetReportTemplateId(kRptPricinyReport);
}

// Unlike the list of consequences, this one adds no filter or sort of its own.
bool CPricinyList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& causes = static_cast<CRsPriciny&>(*pSet);
    causes.Initialize();
    JoinLookups({causes.m_pDocPopPriciny});
    return true;
}

void CPricinyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kPricinyColumns);
    AddColumns(kPricinyAudit);
}

// No report template is set here, in contrast to the register list.
CDusledkyOblastRizList::CDusledkyOblastRizList()
{
    SetNewTemplateId(kTplDusledkyFormAdd);
    SetDetailTemplateId(kTplDusledkyForm);
}

// The current consequence group is not applied here, so the area list is not narrowed by the group
// chosen in the context.
bool CDusledkyOblastRizList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& consequences = static_cast<CRsDusledky&>(*pSet);
    consequences.Initialize();
    JoinLookups({consequences.m_pDocPopDusledku, consequences.m_pDuslSkup});
    // The type argument is the record class that links a consequence to its threat; its threat
    // lookup supplies the columns of kThreatColumns.
    JoinThreats<CRsOhrozDusl>(consequences, QStringLiteral("nDusledku"), QStringLiteral("Dusledku_nDusledku_Mf"));
    return true;
}

void CDusledkyOblastRizList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kDusledkyColumns);
    AddColumns(kThreatColumns);
}

CPricinyOblastRizList::CPricinyOblastRizList()
{
    SetNewTemplateId(kTplPricinyFormAdd);
    SetDetailTemplateId(kTplPricinyForm);
}

bool CPricinyOblastRizList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& causes = static_cast<CRsPriciny&>(*pSet);
    causes.Initialize();
    JoinLookups({causes.m_pDocPopPriciny});
    // Causes reach their threats through CRsOhrozPric, with their own key and relation name. The
    // threat name, identifier and kind shown by DefineColumns depend on this join.
    JoinThreats<CRsOhrozPric>(causes, QStringLiteral("nPriciny"), QStringLiteral("Priciny_nPriciny_Mf"));
    return true;
}

// The audit columns are left out, as in the area list of consequences.
void CPricinyOblastRizList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kPricinyColumns);
    AddColumns(kThreatColumns);
}
