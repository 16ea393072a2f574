/*
 * Builds the program's database structure on a server in two phases. DoPrepare checks the source
 * database and lets the wizard fill a connection, which is kept for Exec. Exec then picks a script
 * writer for the target, clears the script folders, reads the source catalog, writes it as scripts
 * and runs these on the wizard's connection. The scripts on disk are the only link between writing
 * and running, so old ones must be gone before new ones are written. Failures and Cancel leave
 * Exec as exceptions, and a guard closes the progress window on the way.
 */
#include "app/seed/TrWizCreasql.h"

#include "app/seed/TrWizCreasqlProgress.h"
#include "app/seed/WizCreasql.h"
#include "app/seed/WizCreasqlConnection.h"
#include "app/seed/ZyrAdo.h"
#include "app/seed/ZyrAdoScriptWriter.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrFileInfo.h"
#include "framework/util/ZyrFolders.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

// String resource 3086: the status text of the run.
const QString kRunning = QStringLiteral("Probíhá vytváření QELZYR na SQL databázi ...");

const QString kScriptsFolder = QStringLiteral("_SQLSkripty/");
const QString kLogFile = QStringLiteral("Log.txt");
const QString kSchemaFile = QStringLiteral("Schema.xml");
const QString kScriptPattern = QStringLiteral("*.sql");
// The script folders in the order in which they are prepared.
const QStringList kScriptFolders = {QStringLiteral("Commands/"), QStringLiteral("Tables/"), QStringLiteral("FKeys/"),
                                    QStringLiteral("Indexes/"), QStringLiteral("Views/")};
// Has to equal the number of StepProgress calls in Exec, or the bar ends short of its range or
// runs past it.
constexpr int kRunSteps = 4;

// Closes the progress window however the run ends.
class CProgressGuard
{
public:
    explicit CProgressGuard(CTrWizCreasql::CProgress* progress) : m_pProgress(progress) {}
    ~CProgressGuard() { Close(); }
    // May be called more than once: the pointer is cleared, so the destructor does nothing after
    // an early Close. The guard does not own the window.
    void Close()
    {
        if (m_pProgress)
            m_pProgress->Close();
        m_pProgress = nullptr;
    }
    CProgressGuard(const CProgressGuard&) = delete;
    CProgressGuard& operator=(const CProgressGuard&) = delete;

private:
    CTrWizCreasql::CProgress* m_pProgress;
};

// Deleting and running both list files through here, so whatever a run would execute is also what
// the preparation removes. Subfolders are not meant to hold scripts.
CZyrFileInfoArray ScriptFiles(const QString& folder)
{
    CZyrFileInfoArray files;
    files.ListFolder(folder, kScriptPattern, false, CZyrFileInfoArray::Append, false);
    return files;
}

} // namespace

CTrWizCreasql::CTrWizCreasql() : CTrWizCreasql(&CWizCreasql::Show) {}

// The folder is made absolute and given its closing slash here, so the other paths can be joined
// by plain concatenation and do not depend on the current directory.
CTrWizCreasql::CTrWizCreasql(Wizard wizard, const QString& programFolder)
    : m_wizard(std::move(wizard)), m_strProgramFolder(QDir(programFolder).absolutePath() + QLatin1Char('/')),
      m_pProgress(std::make_unique<CTrWizCreasqlProgress>())
{
    AddWizCreasqlStrings();
    // The command replaces what a server database holds: the administrator's function.
    SetRight(kRightAdministrator, -1);
}

CTrWizCreasql::~CTrWizCreasql() = default;

void CTrWizCreasql::SetProgress(std::unique_ptr<CProgress> progress)
{
    m_pProgress = std::move(progress);
}

// Has to succeed before Exec, which uses m_pConnection without a check. Each call starts with a
// new connection, so a repeated run takes nothing over from the previous one. An empty wizard
// function counts as not finished.
bool CTrWizCreasql::DoPrepare()
{
    const CZyrDatabase* database = ZyrAppDatabase();
    if (!database || !database->IsAccess()) {
        ShowMessage(QStringLiteral("Funkci lze použít pouze tehdy, je-li aplikace QEL připojena k mdb souboru !"),
                    EZyrMessage::Warning);
        return false;
    }
    m_pConnection = std::make_unique<CWizCreasqlConnection>();
    return m_wizard && m_wizard(*m_pConnection);
}

QString CTrWizCreasql::GetScriptsFolder() const
{
    return m_strProgramFolder + kScriptsFolder;
}

QString CTrWizCreasql::GetLogPath() const
{
    return GetScriptsFolder() + kLogFile;
}

// Usable only once Exec has created m_pWriter, as the folder's name comes from the writer.
QString CTrWizCreasql::GetDialectFolder() const
{
    return GetScriptsFolder() + m_pWriter->FolderName() + QLatin1Char('/');
}

bool CTrWizCreasql::Exec()
{
    // Comes first because the preparation of the folders already needs the writer's folder name.
    m_pWriter =
        CZyrAdoScriptWriter::ForTarget(m_pConnection->GetTargetKind(), QString::fromLatin1(kScriptTerminatorGo));
    if (m_pProgress)
        m_pProgress->Open(ZyrUiString(kStrWizCreasqlCaption), kRunning, kRunSteps);
    CProgressGuard progress(m_pProgress.get());

    PrepareScriptFolders();
    CheckCancel();
    StepProgress();
    {
        // The block ends the catalog's life before the scripts run; from then on only the files
        // are needed.
        CZyrAdo catalog;
        Sql2Xml(catalog);
        CheckCancel();
        StepProgress();
        Xml2Scr(catalog);
    }
    CheckCancel();
    StepProgress();
    const bool complete = RunScripts(m_pConnection->GetDatabase(), GetDialectFolder(), GetLogPath());
    StepProgress();
    // The window is closed before the result is reported, so that neither the message nor the
    // error appears while it is still open.
    progress.Close();

    const QString dataSource = m_pConnection->GetDataSourceName();
    // Drops of what the target did not hold may fail; a structure that was not built whole is a
    // failure.
    if (!complete)
        ZyrThrowDbError(
            QStringLiteral("Databázi QELZYR na DSN = '") + dataSource +
            QStringLiteral("' se nepodařilo vytvořit celou !\n\nPříkazy, které selhaly, jsou v souboru \"") +
            QDir::toNativeSeparators(GetLogPath()) + QStringLiteral("\"."));
    ShowMessage(QStringLiteral("Byla vytvořena databáze QELZYR na DSN = '") + dataSource + QStringLiteral("' !"),
                EZyrMessage::Information);
    return true;
}

// Leaves Exec by an exception. Nothing is undone: folders and scripts made so far stay until the
// next run clears them.
void CTrWizCreasql::CheckCancel()
{
    if (m_pProgress && m_pProgress->IsCancelled())
        ZyrThrowDbError(QStringLiteral("Předčasné ukončení !"));
}

void CTrWizCreasql::StepProgress()
{
    if (m_pProgress)
        m_pProgress->Step();
}

void CTrWizCreasql::Sql2Xml(CZyrAdo& catalog)
{
    CZyrCore* core = ZyrAppCore();
    // Without a core the string is empty; with noOdbcDialog the driver cannot ask for what is
    // missing, so the open fails and is reported below.
    const QString connect = core ? core->GetFullConnectString() : QString();
    // The text goes into an error message, so passwords are masked in it; the connection itself is
    // opened with the full string.
    const QString source = QStringLiteral("\n\nSource: ") + MaskConnectStringPasswords(connect);
    CDatabase database;
    try {
        database.OpenEx(connect, CDatabase::noOdbcDialog);
    } catch (const CDBException& e) {
        ZyrThrowDbError(e.m_strError + QStringLiteral("\nChyba Open na připojení k databázi aplikace.") + source);
    }
    try {
        catalog.ReadCatalog(database);
    } catch (const std::exception& e) {
        // Every standard exception of the reading is turned into a database error that names this
        // step, so callers of Exec have one kind of error to handle.
        ZyrThrowDbError(QStringLiteral("[CTrWizCreasql::Sql2Xml(...)]:\n") + QString::fromUtf8(e.what()));
    }
}

void CTrWizCreasql::Xml2Scr(const CZyrAdo& catalog)
{
    try {
        catalog.WriteCatalog(*m_pWriter, GetDialectFolder());
    } catch (const std::exception& e) {
        ZyrThrowDbError(QStringLiteral("[CTrWizCreasql::Xml2Scr(...)]:\n") + QString::fromUtf8(e.what()));
    }
}

// The order matters: the folders must exist before the log can be created in their parent, and a
// log that cannot be opened stops the run before old scripts are deleted.
void CTrWizCreasql::PrepareScriptFolders()
{
    const QString dialect = GetDialectFolder();
    for (const QString& folder : kScriptFolders)
        CreateFolderPath(dialect + folder);
    QFile::remove(GetScriptsFolder() + kSchemaFile);
    QFile::remove(GetLogPath());
    QFile log(GetLogPath());
    if (!log.open(QIODevice::WriteOnly))
        ZyrThrowDbError(ZyrFormatString(kStrFileNotOpened, GetLogPath()));
    log.close();
    for (const QString& folder : kScriptFolders)
        DeleteScriptFiles(dialect + folder);
}

// A leftover script would be run along with the new ones and would create an object the catalog no
// longer has.
void CTrWizCreasql::DeleteScriptFiles(const QString& folder)
{
    // A file that cannot be deleted is left; it is written anew if the catalog still has it.
    for (const CZyrFileInfo& file : ScriptFiles(folder))
        QFile::remove(file.m_strPath);
}

// A failed folder does not stop the later ones, so one run logs the failures of all of them.
bool CTrWizCreasql::RunScripts(CZyrDatabase& target, const QString& dialectFolder, const QString& logPath)
{
    struct Folder
    {
        QString name;
        bool skipDrop;
        bool retry;
        bool builds; // its statements build the structure (the commands only drop)
    };
    // The drops first; the tables and indexes without their own drops; the foreign keys once all
    // tables exist; the views last, in passes, as one may stand on another.
    const Folder folders[] = {
        {.name = QStringLiteral("Commands/"), .skipDrop = false, .retry = false, .builds = false},
        {.name = QStringLiteral("Tables/"), .skipDrop = true, .retry = false, .builds = true},
        {.name = QStringLiteral("FKeys/"), .skipDrop = false, .retry = false, .builds = true},
        {.name = QStringLiteral("Indexes/"), .skipDrop = true, .retry = false, .builds = true},
        {.name = QStringLiteral("Views/"), .skipDrop = true, .retry = true, .builds = true},
    };
    bool complete = true;
    for (const Folder& folder : folders) {
        // The folder is run before builds is looked at; with the two conditions swapped, the
        // commands would never be executed.
        if (!RunScriptFolder(target, dialectFolder + folder.name, logPath, folder.skipDrop, folder.retry) &&
            folder.builds)
            complete = false;
    }
    return complete;
}

bool CTrWizCreasql::RunScriptFolder(CZyrDatabase& target, const QString& folder, const QString& logPath, bool skipDrop,
                                    bool retry)
{
    const CZyrFileInfoArray files = ScriptFiles(folder);
    // One flag per file, cleared on success, so a later pass repeats only what failed.
    std::vector<bool> pending(size_t(files.size()), true);
    const auto anyPending = [&] { return std::find(pending.begin(), pending.end(), true) != pending.end(); };
    // A pass can succeed where the last one failed because views it needs now exist. With three
    // views listed in reverse order of need, each pass creates one, so three passes are enough. An
    // empty folder returns true after the first, empty pass.
    for (qsizetype passes = 1;; ++passes) {
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (pending[size_t(i)] && target.ExecuteScriptFile(files[i].m_strPath, logPath, skipDrop, retry))
                pending[size_t(i)] = false;
        }
        if (!retry || !anyPending())
            return !anyPending();
        // After as many passes as files, another quiet one cannot help with order. Clearing retry
        // makes the next pass the last, with its errors logged: three files get at most four
        // passes.
        if (passes >= files.size())
            retry = false;
    }
}
