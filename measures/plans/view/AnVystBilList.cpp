/*
 * Shows the resource balance of one main project's plan through a common list class with a variant
 * for means and one for forces. The variant's constructor fixes the kind, the templates and the
 * column table. The kind then decides which lookups AcceptRecord joins, how the rows are sorted
 * and which key columns DefineColumns adds. OpenDetail reads the selected row again through a
 * recordset of its own and passes the resource to the event plan by way of the shared parameters.
 */
#include "measures/plans/view/AnVystBilList.h"

#include "codelists/RsMJ.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"

namespace {

// The change of state is worked out by the query as StavKon - StavZac, so a start of 10 and an end
// of 7 show as -3. Sorting by IdeSkupiny takes PorSkupiny as a second key, which keeps the rows of
// one IdeSkupiny in their own order.
constexpr SPlanColumn kMeansColumns[] = {
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .width = 80},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .width = 150},
    {.column = "NazProstr", .captionId = kCapNazProstr},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .width = 65},
    {.column = "StavMin", .captionId = kCapStavMin, .align = kColumnRight, .width = 80},
    {.column = "ZmnStav",
     .captionId = kCapZmnStav,
     .align = kColumnRight,
     .width = 80,
     .expression = "StavKon - StavZac"},
    {.column = "varPozKumHod", .captionId = kCapPozKumHod, .align = kColumnRight, .computed = true},
    {.column = "PozMax", .captionId = kCapPozMax, .align = kColumnRight, .width = 90},
    {.column = "RozStavPozMin", .captionId = kCapRozStavPozMin, .align = kColumnRight},
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .sort = "IdeSkupiny, PorSkupiny"},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt},
    {.column = "NazTypu", .captionId = kCapTypProstr},
    {.column = "AnZdroje.MnoStav", .captionId = kCapMnoStav, .align = kColumnRight, .width = 80},
    {.column = "AnZdroje.MnoStavPoz", .captionId = kCapMnoStavPoz, .align = kColumnRight, .width = 80},
    {.column = "AnZdroje.MnoDod", .captionId = kCapMnoDod, .align = kColumnRight, .width = 80},
    {.column = "AnZdroje.MnoDodPoz", .captionId = kCapMnoDodPoz, .align = kColumnRight, .width = 85},
    {.column = "AnZdroje.MnoDodSml", .captionId = kCapMnoDodSml, .align = kColumnRight, .width = 80},
};

// The person's name is a computed column, so this table depends on the Osoby columns that
// DefineColumns fetches for forces.
constexpr SPlanColumn kForcesColumns[] = {
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .width = 80},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .width = 150},
    {.column = "varPozKumHod", .captionId = kCapPozKumHod, .align = kColumnRight, .computed = true},
    {.column = "RozStavPozMin", .captionId = kCapRozStavPozMin, .align = kColumnRight},
    {.column = "JeVyk", .captionId = kCapJeVyk, .align = kColumnCentre, .width = 50},
    {.column = "JeRid", .captionId = kCapJeRid, .align = kColumnCentre, .width = 50},
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .sort = "IdeSkupiny, PorSkupiny"},
    {.column = "PorSkupiny", .captionId = kCapPor, .align = kColumnCentre, .width = 35},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt},
    {.column = "NazFunkce", .captionId = kCapNazFunkce},
    {.column = "varOsobyFullPrijmeni", .captionId = kCapOsobyFullPrijmeni, .width = 150, .computed = true},
    {.column = "PozMax", .captionId = kCapPozMax, .align = kColumnRight, .width = 90},
    {.column = "AnZdroje.MnoStav", .captionId = kCapMnoStav, .align = kColumnRight, .width = 80},
    {.column = "AnZdroje.MnoStavPoz", .captionId = kCapMnoStavPoz, .align = kColumnRight, .width = 80},
    {.column = "AnZdroje.MnoDod", .captionId = kCapMnoDod, .align = kColumnRight, .width = 80},
    {.column = "AnZdroje.MnoDodPoz", .captionId = kCapMnoDodPoz, .align = kColumnRight, .width = 85},
    {.column = "AnZdroje.MnoDodSml", .captionId = kCapMnoDodSml, .align = kColumnRight, .width = 80},
};

} // namespace

// The span only refers to the column table and copies nothing, so the array passed in must outlive
// the list. The two tables above have static storage and meet this.
CAnVystBilList::CAnVystBilList(long nKind, int nEventPlanTemplate, int nProcessorReport, int nSolverReport,
                               std::span<const SPlanColumn> columns)
    : CEntityList(nEventPlanTemplate, nProcessorReport, nSolverReport), m_nKind(nKind), m_columns(columns)
{
}

CAnVystBilProstrList::CAnVystBilProstrList()
    : CAnVystBilList(CRsAnZdroje::kMeans, kTplAnVystZdrojeProstrListPrj, kRptOpaProstrBilZprReport,
                     kRptOpaProstrBilResReport, kMeansColumns)
{
}

CAnVystBilSilyList::CAnVystBilSilyList()
    : CAnVystBilList(CRsAnZdroje::kForces, kTplAnVystZdrojeSilyListPrj, kRptOpaSilyBilZprReport,
                     kRptOpaSilyBilResReport, kForcesColumns)
{
}

// The node is bound through the joined resource, not through the balance record itself.
bool CAnVystBilList::PrepareRecord(CRsAnVystZdroje& balance)
{
    BindNodeOfRows(balance, &CRsAnVystZdroje::m_pAnZdroje);
    return true;
}

// Refuses a forces recordset of the wrong type before anything in it is changed; the means list
// has no such condition. The order inside matters: initialise, mark the lookups, remove the rest,
// then filter and sort on the tables that remain.
bool CAnVystBilList::AcceptRecord(CRsAnVystZdroje& balance)
{
    // The forces' balance counts in its own long-valued rows.
    if (m_nKind == CRsAnZdroje::kForces && !dynamic_cast<CRsAnVystZdrojeLong*>(&balance))
        return false;
    balance.Initialize();
    CRsAnZdroje& resource = *balance.m_pAnZdroje;
    QelUseLookups({&resource});
    if (m_nKind == CRsAnZdroje::kMeans) {
        // m_pTypy and m_pMJ hang on the item, not on the resource, so the item itself must be
        // joined for them to be reached.
        CRsProstr& item = *resource.m_pProstr;
        QelUseLookups({&item, item.m_pTypy, item.m_pMJ, resource.m_pSkupiny, resource.m_pOrg, resource.m_pOrgStrukt});
    } else {
        QelUseLookups(
            {resource.m_pSkupiny, resource.m_pOsoby, resource.m_pFunkce, resource.m_pOrgStrukt, resource.m_pOrg});
    }
    // This has to follow the marking above, since a lookup that is not yet marked counts as
    // unused. A new column from another table therefore needs its lookup added to the lists above.
    balance.RemoveUnusedLookups();
    // Without a main project the balance shows nothing: it belongs to one plan.
    balance.AddFilter(balance.GetSourceName() + QStringLiteral(".nAnPrjHlv = ") + QString::number(MainProject()) +
                      QStringLiteral(" AND AnZdroje.KodTypu = ") + QString::number(m_nKind));
    // Each order names columns of lookups joined for that kind alone, such as NazProstr or
    // Prijmeni, so the two can't be swapped. nAnVystZdroje comes last to give rows with equal
    // names a settled order.
    balance.SetSort(m_nKind == CRsAnZdroje::kMeans
                        ? QStringLiteral("NazTypu, NazProstr, nAnVystZdroje")
                        : QStringLiteral("Org.NazOrg, NazOrgStrukt, NazFunkce, Prijmeni, Jmeno, nAnVystZdroje"));
    return true;
}

void CAnVystBilList::DefineColumns()
{
    CPlanList::DefineColumns();
    AddPlanColumns(m_columns);
    // Only the forces branch of AcceptRecord joins m_pOsoby. In the means list these columns would
    // have no table behind them.
    if (m_nKind == CRsAnZdroje::kForces) {
        for (const char* column : {"Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.TitulPred", "Osoby.TitulZa"})
            AddKeyColumn(QString::fromUtf8(column));
    }
    // Both column tables show varPozKumHod as a computed column, so the stored PozKum has to be
    // fetched for either kind.
    AddKeyColumn(QStringLiteral("PozKum"));
}

void CAnVystBilList::OpenDetail()
{
    if (!m_pSet)
        return;
    // The row is read through a new recordset on the same database, which leaves the list's own
    // set where it stands.
    auto row = std::make_unique<CRsAnVystZdroje>(m_pSet->GetDatabase());
    row->Initialize();
    // The key is read from AnZdroje.nAnZdroje, so this lookup must be in the query.
    row->m_pAnZdroje->SetUsed();
    row->m_pAnPrjHlv->SetUsed();
    // Ownership of the recordset passes to the call, so row must not be used after it. An empty
    // result ends the method without opening anything.
    const std::optional<SRowMain> main = ReadSelectedRow(std::move(row), QStringLiteral("AnZdroje.nAnZdroje"));
    if (!main)
        return;
    // The event plan takes the measure and the resource from the context.
    if (CQelParam* param = QelGetParam())
        param->SetCurAnZdroje(main->key);
    // The template is opened without a key, so the resource has to be set in the parameters before
    // this call. If there are no parameters, it still opens, with the context as it was.
    OpenTemplateById(GetDetailTemplateId());
}
