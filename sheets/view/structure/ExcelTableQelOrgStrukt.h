#pragma once

#include "registers/organisations/RsOrgStrukt.h"
#include "sheets/view/base/ExcelSheetOf.h"

#include <QSet>

class CRsPracov;

// The units of the organisations' structures below their roots: found by the organisation and the
// code relative to its root, a new unit placed where its code names under the unit of its parent
// code (a first level under the root, made when missing), renamed by the new name.
class CExcelTableQelOrgStrukt : public CExcelSheetOf<CRsOrgStrukt>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    void AddColumnsToFetch() override;
    // The units below the roots only.
    QString GetExportFilter() override;
    QString GetExportOrderBy() override;
    // A unit is found by its outline among the own node's units of its organisation. Its save may
    // write other units (its organisation's root, its parent's outline, the units below it when it
    // is numbered anew), each through a recordset that the sheet's memo serves.
    std::optional<SRowMatch> GetRowMatch() override;
    void AfterRowStored() override;
    void BeforeImport() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOrgStrukt> CreateSet() override;
    void Store(CRsOrgStrukt& set) override;

private:
    // The parent of the code's parent code as the memo knows it, for a unit without one: false when
    // the memo cannot tell (the table is asked then).
    bool FindParentInMemo(CRsOrgStrukt& set);
    // A new unit under its parent code's unit at the number its code names: refused when the code is
    // no outline, its parent is missing or another unit holds the place.
    void PlaceNewUnit(CRsOrgStrukt& set);
    // A unit an earlier row of the sheet wrote, found by its code under another name, is refused.
    void RefuseUnitOfOtherRow(const CRsOrgStrukt& set);

    // The units the rows of this import wrote.
    QSet<long> m_writtenUnits;
    // The unit's workplace, which the register attaches by class name.
    CZyrLookup<CRsPracov> m_pWorkplace;
};
