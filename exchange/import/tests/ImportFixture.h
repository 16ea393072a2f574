#pragma once

#include "exchange/import/ZyrXmlImport.h"
#include "exchange/tests/TransferFixture.h"
#include "framework/util/ZyrProgressCallback.h"

#include <QDir>
#include <utility>
#include <vector>

// An importer whose writes are kept instead of done: the rows it would insert or update, the
// nodes it would replace and the rows refused without GUID, each in order.
class CRecordingImport : public CZyrXmlImport
{
public:
    struct CWrite
    {
        QString kind;
        QString table;
        QString guid;
        CZyrXmlRow row;
    };
    std::vector<CWrite> m_writes;
    QStringList m_replacedNodes;
    // Status and reason of every row without GUID.
    std::vector<std::pair<int, int>> m_noGid;
    bool m_bAcceptEmptyGid = false;
    int m_nDeleteAll = 0;

    const std::map<long, CZyrNodeFlags>& NodeFlags() const { return m_mapNodeFlags; }
    const std::map<QString, std::set<long>>& Refused() const { return m_mapKeysRefused; }
    // The kind and GUID (the key column's value for a row without GUID) of each write.
    QStringList Writes() const;
    const QString* Value(size_t write, const QString& column) const
    {
        return FindRowFieldValue(column, m_writes.at(write).row);
    }

protected:
    void InitTransferType() override { m_bEmptyGidAllowed = m_bAcceptEmptyGid; }
    void DeleteNode(const QString& guid) override { m_replacedNodes << guid; }
    void AfterImportRecordNoGid(int status, int reason, const QString&, const QString&) override
    {
        m_noGid.emplace_back(status, reason);
    }
    void InsertRecord() override
    {
        m_writes.push_back({QStringLiteral("insert"), m_tableInfo.strTable, m_strGid, m_vecRow});
    }
    void UpdateRecord() override
    {
        m_writes.push_back({QStringLiteral("update"), m_tableInfo.strTable, m_strGid, m_vecRow});
    }
    void ImportDeleted() override {}
    void DeleteAllTables() override { ++m_nDeleteAll; }
};

// A progress window that asks to cancel once its text ends with the text given.
class CCancelWhen : public CZyrProgressCallback
{
public:
    explicit CCancelWhen(QString end) : m_strEnd(std::move(end)) {}
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return 0; }
    void SetText(const QString& text) override { m_bCancel = m_bCancel || text.endsWith(m_strEnd); }
    bool TakeCancel() override { return std::exchange(m_bCancel, false); }
    void SetCancelShown(bool) override {}

private:
    QString m_strEnd;
    bool m_bCancel = false;
};

// The transfer database of two nodes as the receiving node: transfer files written by
// hand, the header of the foreign node by default, and a private temporary folder, so that a
// test sees what an import leaves there.
class ImportTest : public TransferTest
{
protected:
    using Header = std::vector<std::pair<QString, QString>>;

    void SetUp() override;
    void TearDown() override;
    // The eleven header elements of a batch that the foreign node sent for this database.
    Header DefaultHeader() const;
    // A transfer file: the root, the header elements as given, the "Table" elements of "nstdata".
    static QByteArray TransferXml(const QString& root, const Header& header, const QString& tables);
    QByteArray TransferXml(const QString& tables) const
    {
        return TransferXml(QStringLiteral("nst"), DefaultHeader(), tables);
    }
    // Runs the importer on the file of the folder; the text of what it threw, empty when nothing.
    QString Import(CZyrXmlImport& importer, const QString& file, const QString& tables = QStringLiteral("Uzle;Osoby"));
    // The setting that takes a file only with a verified signature, on or off.
    void RequireSignature(bool on);
    // The files in the temporary folder, its subfolders included.
    QStringList TemporaryFiles() const;

    QString m_strDbName;
    QString m_strDbVersion;
    QTemporaryDir m_temporary;
    QByteArray m_savedTmpDir;
};
