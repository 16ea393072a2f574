/*
 * Takes an installer run from its arguments to a committed or rolled back state. Run picks the
 * stage: without a source folder on the command line it starts the wizard, with one it goes on to
 * the extraction, and subclasses can replace either stage. Failures travel as CZyrSetException;
 * WithProgress turns those of its work into m_bFailed, and the others end in InitInstance. Files
 * are placed through m_placement, and what it placed is kept only once CommitInstall has been
 * called.
 */
#include "setup/ZyrSetApp.h"

#include "setup/ZyrSetCommandLine.h"
#include "setup/ZyrSetException.h"
#include "setup/ZyrSetExtraction.h"
#include "setup/ZyrSetFileRules.h"
#include "setup/ZyrSetPackages.h"
#include "setup/ZyrSetProgressView.h"
#include "setup/ZyrSetPrompt.h"
#include "setup/ZyrSetShortcuts.h"
#include "setup/ZyrSetStrings.h"

#include <QFile>
#include <QFileInfo>

CZyrSetApp::CZyrSetApp(CZyrSetPrompt& prompt, const QString& programFile)
    : m_prompt(prompt), m_strProgramFile(programFile), m_log(programFile)
{
}

CZyrSetApp::~CZyrSetApp() = default;

bool CZyrSetApp::InitInstance(const QStringList& arguments)
{
    try {
        Run(arguments);
    } catch (const CZyrSetException& e) {
        // An exception with an empty message ends the run without a box or a log entry.
        if (!e.GetMessage().isEmpty())
            ReportError(e.GetMessage());
    }
    // Nothing of a run that did not install stays half done.
    m_placement.Rollback();
    return false;
}

void CZyrSetApp::Run(const QStringList& arguments)
{
    const CZyrSetCommandLine line(arguments);
    // The log and the edition word are set before either stage starts, as the wizard's default
    // folder and the error reports depend on them.
    m_log.SetOn(line.IsLog());
    m_strAddPath = line.GetAddPath();
    const QString programFolder = QFileInfo(m_strProgramFile).absolutePath() + u'/';
    // This variant takes its files from beside the program and ignores a folder named in the
    // arguments.
    if (m_bMdac) {
        m_strSourceFolder = programFolder;
        RunInstall();
    } else {
        // The continuation names the first folder quoted; one ending in a separator keeps its quote.
        m_strSourceFolder = line.GetFileName();
        // For example, D:/inst/" becomes D:/inst/.
        if (m_strSourceFolder.endsWith(u'"'))
            m_strSourceFolder.chop(1);
        if (m_strSourceFolder.isEmpty())
            RunInstall();
        else
            FinishInstall();
    }
    // WithProgress does not pass its exception on, so a failed stage is recognised here by the
    // flag.
    if (m_bFailed)
        m_log.LogUserAbort();
}

void CZyrSetApp::ReportError(const QString& message)
{
    // The box comes first, so the user sees the error even if writing the log fails.
    ShowError(message);
    try {
        m_log.LogError(message);
    } catch (const CZyrSetException& e) {
        // The log has turned itself off; its failure is all that is left to show.
        ShowError(e.GetMessage());
    }
}

void CZyrSetApp::ShowError(const QString& message)
{
    m_prompt.ShowBox(message, ZyrSetString(kIdsSetErrorCaption));
}

void CZyrSetApp::ShowSuccess()
{
    m_prompt.ShowBox(QStringLiteral("Aplikace '") + ZyrSetString(kIdsSetAppTitle) +
                         QStringLiteral("' byla úspěšně nainstalována !"),
                     QStringLiteral("Konec instalace"));
}

QString CZyrSetApp::GetDefaultFolder() const
{
    // The parts are joined without separators, so the strings must bring their own: "D/", "T", "1"
    // and "x" give "D/T1x", or "D/Tx" without the version.
    return ZyrSetString(kIdsSetDataFolder) + ZyrSetString(kIdsSetAppTitle) +
           (UseVersionedFolder() ? ZyrSetString(kIdsSetVersionNumber) : QString()) + m_strAddPath;
}

bool CZyrSetApp::RunWizard()
{
    const std::optional<QString> folder = m_prompt.RunWizard(GetDefaultFolder(), m_log.IsOn());
    if (!folder)
        return false;
    SetTargetFolder(*folder);
    return true;
}

void CZyrSetApp::SetTargetFolder(const QString& folder)
{
    // The temporary folder is derived from the target, so the target is assigned first, and it
    // must end in a separator: "/a/b/" gives "/a/b/_zyrTmp/".
    m_strTargetFolder = folder;
    m_placement.SetTempFolder(GetTempFolder());
}

bool CZyrSetApp::WithProgress(const std::function<void(CZyrSetProgressView&)>& work)
{
    std::unique_ptr<CZyrSetProgressView> progress = m_prompt.CreateProgress(kIdsSetProgressCaption);
    if (!progress)
        return false;
    progress->SetStep(1);
    m_pProgress = progress.get();
    try {
        // The result is true even when the work failed; callers have to look at m_bFailed for
        // that.
        work(*progress);
    } catch (const CZyrSetException& e) {
        if (!e.GetMessage().isEmpty())
            ShowError(e.GetMessage());
        m_bFailed = true;
    }
    m_pProgress = nullptr;
    return true;
}

void CZyrSetApp::RecordVersion()
{
    const QString path = m_strTargetFolder + ZyrSetString(kIdsSetAppTitle) + QStringLiteral(".version");
    // Room is made before the open, because Truncate destroys the content of a file already there.
    m_placement.MakeRoom(path);
    QFile file(path);
    // The write may only reach Qt's buffer, so a full disk can show up first in flush; both are
    // checked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ZyrSetVersion().toLatin1() + '\n') < 0 ||
        !file.flush())
        throw CZyrSetException(QStringLiteral("Nelze zapsat soubor: ") + path);
}

void CZyrSetApp::CommitInstall()
{
    // The flag follows the commit, so an exception from Commit leaves the run marked as not
    // installed.
    m_placement.Commit();
    m_bInstalled = true;
}

void CZyrSetApp::RunInstall()
{
    // Leaving the wizard is not a failure: m_bFailed stays false and no abort is logged.
    if (!RunWizard())
        return;
    // This variant went on after a restart of the computer, which a per-user install never needs:
    // its window only shows the preparation.
    WithProgress([](CZyrSetProgressView& progress) {
        progress.SetRange(0, 2);
        progress.SetStatus(QStringLiteral("Probíhá příprava instalace ..."));
    });
}

void CZyrSetApp::ExtractAll()
{
    CZyrSetFileRules rules(m_prompt, m_placement);
    // Dereferences m_pProgress, which is set only while WithProgress runs its work, so this method
    // must be called from there.
    CZyrSetExtraction extraction(m_prompt, *m_pProgress, rules, m_placement, m_strSourceFolder, m_strTargetFolder,
                                 GetTempFolder());
    extraction.ExtractAll();
    // CreateShortcuts needs this flag, so the extraction has to come before it.
    m_bArchiveSeen = extraction.IsArchiveSeen();
    ZyrSetPackages::CheckInstalled(m_prompt);
}

void CZyrSetApp::RegisterLibraries() {}

void CZyrSetApp::CreateShortcuts()
{
    // Unlike the extraction, this step also works without a progress window.
    if (m_pProgress)
        m_pProgress->SetStatus(QStringLiteral("Provádím aktualizaci desktopu ..."));
    ZyrSetShortcuts::Create(m_strTargetFolder, m_strAddPath, m_bArchiveSeen);
}

void CZyrSetApp::FinishInstall()
{
    // No wizard runs in this stage: the target is the folder the running program lies in, and the
    // files come from the source folder named in the arguments.
    SetTargetFolder(QFileInfo(m_strProgramFile).absolutePath() + u'/');
    WithProgress([this](CZyrSetProgressView&) { ExtractAll(); });
    // Returning without a commit leaves the placed files to the rollback in InitInstance.
    if (m_bFailed)
        return;
    CommitInstall();
    ShowSuccess();
}
