#pragma once

#include "sheets/view/base/ExcelSheetOf.h"
#include "stock/operations/RsEvidDoklPol.h"

#include <QMap>
#include <memory>
#include <vector>

class CRsAnZdroje;
class CRsEvidDokl;
class CRsEvidInventSkup;

// The stock documents of one kind with their items, a row an item: the first row of an identifier
// makes the document of its header, later rows of it add items and leave their header cells. A
// document that was in the database before the run is refused, and the first failing row ends the
// sheet. The item's resource is the node's of its identifier or is made of the row, and lies in the
// record store and inventory group of the document.
class CExcelTableQelEvidDokl : public CExcelSheetOf<CRsEvidDoklPol>
{
public:
    ~CExcelTableQelEvidDokl() override;

    void AddColumnsToFetch() override;
    QString GetExportOrderBy() override;
    // Each row adds its item alone: the documents and the resources are other tables.
    bool AppendsThroughMemos() const override { return true; }
    // The documents and the resources the rows find or add.
    std::vector<CZyrRecordset*> GetMemoLookups() override;
    // The document the row's item was saved under is the one of its identifier for the rest of the run.
    void AfterRowStored() override;

protected:
    // kind: the document kind; issue: the sheet of issues, whose columns differ.
    CExcelTableQelEvidDokl(CExcelExchange* exchange, int tableNumber, long kind, bool issue);

    const Columns& GetColumns() const override;
    std::unique_ptr<CRsEvidDoklPol> CreateSet() override;
    void Store(CRsEvidDoklPol& set) override;

private:
    // The columns of the receipts or of the issues.
    static Columns DeclareColumns(bool issue);
    // The own node's document of the sheet's kind and of the row's identifier; the search recordset
    // stays on it. Both look-ups find the key by the name as the memo knows it.
    long FindEvidDokl(const QString& ident);
    // The own node's resource of means of the row's identifier; the search recordset stays on it.
    long FindZdrojProstrByIde();
    // The search recordset on the row of the key; the key, or none for none.
    static long PositionOn(CZyrRecordset& set, long key);
    void FillHeader(CRsEvidDokl& document);
    void FillNewZdroj(CRsAnZdroje& resource);

    const long m_nKind;
    const bool m_bIssue;
    std::unique_ptr<CRsEvidDokl> m_pDocuments;
    std::unique_ptr<CRsAnZdroje> m_pResources;
    // The inventory groups of the item's resource and of the search recordset's, which the
    // resources' register attaches by class name.
    CZyrLookup<CRsEvidInventSkup> m_pItemGroup;
    CZyrLookup<CRsEvidInventSkup> m_pFoundGroup;
    // The documents and the resources looked for by name, without their lookups.
    std::unique_ptr<CRsEvidDokl> m_pDocumentNames;
    std::unique_ptr<CRsAnZdroje> m_pResourceNames;
    // The documents this run made, by their identifiers.
    QMap<QString, long> m_importedDokl;
};

// Receipts and their items.
class CExcelTableQelEvidDoklPri : public CExcelTableQelEvidDokl
{
public:
    CExcelTableQelEvidDoklPri(CExcelExchange* exchange, int tableNumber);
};

// Issues and their items, with the selling price.
class CExcelTableQelEvidDoklVyd : public CExcelTableQelEvidDokl
{
public:
    CExcelTableQelEvidDoklVyd(CExcelExchange* exchange, int tableNumber);
};
