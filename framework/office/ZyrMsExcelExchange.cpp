/*
 * Moves tables between the database and workbook sheets in one of three modes: export, import or
 * copy. Run starts the office object, which adds or opens the workbooks the mode needs, and then
 * works through m_selection, the table numbers chosen by the caller for an export or found by
 * sheet name in the source file otherwise. For each number CreateTable makes a fresh m_pTable,
 * which opens its sheet and moves the rows, while the templates carry the sheet names, the extra
 * filter and the row counts. Office errors are turned into database errors on the way out.
 * ProcessTables is a later pass over the same selection.
 */
#include "framework/office/ZyrMsExcelExchange.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelExchangeTable.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/util/TextHelpers.h"

#include <QFileInfo>
#include <algorithm>

CZyrMsExcelExchange::CZyrMsExcelExchange(CZyrDatabase* database) : m_pDatabase(database) {}

// The current table holds sheets of the workbooks that the base hands over.
CZyrMsExcelExchange::~CZyrMsExcelExchange()
{
    m_pTable.reset();
    m_templates.clear();
}

void CZyrMsExcelExchange::Init()
{
    // The guard comes before ListTables, so a repeated call does not list the tables again; the
    // base then sets the flag.
    if (IsInitialised())
        return;
    ListTables();
    CZyrMsExcel::Init();
}

void CZyrMsExcelExchange::AddTemplate(std::unique_ptr<CZyrMsExcelExchangeTemplate> tableTemplate)
{
    m_templates.push_back(std::move(tableTemplate));
}

// The pointer stays owned by m_templates; null means that no template has the number.
CZyrMsExcelExchangeTemplate* CZyrMsExcelExchange::FindTable(int tableNumber) const
{
    for (const std::unique_ptr<CZyrMsExcelExchangeTemplate>& t : m_templates) {
        if (t->m_nTableNumber == tableNumber)
            return t.get();
    }
    return nullptr;
}

// The text is compared with m_strSheetName, not m_strCode, and must match exactly, including case.
CZyrMsExcelExchangeTemplate* CZyrMsExcelExchange::FindTemplateByCode(const QString& sheetName) const
{
    for (const std::unique_ptr<CZyrMsExcelExchangeTemplate>& t : m_templates) {
        if (t->m_strSheetName == sheetName)
            return t.get();
    }
    return nullptr;
}

std::unique_ptr<CZyrMsExcelExchangeTable> CZyrMsExcelExchange::CreateTableObject(int)
{
    // CreateTable reports a null result as an error, so a table can be processed only where this
    // function supplies an object for its number.
    return nullptr;
}

void CZyrMsExcelExchange::SelectTable(int tableNumber, const QString& extraText)
{
    CZyrMsExcelExchangeTemplate* found = FindTable(tableNumber);
    if (!found)
        ZyrThrowDbError(QStringLiteral("V seznamu všech tabulek se nepodařilo najít tabulku č.:") +
                        QString::number(tableNumber) + QStringLiteral(" !"));
    // Reached only for a known number, so a failed call leaves the selection as it was. A number
    // chosen twice is stored twice until SortSelection; its later extra text replaces the earlier
    // one.
    m_selection.push_back(tableNumber);
    found->m_strExtraText = extraText;
}

void CZyrMsExcelExchange::SortSelection()
{
    // Walking the templates instead of the selection gives template order and drops duplicates:
    // with templates 10, 20, 30 a selection of 30, 10, 30 becomes 10, 30.
    std::vector<int> sorted;
    for (const std::unique_ptr<CZyrMsExcelExchangeTemplate>& t : m_templates) {
        if (std::find(m_selection.begin(), m_selection.end(), t->m_nTableNumber) != m_selection.end())
            sorted.push_back(t->m_nTableNumber);
    }
    m_selection = std::move(sorted);
}

int CZyrMsExcelExchange::SheetNumber(int tableNumber) const
{
    const auto found = std::find(m_selection.begin(), m_selection.end(), tableNumber);
    if (found == m_selection.end())
        return 0;
    // Counts from the end, to match the names RenameSheets gives: in the selection 10, 20, 30
    // table 10 gets 3 and table 30 gets 1. Zero is kept for a table that is not selected. The
    // result depends on the order of the selection, so sort before sheets are looked up.
    return int(m_selection.size()) - int(found - m_selection.begin());
}

bool CZyrMsExcelExchange::RenameSheets(const CZyrExcelWorkbook& workbook)
{
    try {
        const CZyrExcelSheets sheets = workbook.Sheets();
        const long count = sheets.Count();
        for (long n = 1; n <= count; ++n) {
            CZyrExcelWorksheet sheet = sheets.Item(short(n));
            // Names run downwards: three sheets become "3", "2", "1". FindSheet can then recognise
            // an unused sheet by its number and take it over for a table.
            if (!sheet.IsEmpty())
                sheet.SetName(QString::number(count - n + 1));
        }
        return true;
    } catch (const CZyrComError&) {
        return false;
    }
}

void CZyrMsExcelExchange::DropEmptySheets(const CZyrExcelWorkbook& workbook)
{
    if (workbook.IsEmpty())
        return;
    const CZyrExcelSheets sheets = workbook.Sheets();
    // Goes backwards so that a deletion does not shift the sheets still to be visited. The count
    // is read again each time to keep at least one sheet: of three empty ones the third and second
    // go and the first stays.
    for (long n = sheets.Count(); n >= 1 && sheets.Count() > 1; --n) {
        CZyrExcelWorksheet sheet = sheets.Item(short(n));
        if (!sheet.IsEmpty() && sheet.Model()->m_cells.empty())
            sheet.Delete();
    }
}

// Looks for the sheet by name from the last one to the first. With takeOver set, a sheet still
// bearing the table's number is renamed and used, and if neither is found a new sheet is added.
// Without it the workbook is not changed and a missing sheet gives an empty handle.
CZyrExcelWorksheet CZyrMsExcelExchange::FindSheet(const CZyrExcelWorkbook& workbook, int tableNumber,
                                                  const QString& name, bool takeOver)
{
    if (!FindTable(tableNumber) || workbook.IsEmpty())
        return CZyrExcelWorksheet();
    CZyrExcelSheets sheets = workbook.Sheets();
    // A template without a sheet name uses the first sheet, whatever that sheet is called.
    if (name.isEmpty())
        return sheets.Item(1);
    const int number = SheetNumber(tableNumber);
    for (long n = sheets.Count(); n >= 1; --n) {
        CZyrExcelWorksheet sheet = sheets.Item(short(n));
        if (sheet.IsEmpty())
            continue;
        const QString sheetName = sheet.GetName();
        if (sheetName == name)
            return sheet;
        bool numeric = false;
        // toInt returns 0 for a name that is not a number and sets the flag, which is read only
        // after the call. The test number > 0 keeps an unselected table from matching such a name.
        if (takeOver && number > 0 && sheetName.toInt(&numeric) == number && numeric) {
            sheet.SetName(name);
            return sheet;
        }
    }
    if (!takeOver)
        return CZyrExcelWorksheet();
    CZyrExcelWorksheet added = sheets.Add();
    added.SetName(name);
    return added;
}

CZyrExcelWorksheet CZyrMsExcelExchange::GetSheet(int tableNumber)
{
    const CZyrMsExcelExchangeTemplate* found = FindTable(tableNumber);
    // Sheets are taken over or added only for an export; when reading, the source workbook must
    // already contain the sheet.
    return FindSheet(GetWorkbook(), tableNumber, found ? found->m_strSheetName : QString(), IsExport());
}

CZyrExcelWorksheet CZyrMsExcelExchange::GetTargetSheet(int tableNumber)
{
    const CZyrMsExcelExchangeTemplate* found = FindTable(tableNumber);
    // Target sheets are named by m_strCode, whereas the main and the rejects workbook use
    // m_strSheetName.
    return FindSheet(GetTargetWorkbook(), tableNumber, found ? found->m_strCode : QString(), true);
}

CZyrExcelWorksheet CZyrMsExcelExchange::GetRejectsSheet(int tableNumber)
{
    const CZyrMsExcelExchangeTemplate* found = FindTable(tableNumber);
    return FindSheet(GetRejectsWorkbook(), tableNumber, found ? found->m_strSheetName : QString(), true);
}

void CZyrMsExcelExchange::OpenSourceWorkbook()
{
    if (m_strFileName.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebylo zadáno jméno MS Excel souboru !"));
    if (!QFileInfo::exists(m_strFileName))
        ZyrThrowDbError(QStringLiteral("Soubor '") + ZyrQuotedValue(m_strFileName) +
                        QStringLiteral("' nebyl nalezen !"));
    // The handle is empty until the base has started, so this function must run after
    // CZyrMsExcel::Start.
    if (GetWorkbooks().IsEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít Workbooks !"));
    try {
        OpenWorkbook(m_strFileName);
    } catch (const CZyrComError& e) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít soubor '") + ZyrQuotedValue(m_strFileName) +
                        QStringLiteral("' !\n") + QString::fromUtf8(e.what()));
    }
}

bool CZyrMsExcelExchange::Start(bool show)
{
    if (IsStarted())
        return true;
    // Must come first, because adding and opening workbooks need the started state. An error
    // raised further down leaves the object started, which lets Run minimise it before passing the
    // error on.
    if (!CZyrMsExcel::Start(show))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít MS Excel !"));
    const QString notAdded = QStringLiteral("Nepodařilo se vložit knihu do MS Excel !");
    const QString notRenamed = QStringLiteral("Nepodařilo se přejmenovat listy MS Excel !");
    if (IsExport()) {
        if (AddWorkbook().IsEmpty())
            ZyrThrowDbError(notAdded);
        // Needed before the first table is opened, since FindSheet takes over sheets by these
        // numbers.
        if (!RenameSheets(GetWorkbook()))
            ZyrThrowDbError(notRenamed);
        return true;
    }
    // Import and copy share the source workbook; a copy additionally gets a target and, on
    // request, a workbook for the rejects.
    OpenSourceWorkbook();
    if (m_bCopy) {
        if (AddTargetWorkbook().IsEmpty())
            ZyrThrowDbError(notAdded);
        if (!RenameSheets(GetTargetWorkbook()))
            ZyrThrowDbError(notRenamed);
        if (m_bRejectsWorkbook && AddRejectsWorkbook().IsEmpty())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se vložit knihu pro kopírování do MS Excel !"));
    }
    return true;
}

void CZyrMsExcelExchange::CreateTable(int tableNumber)
{
    // The previous table is destroyed before the next is created, so two never exist side by side.
    m_pTable.reset();
    m_pTable = CreateTableObject(tableNumber);
    if (!m_pTable)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se získat interní předpis pro zpracování tabulky č.:") +
                        QString::number(tableNumber) + QStringLiteral(" !"));
    // The text stored by SelectTable reaches the new table here, before its sheet is opened.
    if (const CZyrMsExcelExchangeTemplate* found = FindTable(tableNumber))
        m_pTable->SetExtraFilter(found->m_strExtraText);
}

void CZyrMsExcelExchange::ExportTables()
{
    if (m_selection.empty())
        ZyrThrowDbError(QStringLiteral("Pro export nebyla zvolena žádná tabulka !"));
    // Also guarantees that FindTable below finds a template, because numbers without one do not
    // survive the sorting.
    SortSelection();
    // Numbered sheets are taken from the last one backwards and added sheets go before the
    // active one: from the last table to the first, the workbook shows them in order.
    for (auto it = m_selection.rbegin(); it != m_selection.rend(); ++it) {
        CreateTable(*it);
        const QString name = FindTable(*it)->m_strSheetName;
        if (!m_pTable->OpenSheet())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku: '") + name + QStringLiteral("' !"));
        if (!m_pTable->Export())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se exportovat tabulku: '") + name + QStringLiteral("' !"));
    }
    // Sheets left over from the new workbook, and those of tables that wrote no cell, are removed
    // once every table is done.
    DropEmptySheets(GetWorkbook());
}

void CZyrMsExcelExchange::SelectFromWorkbook()
{
    // For reading, the file decides: an earlier selection is discarded, and sheets whose names
    // match no template are ignored.
    m_selection.clear();
    const CZyrExcelSheets sheets = GetWorkbook().Sheets();
    const long count = sheets.Count();
    for (long n = 1; n <= count; ++n) {
        const CZyrExcelWorksheet sheet = sheets.Item(short(n));
        if (sheet.IsEmpty())
            continue;
        if (const CZyrMsExcelExchangeTemplate* found = FindTemplateByCode(sheet.GetName()))
            SelectTable(found->m_nTableNumber);
    }
}

void CZyrMsExcelExchange::ReadTables()
{
    SelectFromWorkbook();
    if (m_selection.empty())
        ZyrThrowDbError(QStringLiteral("V souboru '") + ZyrQuotedValue(m_strFileName) +
                        (m_bCopy ? QStringLiteral("' nebyla pro kopírování nalezena žádná standardizovaná tabulka !")
                                 : QStringLiteral("' nebyla pro import nalezena žádná standardizovaná tabulka !")));
    // Tables are read in template order, not in the order of the sheets in the file.
    SortSelection();
    // A negative m_nRequiredTable means that no particular sheet is demanded; a copy skips this
    // check altogether.
    if (!m_bCopy && m_nRequiredTable >= 0 &&
        std::find(m_selection.begin(), m_selection.end(), m_nRequiredTable) == m_selection.end()) {
        const CZyrMsExcelExchangeTemplate* required = FindTable(m_nRequiredTable);
        ZyrThrowDbError(QStringLiteral("V tabulce nebyl nalezen list se jménem: '") +
                        (required ? required->m_strSheetName : QString()) +
                        QStringLiteral("' !\nNebyl vybrán správný XLS soubor !"));
    }
    m_strResultText = QStringLiteral("Ze souboru '") + m_strFileName +
                      (m_bCopy ? QStringLiteral("' bylo zkopírováno:\n\n") : QStringLiteral("' bylo načteno:\n\n"));
    for (const int number : m_selection) {
        CreateTable(number);
        // A reference, so the row counts used below are those the template holds after the table
        // has been processed.
        CZyrMsExcelExchangeTemplate& read = *FindTable(number);
        if (!m_pTable->OpenSheet())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku: '") + ZyrQuotedValue(read.m_strSheetName) +
                            QStringLiteral("' !"));
        if (m_bCopy ? !m_pTable->CopyRows() : !m_pTable->ImportRows())
            ZyrThrowDbError((m_bCopy ? QStringLiteral("Nepodařilo se zkopírovat tabulku: '")
                                     : QStringLiteral("Nepodařilo se importovat tabulku: '")) +
                            read.m_strSheetName + QStringLiteral("' !"));
        m_strResultText += QStringLiteral("List: '") + read.m_strSheetName + QStringLiteral("' počet řádků: ") +
                           QString::number(read.m_nRowsImported) + QStringLiteral(" z ") +
                           QString::number(read.m_nRowsRead) + QLatin1Char('\n');
        // One table with 8 of 10 rows taken is enough to mark the whole run, and Run then keeps
        // the workbook instead of quitting.
        if (read.m_nRowsImported != read.m_nRowsRead)
            m_bIncomplete = true;
    }
}

void CZyrMsExcelExchange::MinimizeWhenStarted()
{
    // Errors may arrive before the start succeeded, when there is no application to minimise.
    if (IsStarted())
        MinimizeApplication();
}

void CZyrMsExcelExchange::Run()
{
    // Opening and transfer have separate handlers so that the message tells which stage failed. An
    // office error is replaced by a general database error, while a database error is passed on
    // with its own text.
    try {
        Start(true);
        if (!IsStarted())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít MS Excel pro přenos !"));
    } catch (const CZyrComError&) {
        MinimizeWhenStarted();
        ZyrThrowDbError(QStringLiteral("Chyba otevření programu MS Excel pro přenos !"));
    } catch (const CDBException&) {
        MinimizeWhenStarted();
        throw;
    }
    try {
        // Copy is tested before import, so it wins if both flags are set.
        if (m_bCopy) {
            ReadTables();
            DropEmptySheets(GetTargetWorkbook());
            // Without a rejects workbook the handle is empty and the call returns at once.
            DropEmptySheets(GetRejectsWorkbook());
            ActivateTargetWorkbook();
            // The source is shown only when the copy marked refused rows in it.
            if (!GetWorkbook().Model()->m_bModified)
                GetWorkbook().Close();
        } else if (m_bImport) {
            ReadTables();
            // Quit closes the workbooks without showing them. After an incomplete import they stay
            // in the session, and the base offers the source to the user if it was modified.
            if (m_bIncomplete)
                MinimizeApplication();
            else
                Quit();
        } else {
            ExportTables();
        }
    } catch (const CZyrComError&) {
        MinimizeWhenStarted();
        ZyrThrowDbError(m_bCopy     ? QStringLiteral("Nepodařilo se provést zkopírování MS Excel !")
                        : m_bImport ? QStringLiteral("Nepodařilo se provést MS Excel Import !")
                                    : QStringLiteral("Nepodařilo se provést MS Excel Export !"));
    } catch (const CDBException&) {
        MinimizeWhenStarted();
        throw;
    }
}

void CZyrMsExcelExchange::SaveWorkbook()
{
    if (m_strFileName.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebylo zadáno jméno MS Excel souboru !"));
    try {
        // The name passes through WorkbookTarget, so "list.xls" is written as "list.xlsx", while
        // the error below quotes the name as it was entered.
        SaveWorkbookAs(m_strFileName);
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit soubor '") + ZyrQuotedValue(m_strFileName) +
                        QStringLiteral("' !"));
    }
}

void CZyrMsExcelExchange::ProcessTables()
{
    // Relies on the selection left by ReadTables. Each table gets a new object and no sheet is
    // opened here, so this pass can follow a Run that has already quit.
    for (const int number : m_selection) {
        CreateTable(number);
        m_pTable->OnImportFinished();
    }
}

void CZyrMsExcelExchange::ImportIfSelected()
{
    if (m_bImport)
        ProcessTables();
}
