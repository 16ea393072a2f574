#pragma once

#include "mapengine/objects/RsShpObjData.h"
#include "sheets/view/base/ExcelSheetOf.h"

class CRsShp;

// The node's map objects with their geometry, one sheet row per coordinate point. The rows of
// one object follow each other; an object found with geometry has it replaced by the rows.
class CExcelTableQelMapObj : public CExcelSheetOf<CRsShpObjData>
{
public:
    using CExcelSheetOf::CExcelSheetOf;

    void AddColumnsToFetch() override;
    // A line shape goes out under the sheet's name of it.
    void BeforeExportRow() override;
    QString GetExportOrderBy() override;
    // The row's point 0 of element 0 of its object's shape.
    std::optional<SRowMatch> GetRowMatch() override;
    // The objects and their groups, which rows find, add and write but never remove.
    std::vector<CZyrRecordset*> GetMemoLookups() override;

    // Deletes the shape objects and coordinates of the map object, logging their deletion.
    void DeleteObjectData(const QString& shpKey);

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsShpObjData> CreateSet() override;
    void Store(CRsShpObjData& set) override;

private:
    // The kind of the row's map object; a name that is no kind fails the row.
    long MapObjKind() const;
    // The new name and identifier when filled, else the row's.
    void WriteNames(CRsShp& object);
    // The group, note, coordinates mark and kind.
    void WriteDetails(CRsShp& object);
    bool StartsObject() const;
    // The key text of the node's object of the row's name, identifier and kind.
    QString ObjectKeyText();

    // The object the previous row belonged to, and the GUID of its shape object once written.
    QString m_strLastNazShp;
    QString m_strLastIdeShp;
    QString m_strLastMapObjKind;
    QString m_strShpObjGuid;
};
