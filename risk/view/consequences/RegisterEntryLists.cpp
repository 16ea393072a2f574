/*
 * Fills four lists over two registers, a plain and an area list for each. In each list
 * AcceptRecord joins the tables behind the rows, and DefineColumns names columns that partly come
 * from those joined tables, so the two have to change together. The column tables at the top are
 * shared: an area list shows the same leading columns as the plain list of its register and adds
 * the threat's. The constructors choose the form templates, and the area lists set no report.
 */
#include "risk/view/consequences/RegisterEntryLists.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/threats/JoinLookups.h"
#include "risk/view/threats/OhrozeniColumns.h"

namespace {

// Used by both consequence lists. NazDuslSkup belongs to the joined group, so each AcceptRecord
// that feeds these columns has to join m_pDuslSkup.
constexpr CZyrColumnDecl kDusledkyColumns[] = {
    {.column = "NazDusledku", .captionId = kCapNazDusledku, .align = kColumnLeft, .width = 300},
    {.column = "NazDuslSkup", .captionId = kCapNazDuslSkup, .align = kColumnLeft, .width = 300},
    {.column = "DopadPrum", .captionId = kCapDopadPrum, .align = kColumnRight, .width = 150},
};
// The table name in front ties the column to the entry's own row; a joined table may carry a
// column of the same name.
constexpr CZyrColumnDecl kDusledkyAudit[] = {
    {.column = "Dusledky.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Dusledky.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};
constexpr CZyrColumnDecl kPricinyColumns[] = {
    {.column = "NazPriciny", .captionId = kCapNazPriciny, .align = kColumnLeft, .width = 300},
};
constexpr CZyrColumnDecl kPricinyAudit[] = {
    {.column = "Priciny.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Priciny.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};
// The threat of each row of an area list.
constexpr CZyrColumnDecl kThreatColumns[] = {
    {.column = "NazOhrozeni", .captionId = kCapNazOhrozeni, .align = kColumnLeft, .width = 200},
    {.column = "IdeOhrozeni", .captionId = kCapIdeOhrozeni, .align = kColumnLeft, .width = 80},
    {.column = "TypyOhrozeni.NazTypu", .captionId = kCapTypOhrozeni, .align = kColumnLeft, .width = 100},
    {.column = "NazRizMista", .captionId = kCapNazRizMista, .align = kColumnLeft, .width = 200},
};
// The descriptions, with the full column set, show their document's text.
constexpr CZyrColumnDecl kDusledkyDescription[] = {
    {.column = "nDocPopDusledku",
     .captionId = kCapPopisDusledku,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
};
constexpr CZyrColumnDecl kPricinyDescription[] = {
    {.column = "nDocPopPriciny",
     .captionId = kCapPopisPriciny,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
};

// The threat rows of the entry joined under the relation, each with its threat and kind.
template <typename Rows> void JoinThreats(CZyrRecordset& entries, const QString& column, const QString& relation)
{
    // The relation serves as the key: when the recordset already has it, a repeated call leaves
    // the existing join alone instead of adding the threat rows twice.
    if (entries.FindDetail(relation))
        return;
    // The recordset takes over the new rows through the unique_ptr; the returned pointer only
    // borrows them for the set-up below.
    Rows* rows = entries.AddDetail(column, relation, std::make_unique<Rows>(entries.GetDatabase()));
    rows->Initialize();
    JoinLookups({rows->m_pOhrozeni});
    // The kind and the place hang on the threat, so they are joined through it, one level deeper.
    // Without them TypyOhrozeni.NazTypu and NazRizMista in kThreatColumns would have no table to
    // come from.
    JoinLookups({rows->m_pOhrozeni->m_pTypyOhrozeni, rows->m_pOhrozeni->m_pRizMista});
}

} // namespace

CDusledkyList::CDusledkyList()
{
    SetNewTemplateId(kTplDusledkyFormAdd);
    SetDetailTemplateId(kTplDusledkyForm);
    SetReportTemplateId(kRptDusledkyReport);
}

bool CDusledkyList::AcceptRecord(CRsDusledky& consequences)
{
    consequences.Initialize();
    JoinLookups({consequences.m_pDocPopDusledku, consequences.m_pDuslSkup});
    // Only a real group narrows the list: 7 adds "DuslSkup.nDuslSkup=7", while 0, a negative
    // number or the pseudo null leaves every group in. The filter names the group table, so it
    // relies on the join above.
    if (const long group = GetContext().CurDuslSkup; group > 0 && group != kPseudoNullLong)
        consequences.AddFilter(QStringLiteral("DuslSkup.nDuslSkup=") + QString::number(group));
    // The group's name follows PorDuslSkup so that two groups with an equal PorDuslSkup don't mix
    // their rows; within a group the order is by impact, then by name.
    consequences.SetSort(QStringLiteral("PorDuslSkup, NazDuslSkup, DopadPrum, NazDusledku"));
    return true;
}

void CDusledkyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kDusledkyColumns);
    AddColumns(kDusledkyAudit);
    // The description is joined in AcceptRecord whether or not the flag is set; the flag decides
    // only about the column.
    if (GetExtraColumnsFlag())
        AddColumns(kDusledkyDescription);
}

CPricinyList::CPricinyList()
{
    SetNewTemplateId(kTplPricinyFormAdd);
    SetDetailTemplateId(kTplPricinyForm);
    SetReportTemplateId(kRptPricinyReport);
}

bool CPricinyList::AcceptRecord(CRsPriciny& causes)
{
    causes.Initialize();
    JoinLookups({causes.m_pDocPopPriciny});
    return true;
}

void CPricinyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kPricinyColumns);
    AddColumns(kPricinyAudit);
    if (GetExtraColumnsFlag())
        AddColumns(kPricinyDescription);
}

CDusledkyOblastRizList::CDusledkyOblastRizList()
{
    SetNewTemplateId(kTplDusledkyFormAdd);
    SetDetailTemplateId(kTplDusledkyForm);
}

bool CDusledkyOblastRizList::AcceptRecord(CRsDusledky& consequences)
{
    consequences.Initialize();
    JoinLookups({consequences.m_pDocPopDusledku, consequences.m_pDuslSkup});
    // An entry that three threats have gives three rows, which repeat the entry's columns and
    // differ in the threat's.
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

bool CPricinyOblastRizList::AcceptRecord(CRsPriciny& causes)
{
    causes.Initialize();
    JoinLookups({causes.m_pDocPopPriciny});
    JoinThreats<CRsOhrozPric>(causes, QStringLiteral("nPriciny"), QStringLiteral("Priciny_nPriciny_Mf"));
    return true;
}

void CPricinyOblastRizList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kPricinyColumns);
    AddColumns(kThreatColumns);
}
