#pragma once

#include "exchange/import/ZyrXmlImport.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CZyrRecordsetClass;
struct SQelExportIdentity;

// The product's rules of an import: which transfer types the caller accepts and which of them
// carry rows without GUID, the tables and rows that never arrive, the values replaced while a row
// is read, the rows prepared before they are written, the question about the nodes of a file,
// the replacement of a node's data, the deletions that need more than one statement, and the
// fix-ups after whole tables of a full restore.
class CQelXmlImport : public CZyrXmlImport
{
public:
    // (NazUzlu, gUzlu) of each node row of the file, in the file's order.
    using NodesInFile = std::vector<std::pair<QString, QString>>;
    // Asks whether the nodes of a file are imported; true goes on. The view layer installs the
    // dialog; without one the import goes on.
    using NodesQuestion = std::function<bool(const NodesInFile& nodes, bool ownNodeInFile)>;
    static void SetNodesQuestion(NodesQuestion question);

    CQelXmlImport();
    ~CQelXmlImport() override;

    // ---- The transfer types, by the GUID of the file's header.
    bool IsTypeDataSet() const;
    bool IsTypeReportTemplates() const;
    bool IsTypeMapIcons() const;
    bool IsTypeAccountingItems() const;
    bool IsTypeStockPlans() const;
    bool IsTypeZukaOrders() const;

    // ---- Hooks of the framework importer.
    bool IsFkNullAllowed(const QString& table, const QString& referencedTable) override;
    void WriteStatistics() override;
    void AfterImportRecordNoGid(int status, int reason, const QString& table, const QString& guid) override;
    void OnFkPermission(const QString& table, const QString& referencedTable, const CZyrXmlRow& row, long localKey,
                        CZyrRecordset& recordset, bool exists, bool allowed) override;
    void InitTransferType() override;
    void BeforeImport() override;
    void AfterImport() override;
    void BeforeImportTable(const QString& table) override;
    void AfterImportTable(const QString& table) override;
    bool CanImportRecord(const QString& table, CZyrXmlRow& row) override;
    bool CanDeleteRecord(const QString& table, const QString& guidColumn, const QString& guid) override;
    bool CanImportTable(const QString& table) override;
    void OnFieldValue(const QString& table, const QString& column, QString& value) override;
    void BeforeImportRecord(const QString& table, CZyrXmlRow& row) override;
    void DeleteNode(const QString& nodeGuid) override;
    // The users form's rule: only an administrator changes users and their rights.
    bool MayChangeUsers() const override;
    // A full restore keeps the password hashes that this database holds: no file carries them.
    void DeleteAllTables() override;

    const NodesInFile& GetNodesInFile() const { return m_vecNodesInFile; }

protected:
    void AfterImportTableUzle();
    void AfterImportTableEvidSklady();
    void AfterImportTableEvidInventSkup();
    void AfterImportTableEvidDoklPolVaz();
    void AfterImportTableUziv();
    // The key of the table's row with the GUID; 0 when there is none.
    long GetPkForGid(const QString& table, const QString& keyColumn, const QString& guidColumn, const QString& guid);
    void DeleteAnHrany(const QString& table, const QString& guidColumn, const QString& guid);
    void DeleteAnPrj(const QString& table, const QString& guidColumn, const QString& guid);
    void DeleteAnPrjStru(const QString& table, const QString& guidColumn, const QString& guid);
    void DeleteVystAnZdroje(const QString& table, const QString& guidColumn, const QString& guid);
    void DeleteTree(const QString& table, const QString& guidColumn, const QString& guid, const QString& keyColumn,
                    const CZyrRecordsetClass* recordsetClass);

private:
    bool IsTransferType(std::initializer_list<const SQelExportIdentity*> profiles) const;
    void PrepareResource(CZyrXmlRow& row);
    void MatchZukaResource(CZyrXmlRow& row);
    void PrepareDocumentItem(CZyrXmlRow& row);
    void ClearLocalParameterValues(const CZyrXmlRow& row);
    void DeleteLocalTemplates(const CZyrXmlRow& row);
    bool AskNodesInFile(const NodesInFile& nodes, bool ownNodeInFile) const;
    // Runs a deletion of the import's deletion log as a step of the import; counts it, or keeps
    // its failure.
    void RunDeletion(CZyrTransaction& deletion, const QString& table, const QString& guid);
    // A child command that failed: its row stays, the protocol says why, and the entry is not
    // logged as deleted here.
    void KeepFailedDeletion(const QString& table, const QString& guid, const QString& error);

    std::unique_ptr<CZyrRecordset> m_pGidLookupSet;
    NodesInFile m_vecNodesInFile;
    // The password hashes of the users by GUID, read before a full restore empties the database.
    std::map<QString, QString> m_mapKeptHashes;
    std::map<long, long> m_mapDocKinds;
    long m_nZdrojeTotal = 0;
    long m_nZdrojeInserted = 0;
    long m_nZdrojeUpdated = 0;
    long m_nZdrojeRefused = 0;
};
