#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "sheets/view/authority/ExcelTableTPKVStockList.h"

#include <optional>
#include <vector>

// The base of the authority's sheets of resources of means: the resource recordset with the
// lookups every sheet of them joins, the resource found by its identifier, and the owner's
// organisation, unit and warehouse named by their texts.
class CExcelTableTPKVResource : public CExcelTpkvSheetOf<CRsAnZdrojeProstr, CExcelTableTPKVStockList>
{
public:
    using CExcelTpkvSheetOf::CExcelTpkvSheetOf;

    // The own node's resource of means whose identifier is the cell's text. A row writes its
    // resource alone: the means, the codes, the owners and the stores are other tables.
    std::optional<SRowMatch> GetRowMatch() override;
    // The same, after the identifier passed the length check.
    QString GetRecordCondition() override;
    // The catalogue, whose means a row finds, adds or writes by the key its resource names.
    std::vector<CZyrRecordset*> GetMemoLookups() override;

protected:
    // A resource of means with the catalogue means and its unit joined; a sheet that names owners
    // also joins the organisation, the unit with its organisation and the warehouse.
    std::unique_ptr<CRsAnZdrojeProstr> NewResourceRecordset(bool owners);
    // The means of the resource named by the cell, with the catalogue's unit of that name.
    void SetMeansByName(CRsAnZdroje& set, const CZyrMsExcelColumn* name);
    // The organisation named by the cell; checked: its length is checked, else taken as it stands.
    void SetOrganisation(CRsAnZdroje& set, const CZyrMsExcelColumn* org, bool checked);
    // The unit of the organisation and its code below the root, when the row names a unit.
    void SetUnit(CRsAnZdroje& set, const CZyrMsExcelColumn* org, const CZyrMsExcelColumn* code,
                 const CZyrMsExcelColumn* treeName, bool checked);
    // The warehouse of the name, when the cell is filled.
    void SetWarehouse(CRsAnZdroje& set, const CZyrMsExcelColumn* name);

private:
    // The resources' kind, the condition every row's resource lies within.
    QString m_strKindCondition;
    // The means lookup of the resource recordset.
    CZyrRecordset* m_pMeans = nullptr;
};
