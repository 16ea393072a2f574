/*
 * Holds what the plan lists share: which columns, joins and reports a context asks for, and how a
 * selected row is turned into a form. The constructor fixes the main project, where 0 stands for
 * an overview; AddPlanColumns and JoinOwners decide by the same three conditions, so that a shown
 * column has its source in the query. ReadSelectedRow reads the row again with its main project
 * and fills the context before a form opens.
 */
#include "measures/plans/view/PlanList.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/QelParam.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

namespace {

// Both the pseudo null and 0 count as no key.
bool IsKey(long key)
{
    return ZyrIsSetKey(key) && key > 0;
}

void Join(CZyrRecordset* lookup)
{
    lookup->Initialize();
    lookup->SetUsed();
}

} // namespace

// The main project is copied once. Opening a row writes that row's main project into the context,
// and an overview still has to remain an overview afterwards.
CPlanList::CPlanList(int nDetailTemplateId, int nProcessorReport, int nSolverReport)
    : m_nMainProject(IsKey(GetContext().CurAnPrj) ? GetContext().CurAnPrj : 0), m_nProcessorReport(nProcessorReport),
      m_nSolverReport(nSolverReport)
{
    SetDetailTemplateId(nDetailTemplateId);
}

bool CPlanList::IsProcessorContext() const
{
    return IsProcessorScoped() || IsKey(GetContext().CurZpr);
}

bool CPlanList::IsSolverContext() const
{
    return IsSolverScoped() || IsKey(GetContext().CurRes);
}

// With neither context set, the report template stays as it was.
void CPlanList::SelectReportTemplate()
{
    // The solver's report set wins when both contexts are set.
    if (IsProcessorContext())
        SetReportTemplateId(m_nProcessorReport);
    if (IsSolverContext())
        SetReportTemplateId(m_nSolverReport);
}

void CPlanList::AddPlanColumns(std::span<const SPlanColumn> columns)
{
    const bool overview = m_nMainProject == 0;
    const bool processor = IsProcessorContext();
    const bool solver = IsSolverContext();
    for (const SPlanColumn& column : columns) {
        bool shown = true;
        // In an overview for a solver alone, Dates, Overview, SolverOverview and SolverOrgOverview
        // are shown besides Always. When a processor is set too, ProcessorOverview is added and
        // SolverOrgBesideProcessorOverview replaces SolverOrgOverview.
        switch (column.when) {
        case EPlanColumn::Always:
            break;
        case EPlanColumn::Dates:
            shown = solver;
            break;
        case EPlanColumn::Times:
            shown = !solver;
            break;
        case EPlanColumn::Overview:
            shown = overview;
            break;
        case EPlanColumn::ProcessorOverview:
            shown = overview && processor;
            break;
        case EPlanColumn::SolverOverview:
            shown = overview && solver;
            break;
        case EPlanColumn::SolverOrgOverview:
            shown = overview && solver && !processor;
            break;
        case EPlanColumn::SolverOrgBesideProcessorOverview:
            shown = overview && solver && processor;
            break;
        }
        if (!shown)
            continue;
        const QString name = QString::fromUtf8(column.column);
        const QString sort = column.sort ? QString::fromUtf8(column.sort) : QString();
        // A computed column takes neither an expression nor a sort text, so those two fields have
        // no effect on it.
        if (column.computed)
            AddComputedColumn(name, column.captionId, column.align, column.width);
        else if (column.expression)
            AddExpressionColumn(QString::fromUtf8(column.expression), name, column.captionId, column.align,
                                column.width, false, false, QString(), sort);
        else
            AddColumnEx(name, column.captionId, column.align, column.width, sort);
    }
}

void CPlanList::JoinOwners(CRsAnPrj& project, CZyrRecordset& mainProject, const QString& orgOfProcessor,
                           const QString& orgOfSolver)
{
    const bool processor = IsProcessorContext();
    const bool solver = IsSolverContext();
    // With one main project and no owner context this join is left out; the columns of Overview
    // kind, which read it, are hidden then as well.
    if (processor || solver || m_nMainProject == 0)
        Join(&mainProject);
    CZyrDatabase* database = project.GetDatabase();
    // The project of an edge is read without its owners.
    if (processor && !project.m_pZpr)
        project.m_pZpr = project.AddLookup(&project.m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(database));
    if (solver && !project.m_pRes)
        project.m_pRes = project.AddLookup(&project.m_nRes, QStringLiteral("nRes"), std::make_unique<CRsRes>(database));
    if (processor) {
        Join(project.m_pZpr);
        Join(project.m_pZpr->m_pOrg);
        // The organisation is renamed because the query may hold several organisations, and the
        // columns address them by source name.
        project.m_pZpr->m_pOrg->SetSourceName(orgOfProcessor);
    }
    // With both contexts the solver is joined too, so that its columns have a source.
    if (solver) {
        Join(project.m_pRes);
        Join(project.m_pRes->m_pOrg);
        // With an empty name and the solver alone the source is Org; with a processor as well it
        // is OrgRes, so the two do not share a name.
        project.m_pRes->m_pOrg->SetSourceName(
            orgOfSolver.isEmpty() ? (processor ? QStringLiteral("OrgRes") : QStringLiteral("Org")) : orgOfSolver);
    }
}

std::optional<CPlanList::SRowMain> CPlanList::ReadSelectedRow(std::unique_ptr<CZyrRecordset> row,
                                                              const QString& keyColumn)
{
    const long selected = GetCurrentKey();
    if (selected < 1)
        return std::nullopt;
    // AnPrjHlv and the source of keyColumn must already be marked as used by the caller, since
    // these columns are read from them.
    row->SetMultiFetch(50, keyColumn + QStringLiteral(", AnPrjHlv.nAnPrj, AnPrjHlv.KodReseni, AnPrjHlv.nZpr, "
                                                      "AnPrjHlv.nRes, AnPrjHlv.nUzlu"));
    row->SetKeyFilter(selected);
    if (!row->Open() || row->IsEOF())
        return std::nullopt;
    // An empty field becomes the pseudo null and not 0, because 0 is a solution kind of its own.
    const auto number = [&row](const QString& column) {
        const QString text = row->GetFieldTextByName(column, true, true);
        return text.isEmpty() ? kPseudoNullLong : CZyrRecordset::TextToLong(text);
    };
    SRowMain main{.key = number(keyColumn), .mainProject = number(QStringLiteral("AnPrjHlv.nAnPrj"))};
    // A main project without a solution keeps the default kMeasurePlan.
    if (const long solution = number(QStringLiteral("AnPrjHlv.KodReseni")); solution != kPseudoNullLong)
        main.solution = solution;
    // The context is filled before the caller opens the form. Without a parameter object the row
    // is still returned.
    if (CQelParam* param = QelGetParam()) {
        param->SetCurNode(number(QStringLiteral("AnPrjHlv.nUzlu")));
        param->SetCurAnPrj(main.mainProject);
        param->SetCurZpr(number(QStringLiteral("AnPrjHlv.nZpr")));
        param->SetCurRes(number(QStringLiteral("AnPrjHlv.nRes")));
    }
    row->Close();
    return main;
}

void CPlanList::BindNodeOf(CZyrRecordset* own)
{
    // A project binds its own node lookup; other records take the general way of the base list.
    if (auto* project = dynamic_cast<CRsAnPrj*>(own))
        project->BindNodeLookup();
    else
        CBaseList::PrepareRecordset(own);
}

CZyrDatabase* CPlanList::RowsDatabase() const
{
    return m_pSet ? m_pSet->GetDatabase() : nullptr;
}

int CPlanList::TaskTemplate(long solution)
{
    // kMeasurePlan, which is -1, falls to the default, as does a kind other than 0 and 1.
    switch (solution) {
    case 0:
        return kTplOpaKpUkolFormDetailSim;
    case 1:
        return kTplOpaKpUkolFormDetailSku;
    default:
        return kTplOpaKpUkolFormDetail;
    }
}
