#pragma once

#include "risk/threats/RsOhrozeni.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/risk/ExcelTableOhrozeniBase.h"

// The threats: found by processor and name in the own node (the new name renames), every related
// record named: the processor with its organisation, the type plan (which must exist), the place,
// group, map area, frequency, coefficients, measure and responsible person.
class CExcelTableQelOhrozeni : public CExcelSheetOf<CRsOhrozeni, CExcelTableOhrozeniBase>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    QString GetExportOrderBy() override;
    // A threat writes its row alone: its processor, place, map area, measure and person are other tables.
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOhrozeni> CreateSet() override;
    void Store(CRsOhrozeni& set) override;

private:
    // The key of the type plan of the filled cell; an unknown name fails the row.
    void SetTypOhrozeni(CRsOhrozeni& set);
    // Someone named needs an organisation, an identifier and a surname.
    void CheckPerson() const;
};
