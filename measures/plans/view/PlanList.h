#pragma once

#include "product/entity/bases/BaseList.h"

#include <memory>
#include <optional>
#include <span>

class CRsAnPrj;
class CZyrDatabase;

// When a column of a plan list is shown: always, by the time mode (dates for a solver, relative
// times otherwise), or only in an overview of all main projects (no main project key) of a
// processor or a solver.
enum class EPlanColumn
{
    Always,
    Dates,
    Times,
    Overview,
    ProcessorOverview,
    SolverOverview,
    // The solver's organisation, under its own name when the processor's is joined too.
    SolverOrgOverview,
    SolverOrgBesideProcessorOverview,
};

// One column of a plan list: shown, computed by the recordset, or an SQL expression under an alias.
struct SPlanColumn
{
    const char* column;
    int captionId;
    int align = kColumnLeft;
    int width = 100;
    bool computed = false;
    EPlanColumn when = EPlanColumn::Always;
    const char* sort = nullptr;
    const char* expression = nullptr;
};

// The base of the read-only lists of a computed plan: the main project they show (the context
// measure, 0 for an overview of all), the processor and solver contexts that choose their joins,
// columns and report set, and the opening of the form that a row stands for. Rows are never added,
// edited or deleted here.
class CPlanList : public CBaseList
{
public:
    // The solution kind of a main project without one: a measure's own plan.
    static constexpr long kMeasurePlan = -1;

    CPlanList(int nDetailTemplateId, int nProcessorReport, int nSolverReport);

    void SelectReportTemplate() override;
    bool CanDelete() override { return false; }
    bool CanAddNew() override { return false; }

    long MainProject() const { return m_nMainProject; }
    bool IsProcessorContext() const;
    bool IsSolverContext() const;

protected:
    void AddPlanColumns(std::span<const SPlanColumn> columns);
    // Joins the processor (source "Zpr") or the solver ("Res") of the project with its
    // organisation, as the contexts ask, and the main project (mainProject) for them and for the
    // overview of all main projects, whose columns name it. The processor's organisation is named
    // orgOfProcessor; the solver's is named orgOfSolver, or "Org" when the solver is joined alone
    // and orgOfSolver is empty.
    void JoinOwners(CRsAnPrj& project, CZyrRecordset& mainProject, const QString& orgOfProcessor,
                    const QString& orgOfSolver);
    // Reads the selected row (the recordset with its lookups marked, filtered to the row) for
    // its own column keyColumn and its main project, puts the main project's node, key, processor
    // and solver into the context and answers the row's key and the solution kind; nothing when
    // the row is gone.
    struct SRowMain
    {
        long key = 0;
        long mainProject = 0;
        long solution = kMeasurePlan;
    };
    std::optional<SRowMain> ReadSelectedRow(std::unique_ptr<CZyrRecordset> row, const QString& keyColumn);
    // With all nodes shown, the node of the rows' own record (their project, task or resource) for
    // the node name column.
    template <typename Rs, typename Lookup> void BindNodeOfRows(Rs& rows, Lookup Rs::*own)
    {
        if (IsAllNodes() && rows.*own)
            BindNodeOf(rows.*own);
    }
    // Opens the task form of the plan's kind on the selected row's task, for plans whose rows name
    // a task (lookup m_pAnHrany) in a main project (m_pAnPrjHlv).
    template <typename Rs> void OpenTaskOfRow()
    {
        CZyrDatabase* database = RowsDatabase();
        if (!database)
            return;
        auto row = std::make_unique<Rs>(database);
        row->Initialize();
        row->m_pAnHrany->SetUsed();
        row->m_pAnHrany->m_pAnPrj->SetUsed();
        row->m_pAnPrjHlv->SetUsed();
        if (const std::optional<SRowMain> main = ReadSelectedRow(std::move(row), QStringLiteral("AnHrany.nAnHrany")))
            OpenTemplate(TaskTemplate(main->solution), QStringLiteral("nAnHrany = ") + QString::number(main->key),
                         this);
    }
    // The task form of a plan by its solution kind.
    static int TaskTemplate(long solution);

private:
    void BindNodeOf(CZyrRecordset* own);
    // The database of the list's rows; null before the list has its recordset.
    CZyrDatabase* RowsDatabase() const;

    long m_nMainProject = 0;
    int m_nProcessorReport;
    int m_nSolverReport;
};
