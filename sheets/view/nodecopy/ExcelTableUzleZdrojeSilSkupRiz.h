#pragma once

#include "sheets/view/nodecopy/ExcelTableUzleZdrojeSilSkup.h"

#include <array>

// The force-group transfer of groups whose resources stand for regions ("RIZ Brno"): a copy is
// named after the node it comes from and gets its region as its workplace, and after the last
// row every region counted gets a reserve of 1 % of its quantities in the last target group.
class CExcelTableUzleZdrojeSilSkupRiz : public CExcelTableUzleZdrojeSilSkup
{
public:
    static constexpr size_t kRegions = 14;

    CExcelTableUzleZdrojeSilSkupRiz(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableUzleZdrojeSilSkupRiz() override;

    void AfterImport() override;

    // The region of a regional code (compared exactly); empty for any other text.
    static QString GetRegionName(const QString& code);
    // Adds the leading whole number of the quantity to the region whose code is the name.
    void AddRegionCount(const QString& name, const QString& quantity);
    QString GetSourceNodeName(long node);
    void CreateRegionalReserve(const QString& code, long count);

protected:
    // Named after its source node, with its region as its workplace; its region counts it.
    SResourceCopy PlanCopy(const CRsAnZdrojeSily& source, CRsAnZdrojeSily& target) override;

private:
    std::array<long, kRegions> m_counts{};
};
