#pragma once

#include "exchange/crypto/ZyrNstFile.h"
#include "exchange/crypto/ZyrSignFile.h"
#include "exchange/import/ZyrGuidIndex.h"
#include "exchange/import/ZyrImportRecords.h"
#include "exchange/import/ZyrImportTrust.h"
#include "exchange/import/ZyrKeyMap.h"
#include "framework/data/errors/ZyrMessageService.h"
#include "framework/platform/db/SqlValue.h"
#include "framework/util/ZyrMessages.h"
#include "framework/util/ZyrXmlDocument.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CZyrDataApp;
class CZyrDatabase;
class CZyrImportRecordset;
class CZyrProgressCallback;
class CZyrRecordset;
class CZyrTransaction;

// Reads one transfer file, an XML file or an envelope that it unpacks first, into the database of
// the caller's transaction: it checks the signature whenever the file carries one (against the
// key this database holds for the sending node), reads the header, compares the database name
// and version, and walks the tables, matching every row to a local record by its GUID or, for a
// row without GUID, by the unique key of the table's recordset class. The caller commits or rolls
// back. Failures throw runtime errors whose text is the trail of the operations
// ("[CZyrXmlImport::Execute()]:" ...); a cancel or a declined question throws a logic error that
// passes unchanged (empty: a silent end). The product importer derives from it and answers the
// hooks; what writes the rows derives as well (InsertRecord, UpdateRecord and the deletions).
class CZyrXmlImport
{
public:
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption)>;

    CZyrXmlImport();
    virtual ~CZyrXmlImport();
    CZyrXmlImport(const CZyrXmlImport&) = delete;
    CZyrXmlImport& operator=(const CZyrXmlImport&) = delete;

    // ---- Hooks of the product importer.
    virtual bool IsFkNullAllowed(const QString& table, const QString& referencedTable);
    virtual QString GetGuid() const { return m_strGTypuPren; }
    virtual QString GetCaption() const { return m_strNazTypuPren; }
    virtual QString GetDescription() const { return QString(); }
    virtual void WriteStatistics() {}
    virtual void AfterImportRecordNoGid(int status, int reason, const QString& table, const QString& guid);
    virtual void OnFkPermission(const QString& table, const QString& referencedTable, const CZyrXmlRow& row,
                                long localKey, CZyrRecordset& recordset, bool exists, bool allowed);
    virtual void InitTransferType() { m_bEmptyGidAllowed = false; }
    virtual void BeforeImport() {}
    virtual void AfterImport() { WriteStatistics(); }
    virtual void BeforeImportTable(const QString& table);
    virtual void AfterImportTable(const QString& table);
    virtual bool CanUpdateMatched(const QString& table, long sourceKey, long targetKey, CZyrRecordset& recordset);
    virtual bool UpdateMatched(const QString& table, const CZyrXmlRow& row, CZyrRecordset& recordset);
    virtual bool CanInsertUnmatched(const QString& table, const CZyrXmlRow& row, CZyrRecordset& recordset);
    virtual bool CanMapMatched(const QString& table, const CZyrXmlRow& row, long targetKey, CZyrRecordset& recordset);
    virtual bool NeedsFkCheck(const QString& table, const QString& referencedTable, CZyrRecordset& recordset);
    virtual bool CanAttachToFk(const QString& table, const QString& referencedTable, const CZyrXmlRow& row,
                               long localKey, CZyrRecordset& recordset, bool exists);
    // May change values of the row before it is written.
    virtual bool CanImportRecord(const QString& table, CZyrXmlRow& row);
    virtual bool CanDeleteRecord(const QString& table, const QString& guidColumn, const QString& guid);
    virtual bool CanImportTable(const QString& table);
    virtual void OnFieldValue(const QString& table, const QString& column, QString& value);
    virtual void BeforeImportRecord(const QString& table, CZyrXmlRow& row);
    virtual void DeleteNode(const QString& nodeGuid);
    // Whether the user who runs the import may change users and their rights.
    virtual bool MayChangeUsers() const { return true; }

    // ---- Options, all off or empty when the importer is made.
    void SetTransaction(CZyrTransaction* transaction) { m_pTransaction = transaction; }
    // The tables of the import separated by ";", in dependency order; empty pieces are no tables.
    void SetTables(const QString& list);
    // A name without a folder, or beginning with ".\", lies in the program's folder.
    void SetFileName(const QString& name);
    // A decrypted copy of the file that the header reader made, read instead of the file.
    void SetXmlFileName(const QString& name) { m_strXmlFileName = name; }
    void SetFileDbInfo(const QString& name, const QString& version);
    void SetDeleteAll(bool on) { m_bDeleteAll = on; }
    void SetReplaceNodes(bool on) { m_bReplaceNodes = on; }
    void SetInsertNodes(bool on) { m_bInsertNodes = on; }
    void SetInsertNoGid(bool on) { m_bInsertNoGid = on; }
    void SetAllowedTransferType(const QString& guid) { m_strGTypuPrenAllowed = guid; }
    void SetImportServer(const QString& guid) { m_strGidImpServer = guid; }
    // A file that carries a signature is checked whatever is set here, against the key stored for
    // its sending node.
    void SetCheckSign(bool on) { m_bCheckSign = on; }
    void SetSignerKey(const QString& keyText) { m_strPubKeySender = keyText; }
    void SetDecrypt(bool on) { m_bDecrypt = on; }
    void SetPrivateKey(const QString& keyFile, const QString& password);
    void SetBatchProgress() { m_bBatch = true; }
    // Nobody is there to answer: the import goes on as on the command line, and each question it
    // would ask is answered so and logged by the unattended rule.
    void SetUnattended() { m_bUnattended = true; }
    bool IsUnattended() const { return m_bUnattended; }
    // The window that shows the progress; none: the import runs without one.
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }

    // Runs the import once, inside the caller's transaction.
    void Execute();

    // ---- Results.
    bool HasError() const { return !m_strError.isEmpty(); }
    QString GetErrorText() const { return m_strError; }
    bool HasMessages() const { return m_messages.GetCount() > 0; }
    const CZyrMessages& GetMessages() const { return m_messages; }
    long GetReplacedNodeId() const;
    bool IsVersionDiffers() const { return m_bVersionDiffers; }
    QString GetSenderGuid() const { return m_strGidUzluSender; }
    // The signature of the file was checked and held.
    bool IsSignVerified() const { return m_bSignVerified; }

    // The deletion entries of a table are looked up, applied and logged this many at a time.
    static constexpr int kDeletionChunk = 500;

    long m_nRowsRead = 0;
    long m_nDeletionsRead = 0;
    long m_nInserted = 0;
    long m_nUpdated = 0;
    long m_nDeleted = 0;
    // Rows refused for the deletion history, or for a value or a reference of their own.
    long m_nRefused = 0;
    // Rows that the writer refused for their own values (a text over its column, a reference to a refused row).
    long m_nRowsRefused = 0;

    // ---- For the product importer.
    void AddMessage(const QString& text) { m_messages.Add(text); }
    void AddNumberedMessage(const QString& text) { m_messages.AddNumbered(text); }
    void AppendMessage(const QString& text) { m_messages.Append(text); }
    void AddEmptyLine() { m_messages.AddEmptyLine(); }
    bool IsCommandLineRun() const;
    // The question, or on a command-line run its text kept as the error text and the answer No;
    // on an unattended run the answer that goes on (Yes), logged.
    EZyrAnswer AskUser(const QString& text, EZyrMessage kind, EZyrButtons buttons);
    CZyrDatabase* GetDatabase() const;
    static QString GetRefusalText(int reason);
    static bool IsRowFieldValue(const QString& column, const QString& value, const CZyrXmlRow& row);
    static void SetRowFieldValue(const QString& column, const QString& value, CZyrXmlRow& row);
    static const QString* FindRowFieldValue(const QString& column, const CZyrXmlRow& row);
    const QString* FindCurrentRowFieldValue(const QString& column) const;
    static void AddRowField(const QString& column, const QString& value, CZyrXmlRow& row);
    static long GetRowNode(const CZyrXmlRow& row);
    // A node's GUID in the one form every comparison uses: no braces, no blanks, upper case.
    static QString CanonicalNodeGuid(const QString& guid);
    // The text is a GUID in any of its written forms.
    static bool IsNodeGuid(const QString& guid);
    // Two GUIDs name one node whatever their case, braces or blanks.
    static bool IsSameNodeGuid(const QString& a, const QString& b);
    // What the file may do here, decided once its header and signature are read.
    const SZyrImportTrust& GetTrust() const { return m_trust; }

protected:
    // ---- Steps of the import, in the order of the run.
    virtual void Init();
    virtual void SetDatabaseInfo();
    virtual void LoadKeyColumns();
    // The transfer type's tables that the database has, as it names them.
    QStringList DatabaseTables() const;
    virtual void LoadNodeInfo();
    virtual void Open();
    virtual void Prepare();
    void ReadNst();
    void CheckSign();
    void CheckDbVersion(bool beforeHeader);
    virtual void ImportTables();
    virtual void ImportTable();
    virtual void SetFieldsInfo();
    virtual void ImportRow(CZyrRecordset& lookup);
    virtual void ImportRecord(CZyrRecordset& lookup);
    virtual int SelectRecord();
    virtual int SelectRecordNoGid(CZyrRecordset& lookup);
    // What writes the rows: the current row (m_vecRow) inserted or its matched record updated,
    // the deletion log of the file applied, and the database emptied for a full restore.
    virtual void InsertRecord();
    virtual void UpdateRecord();
    virtual void ImportDeleted();
    virtual void ImportDeletedTable();
    virtual void DeleteAllTables();
    void DeleteTable(const QString& table);
    // A full restore empties the database only for a file that is whole: read once to its end, well
    // formed, with its three parts.
    void CheckWholeFile();
    virtual void Close();

    void SetCurrentTable(const QString& table);
    // Inserted rows still in the batch are sent before a lookup that must see them: every row for
    // a match by unique key, a row of the same GUID for a match by GUID.
    void SendPendingRows(const QString& guid);
    // The insert (0) or update (1) writer of the current table, set up for its first row.
    std::unique_ptr<CZyrImportRecordset> CreateWriter(int mode);
    void MapKeysFromSourceToTarget(const QString& table, long sourceKey, long targetKey);
    bool TranslateFk(CZyrXmlRow& row);
    bool IsFirstFkPermission(const QString& table, const QString& referencedTable, long localKey, long node) const;
    bool IsExistRecordForFk(CZyrRecordset& recordset, const QString& condition);
    void SetFkPermission(const QString& table, const QString& referencedTable, long localKey, long node, bool allowed);
    bool GetFkPermission(const QString& table, const QString& referencedTable, long localKey, long node) const;
    // A hook that writes rows or deletion entries of its own calls this: until the current table
    // ends, its rows and the deletion log are asked of the database row by row.
    void ForgetKnownRows();

    // ---- Reading the file: each step fails with a text that names the element and the file.
    void ExpectElement(const QString& name);
    void ExpectOneOfElements(const QString& name1, const QString& name2);
    void EnterElement();
    void EnterAndFindNext();
    void NextElement();
    void LeaveElement();
    QString ReadAttribute(const QString& name);
    QString ReadValue(const QString& name);
    QString ReadNextValue(const QString& name);
    // The text of the current element (at that depth of the document) as it stands, white space
    // alone included, within the limits; of a longer text than the bound (none: the general
    // limit) only its first bound + 1 characters are kept.
    QString ReadElementText(int depth, qsizetype bound = -1);

    // ---- State of the run.
    bool m_bBatch = false;
    bool m_bUnattended = false;
    QString m_strNazDb, m_strVerDb;
    QString m_strFileNazDb, m_strFileVerDb;
    bool m_bVersionDiffers = false;
    long m_nUzluSource = 0;
    long m_nPkSource = 0;
    QString m_strGid;
    QString m_strUniqueFilter;
    SqlTimestamp m_tmDatUpd;
    bool m_bHasDatUpd = false;
    // The current table has the node column.
    bool m_bHasNode = false;
    // The statements that find a row of the current table by its GUID, and that read all its GUIDs,
    // made once per table.
    QString m_strGuidSelect;
    QString m_strGuidIndexSelect;
    QString m_strGidUzluSender;
    QString m_strNazUzluSender, m_strEmailUzluSender, m_strPopisDavky;
    bool m_bEmptyGidAllowed = false;
    bool m_bCheckSign = false;
    bool m_bDecrypt = false;
    bool m_bInitialized = false;
    bool m_bOpen = false;
    bool m_bDeleteAll = false;
    bool m_bReplaceNodes = false;
    bool m_bInsertNodes = false;
    bool m_bInsertNoGid = false;
    QString m_strGTypuPrenAllowed, m_strGidImpServer;
    CZyrDataApp* m_pApp = nullptr;
    CZyrTransaction* m_pTransaction = nullptr;
    QString m_strGTypuPren, m_strNazTypuPren;
    CZyrTableInfo m_tableInfo;
    std::unique_ptr<CZyrProgressCallback> m_pProgress;
    bool m_bDeletionLog = false;
    SqlTimestamp m_tmDatDavky;
    QString m_strGDavky, m_strPubKeySender;
    QString m_strFileName, m_strError;
    CZyrMessages m_messages;
    QString m_strXmlFileName;
    QString m_strPrivKeyFile, m_strPrivKeyPassword;
    CZyrXmlDocument m_xml;
    CZyrNstFile m_nstFile;
    CZyrSignFile m_signFile;
    QString m_strGidUzluOwn;
    long m_nUzluOwn = 0;
    QStringList m_vecGidUzle;
    // The public key that this database holds for each node GUID of m_vecGidUzle.
    std::map<QString, QString> m_mapPubKeyUzle;
    std::map<long, CZyrNodeFlags> m_mapNodeFlags;
    std::map<QString, CZyrKeyMap> m_mapKeys;
    std::map<QString, CZyrKeyMap> m_mapKeysMatched;
    std::map<QString, std::map<long, bool>> m_mapFkPermission;
    std::map<QString, std::set<long>> m_mapKeysRefused;
    // By table, the rows of the own node that the file would have changed or given to another node.
    std::map<QString, long> m_mapOwnRowsKept;
    // By table, the rows of a node new here whose GUIDs rows here hold.
    std::map<QString, long> m_mapUnknownNodeRowsLeftOut;
    // By table, the rows that the import added to the own node.
    std::map<QString, long> m_mapOwnRowsAdded;
    // Node rows whose GUID is no GUID.
    long m_nNodesNotGuid = 0;
    // By table, the keys of the own node's rows that another node's file brings back and this
    // node has no more: refused, but not for the deletion history.
    std::map<QString, std::set<long>> m_mapOwnRowsGone;
    // By table, how many of those were never here: no row and no deletion of their GUID.
    std::map<QString, long> m_mapOwnRowsInvented;
    std::map<QString, CZyrTableInfo> m_mapTables;
    std::map<QString, CZyrFieldInfo> m_mapFieldsInfo;
    CZyrXmlRow m_vecRow;
    // The columns of m_vecRow as the table describes them, in the row's order.
    std::vector<const CZyrFieldInfo*> m_vecRowColumns;
    // The columns of the last rows by their place, with their names as the file has them: the
    // rows of a file carry them in one order.
    struct CLayoutColumn
    {
        QString name;
        const CZyrFieldInfo* info = nullptr;
    };
    std::vector<CLayoutColumn> m_vecColumnLayout;
    // The current table's columns that the row step reads for itself; none where it has no such column.
    struct CKeyColumns
    {
        const CZyrFieldInfo* pPk = nullptr;
        const CZyrFieldInfo* pNode = nullptr;
        const CZyrFieldInfo* pGid = nullptr;
        const CZyrFieldInfo* pChangeTime = nullptr;
    };
    CKeyColumns m_keyColumns;
    // The writers of the current table.
    std::unique_ptr<CZyrImportRecordset> m_pInsert;
    std::unique_ptr<CZyrImportRecordset> m_pUpdate;
    QStringList m_vecTables;
    long m_nRowsTable = 0;
    QString m_strProgressText;
    // Set by CanDeleteRecord when its own deletion failed: the row stays, so the entry is not
    // entered into the local deletion log.
    bool m_bDeletionFailed = false;

private:
    // The signature rules of the boundary: the key of the sending node as this database holds it.
    QString StoredNodeKey(const QString& nodeGuid);
    [[noreturn]] void RefuseSignature() const;
    // The setting that takes a file only with a verified signature.
    static bool IsSignatureRequired();
    // Signatures required: a sender whose key is not stored here can vouch for no file.
    void CheckSignatureRequired(const QString& nodeGuid, const QString& nodeName) const;
    void CheckUnsignedFile();
    // What the file's own rows say of it: whether its node table lists the header's sender, its
    // node row of key 1 and its system row of the own node's GUID; each none when the file lacks it.
    struct CFileIdentity
    {
        std::optional<bool> listsSender;
        std::optional<QString> firstNode;
        std::optional<QString> systemNode;
    };
    CFileIdentity ReadFileIdentity() const;
    // A file names its sender: a node known here, or one that the file's node table lists.
    void CheckSender(const CFileIdentity& identity);
    // Whose file it is comes from its identity rows: a header that names another node is forged.
    void CheckIdentity(const CFileIdentity& identity) const;
    // An identity row met while the rows are read: one the first reading did not reach names the header's sender too.
    void CheckIdentityRow();
    // A full restore of another node's file takes this node over: only a database without own data may be.
    void CheckRestoreOfOtherNode();
    bool HoldsOwnData();
    // The node rule of a row of Uzle; false when the row is refused.
    bool ApplyNodeRule();
    // A node's key changes only by a verified file, asked in the window; a file without one keeps it.
    void GuardNodeKey(bool unknown);
    void ReadHeader();
    // The current element's name, checked against the limits: it is the element named by the
    // next failure.
    const QString& CheckElementLimits();
    void CheckNesting(int depth);
    QString FailureText(const char* message, const QString& element) const;
    // A file cut short, wherever: its sections and root must be closed for anything of it to stay.
    QString IncompleteText() const;
    void CheckNotCut() const;
    // Reads the rest of the root to its end tag.
    void LeaveRoot();
    // One entry of the file's deletion log: its GUID and the node and time that may follow it.
    struct CDeletionEntry
    {
        QString guid;
        QString node;
        QString time;
    };
    // The "nUzlu" and "w_datupd" that follow an entry's "g", each optional; whether a further
    // element follows them.
    bool ReadDeletionEntry(CDeletionEntry& entry);
    // Entries of the current table (named so in statements) applied in file order, then those to
    // log written together; the own-node rule applies to the table or not.
    void ApplyDeletions(const std::vector<CDeletionEntry>& chunk, const QString& tableName, bool ownRule);
    // The entries entered into the local deletion log in one batch: each GUID once, none that the
    // log holds already, and one by one when the batch is refused.
    void WriteDeletionLog(const std::vector<const CDeletionEntry*>& entries);
    // The description of the row's column at that place, none for a column the table lacks.
    const CZyrFieldInfo* RowColumnInfo(const QString& column, size_t index);
    // The current row filled into the writer and counted, or cancelled when the writer refuses it.
    void WriteRow(CZyrImportRecordset& writer, long& written);
    // The local row of the current GUID (its key and change time); none when the table has none.
    std::optional<CZyrGuidIndex::CRow> FindRowByGuid();
    bool IsLoggedAsDeleted();
    // The public key stored for the node, its GUID in any case; none for a node not stored.
    const QString* FindStoredNodeKey(const QString& nodeGuid) const;
    // A row left out (of the own node in another node's file, or of a node new here under a GUID
    // held here): its key stands for the local row, or for a refused one where this node has it no more.
    void LeaveOutRow();
    // The own row that another node's file would change: what it tried, column by column, in the messages.
    void ReportOwnRowChange();
    // The current row belongs to the own node as the file's node rows map it.
    bool IsOwnNodeRow() const;
    // The current row was inserted or updated: its GUID is asked of the database from now on.
    void NoteWrittenRow();

    ProgressFactory m_progressFactory;
    SZyrImportTrust m_trust;
    // The file holds a signature: the envelope's flag or a ".sgn" beside a plain file.
    bool m_bSigned = false;
    bool m_bSignVerified = false;
    // The sending node that the envelope's plain header names.
    QString m_strNstNodeGuid;
    // The element before the current one at its level, which the reading failures name.
    QString m_strPrevious;
    qint64 m_nMaxValueLength = 0;
    // The current table's rows by GUID, read at its first lookup and dropped when it ends; the
    // deletion log's GUIDs, read at the first lookup of the import.
    CZyrGuidIndex m_rowsByGuid;
    CZyrGuidIndex m_deletedGuids;
};
