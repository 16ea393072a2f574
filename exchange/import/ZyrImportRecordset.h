#pragma once

#include "exchange/import/ZyrImportRecords.h"
#include "exchange/import/ZyrKeyMap.h"
#include "framework/data/recordset/ZyrBulkWriter.h"
#include "framework/data/recordset/ZyrRecordset.h"

#include <QSet>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CZyrXmlImport;

// One column that the import recordset writes: how the file's text becomes its value, and the
// value of the row being filled (a NULL of the column's own SQL type when empty).
struct CZyrImportValue
{
    enum EType
    {
        kLong = 1,
        kDouble = 2,
        kText = 3,
        kBinaryText = 4,
        kBinaryBase64 = 5,
        kDateTime = 6,
    };
    int nType = 0;
    QString strName;
    short nSqlType = SqlType::VarChar;
    // The column as the database describes it, for the table being imported.
    const CZyrFieldInfo* pInfo = nullptr;
    // The map that the column's key or reference translates through, found at its first value:
    // the import makes the maps of all its tables before the first row and keeps them to the end.
    CZyrKeyMap* pKeys = nullptr;
    SqlValue value;

    void Reset() { value = SqlNull{nSqlType}; }
};

// Writes the rows of a transfer file into any table: the columns are those of the first row it
// is given, each value converted from the file's text to the column's type, the key mapped to a
// local key (a new one in insert mode, the matched one in update mode) and every foreign key
// translated through the keys the import has mapped. Rows go through the framework's bulk writer
// (one prepared statement, bound values, batches) with the values exactly as converted: no save
// step of the table's own recordset class runs. Failures carry the trail of the operations.
class CZyrImportRecordset : public CZyrRecordset
{
public:
    using KeyMaps = std::map<QString, CZyrKeyMap>;
    using RefusedKeys = std::map<QString, std::set<long>>;
    using FieldsInfo = std::map<QString, CZyrFieldInfo>;

    explicit CZyrImportRecordset(CZyrDatabase* pDatabase);
    ~CZyrImportRecordset() override;

    virtual void SetSource(const CZyrTableInfo* tableInfo, KeyMaps* keys, RefusedKeys* refused);
    // Binds the columns of the row, when none are bound yet; the number of columns bound now.
    virtual int SetImportFields(const CZyrXmlRow& row);
    virtual void SetFieldsInfoMap(const FieldsInfo* info);
    // Fills the values from the row: 1 filled, 0 the row is refused.
    virtual int SetImportRecord(const CZyrXmlRow& row);
    virtual int SetImportField(const CZyrXmlField& field, const CZyrXmlRow& row);
    void SetKeyMapping(bool on) { m_bMapKeys = on; }
    void SetImporter(CZyrXmlImport* importer) { m_pImport = importer; }

    // 0 insert mode, 1 update mode.
    void PrepareForImport(int mode);
    // Starts a new row (insert mode) or an edit of the row of the GUID set (update mode).
    void AddNew() override;
    void Edit() override;
    // The row joins the batch of its writer.
    bool Update() override;
    // Sends what the batch still holds and ends the writer.
    void Close() override;
    // The row filled is not written; in insert mode its key is given back to the map.
    void CancelRow();
    // The row that the update mode writes.
    void SetUpdateGuid(const QString& guid) { m_strUpdateGuid = guid; }
    // An inserted row of the GUID waits in the batch (a lookup would not see it yet); updates
    // are sent at once.
    bool IsPending(const QString& guid) const { return m_pendingGuids.contains(guid); }
    void SendPending();

private:
    CZyrImportValue* FindValue(const QString& name);
    const CZyrFieldInfo& FieldInfo(const QString& name) const;
    // A text longer than its column: the row is refused, logged with its table, GUID and column.
    void RefuseOverlongValue(const QString& column, int length, const CZyrXmlRow& row);
    bool SetLongValue(CZyrImportValue& value, const QString& text, const CZyrXmlRow& row);
    QString Table() const;
    void CreateWriter();

    KeyMaps* m_pMapKeys = nullptr;
    RefusedKeys* m_pMapKeysRefused = nullptr;
    const CZyrTableInfo* m_pTableInfo = nullptr;
    CZyrXmlImport* m_pImport = nullptr;
    const FieldsInfo* m_pMapFieldsInfo = nullptr;
    std::vector<CZyrImportValue> m_values;
    // The value that the last column of the row went to.
    size_t m_nLastValue = 0;
    int m_bUpdateMode = 0;
    int m_bMapKeys = 0;
    QString m_strGid;
    long m_nLastKey = 0;
    bool m_bBinaryColumns = false;
    // The source key mapped by the row being filled (insert mode), undone when it is refused.
    std::optional<long> m_nMappedSource;
    QString m_strUpdateGuid;
    std::unique_ptr<CZyrBulkWriter> m_pWriter;
    // Hashed: every inserted row adds its GUID, and a batch holds hundreds of them.
    QSet<QString> m_pendingGuids;
};
