/*
 * Applies the shared relation steps to a procedure with its sub-procedures or to a single task.
 * The first command loads the project structure and clears its projects one by one; the others
 * work on the procedure and edge set before Exec.
 */
#include "measures/structure/TrRelaChangeSingle.h"

#include "measures/analysis/TrAnalysis.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"

// The pair kind and the zero keys only fill the base constructor, as no pair operation runs here.
CTrRelaChangeOneNo::CTrRelaChangeOneNo(long procedure, QObject* window)
    : CTrRelaChange(kTasks, false, procedure, 0, 0, window)
{
}

bool CTrRelaChangeOneNo::Exec()
{
    CTrAnalysis loader(m_nPrj, static_cast<CZyrTransaction*>(this));
    if (!loader.OpenRecordsets(GetDatabase()))
        return false;
    try {
        loader.LoadProject();
    } catch (const CZyrAnalysisException& refusal) {
        loader.CloseRecordsets();
        SetErrorText(refusal.GetText());
        return false;
    }
    loader.CloseRecordsets();
    const CZyrAnalysisCpm& model = loader.GetModel();
    for (int index = 0; index < model.GetStruCount(); ++index) {
        const CZyrAnalysisPrj* project = model.GetStru(index)->GetPrj();
        if (project->GetMeasureGroup() > 0)
            continue;
        // ClearProject takes its procedure from this member, so it is overwritten on each turn.
        m_nPrj = project->GetKey();
        ClearProject();
    }
    return true;
}

CTrRelaChangeSelectNoHrana::CTrRelaChangeSelectNoHrana(CZyrTransaction* caller, long procedure, long edge)
    : CTrRelaChange(caller)
{
    SetProcedure(procedure);
    SetEdge(edge);
}

bool CTrRelaChangeSelectNoHrana::Exec()
{
    const SEnds task = FindEdge(m_nEdge);
    DeleteExternalLinksAt(task.start, task.end);
    return true;
}

bool CTrRelaChangeFreeHranaLevel::Exec()
{
    // The release must come first, as it can create a shortcut: in a procedure from 1 to 9,
    // freeing task 4 to 9 turns link 1 to 4 into 1 to 9.
    ReleaseEdge();
    DeleteShortcutLinks();
    return true;
}

bool CTrRelaChangeFreePrjOrd::Exec()
{
    DeleteBoundaryLinks();
    return true;
}
