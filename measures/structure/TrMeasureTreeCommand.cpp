/*
 * Gives the tree-changing commands their common run: an optional question, then load the tree,
 * delete its plan rows and call the derived class's Change. OwnEdges reads the loaded model, so it
 * is of use only from Change onwards.
 */
#include "measures/structure/TrMeasureTreeCommand.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "measures/RsAnPrj.h"
#include "measures/network/ZyrAnalysisEdge.h"
#include "measures/network/ZyrAnalysisException.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisTime.h"
#include "measures/structure/ProjectRow.h"

CTrMeasureTreeCommand::CTrMeasureTreeCommand(long mainKey, QObject* callingWindow, const QString& question)
    : CTrAnalysis(mainKey, callingWindow), m_strQuestion(question)
{
}

CTrMeasureTreeCommand::CTrMeasureTreeCommand(long mainKey, CZyrTransaction* parent) : CTrAnalysis(mainKey, parent) {}

bool CTrMeasureTreeCommand::DoPrepare()
{
    // The constructor that takes a parent transaction sets no question, so a nested command goes
    // on without asking.
    if (m_strQuestion.isEmpty())
        return true;
    CZyrDatabase* database = GetDatabase();
    if (!OpenDatabase())
        return false;
    CRsAnPrj row(database, false);
    if (!QelOpenProjectRow(row, m_nMainKey))
        return false;
    if (row.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt projekt, interní chyba !"));
    return AskYesNo(m_strQuestion);
}

bool CTrMeasureTreeCommand::Exec()
{
    try {
        LoadProject();
    } catch (const CZyrAnalysisException& refusal) {
        // Only a refusal by the analysis becomes an error text and a false result; other
        // exceptions pass through to the caller.
        SetErrorText(refusal.GetText());
        return false;
    }
    // Reached only after a successful load, so a refused tree keeps its plan rows.
    DeleteOutputs();
    Change();
    return true;
}

QList<long> CTrMeasureTreeCommand::OwnEdges()
{
    QList<long> keys;
    // A model without a time part has no edges to offer, and the list stays empty.
    if (CZyrAnalysisTime* time = m_model.GetTime())
        for (const CZyrAnalysisEdge& edge : time->GetEdges())
            if (edge.GetPrj()->GetMeasureGroup() == 0)
                keys << edge.GetKey();
    return keys;
}
