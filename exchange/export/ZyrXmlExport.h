#pragma once

#include "exchange/crypto/ZyrTransferHeader.h"
#include "framework/data/errors/ZyrMessageService.h"
#include "framework/platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CRsZyrDel;
class CZyrDatabase;
class CZyrProgressCallback;
class CZyrRecordset;
class CZyrTargetFile;
class CZyrTransaction;
class CZyrXmlDocument;

// Writes one XML transfer file from a list of tables of the command's database: the batch
// header, the rows of every table the profile accepts and the deletion log of the list, all
// read from one snapshot of the database. The target is an envelope ("*.nst"), or a plain XML
// file, encrypted for one node and signed when asked; it takes its name only when the export
// succeeded. Profiles derive from it and answer the hooks. Failures throw runtime errors whose
// text is the trail of the steps ("[CZyrXmlExport::Execute()]:" ...); a cancel throws a logic
// error that passes every step unchanged.
class CZyrXmlExport
{
public:
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption)>;

    CZyrXmlExport();
    virtual ~CZyrXmlExport();
    CZyrXmlExport(const CZyrXmlExport&) = delete;
    CZyrXmlExport& operator=(const CZyrXmlExport&) = delete;

    // ---- Profile hooks.
    virtual QString GetGuid() const { return QString(); }
    virtual QString GetCaption() const { return QString(); }
    virtual QString GetDescription() const { return QString(); }
    virtual void FilterFieldValue(const QString& table, const QString& column, QString& value);
    virtual bool CanExportTable(const QString& table);
    virtual bool CanExportRecord(std::shared_ptr<CZyrRecordset> recordset);
    virtual bool CanClearGid(std::shared_ptr<CZyrRecordset> recordset);
    virtual void BeforeExport() {}
    virtual void AfterExport() {}

    // ---- Setters, in the order a caller uses them.
    void SetTransaction(CZyrTransaction* command) { m_pTransaction = command; }
    // Names separated by ";"; an empty part gives no name.
    void SetTables(const QString& list);
    void SetHeaderInfo(const QString& nodeGuid, const QString& nodeName, const QString& nodeEmail,
                       const QString& publicKey);
    void SetNote(const QString& note) { m_header.batchNote = note; }
    // A name without a folder, or beginning with ".\", lies in the program's folder.
    void SetFileName(const QString& path);
    void SetInteractive() { m_bInteractive = true; }
    void SetPrivateKey(const QString& keyFile, const QString& password);
    void SetSign(bool sign) { m_bSign = sign; }
    // The receiving node's public key text.
    void SetCrypt(bool crypt, const QString& publicKey);
    // The window that shows the progress; none: the export runs without one.
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }

    // Runs the export once; the password is cleared afterwards, whatever the outcome.
    void Execute();

    // ---- After Execute and for profiles.
    bool HasMessage() const { return !m_strMessage.isEmpty(); }
    QString GetMessage() const { return m_strMessage; }
    long GetRowCount() const { return m_nRows; }
    long GetDeletedCount() const { return m_nDeleted; }
    bool IsSign() const { return m_bSign; }
    QString GetFileName() const { return m_strFileName; }
    CZyrDatabase* GetDatabase() const;
    // The export text of the column of the current row; empty when the table has no such column.
    QString GetStringValue(std::shared_ptr<CZyrRecordset> recordset, const QString& column);
    // Shown through the message service, or kept for the caller on a command-line run (then No).
    EZyrAnswer ShowMessage(const QString& text, bool error);

    // Clear-global-keys mode, set by the caller for the data-set profiles.
    bool m_bClearGid = false;

private:
    void Open();
    void Init();
    void Prepare();
    void Close();
    void SetDatabaseInfo();
    void ExportTables();
    void ExportTable(const QString& table);
    void ExportTable(std::shared_ptr<CZyrRecordset> recordset);
    void ExportRow(std::shared_ptr<CZyrRecordset> recordset);
    void ExportDeleted();
    void ExportDeletedTable(const QString& table, CRsZyrDel& deleted);
    void WriteNst();
    void CryptXml();
    void SignXml();
    // Gives the written files their names and removes the companions this export does not write.
    void CommitTarget();
    // Closes the XML document; fails when a write or the close of the file failed.
    void CloseDocument();
    [[noreturn]] void ThrowAddFailure(const QString& failure) const;
    // Removes the intermediate and temporary files and what an unfinished export wrote.
    void DiscardFiles();
    bool IsCommandLine() const;
    void AddElement(const QString& name, const QString& text, const QString& failure);
    void Enter(const QString& failure);
    void Leave(const QString& failure);
    void TestCancel(const char* message);
    // The export text of result column i of the current row; the second as the recordset reads
    // (in block mode or not), with the column's field.
    QString ColumnValue(CZyrRecordset& recordset, int column);
    QString ColumnValue(CZyrRecordset& recordset, int column, bool block, int field);

    CZyrTransaction* m_pTransaction = nullptr;
    QStringList m_tables;
    CZyrTransferHeader m_header;
    QString m_strDescription;
    QString m_strFileName;
    QString m_strPrivateKeyFile;
    QString m_strPassword;
    QString m_strCryptKey;
    bool m_bSign = false;
    bool m_bCrypt = false;
    bool m_bInteractive = false;
    bool m_bNst = false;
    bool m_bInitialised = false;
    bool m_bOpen = false;
    QString m_strMessage;
    long m_nRows = 0;
    long m_nDeleted = 0;
    long m_nTableRows = 0;
    QString m_strProgressText;

    // The columns of the current table with the names the rows carry them under.
    struct CColumn
    {
        CODBCFieldInfo info;
        QString element;
        // Binary data that travel as Base64 text.
        bool base64 = false;
        // A column that is never written.
        bool secret = false;
        // A value read in block mode whose raw text is the rowset's own: read without asking the
        // recordset about its column for every value.
        bool rowsetText = false;
        // A text that block mode cuts to what its buffer holds.
        bool cut = false;
        // The element's tags, written once for the table rather than for every value.
        QString startTag;
        QString endTag;
        QString emptyElement;
    };
    // The row's markup from its values' markup, of the length given.
    void WriteRowMarkup(qsizetype length);
    std::vector<CColumn> m_columns;
    QString m_strTable;
    // The markup of the current row's elements, kept from row to row.
    QString m_strRow;
    // The markup of each value of the current row that is written, in the columns' order.
    std::vector<QString> m_rowMarkup;

    ProgressFactory m_progressFactory;
    std::unique_ptr<CZyrProgressCallback> m_pProgress;
    std::unique_ptr<CZyrXmlDocument> m_pDocument;
    // The XML is written here: in the target's folder for a plain target, else a temporary file.
    std::unique_ptr<CZyrTargetFile> m_pTarget;
    QString m_strXmlFile;
    std::unique_ptr<CZyrTargetFile> m_pSignTarget;
    bool m_bCryptWritten = false;
    bool m_bCommitted = false;
};
