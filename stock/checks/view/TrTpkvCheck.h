#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrMessages.h"
#include "stock/checks/TpkvCheckRules.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class CRsBase;
class CTpkvCheckSheet;
class CZyrProgressCallback;
class CZyrDatabase;
class CZyrRecordset;

// The kinds of data of the completeness check in the order they run.
enum ETpkvKind : std::size_t
{
    kTpkvProstr,
    kTpkvZdroje,
    kTpkvUctPolozky,
    kTpkvBudovy,
    kTpkvEvidSklady,
    kTpkvInventSkup,
    kTpkvDoklady,
    kTpkvNd,
    kTpkvUcelUziti,
    kTpkvArchivace,
    kTpkvKindCount
};

// A kind's check box and caption on the page, its letter in the stored parameters, its word in the progress text
// and its two count lines in the protocol (none for the archive).
struct STpkvKind
{
    char letter;
    int checkId;
    const char* caption;
    const char* word;
    const char* checkedLine;
    const char* faultyLine;
};

extern const std::array<STpkvKind, kTpkvKindCount> kTpkvKinds;

// What the page hands over: the chosen kinds, the TPKV-only option, the node ("*" all nodes) and the change dates
// (the NULL date when not given).
struct STpkvCheckChoice
{
    std::array<bool, kTpkvKindCount> kinds{};
    bool tpkvOnly = true;
    QString nodeGuid;
    CZyrDateTime from = CZyrDateTime::NullDate();
    CZyrDateTime to = CZyrDateTime::NullDate();
};

// The completeness check of one or all nodes for the authority: every chosen kind record by record, an RTF protocol
// of the faulty records with their fixes, and the run's statistics on the own node's row. In form mode it checks
// only the own node's stock documents changed today, without the page.
class CTrTpkvCheck : public CZyrTransaction
{
public:
    // Runs the page to its end and answers its result (kCmdWizFinish after Finish).
    using Runner = std::function<int(CTpkvCheckSheet&)>;
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(QObject* parent)>;
    // Opens the protocol in the desktop's program; false when it cannot.
    using FileOpener = std::function<bool(const QString& path)>;

    CTrTpkvCheck();
    explicit CTrTpkvCheck(QObject* callingWindow);
    ~CTrTpkvCheck() override;

    void SetRunner(Runner runner) { m_runner = std::move(runner); }
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    void SetFileOpener(FileOpener opener) { m_fileOpener = std::move(opener); }
    void SetFormMode() { m_bFormMode = true; }

    bool DoPrepare() override;
    bool Exec() override;

    // The faulty stock documents of the run.
    long GetDocumentErrorCount() const { return m_totalErrors[kTpkvDoklady]; }
    QString GetProtocolPath() const;
    bool IsAllNodes() const { return m_choice.nodeGuid == QLatin1String("*"); }
    const CZyrMessages& GetMessages() const { return m_messages; }
    long GetTotalCheckedCount() const;
    long GetTotalErrorCount() const;
    double GetTotalErrorPercent() const;

private:
    QString GetNodeGuid() const;
    // The preparation counts before the run's own connection is open: through the program's connection then.
    CZyrDatabase* CountingDatabase() const;
    void SetNodeFilter(const QString& guid);
    // The node-and-date condition on the table of the source name; the node alone with dateless.
    QString GetFilter(const QString& source, bool dateless = false) const;
    QString GetDocumentFilter() const;
    // The kind's condition with its TPKV test when only the authority's records are checked.
    QString GetKindFilter(ETpkvKind kind) const;
    void CountAll();
    void CountNode(const QString& guid);
    void Count(std::array<long, kTpkvKindCount>& counts);
    void CheckNode(const QString& prefix, CZyrProgressCallback& progress);
    void CheckKind(ETpkvKind kind, const QString& prefix, CZyrProgressCallback& progress);
    // One pass over the kind's rows; the rule answers the row's hints and label.
    using Rule = std::function<QString(CZyrRecordset& row, QString& label)>;
    void Scan(ETpkvKind kind, CZyrRecordset& scan, const QString& prefix, CZyrProgressCallback& progress,
              const Rule& rule);
    QString CheckDocumentItems(CZyrRecordset& document, bool zuka);
    STpkvParams Params(CZyrRecordset& scan, const char* table, const char* master);
    void OpenMessages();
    void WriteUzelInfo();
    long NodeChecked() const;
    long NodeErrors() const;

    Runner m_runner;
    ProgressFactory m_progressFactory;
    FileOpener m_fileOpener;
    std::unique_ptr<CTpkvCheckSheet> m_pSheet;
    CTpkvCheckRules m_rules;
    STpkvCheckChoice m_choice;
    bool m_bFormMode = false;
    std::array<long, kTpkvKindCount> m_nodeCounted{};
    std::array<long, kTpkvKindCount> m_nodeErrors{};
    std::array<long, kTpkvKindCount> m_totalCounted{};
    std::array<long, kTpkvKindCount> m_totalErrors{};
    QString m_strNode;
    QString m_strNodeName;
    QString m_strFrom;
    QString m_strTo;
    mutable QString m_strOwnGuid;
    CZyrMessages m_messages;
};
