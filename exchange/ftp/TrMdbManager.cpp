#include "exchange/ftp/TrMdbManager.h"

#include "exchange/ftp/TrWizFtpClient.h"
#include "exchange/transfer/TrWizPren.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/platform/db/Database.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFileInfo.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/QelShellApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

namespace {

const QString kWholeDatabaseProfile = QStringLiteral("CB75631A-01D0-4E06-9C0E-7DD1514F0ADD");
const QString kArchiveNote = QStringLiteral("Archiv pro opravu a komprimaci MDB databáze");
const QString kNone = QStringLiteral("NONE");
const QString kProgress = QStringLiteral("progress");
const QString kDatabaseExtension = QStringLiteral(".sqlite");
// The files that the embedded database keeps beside its file while it is open.
const QString kCompanions[] = {QStringLiteral("-wal"), QStringLiteral("-shm")};

QString CopyFailed(const QString& database)
{
    return QStringLiteral("Databázový soubor '") + database + QStringLiteral("' se nepodařilo zkopírovat!");
}

// Resets the command-line object when the run leaves, by whatever way.
class CCommandLineRun
{
public:
    CCommandLineRun(const CTrMdbManagerHost& host, const QStringList& arguments, bool fullRestore) : m_host(host)
    {
        Reset();
        if (m_host.loadCommandLine)
            m_host.loadCommandLine(arguments, fullRestore);
    }
    CCommandLineRun(const CCommandLineRun&) = delete;
    CCommandLineRun& operator=(const CCommandLineRun&) = delete;
    ~CCommandLineRun() { Reset(); }

private:
    void Reset()
    {
        if (m_host.loadCommandLine)
            m_host.loadCommandLine(QStringList(), false);
    }
    const CTrMdbManagerHost& m_host;
};

} // namespace

CTrMdbManager::CTrMdbManager(CTrMdbManagerHost host, const QString& programFolder)
    : m_host(std::move(host)),
      m_strProgramFolder(programFolder.isEmpty() ? QString::fromStdString(GetProgramFolder()) : programFolder)
{
    // The run closes and reopens the connection a transaction would be on; the two transfer runs
    // keep their own.
    SetUseTransaction(false);
}

QString CTrMdbManager::BackupPath(const QString& archive)
{
    return ChangeExtension(archive, kDatabaseExtension);
}

bool CTrMdbManager::DoPrepare()
{
    const CZyrDatabase* database = ZyrAppDatabase();
    if (!database)
        return false;
    if (database->IsServer()) {
        ShowMessage(kServerRefused, EZyrMessage::Warning);
        return false;
    }
    if (!database->IsAccess()) {
        ShowMessage(kNotEmbedded, EZyrMessage::Warning);
        return false;
    }
    return AskYesNo(QStringLiteral("Opravdu chcete provést opravu a komprimaci mdb databáze?"));
}

std::unique_ptr<CTrWizPren> CTrMdbManager::CreateTransfer(bool withWindow)
{
    return withWindow ? std::make_unique<CTrWizPren>(GetCallingWindow()) : std::make_unique<CTrWizPren>();
}

bool CTrMdbManager::RunTransfer(const QStringList& arguments, const CQelTransferSwitches& transfer, bool withWindow,
                                QString& error)
{
    const CCommandLineRun commandLine(m_host, arguments, transfer.bDeleteAll);
    const std::unique_ptr<CTrWizPren> command = CreateTransfer(withWindow);
    command->SetCommandLine(transfer);
    command->SetSilent();
    const bool ok = command->Execute();
    error = command->GetErrorText();
    return ok;
}

QString CTrMdbManager::MoveToBackup(const QString& database, const QString& backup)
{
    // A last connection that closes folds the journal into the file and removes it; one still
    // open keeps it there, and the file alone would not be the whole database.
    if (QFile::exists(database + kCompanions[0])) {
        try {
            CDatabase last;
            last.OpenEx(SqliteConnectString(database));
            last.Close();
        } catch (const CDBException& e) {
            // The caller reports the copy; the log keeps why the file could not be closed.
            ZyrLogFailure("CTrMdbManager::MoveToBackup", e);
            return CopyFailed(database);
        }
        if (QFile::exists(database + kCompanions[0]))
            return CopyFailed(database);
    }
    QStringList copied = {database};
    for (const QString& companion : kCompanions)
        if (QFile::exists(database + companion))
            copied << database + companion;
    for (const QString& file : copied) {
        CZyrFileInfo info;
        info.LoadFromPath(file, 0);
        if (info.m_strPath.isEmpty() || !info.CopyTo(backup + file.mid(database.size())))
            return CopyFailed(database);
    }
    for (const QString& file : copied)
        if (!RemoveFile(file))
            return QStringLiteral("Databázový soubor '") + database + QStringLiteral("' se nepodařilo vymazat!");
    return QString();
}

void CTrMdbManager::CloseMainWindow()
{
    const CZyrDataApp* app = CZyrDataApp::Current();
    if (QObject* window = app ? app->GetMainWindow() : nullptr)
        QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
}

bool CTrMdbManager::Exec()
{
    const QString archiveFolder = m_strProgramFolder + QStringLiteral("ARCHIV");
    if (!FolderExists(archiveFolder) && !CreateFolderPath(archiveFolder))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit cestu s právem zápisu: '") + archiveFolder +
                        QStringLiteral("'!"));
    const QString archive = CTrWizFtpClient::GetTransferFileName(QStringLiteral("ARCHIV"), m_strProgramFolder);

    QString error;
    if (!RunTransfer({QStringLiteral("exp"), archive, kWholeDatabaseProfile, kArchiveNote, kProgress},
                     CTrWizPrenArguments{.bExport = true,
                                         .bProgress = true,
                                         .strFile = archive,
                                         .strExportProfile = kWholeDatabaseProfile,
                                         .strExportNote = kArchiveNote},
                     true, error))
        ZyrThrowDbError(kArchiveFailed + (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error));

    // A repair earlier on the same day left its copy under the same name.
    const QString backup = BackupPath(archive);
    for (const QString& file : {backup, backup + kCompanions[0], backup + kCompanions[1]})
        if (FileExists(file) && !RemoveFile(file))
            ZyrThrowDbError(QStringLiteral("Existující soubor '") + file + QStringLiteral("' se nepodařilo vymazat!"));

    CZyrDataApp* app = CZyrDataApp::Current();
    CZyrCore* core = app ? app->GetCore() : nullptr;
    CZyrDatabase* database = core ? core->GetDatabase() : nullptr;
    CZyrParamGlobal* context = core ? core->GetParamGlobal() : nullptr;
    if (!database || !context)
        return false;
    if (m_host.closeAllDocuments)
        m_host.closeAllDocuments();
    context->Clear();
    if (GetDatabase() != database)
        GetDatabase()->Close();
    database->Close();

    QString failure;
    const QString file = core->GetMdb() + kDatabaseExtension;
    if (FileExists(file)) {
        failure = MoveToBackup(file, backup);
        // The reopen creates the tables in the empty file.
        if (failure.isEmpty() && !QFile(file).open(QIODevice::WriteOnly)) {
            CloseMainWindow();
            ZyrThrowDbError(CopyFailed(file) + QStringLiteral("\nAplikace je ukončena!"));
        }
    } else {
        failure = QStringLiteral("Nebyl nalezen databázový soubor '") + file + QStringLiteral("'!");
    }

    if (!database->Open() || !database->CheckAfterOpen() || !context->Initialize()) {
        CloseMainWindow();
        return false;
    }
    if (GetDatabase() != database && !GetDatabase()->Open())
        ZyrThrowShownError();
    if (!failure.isEmpty())
        ZyrThrowDbError(failure);

    if (!RunTransfer({QStringLiteral("imp"), archive, kNone, kNone, kProgress},
                     CTrWizPrenArguments{.bImport = true, .bDeleteAll = true, .bProgress = true, .strFile = archive},
                     false, error))
        ZyrThrowDbError(QStringLiteral("Nebyl dokončen import souboru '") + archive + QStringLiteral("'!") +
                        (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error));
    // The context set up on the empty file must not outlive the restored data.
    if (CQelShellApp* shell = QelGetShellApp())
        shell->ReloadAfterDataChange();
    SetResultText(kRepaired);
    return true;
}
