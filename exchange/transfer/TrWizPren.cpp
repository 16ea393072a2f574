/*
 * Runs a data transfer, export or import, from its settings to the finished work. DoPrepare fills
 * the member fields either from the command line, through PrepareBatch, or from the wizard and
 * preset modes, through PrepareWizard. Exec then looks at the direction alone, 0 for export and 1
 * for import, and starts the matching branch. RunRouted wraps the whole for callers that hold a
 * request, and refreshes the application afterwards. The wizard and the workbook exchange are
 * functions installed from outside, so each use checks first that they are there.
 */
#include "exchange/transfer/TrWizPren.h"

#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/ftp/TrWizFtpClient.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/db/DbException.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/QelShellApp.h"
#include "product/core/ZyrCryptFunction.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {

const QString kManagersOnly =
    QStringLiteral("Přenos dat může provést jen uživatel s právem manažera nebo administrátora!");

// The profiles that a command line names by GUID, and the export type each stands for.
struct CBatchProfile
{
    const SQelExportIdentity& identity;
    int exportType;
};
// PrepareBatch searches this table by GUID, so a profile without a row here can't be started from
// the command line.
const CBatchProfile kBatchProfiles[] = {
    {.identity = kQelExportAll, .exportType = 0},
    {.identity = kQelExportNoGid, .exportType = 1000},
    {.identity = kQelExportNoGidMapObr, .exportType = 1008},
    {.identity = kQelExportKp, .exportType = 2},
};

constexpr int kExportTypeKp = 2;

// A function's static is ready at first use, whatever the order in which other statics are
// initialised; the same holds for Workbooks.
CTrWizPren::SheetFactory& Sheets()
{
    static CTrWizPren::SheetFactory factory;
    return factory;
}

CTrWizPren::WorkbookExchange& Workbooks()
{
    static CTrWizPren::WorkbookExchange exchange;
    return exchange;
}

} // namespace

void CTrWizPren::SetSheetFactory(SheetFactory factory)
{
    Sheets() = std::move(factory);
}

void CTrWizPren::SetWorkbookExchange(WorkbookExchange exchange)
{
    Workbooks() = std::move(exchange);
}

QString CTrWizPren::RunWorkbook(const CTrWizPrenWorkbook& run)
{
    const WorkbookExchange& exchange = Workbooks();
    // Without the sheets module there is no exchange to start, which fails as a start of the exchange does.
    if (!exchange)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít MS Excel pro přenos !"));
    return exchange(run);
}

// Designation 5 gives kind 7, for example; values not listed, among them the 0 that PrepareWizard
// passes when there is no context, give kind 3.
int CTrWizPren::PresetKindOfDesignation(int designation)
{
    switch (designation) {
    case 2:
        return 6;
    case 5:
        return 7;
    case 4:
        return 8;
    default:
        return 3;
    }
}

// For these modes PrepareWizard sets the export direction and returns without opening the wizard.
// A new mode that needs no wizard has to be added here.
bool CTrWizPren::IsSenderMode(int mode)
{
    switch (mode) {
    case CTrWizPren::kModeReceiptPlans:
    case CTrWizPren::kModeIssuePlans:
    case CTrWizPren::kModeStockingOrders:
    case CTrWizPren::kModeUnstockingOrders:
    case CTrWizPren::kModeEntryPermits:
        return true;
    default:
        return false;
    }
}

CTrWizPren::CTrWizPren() = default;

CTrWizPren::CTrWizPren(QObject* owner) : CZyrTransaction(owner) {}

CTrWizPren::CTrWizPren(CZyrTransaction* outer) : CZyrTransaction(outer) {}

CTrWizPren::~CTrWizPren() = default;

// Presets go in before Execute, because the preparation reads them there. Import mode -1 stands
// for no preset, so it isn't passed on.
bool CTrWizPren::RunRouted(const CTrWizPrenRequest& request, std::optional<CTrWizPrenArguments> commandLine,
                           QObject* caller, ProgressFactory progress, FileOpener opener)
{
    CTrWizPren command(caller);
    // No caller presets mode 0, the first option of the wizard.
    if (request.exportMode != 0)
        command.SetExportMode(request.exportMode);
    if (request.importMode != -1)
        command.SetImportMode(request.importMode);
    command.SetFileName(request.fileName);
    for (const long key : request.recordKeys)
        command.GetRecordKeys().Add(key);
    if (commandLine)
        command.SetCommandLine(*commandLine);
    command.SetProgressFactory(std::move(progress));
    command.SetFileOpener(std::move(opener));
    const bool ok = command.Execute();
    CZyrDatabase* database = ZyrAppDatabase();
    // Only a committed import stored the node row: an undone one would be waited for in vain.
    if (ok && command.GetImportedNode() > 0 && database && database->IsOpen()) {
        CRsUzle nodes(database);
        nodes.SetClock(request.clock);
        nodes.OpenWaitForRows(command.GetImportedNode());
        nodes.Close();
    }
    // Asked apart from ok: the reload depends on whether an import was done, not on the result of
    // the whole command.
    if (command.IsImportDone())
        if (CQelShellApp* app = QelGetShellApp())
            app->ReloadAfterDataChange();
    return ok;
}

bool CTrWizPren::IsSilent() const
{
    return CZyrTransaction::IsSilent() || m_bSilent;
}

void CTrWizPren::WriteLog(const QString& text)
{
    // In a silent run the text goes to the log beside the transfer file as well as to the base
    // class's log.
    if (IsSilent())
        WriteTransferLog(text);
    CZyrTransaction::WriteLog(text);
}

// Just the last suffix is exchanged: /data/kraj.2010.nst with .log gives /data/kraj.2010.log, in
// the same folder.
QString CTrWizPren::CompanionFile(const QString& file, const QString& extension)
{
    const QFileInfo info(file);
    return QDir(info.path()).filePath(info.completeBaseName() + extension);
}

void CTrWizPren::WriteTransferLog(const QString& text)
{
    WriteTransferLog(m_strFileName, text);
}

void CTrWizPren::WriteTransferLog(const QString& file, const QString& text)
{
    // Without a transfer file there is no place for a companion log, as when the command line
    // lacks the file name.
    if (file.isEmpty())
        return;
    CZyrDataApp::AppendToFile(CompanionFile(file, QStringLiteral(".log")), text, true);
}

// Either of the two rights is enough. The snapshot setting comes after the preparation because
// that is what settles m_nDirection; set earlier, it would follow the old direction.
bool CTrWizPren::DoPrepare()
{
    // Transfers replace data wholesale: managers and administrators only. The refusal says so in
    // the window, and on a command-line run on standard error and in the log.
    if (const CQelShellApp* app = QelGetShellApp())
        if (const CZyrUser* user = app->GetUser();
            user && !user->HasRight(CZyrUser::kAdmin) && !user->HasRight(CZyrUser::kManager)) {
            ZyrShowMessage(EZyrMessage::Error, kManagersOnly);
            return false;
        }
    // A command that another command runs never reads the command line.
    const bool prepared = IsSilent() && !HasParent() ? PrepareBatch() : PrepareWizard();
    // An export's rows and the rows they refer to come from one state of the database.
    SetReadsOneSnapshot(m_nDirection == 0);
    return prepared;
}

// Turns the arguments into the fields that Exec uses. The first missing or unknown one ends the
// preparation with a message, and the log's opening line is written only once the checks have
// passed.
bool CTrWizPren::PrepareBatch()
{
    if (!m_commandLine)
        return false;
    const CTrWizPrenArguments& arguments = *m_commandLine;
    if (arguments.bProgress)
        SetSilent();
    // Stored before anything else is checked, since WriteTransferLog derives the log's path from
    // it.
    m_strFileName = arguments.strFile;
    if (m_strFileName.isEmpty()) {
        ShowMessage(QStringLiteral("Nebyl použit parametr pro název souboru."), EZyrMessage::Error);
        return false;
    }
    if (!arguments.bImport && !arguments.bExport) {
        ShowMessage(QStringLiteral("Nebyl použit parametr pro rozlišení, zda jde o export nebo import."),
                    EZyrMessage::Error);
        return false;
    }
    if (arguments.bNoTransaction)
        SetUseTransaction(false);
    if (arguments.bExport) {
        const QString& profile = arguments.strExportProfile;
        if (profile.isEmpty()) {
            ShowMessage(QStringLiteral("Nebyl použit parametr pro gid přenosu."), EZyrMessage::Error);
            return false;
        }
        m_nDirection = 0;
        m_strNote = arguments.strExportNote;
        // -1 means that no profile has matched yet. It has to be reset here because 0 is a valid
        // type, and it is tested after the search.
        m_nExportType = -1;
        for (const CBatchProfile& known : kBatchProfiles) {
            if (profile == QString::fromUtf16(known.identity.guid)) {
                m_nExportType = known.exportType;
                m_strProfileCaption = QString::fromUtf16(known.identity.caption);
            }
        }
        // For this profile the note doubles as the GUID of the document to export. An empty note
        // skips the search and leaves the chapter as it was.
        if (m_nExportType == kExportTypeKp && !m_strNote.isEmpty()) {
            m_nKpChapter = FindKpRootChapter(m_strNote);
            if (m_nKpChapter == 0) {
                ShowMessage(QStringLiteral("Nebyl nalezen dokument s klíčem '") + ZyrQuotedValue(m_strNote) + u'\'',
                            EZyrMessage::Error);
                return false;
            }
        }
        if (m_nExportType == -1) {
            ShowMessage(QStringLiteral("Nebyl nalezen typ exportu '") + profile + u'\'', EZyrMessage::Error);
            return false;
        }
    }
    if (arguments.bImport) {
        m_nDirection = 1;
        m_bFullRestore = arguments.bDeleteAll;
        m_bRefuseUnknownNodes = arguments.bDelete;
        m_bInsertOnly = arguments.bInsertOnly;
        m_strImportOption1 = arguments.strImportParam3;
        m_strImportOption2 = arguments.strImportParam4;
        // No wizard page has read the file's header in a batch run, so no database name or version
        // is carried over from it.
        m_strHeaderDbName.clear();
        m_strHeaderDbVersion.clear();
    }
    WriteTransferLog(QStringLiteral("Přenos zahájen ..."));
    return true;
}

// Presets are turned into the wizard's starting values, then the wizard runs and its choice is
// taken over. A mode that isn't handled here returns false, so the command doesn't run.
bool CTrWizPren::PrepareWizard()
{
    CTrWizPrenChoice& choice = m_wizard;
    // A key file chosen earlier is kept; the default path fills in just for an empty one.
    if (choice.privateKeyFile.isEmpty())
        choice.privateKeyFile = CZyrCryptFunction::GetPrivateKeyFilePath();
    if (m_nExportMode != -1) {
        m_nExportType = m_nExportMode;
        if (IsSenderMode(m_nExportMode)) {
            m_nDirection = 0;
            return true;
        }
        choice.exportMode = m_nExportMode;
        switch (m_nExportMode) {
        case kModeClientAuthority: {
            const CQelShellApp* app = QelGetShellApp();
            const CQelShellContext* context = app ? app->GetContext() : nullptr;
            // The application or its context may be missing; designation 0 then leads to the
            // default kind.
            choice.kind = PresetKindOfDesignation(context ? context->GetNodeDesignation() : 0);
            choice.ftpUpload = true;
            choice.updateCheck = true;
            choice.fileName = CTrWizFtpClient::GetTransferFileName(QStringLiteral("TPKV"));
            choice.startPage = CTrWizPrenChoice::kPageExportFile;
            break;
        }
        case kModeOwnNode:
        case kModeTemplates:
            choice.fileName = m_strFileName;
            choice.startPage = CTrWizPrenChoice::kPageExportFile;
            break;
        case kModeStockItems:
            choice.startPage = CTrWizPrenChoice::kPageStore;
            break;
        default:
            // An export mode without a case of its own is let through only when an import mode is
            // preset too; the block below then decides.
            if (m_nImportMode == -1)
                return false;
        }
    }
    if (m_nImportMode != -1) {
        if (m_nImportMode != kImportModeStockStates)
            return false;
        // Set after the export presets, so the import direction and page replace what those put
        // into the choice.
        choice.direction = 1;
        choice.workbookOnly = true;
        choice.startPage = CTrWizPrenChoice::kPageImport;
    }
    const SheetFactory& factory = Sheets();
    if (!factory) {
        if (!IsSilent())
            ShowMessage(QStringLiteral("Průvodce nastavením přenosu dat není v programu k dispozici !"),
                        EZyrMessage::Information);
        return false;
    }
    m_pSheet = factory(GetCallingWindow());
    // A cancelled wizard returns before TakeChoice, so nothing from its pages reaches the
    // command's fields.
    if (!m_pSheet || !m_pSheet->Run(choice))
        return false;
    TakeChoice();
    return true;
}

// Copies just the fields of the chosen direction. After an export choice the import settings keep
// their values, and the other way round, so code that runs later must read only those of its own
// direction.
void CTrWizPren::TakeChoice()
{
    const CTrWizPrenChoice& choice = m_wizard;
    m_nDirection = choice.direction;
    if (choice.direction == 0) {
        m_nExportType = choice.exportMode;
        m_strFileName = choice.fileName;
        m_strNote = choice.note;
        m_strProfileCaption = choice.profileCaption;
        m_bFtpUpload = choice.ftpUpload;
        m_bUpdateCheck = choice.updateCheck;
        m_nKpChapter = choice.kpChapter;
        m_bKpWithSubchapters = choice.kpWithSubchapters;
        return;
    }
    m_strFileName = choice.importFile;
    m_bFullRestore = choice.fullRestore;
    m_bRefuseUnknownNodes = choice.refuseUnknownNodes;
    m_strHeaderDbName = choice.headerDbName;
    m_strHeaderDbVersion = choice.headerDbVersion;
}

// Finds the document's top chapter, the one with no parent in nKpObjVys. The result 0 covers an
// unavailable database, an unregistered table, a failed query and no matching row alike;
// PrepareBatch reports them with one message.
long CTrWizPren::FindKpRootChapter(const QString& documentGuid)
{
    CZyrDatabase* database = GetDatabase();
    if (!database || (!database->IsOpen() && !database->Open()))
        return 0;
    // The recordset class is looked up by table name, so this code needs no header of the module
    // that defines it.
    const CZyrRecordsetClass* chapters = database->FindRecordsetClass(QStringLiteral("KpObj"));
    if (!chapters)
        return 0;
    std::unique_ptr<CZyrRecordset> chapter = chapters->CreateObject(database);
    // The chapters name their document by its key.
    chapter->SetFilter(QStringLiteral("nKp IN (SELECT nKp FROM Kp WHERE gKp = ") + SqlTextLiteral(documentGuid) +
                       QStringLiteral(") AND nKpObjVys IS NULL"));
    if (!chapter->Open())
        return 0;
    // The key is read before Close, while the recordset still stands on its row; if several rows
    // match, the first one counts.
    const long key = chapter->IsEOF() ? 0 : chapter->GetKey();
    chapter->Close();
    return key;
}

// Returns true once the branch has come back, so a failure has to leave it as an exception. A
// direction other than 0 or 1 does no work.
bool CTrWizPren::Exec()
{
    if (m_nDirection == 0)
        RunExport();
    else if (m_nDirection == 1)
        RunImport();
    return true;
}

// Runs a step and sorts what it throws. The order of the handlers matters: logic_error derives
// from std::exception, so the general handler placed first would take user messages and cancels
// too and prefix them with the failure text. Database exceptions pass through unchanged. A
// logic_error with empty text shows nothing here but still ends the run.
void CTrWizPren::RunCaught(const QString& failure, void (CTrWizPren::*run)())
{
    try {
        (this->*run)();
    } catch (const CDBException&) {
        throw;
    } catch (const std::logic_error& e) {
        // A message meant for the user, a cancel among them: shown as it stands, and no second one.
        if (const QString text = QString::fromUtf8(e.what()); !text.isEmpty())
            ShowMessage(text, EZyrMessage::Plain);
        // Thrown after the message so that the run still fails, while the text isn't reported
        // again.
        ZyrThrowShownError();
    } catch (const std::exception& e) {
        ZyrThrowDbError(failure + QString::fromUtf8(e.what()));
    }
}

void CTrWizPren::RunExport()
{
    // The workbook mode has an export path of its own; the other types go through DoExportZyr.
    if (m_nExportType == kModeWorkbook) {
        ExportExcel();
        return;
    }
    DoExportZyr();
}

void CTrWizPren::RunImport()
{
    // Cleared before the import starts, so that a failure early on doesn't leave the GUID and
    // caption of a previous file.
    m_strImportGuid.clear();
    m_strImportCaption.clear();
    DoImportZyr();
}
