/*
 * Keeps workbooks in an in-memory session from Start to Quit, with separate handles for the main,
 * the target and the rejects workbook. Adding and opening go through GetWorkbooks, which gives an
 * empty handle until Start has created the session. Whatever the session still holds at
 * destruction is turned into file paths, with temporary copies written where needed, and showing
 * them is put off until the command has finished. A Quit before that empties the session, so
 * nothing is shown.
 */
#include "framework/office/ZyrMsExcel.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/document/ZyrWorkbookXlsx.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

CZyrMsExcel::COpener& DefaultOpener()
{
    static CZyrMsExcel::COpener opener = OpenWithDesktop;
    return opener;
}

// The object's own log, else the program's.
void WriteToLog(const CZyrMsExcel::CLog& log, const QString& text)
{
    if (log)
        log(text);
    else if (const CZyrDataApp* app = CZyrDataApp::Current())
        app->WriteLog(text);
}

} // namespace

CZyrMsExcel::CZyrMsExcel() : m_opener(DefaultOpener()) {}

CZyrMsExcel::~CZyrMsExcel()
{
    // Runs in the destructor body because the session, the opener and the log are still alive
    // here.
    HandOver();
}

void CZyrMsExcel::SetDefaultOpener(COpener opener)
{
    DefaultOpener() = opener ? std::move(opener) : COpener(OpenWithDesktop);
}

void CZyrMsExcel::Log(const QString& text) const
{
    WriteToLog(m_log, text);
}

void CZyrMsExcel::Init()
{
    m_bInitialised = true;
}

bool CZyrMsExcel::Start(bool)
{
    if (m_bStarted)
        return true;
    m_pSession = std::make_unique<CZyrExcelSession>();
    m_bStarted = true;
    return true;
}

void CZyrMsExcel::Quit()
{
    if (!m_bStarted)
        return;
    m_pSession->workbooks.clear();
    m_pSession->pActive = nullptr;
    m_bStarted = false;
}

CZyrExcelWorkbooks CZyrMsExcel::GetWorkbooks()
{
    return m_bStarted ? CZyrExcelWorkbooks(m_pSession.get()) : CZyrExcelWorkbooks();
}

CZyrExcelWorkbook CZyrMsExcel::AddInto(CZyrExcelWorkbook& slot)
{
    if (!m_bStarted)
        return CZyrExcelWorkbook();
    try {
        slot = GetWorkbooks().Add();
    } catch (const CZyrComError&) {
        // A failed add also empties the slot, so callers test IsEmpty and never go on with the
        // previous workbook.
        slot = CZyrExcelWorkbook();
    }
    return slot;
}

CZyrExcelWorkbook CZyrMsExcel::AddWorkbook()
{
    return AddInto(m_workbook);
}

CZyrExcelWorkbook CZyrMsExcel::AddTargetWorkbook()
{
    return AddInto(m_targetWorkbook);
}

CZyrExcelWorkbook CZyrMsExcel::AddRejectsWorkbook()
{
    return AddInto(m_rejectsWorkbook);
}

CZyrExcelWorkbook CZyrMsExcel::OpenWorkbook(const QString& fileName)
{
    // Emptied first: if Open raises, the main handle is empty instead of still naming the workbook
    // used before.
    m_workbook = CZyrExcelWorkbook();
    m_workbook = GetWorkbooks().Open(fileName);
    m_strOpenedPath = fileName;
    return m_workbook;
}

CZyrExcelWorksheet CZyrMsExcel::AddWorkbookFirstSheet()
{
    const CZyrExcelWorkbook workbook = AddWorkbook();
    if (workbook.IsEmpty())
        return CZyrExcelWorksheet();
    const CZyrExcelSheets sheets = workbook.Sheets();
    return sheets.Count() > 0 ? sheets.Item(1) : CZyrExcelWorksheet();
}

QString CZyrMsExcel::WorkbookTarget(const QString& fileName)
{
    // Any other extension stays: "report.v2" has the suffix "v2" and is returned unchanged, while
    // "report" becomes "report.xlsx".
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return fileName + QStringLiteral(".xlsx");
    if (suffix.compare(QStringLiteral("xls"), Qt::CaseInsensitive) == 0)
        return ChangeExtension(fileName, QStringLiteral(".xlsx"));
    return fileName;
}

void CZyrMsExcel::SaveWorkbookAs(const QString& fileName)
{
    m_workbook.SaveAs(WorkbookTarget(fileName));
}

void CZyrMsExcel::HandOver()
{
    if (!m_bStarted || !m_pSession)
        return;
    const CZyrDataApp* app = CZyrDataApp::Current();
    const bool unattended = app && app->IsCommandLineRun();
    QStringList paths;
    for (const std::shared_ptr<CZyrWorkbook>& workbook : m_pSession->workbooks) {
        // A workbook changed after its last save fails this test and goes out as a copy, so its
        // own file keeps the saved state.
        if (workbook->m_bSaved && !workbook->m_bModified) {
            // The user's own file, read and left as it was, is no result of the program's to offer.
            if (workbook->m_strPath != m_strOpenedPath)
                paths << workbook->m_strPath;
            continue;
        }
        // A workbook that was never given a path has no base name, hence the fallback name below.
        const QString name = QFileInfo(workbook->m_strPath).completeBaseName();
        const QString path =
            GetTempDocumentName(name.isEmpty() ? QStringLiteral("Sešit") : name, QStringLiteral(".xlsx"));
        if (path.isEmpty() || !CZyrWorkbookXlsx::Write(*workbook, path)) {
            Log(QStringLiteral("Sešit se nepodařilo zapsat do dočasného souboru, nebyl předán."));
            // A failed write may leave a partial file behind.
            if (!path.isEmpty())
                QFile::remove(path);
            continue;
        }
        paths << path;
    }
    m_pSession->workbooks.clear();
    if (paths.isEmpty())
        return;
    // The copies are written while the workbooks exist; the user sees them after the command has told its outcome.
    CZyrTransaction::WhenFinished([paths, unattended, opener = m_opener, log = m_log] {
        // Everything used here was captured by value, since the object that queued the call is
        // being destroyed and its workbooks are already cleared.
        for (const QString& path : paths) {
            if (unattended)
                WriteToLog(log, QStringLiteral("Sešit zůstal k otevření: ") + path);
            else if (!opener || !opener(path))
                ZyrReportNotOpened(QStringLiteral("Sešit"), path);
        }
    });
}
