#pragma once

#include "framework/office/ZyrMsExcelHandles.h"

#include <QString>
#include <functional>
#include <memory>

// The program's spreadsheet program: it keeps the main, target and rejects workbooks of an
// export, import or copy, adds and saves them, and hands every workbook that was not quit to the
// desktop's spreadsheet program when it ends. It keeps its workbooks in memory; nothing outside
// runs.
class CZyrMsExcel
{
public:
    // Shows a finished workbook to the user; false when it could not.
    using COpener = std::function<bool(const QString& path)>;
    using CLog = std::function<void(const QString& text)>;
    static constexpr long kMinimized = -4140;

    CZyrMsExcel();
    CZyrMsExcel(const CZyrMsExcel&) = delete;
    CZyrMsExcel& operator=(const CZyrMsExcel&) = delete;
    // Hands over the workbooks not quit, after the running command has ended: a saved unchanged one as its file, any
    // other as a copy "Zyr??????.xlsx" in the temporary folder, the opened file left unchanged not at all; a
    // command-line run only logs them.
    virtual ~CZyrMsExcel();

    // ---- Virtual operations, in the order of the framework.
    // The first call marks the object initialised; later calls do nothing.
    virtual void Init();
    // Closes every workbook without showing it.
    virtual void Quit();
    // Always succeeds; a started object stays as it is.
    virtual bool Start(bool show);

    bool IsStarted() const { return m_bStarted; }
    bool IsInitialised() const { return m_bInitialised; }

    // ---- Workbooks: empty handles until added; adding needs a started object.
    // Empty when not started.
    CZyrExcelApplication GetApplication() { return m_bStarted ? CZyrExcelApplication(this) : CZyrExcelApplication(); }
    CZyrExcelWorkbooks GetWorkbooks();
    CZyrExcelWorkbook GetWorkbook() const { return m_workbook; }
    CZyrExcelWorkbook GetTargetWorkbook() const { return m_targetWorkbook; }
    CZyrExcelWorkbook GetRejectsWorkbook() const { return m_rejectsWorkbook; }
    CZyrExcelWorkbook AddWorkbook();
    CZyrExcelWorkbook AddTargetWorkbook();
    CZyrExcelWorkbook AddRejectsWorkbook();
    void ActivateWorkbook() { m_workbook.Activate(); }
    void ActivateTargetWorkbook() { m_targetWorkbook.Activate(); }
    void ActivateRejectsWorkbook() { m_rejectsWorkbook.Activate(); }
    // Workbooks.Open of the file as the main workbook; raises when it cannot be read.
    CZyrExcelWorkbook OpenWorkbook(const QString& fileName);
    // The first sheet of a new main workbook; empty when there is none.
    CZyrExcelWorksheet AddWorkbookFirstSheet();
    // Writes the main workbook as .xlsx under the name that WorkbookTarget gives; raises when it
    // cannot.
    void SaveWorkbookAs(const QString& fileName);
    // ".xls" becomes ".xlsx", a name without extension gets ".xlsx".
    static QString WorkbookTarget(const QString& fileName);
    void MinimizeApplication() { GetApplication().SetWindowState(kMinimized); }
    QString GetResultText() const { return m_strResultText; }

    void SetOpener(COpener opener) { m_opener = std::move(opener); }
    void SetLog(CLog log) { m_log = std::move(log); }
    // The opener of every object created from now on (the desktop's by default).
    static void SetDefaultOpener(COpener opener);

protected:
    QString m_strResultText;

private:
    CZyrExcelWorkbook AddInto(CZyrExcelWorkbook& slot);
    void HandOver();
    void Log(const QString& text) const;

    bool m_bStarted = false;
    bool m_bInitialised = false;
    std::unique_ptr<CZyrExcelSession> m_pSession;
    CZyrExcelWorkbook m_workbook;
    CZyrExcelWorkbook m_targetWorkbook;
    CZyrExcelWorkbook m_rejectsWorkbook;
    COpener m_opener;
    CLog m_log;
    // The user's file the main workbook was read from.
    QString m_strOpenedPath;
};
