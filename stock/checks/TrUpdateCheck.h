#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrMessages.h"
#include "product/core/QelShellApp.h"
#include "stock/checks/UpdateCheck.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CZyrProgressCallback;
class CZyrRecordset;
class CZyrRecordsetClass;

// What the user chose on the audit's page: the node (its GUID, "*" for all nodes, empty for none) and the period of
// change, each bound the empty date when not given.
struct SUpdateCheckChoice
{
    QString nodeGuid;
    CZyrDateTime from = CZyrDateTime::NullDate();
    CZyrDateTime to = CZyrDateTime::NullDate();
};

// The audit's wizard as the command sees it; the view layer installs the real one.
class CUpdateCheckSheet
{
public:
    virtual ~CUpdateCheckSheet() = default;
    // Runs the wizard; true after Finish, with the choice filled from the page.
    virtual bool Run(SUpdateCheckChoice& choice) = 0;
};

// The last-change audit: for one node or every node, the tables with rows changed in the period, how many, when last
// and by whom, and the lists that show them, in the protocol "Kontrola dat na poslední změnu.rtf"; no data change.
class CTrUpdateCheck : public CZyrTransaction
{
public:
    using SheetFactory = std::function<std::unique_ptr<CUpdateCheckSheet>(QObject* callingWindow)>;
    // The progress window over the calling window; null when it cannot be made, and the run then does not start.
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(QObject* parent)>;
    // Opens the protocol on the desktop.
    using FileOpener = std::function<bool(const QString& path)>;

    CTrUpdateCheck();
    explicit CTrUpdateCheck(QObject* callingWindow);
    ~CTrUpdateCheck() override;

    static void SetSheetFactory(SheetFactory factory);
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    void SetFileOpener(FileOpener opener) { m_fileOpener = std::move(opener); }

    bool DoPrepare() override;
    bool Exec() override;

    static QString GetProtocolPath();

private:
    struct SListView
    {
        std::shared_ptr<CZyrRecordset> rows;
        QString caption;
    };

    bool IsAllNodes() const;
    QString GetCondition() const { return m_strCondition; }
    void SetNodeFilter(const QString& guid);
    void AddNodeHeader();
    void FillTables();
    QString GetListViewNames(const CZyrRecordsetClass& recordsetClass);
    bool CheckNode(const QString& prefix, CZyrProgressCallback& progress);
    void WriteEntry(const CUpdateCheck& table);
    void OpenMessages();

    ProgressFactory m_progressFactory;
    FileOpener m_fileOpener;
    std::unique_ptr<CUpdateCheckSheet> m_pSheet;
    SUpdateCheckChoice m_choice;
    QString m_strCondition;
    CZyrMessages m_body;
    QString m_strNodeName;
    QString m_strFrom;
    QString m_strTo;
    std::vector<CUpdateCheck> m_tables;
    // One recordset of each list's class, made once, to tell which lists show a table.
    std::vector<SListView> m_listViews;
    bool m_bListViewsRead = false;
};
