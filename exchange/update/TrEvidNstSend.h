#pragma once

#include "exchange/transfer/TrWizPren.h"
#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <span>
#include <vector>

class CZyrRecordset;

// The records of one target node and the name of the envelope they go into, taken when the
// group was made.
struct CNstSendGroup
{
    std::vector<long> keys;
    QString nodeGid;
    QString fileName;
};

// What one record kind of a sender needs: its progress texts, the export mode of its data set and
// the prefix of its file names.
struct CTrEvidNstKind
{
    long kind;
    const char16_t* caption;
    const char16_t* prepareText;
    const char16_t* sendText;
    int exportMode;
    const char16_t* prefix;
};

// The table a sender reads and its own messages.
struct CTrEvidNstFamily
{
    const char16_t* table;
    const char16_t* keyColumn;
    const char16_t* nothingSelected;
    const char16_t* wrongKind;
    const char16_t* wrongExportKind;
    std::span<const CTrEvidNstKind> kinds;
};

// Sends records to the nodes that must carry them out: grouped by target node, one transfer
// envelope per node, each stored as an update file of the register, every record marked sent with
// the name of its file. The table lies in a module above this one and is read by name.
class CTrEvidNstSend : public CZyrTransaction
{
public:
    using ProgressFactory = CTrWizPren::ProgressFactory;

    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    // The envelopes made, one per target node.
    const std::vector<CNstSendGroup>& GetGroups() const { return m_groups; }

    // The code of a node in the file names: the name's last three characters when it ends in "U",
    // four when a digit stands before them, and only then the sending node's designation in front.
    static QString NodeCode(const QString& nodeName, int designation);

    bool Exec() override;

protected:
    CTrEvidNstSend(const CTrEvidNstFamily& family, QObject* listWindow, long kind, std::vector<long> keys);

    // The target node's GUID of the current record; throws when it has none.
    virtual QString TargetOf(CZyrRecordset& record) = 0;
    virtual bool ShowsProgress() const = 0;
    // The keys in the order they are grouped.
    virtual std::vector<long> GroupingOrder() const = 0;
    // What the transfer of a group is told beyond its data.
    virtual void PrepareTransfer(CTrWizPren&) {}

    // A text column of the record by its name.
    static QString& TextColumn(CZyrRecordset& record, const QString& column);

    std::vector<long> m_keys;
    long m_nKind;

private:
    const CTrEvidNstKind* FindKind() const;
    void AddToGroup(CZyrRecordset& record);
    QString GetNstFileName(const QString& nodeGid);
    void CreateNstFile(const CNstSendGroup& group);
    void CheckCancel(CZyrProgressCallback* progress);

    const CTrEvidNstFamily& m_family;
    ProgressFactory m_progressFactory;
    std::vector<CNstSendGroup> m_groups;
};
