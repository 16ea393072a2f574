/*
 * Collects the keys of the selected list rows first, then works through them one at a time: each
 * key opens its own recordset of the planned means, and a row found is copied by CopyToPlan into
 * one plan recordset that stays open for the whole run. The progress window is a condition as well
 * as a display, as no row is added without it. An empty selection and a cancel leave Exec by a
 * throw, a failed open by returning false.
 */
#include "stock/operations/view/TrEvidPlanProstr.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/util/ZyrProgressCallback.h"
#include "stock/plans/RsEvidPlan.h"
#include "stock/plans/RsEvidPlanProstr.h"
#include "stock/view/StockCaptionIds.h"

#include <QItemSelectionModel>
#include <vector>

CTrEvidPlanProstr::CTrEvidPlanProstr(CZyrListView* list, Progress progress)
    : CZyrTransaction(list), m_pList(list), m_progress(std::move(progress))
{
}

void CTrEvidPlanProstr::CopyToPlan(CRsEvidPlanProstr& means, CRsEvidPlanPri& plan)
{
    // Pairs of source and target fields, so a further text column that both recordsets have needs
    // just one more entry here.
    const std::pair<const QString*, QString*> texts[] = {
        {&means.m_strNazProstr, &plan.m_strNazProstr}, {&means.m_strIdeMJ, &plan.m_strIdeMJ},
        {&means.m_strIdeMJMan, &plan.m_strIdeMJMan},   {&means.m_strIdeMJPom, &plan.m_strIdeMJPom},
        {&means.m_strKoefMJMan, &plan.m_strKoefMJMan}, {&means.m_strKoefMJPom, &plan.m_strKoefMJPom},
        {&means.m_strIdeNomen, &plan.m_strIdeNomen},   {&means.m_strIdeUcelUziti, &plan.m_strIdeUcelUziti},
        {&means.m_strIdeNd, &plan.m_strIdeNd},         {&means.m_strIdeCzCpa, &plan.m_strIdeCzCpa},
        {&means.m_strKodSkp, &plan.m_strKodSkp},       {&means.m_strJkpov, &plan.m_strJkpov},
        {&means.m_strPodpol, &plan.m_strPodpol},       {&means.m_strPartie, &plan.m_strPartie},
        {&means.m_strSarze, &plan.m_strSarze},         {&means.m_strNazEvidInventSkup, &plan.m_strNazEvidInventSkup},
    };
    for (const auto& [from, to] : texts)
        plan.SetText(*to, *from);
    plan.m_nCenIndex = means.m_nCenIndex;
    // The null state is set apart from the number, so a means without a price index gives a plan
    // row without one.
    plan.SetFieldNull(&plan.m_nCenIndex, means.IsFieldNull(&means.m_nCenIndex));
    plan.SetText(plan.m_strMno, QStringLiteral("0"));
}

bool CTrEvidPlanProstr::Exec()
{
    std::vector<long> keys;
    // Without a list the loop does not run, and the check for an empty selection below ends the
    // call.
    for (int row = 0; m_pList && row < m_pList->GetRowCount(); ++row) {
        if (m_pList->selectionModel()->isRowSelected(row))
            keys.push_back(m_pList->GetRowKey(row));
    }
    if (keys.empty())
        ZyrThrowDbError(QStringLiteral("Pro plán příjmů nebyl vybrán žádný prostředek!"));
    const std::unique_ptr<CZyrProgressCallback> window =
        m_progress ? m_progress(ZyrUiString(kStrPlanProstrProgress), GetCallingWindow()) : nullptr;
    if (!window)
        return false;
    window->SetText(QStringLiteral("Přenášení do plánu příjmů ... "));
    window->SetRange(0, int(keys.size()));
    window->SetStep(1);
    CRsEvidPlanPri plans(GetDatabase());
    plans.InitializeWithoutLookups();
    plans.SetEmptyFilter();
    if (!plans.Open())
        return false;
    for (const long key : keys) {
        CRsEvidPlanProstr means(GetDatabase());
        means.InitializeWithoutLookups();
        means.SetKeyFilter(key);
        if (!means.Open())
            return false;
        if (!means.IsEOF()) {
            plans.AddNew();
            CopyToPlan(means, plans);
            plans.Update();
        }
        // Asked after the key's row is saved: a cancel noticed in the third of five passes comes
        // after three keys are done.
        if (window->TakeCancel())
            ZyrThrowUserAbort();
        window->StepIt();
    }
    return true;
}
