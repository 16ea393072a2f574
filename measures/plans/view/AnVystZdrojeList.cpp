/*
 * Builds the event plans of means and of forces from one shared list class. The two constructors
 * choose the resource kind, the reports and the ordered column tables; AcceptRecord then joins the
 * lookups that those tables read and narrows the rows by kind, main project and resource, and
 * DefineColumns adds the tables in the given order. The joins depend on the kind, so a column
 * table and the matching branch of AcceptRecord have to change together.
 */
#include "measures/plans/view/AnVystZdrojeList.h"

#include "codelists/RsMJ.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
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
#include "risk/view/RiskCaptionIds.h"

namespace {

using W = EPlanColumn;

// The task of the event.
constexpr SPlanColumn kTaskColumns[] = {
    {.column = "varKodStavu", .captionId = kCapKodStavu, .width = 80, .computed = true, .when = W::Dates},
    {.column = "AnPrjHlv.IdeAnPrj", .captionId = kCapIdeOpatreni, .width = 85, .when = W::Overview},
    {.column = "AnPrjHlv.NazAnPrj", .captionId = kCapNazResOpatreni, .when = W::Overview},
    {.column = "AnPrj.IdeAnPrj", .captionId = kCapIdeAnPrj, .width = 85},
    {.column = "AnPrj.NazAnPrj", .captionId = kCapNazAnPrj, .width = 120},
    {.column = "IdeAnHrany", .captionId = kCapIdeAnHrany, .width = 80, .sort = "IdeAnHrany, nAnVystUdal"},
    {.column = "NazAnHrany", .captionId = kCapNazAnHrany, .width = 150, .sort = "NazAnHrany, nAnVystUdal"},
};

// The same column as in kForcesDate under another caption; each constructor takes one of the two.
// It shows in a solver context, where varCas of kResourceColumns is left out.
constexpr SPlanColumn kMeansDate[] = {
    {.column = "varDat", .captionId = kCapDatCas, .width = 120, .computed = true, .when = W::Dates},
};

constexpr SPlanColumn kForcesDate[] = {
    {.column = "varDat", .captionId = kCapDatCasPlan, .width = 120, .computed = true, .when = W::Dates},
};

// The time, the marks of a start and an end, and the resource.
constexpr SPlanColumn kResourceColumns[] = {
    {.column = "varCas", .captionId = kCapCas, .width = 100, .computed = true, .when = W::Times},
    {.column = "varZ", .captionId = kCapZ, .align = kColumnCentre, .width = 20, .computed = true},
    {.column = "varK", .captionId = kCapK, .align = kColumnCentre, .width = 20, .computed = true},
    {.column = "IdeAnZdroje", .captionId = kCapIdeAnZdroje, .width = 65, .sort = "IdeAnZdroje, nAnVystUdal"},
    {.column = "NazAnZdroje", .captionId = kCapNazAnZdroje, .width = 150, .sort = "NazAnZdroje, nAnVystUdal"},
    {.column = "VolKap", .captionId = kCapVolKap, .align = kColumnRight, .width = 70, .expression = "Stav - Poz"},
};

// These names come from the item, its type and its unit, which AcceptRecord joins for means alone,
// so the table cannot be given to the forces list.
constexpr SPlanColumn kMeansItem[] = {
    {.column = "NazProstr", .captionId = kCapNazProstr, .width = 150},
    {.column = "NazTypu", .captionId = kCapTypProstr, .width = 175},
    {.column = "IdeMJ", .captionId = kCapIdeMJ, .width = 30},
};

// StavZmn and PozZmn are the changes that the event makes, Stav and Poz the values after it. When
// a task starts to need 3 of 5, StavZmn is 0, Stav 5, PozZmn 3 and Poz 3, and the free capacity
// Stav - Poz is 2.
constexpr SPlanColumn kQuantities[] = {
    {.column = "StavZmn", .captionId = kCapZmnStav, .align = kColumnRight, .width = 75},
    {.column = "Stav", .captionId = kCapStav, .align = kColumnRight, .width = 70},
    {.column = "PozZmn", .captionId = kCapPozZmn, .align = kColumnRight, .width = 75},
    {.column = "Poz", .captionId = kCapPoz, .align = kColumnRight, .width = 70},
    {.column = "varKodUkolu", .captionId = kCapKodUkolu, .width = 80, .computed = true},
};

// The sort texts end in nAnVystUdal, which orders the rows that are equal in the columns before
// it.
constexpr SPlanColumn kMeansOwner[] = {
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .sort = "IdeSkupiny, PorSkupiny, nAnVystUdal"},
    {.column = "PorSkupiny", .captionId = kCapPor, .align = kColumnCentre, .width = 35},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .sort = "Org.NazOrg, NazOrgStrukt, nAnVystUdal"},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt},
};

// Reads the person and the function besides the organisation, both joined in the forces branch of
// AcceptRecord. The sort by organisation goes on down to the person's name.
constexpr SPlanColumn kForcesOwner[] = {
    {.column = "JeVyk", .captionId = kCapJeVyk, .align = kColumnCentre, .width = 50},
    {.column = "JeRid", .captionId = kCapJeRid, .align = kColumnCentre, .width = 50},
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .sort = "IdeSkupiny, PorSkupiny, nAnVystUdal"},
    {.column = "PorSkupiny", .captionId = kCapPor, .align = kColumnCentre, .width = 35},
    {.column = "Org.NazOrg",
     .captionId = kCapNazOrg,
     .sort = "Org.NazOrg, NazOrgStrukt, NazFunkce, Prijmeni, Jmeno, nAnVystUdal"},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt},
    {.column = "NazFunkce", .captionId = kCapNazFunkce},
    {.column = "varOsobyFullPrijmeni", .captionId = kCapOsobyFullPrijmeni, .width = 150, .computed = true},
};

// The notes, and in an overview the owners of the task's project.
constexpr SPlanColumn kTail[] = {
    {.column = "PoznAnHrany", .captionId = kCapPoznAnHrany, .width = 150},
    {.column = "AnPrj.PoznAnPrj", .captionId = kCapPoznAnPrj, .width = 150},
    {.column = "OrgZpr.NazOrg", .captionId = kCapNazOrgZpr, .when = W::ProcessorOverview},
    {.column = "Zpr.NazZpr", .captionId = kCapNazZpr, .when = W::ProcessorOverview},
    {.column = "OrgRes.NazOrg", .captionId = kCapNazOrgRes, .when = W::SolverOverview},
    {.column = "Res.NazRes", .captionId = kCapNazRes, .when = W::SolverOverview},
};

} // namespace

// The resource is taken from the context once, here, so the context has to be set before the list
// is made. An unset key becomes 0, which means no filter by resource.
CAnVystZdrojeList::CAnVystZdrojeList(long nKind, int nProcessorReport, int nSolverReport,
                                     std::vector<std::span<const SPlanColumn>> columns)
    : CEntityList(kTplOpaKpUkolFormDetail, nProcessorReport, nSolverReport), m_nKind(nKind),
      m_nResource(ZyrIsSetKey(GetContext().CurAnZdroje) ? GetContext().CurAnZdroje : 0), m_columns(std::move(columns))
{
}

// The order of the tables is the order of the columns. The spans refer to constant arrays that
// live as long as the program, so the list may keep them without copying the columns.
CAnVystZdrojeProstrList::CAnVystZdrojeProstrList()
    : CAnVystZdrojeList(CRsAnZdroje::kMeans, kRptOpaProstrZprReport, kRptOpaProstrResReport,
                        {kTaskColumns, kMeansDate, kResourceColumns, kMeansItem, kQuantities, kMeansOwner, kTail})
{
}

CAnVystZdrojeSilyList::CAnVystZdrojeSilyList()
    : CAnVystZdrojeList(CRsAnZdroje::kForces, kRptOpaSilyZprReport, kRptOpaSilyResReport,
                        {kTaskColumns, kForcesDate, kResourceColumns, kForcesOwner, kQuantities, kTail})
{
}

bool CAnVystZdrojeList::PrepareRecord(CRsAnVystUdal& events)
{
    // A row takes the node of its task, and just when the list shows all nodes.
    BindNodeOfRows(events, &CRsAnVystUdal::m_pAnHrany);
    return true;
}

bool CAnVystZdrojeList::AcceptRecord(CRsAnVystUdal& events)
{
    events.Initialize();
    CRsAnZdroje& resource = *events.m_pAnZdroje;
    CRsAnHrany& task = *events.m_pAnHrany;
    QelUseLookups({&resource, &task, task.m_pAnPrj});
    // Joins what the column tables of the kind name: item, type and unit for means, person and
    // function for forces. A column whose lookup is missing here would have no source.
    if (m_nKind == CRsAnZdroje::kMeans) {
        CRsProstr& item = *resource.m_pProstr;
        QelUseLookups({resource.m_pSkupiny, resource.m_pOrgStrukt, resource.m_pOrg, &item, item.m_pTypy, item.m_pMJ});
    } else {
        QelUseLookups(
            {resource.m_pSkupiny, resource.m_pOsoby, resource.m_pFunkce, resource.m_pOrgStrukt, resource.m_pOrg});
    }
    // Org is already the source of the resource's own organisation, so both owners' organisations
    // get names of their own. An empty last argument would name the solver's organisation Org when
    // the solver is joined alone.
    JoinOwners(*task.m_pAnPrj, *events.m_pAnPrjHlv, QStringLiteral("OrgZpr"), QStringLiteral("OrgRes"));
    if (IsSolverContext())
        events.m_pAnPrjHlv->SetUsed();
    QString filter = QStringLiteral("AnZdroje.KodTypu = ") + QString::number(m_nKind);
    // A force event always names its resource.
    if (m_nKind == CRsAnZdroje::kForces)
        filter += QStringLiteral(" AND AnVystUdal.nAnZdroje IS NOT NULL");
    const QString source = events.GetSourceName();
    if (MainProject() > 0)
        filter += QStringLiteral(" AND ") + source + QStringLiteral(".nAnPrjHlv = ") + QString::number(MainProject());
    if (m_nResource > 0)
        filter += QStringLiteral(" AND ") + source + QStringLiteral(".nAnZdroje = ") + QString::number(m_nResource);
    // For means in main project 70 with resource 41 in the context, the parts are KodTypu = 1,
    // nAnPrjHlv = 70 and nAnZdroje = 41, joined by AND. In an overview without a resource the kind
    // alone limits the means.
    events.AddFilter(filter);
    // At one time the end of a task comes before the start of another, as the computation ordered them.
    events.SetSort(QStringLiteral("Cas, JeAkt DESC, IdeSkupiny, PorSkupiny"));
    return true;
}

void CAnVystZdrojeList::DefineColumns()
{
    CPlanList::DefineColumns();
    for (std::span<const SPlanColumn> columns : m_columns)
        AddPlanColumns(columns);
    // The parts of a person's name can be read for forces alone, as the person is not joined for
    // means.
    if (m_nKind == CRsAnZdroje::kForces) {
        for (const char* column : {"Osoby.Prijmeni", "Osoby.Jmeno", "Osoby.TitulPred", "Osoby.TitulZa"})
            AddKeyColumn(QString::fromUtf8(column));
    }
    AddKeyColumn(QStringLiteral("AnHrany.KodUkolu"));
    // Event times count from the start of the main project, so a solver's dates need its DatZac
    // besides Cas.
    if (IsSolverContext()) {
        AddKeyColumn(QStringLiteral("AnPrjHlv.DatZac"));
        AddKeyColumn(QStringLiteral("AnHrany.KodStavu"));
    }
    AddKeyColumn(QStringLiteral("Cas"));
    AddKeyColumn(QStringLiteral("JeAkt"));
}

void CAnVystZdrojeList::OpenDetail()
{
    // A row is an event, but the form opened is that of its task, so the start and the end of one
    // task lead to the same form.
    OpenTaskOfRow<CRsAnVystUdal>();
}
