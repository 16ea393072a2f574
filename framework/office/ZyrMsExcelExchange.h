#pragma once

#include "framework/office/ZyrMsExcel.h"
#include "framework/office/ZyrMsExcelExchangeTemplate.h"

#include <QString>
#include <memory>
#include <vector>

class CZyrDatabase;
class CZyrMsExcelExchangeTable;
class QObject;

// Moves standardised tables between the database and workbooks: an export into a new workbook
// (one sheet per selected table, named by its code), an import of an existing workbook (every
// sheet named by a known code) or a copy of its known sheets into a new target workbook, with a
// rejects workbook on request. The subclass lists the tables and creates their exchange tables.
// Every failure is raised as a database exception with a Czech text.
class CZyrMsExcelExchange : public CZyrMsExcel
{
public:
    explicit CZyrMsExcelExchange(CZyrDatabase* database);
    ~CZyrMsExcelExchange() override;

    // ---- Virtual operations, in the order of the framework.
    // The first call lists the tables, then marks the object initialised.
    void Init() override;
    // Starts the spreadsheet program and prepares the workbooks of the mode.
    bool Start(bool show) override;
    // For each selected table in the present order: a new exchange table and its
    // OnImportFinished.
    virtual void ProcessTables();
    // A new exchange table for a listed number, null for another.
    virtual std::unique_ptr<CZyrMsExcelExchangeTable> CreateTableObject(int tableNumber);
    // Adds one template per standardised table with AddTemplate, in processing order.
    virtual void ListTables() {}
    virtual void ImportIfSelected();
    // Saves the main workbook under the file name.
    virtual void SaveWorkbook();

    // ---- For callers.
    // Raises for a number no template has.
    void SelectTable(int tableNumber, const QString& extraText = QString());
    void SetImport(bool import) { m_bImport = import; }
    void SetCopy(bool copy, bool rejectsWorkbook)
    {
        m_bCopy = copy;
        m_bRejectsWorkbook = rejectsWorkbook;
    }
    void SetFileName(const QString& fileName) { m_strFileName = fileName; }
    QString GetFileName() const { return m_strFileName; }
    // A table that an imported file must contain; -1 for none.
    void SetRequiredTable(int tableNumber) { m_nRequiredTable = tableNumber; }
    // The object that runs the exchange, kept for the exchange tables.
    void SetOwnerObject(QObject* owner) { m_pOwnerObject = owner; }
    QObject* GetOwnerObject() const { return m_pOwnerObject; }
    // The whole exchange; raises the database exception on failure.
    void Run();
    bool IsExport() const { return !m_bImport && !m_bCopy; }
    bool IsImport() const { return m_bImport; }
    bool IsCopy() const { return m_bCopy; }
    bool HasRejectsWorkbook() const { return m_bRejectsWorkbook; }
    // A read or copied sheet did not take all its rows.
    bool IsIncomplete() const { return m_bIncomplete; }
    const std::vector<int>& GetSelection() const { return m_selection; }

    // ---- For the exchange tables.
    // Every listed table, in processing order.
    const std::vector<std::unique_ptr<CZyrMsExcelExchangeTemplate>>& GetTemplates() const { return m_templates; }
    CZyrMsExcelExchangeTemplate* FindTable(int tableNumber) const;
    bool HasTable(int tableNumber) const { return FindTable(tableNumber) != nullptr; }
    // The template whose sheet name is exactly the name (case-sensitive).
    CZyrMsExcelExchangeTemplate* FindTemplateByCode(const QString& sheetName) const;
    // The table's sheet in the main, target or rejects workbook; empty when there is none.
    CZyrExcelWorksheet GetSheet(int tableNumber);
    CZyrExcelWorksheet GetTargetSheet(int tableNumber);
    CZyrExcelWorksheet GetRejectsSheet(int tableNumber);
    CZyrDatabase* GetDatabase() const { return m_pDatabase; }

protected:
    // The list takes ownership.
    void AddTemplate(std::unique_ptr<CZyrMsExcelExchangeTemplate> tableTemplate);

private:
    void SortSelection();
    // Names sheet 1 by the count of sheets, sheet 2 one less, down to the last one, named 1.
    static bool RenameSheets(const CZyrExcelWorkbook& workbook);
    // Removes the sheets of a new workbook that no table wrote into: it holds the tables alone.
    static void DropEmptySheets(const CZyrExcelWorkbook& workbook);
    // The selection count less the table's position in the sorted selection; 0 when the table
    // is not selected.
    int SheetNumber(int tableNumber) const;
    // The sheet of the name in the workbook, searched from the last sheet; a sheet named by the
    // table's sheet number is taken over, and a missing one added, when the flag says so.
    CZyrExcelWorksheet FindSheet(const CZyrExcelWorkbook& workbook, int tableNumber, const QString& name,
                                 bool takeOver);
    void OpenSourceWorkbook();
    void CreateTable(int tableNumber);
    void ExportTables();
    // Reads (import) or copies the known sheets of the main workbook and writes the protocol.
    void ReadTables();
    void SelectFromWorkbook();
    void MinimizeWhenStarted();

    std::vector<std::unique_ptr<CZyrMsExcelExchangeTemplate>> m_templates;
    std::vector<int> m_selection;
    bool m_bImport = false;
    bool m_bCopy = false;
    bool m_bRejectsWorkbook = false;
    std::unique_ptr<CZyrMsExcelExchangeTable> m_pTable;
    CZyrDatabase* m_pDatabase;
    QObject* m_pOwnerObject = nullptr;
    QString m_strFileName;
    bool m_bIncomplete = false;
    int m_nRequiredTable = -1;
};
