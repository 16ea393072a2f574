#pragma once

#include "exchange/transfer/TrWizPrenChoice.h"
#include "exchange/transfer/TrWizPrenWorkbook.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrMemoTables.h"
#include "product/core/QelTransferSwitches.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CZyrClock;
class CZyrDatabase;
class CZyrMessages;
class CZyrRecordset;
class CZyrProgressCallback;
class CZyrXmlExport;
class CZyrXmlImport;
class CTrTransferFollowUp;
struct CTrWizPrenCollect;

// The arguments of a transfer verb of the command line, as the shell has sorted them.
using CTrWizPrenArguments = CQelTransferSwitches;

// What the shell's caller presets: the export mode (0: none), the import mode (-1: none), the file
// name it proposes and the keys of the records it sends.
struct CTrWizPrenRequest
{
    int exportMode = 0;
    int importMode = -1;
    QString fileName{};
    std::vector<long> recordKeys{};
    // The clock of the wait for an imported node's row; the system's when none.
    const CZyrClock* clock = nullptr;
};

// The one command that exports this node's data into a transfer file and imports a transfer file
// of another node: from the command line, or preset by a form, list or sender. In silent mode its
// messages go to the application log and to the transfer log beside the file.
class CTrWizPren : public CZyrTransaction
{
public:
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption)>;
    // Hands a produced file to the desktop; false when it could not be opened.
    using FileOpener = std::function<bool(const QString& path)>;
    // The wizard over the calling window; the user-interface layer installs it.
    using SheetFactory = std::function<std::unique_ptr<CTrWizPrenSheet>(QObject* callingWindow)>;

    // Export modes that other commands preset.
    static constexpr int kModeStockItems = 1001;
    static constexpr int kModeReceiptPlans = 1002;
    static constexpr int kModeIssuePlans = 1003;
    static constexpr int kModeTemplates = 1004;
    static constexpr int kModeStockingOrders = 1005;
    static constexpr int kModeUnstockingOrders = 1006;
    static constexpr int kModeEntryPermits = 1007;
    static constexpr int kModeClientAuthority = 7;
    static constexpr int kModeOwnNode = 8;
    static constexpr int kModeMapIcons = 1008;
    // The workbook import of the register's stock states, and the sheet its workbook must hold.
    static constexpr int kImportModeStockStates = 1001;
    static constexpr int kWorkbookStockStates = 1028;
    // The sheet of the authority's means catalogue, which the data checks export for each custodian.
    static constexpr int kWorkbookMeansCatalogue = 1024;

    CTrWizPren();
    explicit CTrWizPren(QObject* owner);
    // A step of another command, on its database and without a transaction of its own.
    explicit CTrWizPren(CZyrTransaction* outer);
    ~CTrWizPren() override;

    // The shell's run of the command: the preset export mode (0: none), the transfer arguments of a
    // command-line run; after an import it waits for the imported node's row and reloads the
    // application.
    static bool RunRouted(const CTrWizPrenRequest& request, std::optional<CTrWizPrenArguments> commandLine,
                          QObject* caller, ProgressFactory progress, FileOpener opener);
    static void SetSheetFactory(SheetFactory factory);
    // Runs a workbook exchange and answers its summary, raising its failure; the module that knows
    // the standardised sheets installs it.
    using WorkbookExchange = std::function<QString(const CTrWizPrenWorkbook& run)>;
    static void SetWorkbookExchange(WorkbookExchange exchange);
    // The installed exchange's run; without one it raises that the exchange did not start.
    static QString RunWorkbook(const CTrWizPrenWorkbook& run);
    // The kind of export without personal data that the client-authority preset takes from the
    // context node's designation.
    static int PresetKindOfDesignation(int designation);

    // The upload and update that an export may ask for (not owned; null: none in the program).
    static void SetFollowUp(CTrTransferFollowUp* followUp);

    // ---- Presets.
    void SetExportMode(int mode) { m_nExportMode = mode; }
    void SetImportMode(int mode) { m_nImportMode = mode; }
    void SetFileName(const QString& name) { m_strFileName = name; }
    void SetStoreNodeGid(const QString& guid) { m_strStoreNodeGid = guid; }
    // The node's private key file; by default the one beside the program.
    void SetPrivateKeyFile(const QString& file) { m_wizard.privateKeyFile = file; }
    void SetSilent() { m_bSilent = true; }
    void SetNoResultReport() { m_bResultReport = false; }
    void SetCommandLine(const CTrWizPrenArguments& arguments) { m_commandLine = arguments; }
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    void SetFileOpener(FileOpener opener) { m_fileOpener = std::move(opener); }
    CZyrMemoRecords& GetRecordKeys() { return m_recordKeys; }
    // What the wizard collected (after the preparation) or what the batch set.
    const CTrWizPrenChoice& GetChoice() const { return m_wizard; }
    // The batch note the export wrote into its file's header.
    const QString& GetNote() const { return m_strNote; }

    // ---- Results of an import run.
    bool IsImportDone() const { return m_bImportDone; }
    long GetImportedNode() const { return m_nImportedNode; }
    QString GetImportedProfileGuid() const { return m_strImportGuid; }
    QString GetImportedProfileCaption() const { return m_strImportCaption; }

    // ---- Command slots.
    void WriteLog(const QString& text) override;
    bool IsSilent() const override;
    bool DoPrepare() override;
    bool Exec() override;

    // Makes the text the whole content of "<file name>.log" beside the transfer file.
    void WriteTransferLog(const QString& text);

    // The rows of the keys with what they refer to, into the memo, under a progress window.
    void CollectPlans(const CZyrMemoRecords& keys, CZyrMemoTables& memo, const QString& nodeName);
    void CollectDocuments(const CZyrMemoRecords& keys, CZyrMemoTables& memo, const QString& nodeName);

    // ---- The selections of the partial exports: what each puts into the profile's record lists.
    // The rows of one data group of the own node (0 hazardous substances, 1 organisations, 2 resources).
    void SelectOwnNodeRows(int group, CZyrMemoTables& memo);
    // The chosen nodes, each checked that its data point at no node left out.
    void SelectNodes(const QList<long>& chosen, CZyrMemoRecords& nodes);
    // Fails naming the source node, the first node of the collected rows that is not chosen and the part.
    void CheckNodeReferences(CZyrMemoTables& collected, const CZyrMemoRecords& chosen, long sourceNode,
                             const QString& part);
    // The addresses of the persons (of the own node only, when asked), which the profile keeps out.
    void CollectPersonAddresses(CZyrMemoRecords& addresses, bool ownNodeOnly);
    void SelectTpkvStores(CZyrMemoTables& memo, bool ownNode, bool stores, const QString& ministry);
    void SelectZukaOrders(CZyrMemoTables& memo, bool ownNode, const QDate& from, const QDate& to,
                          const QString& branch);
    void SelectSituationTemplates(const CZyrMemoRecords& keys, CZyrMemoTables& memo);
    void SelectMapIcons(CZyrMemoTables& memo);
    void CollectStoreResources(const CZyrMemoRecords& keys, CZyrMemoTables& memo, const QString& storeIdent,
                               long storeKey);
    // The chosen crisis-plan chapter (with its subchapters when asked) and what each chapter shows.
    void SelectKpDocument(CZyrMemoTables& memo);
    void SelectOrgUnitPersons(long unit, CZyrMemoTables& memo);
    // The measure with the measures below it, each once, and their tasks with the tasks' resources.
    void SelectProjectNetwork(long measure, CZyrMemoTables& memo);
    // What a chapter's general overview reads its rows from: the overview's list recordset, the
    // recordset that collects a row's key, and whether the overview itself was found. The view
    // layer, which knows the overviews' source lists, installs the factory.
    struct SGeneralTable
    {
        std::unique_ptr<CZyrRecordset> rows;
        std::unique_ptr<CZyrRecordset> keys;
        bool overview = false;
        // What the recordsets need while they are read.
        std::shared_ptr<void> owner{};
    };
    using GeneralTableFactory = std::function<SGeneralTable(CZyrDatabase* database, long chapter, long tableCode,
                                                            long node, const QString& nodeGuid)>;
    static void SetGeneralTableFactory(GeneralTableFactory factory);
    // The rows of the chapter's general overview, each with what its table brings.
    void SelectGeneralTableRows(CZyrMemoTables& memo, long chapter, long tableCode, long node, const QString& nodeGuid);
    void SelectGeneralTableRow(const QString& table, long key, CZyrMemoTables& memo);
    // The rows that refer to the key, each with what it refers to.
    void AddShapeToMemo(long key, CZyrMemoTables& memo);
    void AddPersonFunctionsToMemo(long key, CZyrMemoTables& memo);
    void AddOrgMembersToMemo(long key, CZyrMemoTables& memo);
    void AddThreatCausesToMemo(long key, CZyrMemoTables& memo);

protected:
    // The importer of the run.
    virtual std::unique_ptr<CZyrXmlImport> CreateImporter();
    // What the import page's header reader found in the file: its database name and version.
    void SetImportHeader(const QString& name, const QString& version)
    {
        m_strHeaderDbName = name;
        m_strHeaderDbVersion = version;
    }
    // What the export page asks for after the file is written: the upload and the update.
    void SetExportFollowUps(bool upload, bool update)
    {
        m_bFtpUpload = upload;
        m_bUpdateCheck = update;
    }

private:
    // The stock data sets that senders prepare without any wizard.
    static bool IsSenderMode(int mode);
    bool PrepareBatch();
    bool PrepareWizard();
    // The choice of a finished wizard becomes the run's.
    void TakeChoice();
    // The public key stored for the node; failures as the export's.
    QString NodePublicKey(const QString& nodeGuid);
    long FindKpRootChapter(const QString& documentGuid);
    void RunExport();
    void RunImport();
    void DoExportZyr();
    void DoImportZyr();
    // The run: framework failures pass, a logic error is shown as it stands, any other failure
    // ends the command with the failure text in front.
    void RunCaught(const QString& failure, void (CTrWizPren::*run)());
    void ExportZyr();
    void ImportZyr();
    std::unique_ptr<CZyrXmlExport> CreateProfile();
    // The workbook of the import file: imported, or copied when its path asks for it.
    void ImportWorkbook();
    // The report of an import, told once it is committed: it needs nothing of the command, which
    // may be gone by then.
    struct SImportReport;
    static void OpenImportMessages(const QString& file, const CZyrMessages& messages, const FileOpener& opener);
    // The rows of the keys under a progress window whose line is the text; with a store key the
    // store's row first.
    void Collect(const CTrWizPrenCollect& routine, const CZyrMemoRecords& keys, CZyrMemoTables& memo,
                 const QString& line, long storeKey);
    // A recordset of a table of a module above this one, by its registered class.
    std::unique_ptr<CZyrRecordset> CreateOfTable(const QString& table);
    // The file beside the transfer file with the extension.
    static QString CompanionFile(const QString& file, const QString& extension);
    // Makes the text the whole content of the transfer log beside the file (none without a file).
    static void WriteTransferLog(const QString& file, const QString& text);
    // The version of the database that wrote the file, as its header says; empty when unknown.
    QString ReadFileDbVersion() const;
    // The report lines of the upload and the update that followed an export.
    QString RunFollowUps();

    std::optional<CTrWizPrenArguments> m_commandLine;
    ProgressFactory m_progressFactory;
    FileOpener m_fileOpener;
    QString m_strFileName;
    QString m_strStoreNodeGid;
    bool m_bImportDone = false;
    long m_nImportedNode = 0;
    int m_nExportMode = -1;
    int m_nImportMode = -1;
    CZyrMemoRecords m_recordKeys;
    bool m_bSilent = false;
    bool m_bCompletionMessage = true;
    QString m_strImportGuid;
    QString m_strImportCaption;
    bool m_bResultReport = true;

    // What the run does: 0 export, 1 import, -1 nothing.
    int m_nDirection = -1;
    int m_nExportType = -1;
    QString m_strNote;
    QString m_strProfileCaption;
    long m_nKpChapter = 0;
    bool m_bFtpUpload = false;
    bool m_bUpdateCheck = false;
    bool m_bFullRestore = false;
    bool m_bRefuseUnknownNodes = false;
    bool m_bInsertOnly = false;
    QString m_strImportOption1;
    QString m_strImportOption2;
    QString m_strHeaderDbName;
    QString m_strHeaderDbVersion;
    CTrWizPrenChoice m_wizard;
    // Lives as long as the command: the import reads what its page's header reader decrypted.
    std::unique_ptr<CTrWizPrenSheet> m_pSheet;

    // The workbook export: the ticked sheets of the node into a workbook instead of a transfer file.
    static constexpr int kModeWorkbook = 3;
    void ExportExcel();

    // ---- The selections' own steps.
    struct SKpChapter;
    struct SReferenceCheck;
    // The progress window of a selection, none on a silent run; its range is 0 to steps.
    std::unique_ptr<CZyrProgressCallback> OpenSelectionProgress(int steps, const QString& text);
    // Fails with the cancel text when the user asked to cancel.
    void CheckSelectionCancel(CZyrProgressCallback* progress);
    void RunReferenceCheck(const SReferenceCheck& check, const CZyrMemoRecords& chosen, long node);
    // The five checks of the node against the chosen nodes; with tables, the chapter tables too.
    void CheckOwnNodeReferences(const CZyrMemoRecords& chosen, long node, bool tables, CZyrProgressCallback* progress);
    std::unique_ptr<CZyrXmlExport> CreateGroupProfile();
    std::unique_ptr<CZyrXmlExport> CreateClientAuthorityProfile();
    std::unique_ptr<CZyrXmlExport> CreateNodesProfile();
    void SelectKpChapter(long chapter, CZyrMemoTables& memo, CZyrProgressCallback* progress);
    void SelectKpSubchapters(const QString& outline, CZyrMemoTables& memo, CZyrProgressCallback* progress);
    void SelectKpResponsiblePerson(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpProcessorOrg(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpProcessorBuildings(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpSubstanceStorage(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpNeeds(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpStocks(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpServiceStates(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpThreats(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpContracts(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpForces(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpMeans(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpServices(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpNodePersons(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpChapterData(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpGeneralTable(const SKpChapter& chapter, CZyrMemoTables& memo);
    void SelectKpTables(const SKpChapter& chapter, CZyrMemoTables& memo);
    bool m_bKpWithSubchapters = true;
};
