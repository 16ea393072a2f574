#pragma once

#include "sheets/view/authority/ExcelTableTPKV.h"
#include "stock/plans/RsEvidPlan.h"

#include <memory>

class CRsAnZdroje;
class CRsEvidInventSkup;
class CRsEvidPlan;
class CRsUdal;

// The decision system's issue decisions handed over as a workbook ("TPKV_ROZHODNUTI"): every row
// becomes a new issue plan flagged as the decision system's, completed from the resource it names
// (this node's, else the most recently changed one of any node). After the sheet the user is
// offered the list of issue plans.
class CExcelTableTPKVRozhodnuti : public CExcelTpkvSheetOf<CRsEvidPlanVyd>
{
public:
    CExcelTableTPKVRozhodnuti(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableTPKVRozhodnuti() override;

    void AfterRowStored() override;
    void AfterImport() override;
    // Each row adds its plan alone: the resources and events it reads are other tables.
    bool AppendsThroughMemos() const override { return true; }

    // The cell's number in the user's notation, a point taken as the decimal comma, as plain
    // text with exactly the decimals; empty when the cell gives no number.
    static QString NumberText(const QString& cell, int decimals);

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsEvidPlanVyd> CreateSet() override;
    void Store(CRsEvidPlanVyd& plan) override;

private:
    void StoreEvent(CRsEvidPlan& plan);
    // Finds the resource on this node, else on any node; completes the plan from it.
    void StoreResource(CRsEvidPlan& plan);
    void CompleteFromResource(CRsEvidPlan& plan) const;

    std::unique_ptr<CRsAnZdroje> m_pResources;
    // The resources' inventory group, which their register attaches by class name.
    CZyrLookup<CRsEvidInventSkup> m_pGroup;
    std::unique_ptr<CRsUdal> m_pEvents;
    bool m_bImported = false;
};
