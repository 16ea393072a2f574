/*
 * Maps an edge row to members, derives its plan texts and dates, and guards how it is saved,
 * copied and deleted. Plan times are offsets from the start of the project set as m_pProject:
 * OnRowChanged takes them from the fetched row, CalculateFields from a query of its own. A save
 * runs through BeforeSave, which fills missing nodes and the identifier, and ends in AfterUpdate,
 * which marks that project's plan as old. Deleting and releasing an edge change the network around
 * it, so they are handed to transaction commands. Two subclasses narrow the rows to hierarchy
 * edges.
 */
#include "measures/RsAnHrany.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/TextHelpers.h"
#include "measures/PlanOffsets.h"
#include "measures/ProjectTitle.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnUzly.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsAnVystUdal.h"
#include "measures/RsAnVystVazby.h"
#include "measures/SeriesIdentifier.h"
#include "measures/structure/EdgeRowDeletion.h"
#include "measures/structure/TrDelHrany.h"
#include "measures/structure/TrRelaChangeSingle.h"
#include "product/core/KodEnums.h"
#include "registers/resources/RsAnHranyPoz.h"

#include <cmath>

namespace {

const QString kEdgeColumn = QStringLiteral("nAnHrany");
constexpr long kProjectRowset = 10;

} // namespace

CRsAnHrany::CRsAnHrany(CZyrDatabase* pDatabase) : CRsAnHrany(pDatabase, true) {}

// Without withProjects the four project lookups stay unset, which is why the methods below test
// m_pAnPrj before using it. The project lookups are themselves built with false, which leaves out
// their register lookups.
CRsAnHrany::CRsAnHrany(CZyrDatabase* pDatabase, bool withProjects) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnHrany"));
    AddKeyColumn(kEdgeColumn, &m_nAnHrany);
    AddGuidColumn(QStringLiteral("gAnHrany"), &m_gAnHrany);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("nAnPrjNiz"), &m_nAnPrjNiz);
    AddColumn(QStringLiteral("nAnPrjOd"), &m_nAnPrjOd);
    AddColumn(QStringLiteral("nAnPrjDo"), &m_nAnPrjDo);
    AddColumn(QStringLiteral("nAnUzluOd"), &m_nAnUzluOd);
    AddColumn(QStringLiteral("nAnUzluDo"), &m_nAnUzluDo);
    AddColumn(QStringLiteral("IdeAnHrany"), &m_strIdeAnHrany);
    AddColumn(QStringLiteral("NazAnHrany"), &m_strNazAnHrany);
    AddColumn(QStringLiteral("PoznAnHrany"), &m_strPoznAnHrany);
    AddColumn(QStringLiteral("PorPrjHrany"), &m_nPorPrjHrany);
    AddColumn(QStringLiteral("JeZavInt"), &m_strJeZavInt, 1);
    AddColumn(QStringLiteral("CasAkt"), &m_nCasAkt);
    AddColumn(QStringLiteral("CasZpo"), &m_nCasZpo);
    AddColumn(QStringLiteral("CasRez"), &m_nCasRez);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("DatKon"), &m_DatKon);
    AddColumn(QStringLiteral("KodHrany"), &m_nKodHrany);
    AddColumn(QStringLiteral("KodStavu"), &m_nKodStavu);
    AddColumn(QStringLiteral("KodUkolu"), &m_nKodUkolu);
    // Reordering renumbers the edges within their project.
    SetGroupColumn(&m_nAnPrj, QStringLiteral("nAnPrj"));
    SetOrderColumn(&m_nPorPrjHrany, QStringLiteral("PorPrjHrany"));

    m_pAnUzlyOd = AddLookup(&m_nAnUzluOd, QStringLiteral("nAnUzluOd"), std::make_unique<CRsAnUzly>(pDatabase));
    m_pAnUzlyDo = AddLookup(&m_nAnUzluDo, QStringLiteral("nAnUzluDo"), std::make_unique<CRsAnUzly>(pDatabase));
    // Both node lookups read through the same class, so the second gets a source name of its own
    // to keep their columns apart.
    m_pAnUzlyDo->SetSourceName(QStringLiteral("AnUzlyDo"));
    if (withProjects) {
        m_pAnPrjOd = AddLookup(&m_nAnPrjOd, QStringLiteral("nAnPrjOd"), std::make_unique<CRsAnPrj>(pDatabase, false));
        m_pAnPrjOd->SetSourceName(QStringLiteral("AnPrjOd"));
        m_pAnPrjDo = AddLookup(&m_nAnPrjDo, QStringLiteral("nAnPrjDo"), std::make_unique<CRsAnPrj>(pDatabase, false));
        m_pAnPrjDo->SetSourceName(QStringLiteral("AnPrjDo"));
        m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::make_unique<CRsAnPrj>(pDatabase, false));
        m_pAnPrjNiz =
            AddLookup(&m_nAnPrjNiz, QStringLiteral("nAnPrjNiz"), std::make_unique<CRsAnPrj>(pDatabase, false));
        // The name is built from that of m_pAnPrj, so that lookup has to be attached first.
        m_pAnPrjNiz->SetSourceName(m_pAnPrj->GetSourceName() + QStringLiteral("Niz"));
    }

    // The third argument names the numeric columns behind the text: sorted as texts, durations and
    // dates would not come out by length or time.
    AddVariable(QStringLiteral("varCasZac"), &m_varCasZac, QStringLiteral("CasZac"));
    AddVariable(QStringLiteral("varCasKon"), &m_varCasKon, QStringLiteral("CasKon"));
    AddVariable(QStringLiteral("varTrvKonZac"), &m_varTrvKonZac, QStringLiteral("CasKon-CasZac DESC"));
    AddVariable(QStringLiteral("varDatZac"), &m_varDatZac, QStringLiteral("CasZac"));
    AddVariable(QStringLiteral("varDatKon"), &m_varDatKon, QStringLiteral("CasKon"));
    AddVariable(QStringLiteral("varKodStavu"), &m_varKodStavu, QStringLiteral("KodStavu"));
    AddVariable(QStringLiteral("varCasZpo"), &m_varCasZpo, QStringLiteral("CasZpo"));
}

CRsAnHrany::~CRsAnHrany() = default;

CZyrDateTime CRsAnHrany::GetEarliestDate() const
{
    // An edge read without its projects has no lower limit to report.
    return m_pAnPrj ? m_pAnPrj->m_DatZac : CZyrDateTime::NullDate();
}

QString CRsAnHrany::FormatTitle()
{
    return QelProjectTitle(m_strNazAnHrany, m_strIdeAnHrany, m_nUzlu);
}

// Works from the two dates alone. Without a start the state is 0; with a start only it is 1 and
// delay and reserve drop to 0; with both it is 2 and the duration is their distance in seconds.
// From 08:00 to 09:30 on one day gives state 2 and m_nCasAkt 5400.
void CRsAnHrany::DeriveStateFromActualDates()
{
    // An end without a start still gives state 0, and duration, delay and reserve keep their
    // values.
    m_nKodStavu = 0;
    if (m_DatZac.IsNullDate())
        return;
    m_nKodStavu = 1;
    m_nCasZpo = 0;
    m_nCasRez = 0;
    if (m_DatKon.IsNullDate())
        return;
    // An end equal to or before the start leaves the duration at 0; for a task, BeforeSave then
    // raises it to 1.
    m_nCasAkt = 0;
    m_nKodStavu = 2;
    if (m_DatKon > m_DatZac)
        m_nCasAkt = long(std::lround((m_DatKon - m_DatZac).GetTotalSeconds()));
}

// ---- Computed values.

void CRsAnHrany::ClearComputedFields()
{
    // The delay and state texts are left out here because CalculateFields, which starts with this
    // call, does not fill them again; OnRowChanged clears them itself.
    CRsBase::ClearComputedFields();
    for (QString* text : {&m_varCasZac, &m_varCasKon, &m_varTrvKonZac, &m_varDatZac, &m_varDatKon})
        text->clear();
    m_DatZacPrv = CZyrDateTime::NullDate();
    m_DatKonPrv = CZyrDateTime::NullDate();
}

// Needs an open project with a start date, else the dates stay as ClearComputedFields left them.
// The flag decides about offsets 0 and 0: with always they give the project's start, without it
// they count as no plan and no date is shown.
void CRsAnHrany::SetPlanDates(long start, long finish, bool always)
{
    if (!m_pProject || !m_pProject->IsOpen() || m_pProject->m_DatZac.IsNullDate() || (!always && !start && !finish))
        return;
    m_DatZacPrv = QelPlanDate(m_pProject->m_DatZac, start);
    m_DatKonPrv = QelPlanDate(m_pProject->m_DatZac, finish);
    m_varDatZac = m_DatZacPrv.Format();
    m_varDatKon = m_DatKonPrv.Format();
}

void CRsAnHrany::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Clearing comes before the end test, so an empty recordset shows no texts of the row before.
    ClearComputedFields();
    m_varCasZpo.clear();
    m_varKodStavu.clear();
    if (IsEOF() || IsBOF())
        return;
    const auto seconds = [this](const char* name) {
        return TextToLong(GetFieldTextByName(QString::fromLatin1(name), true, true));
    };
    // CasZac, CasKon and TrvKonZac are not among the columns bound in the constructor: they are
    // read by name from a joined plan.
    const long start = seconds("CasZac");
    const long finish = seconds("CasKon");
    m_varCasZac = FormatDuration(start);
    m_varCasKon = FormatDuration(finish);
    m_varTrvKonZac = FormatDuration(seconds("TrvKonZac"));
    // In multi-row fetching the value is taken from the fetched field and not from the member; the
    // same holds for the state below.
    m_varCasZpo = FormatDuration(IsMultiFetch() ? seconds("CasZpo") : m_nCasZpo);
    const QString state = IsMultiFetch() ? GetFieldTextByName(QStringLiteral("KodStavu"), true, true)
                                         : (m_nKodStavu == kPseudoNullLong ? QString() : QString::number(m_nKodStavu));
    // A null state yields an empty text and is not looked up, as 0 is a state of its own.
    if (!state.isEmpty())
        m_varKodStavu = CKodStavu().CodeListTextAt(TextToLong(state));
    SetPlanDates(start, finish, true);
}

// Stands in for OnRowChanged where the plan is not joined: it finds the plan row by main project
// and edge and fills the same offsets and dates from it.
void CRsAnHrany::CalculateFields()
{
    ClearComputedFields();
    if (!m_pProject || !m_pProject->IsOpen())
        return;
    CRsAnVystHrany plan(GetDatabase());
    plan.SetFilter(SqlAnd(SqlKeyTerm(QStringLiteral("nAnPrjHlv"), QLatin1StringView(" = "), m_pProject->GetKey()),
                          SqlKeyTerm(kEdgeColumn, QLatin1StringView(" = "), m_nAnHrany)));
    // These zeros remain when the plan has no row for the edge; a null offset in the row is read
    // as 0 too.
    long start = 0;
    long finish = 0;
    if (plan.Open()) {
        if (!plan.IsEOF()) {
            start = plan.m_nCasZac == kPseudoNullLong ? 0 : plan.m_nCasZac;
            finish = plan.m_nCasKon == kPseudoNullLong ? 0 : plan.m_nCasKon;
        }
        plan.Close();
    }
    m_varCasZac = FormatDuration(start);
    m_varCasKon = FormatDuration(finish);
    // With false, an edge without a plan row shows durations of zero but no dates, instead of the
    // project's start.
    SetPlanDates(start, finish, false);
}

// ---- Saving.

void CRsAnHrany::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Order and kind keep a value set beforehand and only a null becomes 0, which for the kind
    // means a task. The fields below are overwritten whatever they held.
    for (long* member : {&m_nPorPrjHrany, &m_nKodHrany}) {
        if (*member == kPseudoNullLong)
            *member = 0;
    }
    m_nCasAkt = 0;
    m_nCasRez = 0;
    m_nCasZpo = 0;
    m_strJeZavInt = QStringLiteral("N");
    m_nKodStavu = 0;
    m_nKodUkolu = 0;
}

// Completes the nodes of an edge that belongs to a project. Only a missing end is filled: an edge
// with start node 7 and no end, in a project running from node 3 to 9, becomes 7 to 9. An edge
// without a project, or with both nodes, passes without a query.
bool CRsAnHrany::CanUpdate()
{
    if (!ZyrIsSetKey(m_nAnPrj) || (ZyrIsSetKey(m_nAnUzluOd) && ZyrIsSetKey(m_nAnUzluDo)))
        return true;
    // A task without its nodes runs from its project's start to its end.
    CRsAnPrj project(GetDatabase(), false);
    project.InitializeWithoutLookups();
    project.SetKeyFilter(m_nAnPrj);
    // Just the two node columns are fetched, hence the reading by name below.
    project.SetMultiFetch(kProjectRowset, QStringLiteral("nAnUzluOd, nAnUzluDo"));
    // A project that cannot be opened or found gives no nodes, and the answer stops the save in
    // BeforeSave.
    if (!project.Open() || project.IsEOF())
        return false;
    if (!ZyrIsSetKey(m_nAnUzluOd))
        m_nAnUzluOd = TextToLong(project.GetFieldTextByName(QStringLiteral("nAnUzluOd"), true, true));
    if (!ZyrIsSetKey(m_nAnUzluDo))
        m_nAnUzluDo = TextToLong(project.GetFieldTextByName(QStringLiteral("nAnUzluDo"), true, true));
    project.Close();
    return true;
}

bool CRsAnHrany::BeforeSave()
{
    // The save writes the row whatever CanUpdate answered: an edge without its project's nodes
    // stops here.
    if (!CRsBase::BeforeSave() || !CanUpdate())
        return false;
    if (m_strIdeAnHrany.isEmpty()) {
        // The processor and solver that name the series come from the owning project when its
        // lookup is in use, otherwise from the settings of this object.
        const bool fromProject = m_pAnPrj && m_pAnPrj->IsUsed();
        m_strIdeAnHrany = QelNextSeriesIdentifier(
            *this, SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), m_nUzlu), QStringLiteral("IdeAnHrany"),
            fromProject ? m_pAnPrj->m_nZpr : m_nZprSeries, fromProject ? m_pAnPrj->m_nRes : m_nResSeries);
    }
    // A task does not stay at duration 0, so one finished at the moment it started is saved with
    // 1. Hierarchy edges may keep 0: CRsAnHranyZpo picks the delaying ones by CasAkt > 0.
    if (m_nKodHrany == kTask && m_nCasAkt == 0)
        m_nCasAkt = 1;
    return true;
}

void CRsAnHrany::AfterUpdate(bool ok)
{
    // Without an open project on a valid row there is no plan to mark, and the edge is simply
    // saved.
    if (!ok || !m_pProject || !m_pProject->IsOpen() || m_pProject->IsEOF())
        return;
    // A changed task makes the project's plan old.
    m_pProject->Edit();
    m_pProject->m_strJePlnAkt = QStringLiteral("N");
    // The project is not being added here, so its own AfterUpdate creates no further procedure
    // edge.
    m_pProject->Update();
}

bool CRsAnHrany::PrepareCopy()
{
    // A copied project gets its procedure edge from CRsAnPrj::AfterUpdate when it is saved, so
    // copying that edge as well would leave two.
    if (m_nKodHrany == kProcedureEdge || m_nKodHrany == kHierarchyEdge || !CRsBase::PrepareCopy())
        return false;
    // The empty identifier makes BeforeSave draw the next one of the series for a task; other
    // kinds carry a plain 0.
    m_strIdeAnHrany = m_nKodHrany == kTask ? QString() : QStringLiteral("0");
    // Defaults left null are allowed here: CanUpdate then takes the nodes from the project named
    // by m_nDefaultAnPrj.
    m_nAnUzluOd = m_nDefaultAnUzluOd;
    m_nAnPrj = m_nDefaultAnPrj;
    m_nAnUzluDo = m_nDefaultAnUzluDo;
    // The copy starts as not begun, so state and actual dates have to be reset together.
    m_nKodStavu = 0;
    m_DatZac = CZyrDateTime::NullDate();
    m_DatKon = CZyrDateTime::NullDate();
    if (ZyrIsSetKey(m_nDefaultOrder))
        m_nPorPrjHrany = m_nDefaultOrder;
    // Links to other projects follow the projects into their copies.
    for (long* project : {&m_nAnPrjNiz, &m_nAnPrjOd, &m_nAnPrjDo}) {
        if (*project == kPseudoNullLong)
            continue;
        // A link whose project was not copied fails the whole copy, so that the new edge does not
        // point back into the original network. With a map of 12 to 40, a link to 12 becomes one
        // to 40.
        if (!m_pProjectKeyMap || !m_pProjectKeyMap->contains(*project))
            return false;
        *project = m_pProjectKeyMap->value(*project);
    }
    return true;
}

// ---- Deleting.

void CRsAnHrany::Delete()
{
    // An import database and the cascade of a project's delete take the row with its dependants.
    if (UsesOtherDatabase() || IsChild()) {
        // Both keys are read before the delete, while the row is still current.
        const long start = m_nAnUzluOd;
        const long end = m_nAnUzluDo;
        // Calls the framework's delete directly and so passes by the command below.
        CZyrRecordset::Delete();
        // The nodes go once nothing names them any more.
        for (const long node : {start, end})
            QelDeleteUnusedNode(GetDatabase(), node);
        return;
    }
    // The network closes up around the edge; the caller shows the error.
    CTrDelHrany deletion(m_nAnHrany);
    deletion.SetQuiet();
    if (!deletion.Execute())
        ZyrThrowDbError(deletion.GetErrorText());
    // The command removed the row outside this recordset, so it is read again. Inside a running
    // transaction it stays as it is, still on the deleted row.
    if (!CZyrTransaction::Running()) {
        Close();
        OpenOrThrow();
    }
}

void CRsAnHrany::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsOmKeyMode())
        return;
    // Requirements and computed plan rows refer to the edge by its key and are registered to go
    // before or with it.
    AddDeleteDependant<CRsAnHranyPoz>(kEdgeColumn, QStringLiteral("AnHranyPoz_nAnHrany"));
    AddDeleteDependant<CRsAnVystHrany>(kEdgeColumn, QStringLiteral("AnVystHrany_nAnHrany"));
    AddDeleteDependant<CRsAnVystUdal>(kEdgeColumn, QStringLiteral("AnVystUdal_nAnHrany"));
    AddDeleteDependant<CRsAnVystVazby>(kEdgeColumn, QStringLiteral("AnVystVazby_nAnHrany"));
}

// ---- The filtered variants.

QString CRsAnHranyZpo::GetBaseFilter() const
{
    return QStringLiteral("KodHrany = ") + QString::number(kHierarchyEdge) + QStringLiteral(" AND CasAkt > 0");
}

void CRsAnHranyHier::SetDefaultValues()
{
    // The base call turns a null kind into a task, so the hierarchy kind is set after it.
    CRsAnHrany::SetDefaultValues();
    m_nKodHrany = kHierarchyEdge;
}

QString CRsAnHranyHier::GetBaseFilter() const
{
    // A parent set is preferred over the master; if the one chosen is not a project, the filter is
    // empty and restricts nothing.
    const auto* master = dynamic_cast<const CRsAnPrj*>(GetParentSet() ? GetParentSet() : GetMaster());
    if (!master)
        return QString();
    const QLatin1StringView equals(" = ");
    // With default project 5, default start node 8 and a master project 12 starting at node 30,
    // this selects kind 2, nAnPrj 5, nAnUzluOd 8, nAnPrjNiz 12 and nAnUzluDo 30. The defaults are
    // read at each call, so they have to be set before the recordset is opened.
    return SqlKeyTerm(QStringLiteral("KodHrany"), equals, kHierarchyEdge) + QStringLiteral(" AND ") +
           SqlKeyTerm(QStringLiteral("nAnPrj"), equals, m_nDefaultAnPrj) + QStringLiteral(" AND ") +
           SqlKeyTerm(QStringLiteral("nAnUzluOd"), equals, m_nDefaultAnUzluOd) + QStringLiteral(" AND ") +
           SqlKeyTerm(QStringLiteral("nAnPrjNiz"), equals, master->m_nAnPrj) + QStringLiteral(" AND ") +
           SqlKeyTerm(QStringLiteral("nAnUzluDo"), equals, master->m_nAnUzluOd);
}

namespace {

// The release of the edge from its place, nested in the caller's command.
bool ReleaseEdge(CZyrTransaction* caller, long procedure, long target, long edge)
{
    // Passing the caller's transaction makes the release part of it, and a failure is thrown on so
    // that the caller does not carry on with a half-changed network.
    CTrRelaChangeFreeHranaLevel release(caller);
    release.SetProcedure(procedure);
    release.SetTargetProcedure(target);
    release.SetEdge(edge);
    if (!release.Execute())
        release.ThrowFailure();
    return release.IsChanged();
}

} // namespace

bool CRsAnHrany::ReleaseToProcedure(long procedure, long target, CZyrTransaction* caller)
{
    const bool changed = ReleaseEdge(caller, procedure, target, m_nAnHrany);
    // The release has written the task's new nodes; these are stale.
    m_nAnUzluOd = kPseudoNullLong;
    // With both members null, CanUpdate sees them as missing and takes the nodes of the project
    // that m_nAnPrj names at that time.
    m_nAnUzluDo = kPseudoNullLong;
    return changed;
}

bool CRsAnHrany::ReleaseInProcedure(long procedure, CZyrTransaction* caller)
{
    // The target 0 names no other procedure.
    return ReleaseEdge(caller, procedure, 0, m_nAnHrany);
}
