#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>
#include <memory>

class CRsEvidPlanPri;
class CRsEvidPlanProstr;
class CZyrListView;
class CZyrProgressCallback;

// Adds a receipt-plan row of quantity zero for each planned means selected in the list, all in one
// transaction; the user completes the rows in the plan. A means no longer there is skipped.
class CTrEvidPlanProstr : public CZyrTransaction
{
public:
    // The progress window of the run over the list; null ends the run.
    using Progress = std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption, QObject* parent)>;

    CTrEvidPlanProstr(CZyrListView* list, Progress progress);

    bool Exec() override;
    // The means' name, units, codes, group and price index into the new plan row, quantity "0".
    static void CopyToPlan(CRsEvidPlanProstr& means, CRsEvidPlanPri& plan);

private:
    CZyrListView* m_pList;
    Progress m_progress;
};
