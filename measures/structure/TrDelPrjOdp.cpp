/*
 * Asks for confirmation, then empties the function and person columns on the rows of the measure's
 * own projects. The base command loads the tree and deletes its plan rows before it calls Change,
 * which goes through the loaded model and issues one UPDATE per project.
 */
#include "measures/structure/TrDelPrjOdp.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/TextHelpers.h"
#include "measures/RsAnPrj.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"

CTrDelPrjOdp::CTrDelPrjOdp(long mainKey, QObject* callingWindow)
    : CTrMeasureTreeCommand(mainKey, callingWindow,
                            QStringLiteral("Přejete si opravdu odstranit všechny odpovědnosti uvedené u postupů?"))
{
}

void CTrDelPrjOdp::Change()
{
    ClearResponsibility(m_nMainKey);
    // The main project is already cleared by its key, so the loop passes over it. A nonzero
    // measure group marks a project of a linked measure, which keeps its values.
    for (int index = m_model.GetStruCount() - 1; index >= 0; --index) {
        const CZyrAnalysisPrj* prj = m_model.GetStru(index)->GetPrj();
        if (prj->GetMeasureGroup() == 0 && prj->GetKey() != m_nMainKey)
            ClearResponsibility(prj->GetKey());
    }
}

void CTrDelPrjOdp::ClearResponsibility(long project)
{
    CRsAnPrj row(GetDatabase(), false);
    row.InitializeWithoutLookups();
    row.SetMultiFetch(1, QStringLiteral("IdeAnPrj"));
    row.SetKeyFilter(project);
    row.OpenOrThrow();
    // Read ahead of the update so that the error text can name the project.
    const QString identifier = row.GetFieldTextByName(QStringLiteral("IdeAnPrj"), true, true);
    row.Close();
    CZyrDatabase* database = GetDatabase();
    database->SetSqlTable(row.GetTableName());
    database->SetSqlWhere(QStringLiteral("nAnPrj = ") + QString::number(project));
    if (!database->SqlUpdate(QStringLiteral("nFunkce = NULL, nOsoby = NULL")))
        ZyrThrowDbError(QStringLiteral("U projektu '") + ZyrQuotedValue(identifier) +
                        QStringLiteral("' se nepodařilo zrušit odpovědnou osobu !\n") + database->GetSqlError());
}
