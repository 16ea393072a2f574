/*
 * Runs a workbook exchange over the registered sheets: RunWorkbook builds an exchange on the run's
 * database, and RunFor configures it, hands over to the framework's Run and answers the result
 * text. The registry is read in two ways: ListTables turns its rows into templates, and
 * CreateSheet looks up the factory of a single number. The export restrictions are state of the
 * exchange, and CreateTableObject copies them into a sheet as it is made, so they have to be set
 * before that; a later change does not reach an existing sheet.
 */
#include "sheets/view/base/ExcelExchange.h"

#include "exchange/transfer/TrWizPrenWorkbook.h"
#include "sheets/view/authority/ExcelTableTpkvContDokl.h"
#include "sheets/view/base/ExcelSheetRegistry.h"
#include "sheets/view/base/ExcelTable.h"

void CExcelExchange::ListTables()
{
    // Listing also clears the restrictions, so a value set before it is lost. RunFor therefore
    // assigns them only after Init and after the tables are selected.
    m_nExportNode = -1;
    m_nExportProcessor = -1;
    m_gExportCustodian.clear();
    for (const SExcelSheetRow& row : ExcelSheetRegistry()) {
        QString caption = QString::fromUtf16(row.caption);
        // The storage firm of the installation is named after its forms' captions.
        if (row.number == kTableContractReceipts || row.number == kTableContractIssues)
            caption = CExcelTableTpkvContDokl::SheetCaption(caption);
        // Templates are added in registry order, which is the processing order and not the order
        // of the numbers.
        AddTemplate(std::make_unique<CZyrMsExcelExchangeTemplate>(row.number, QString::fromUtf16(row.code), caption));
    }
}

std::unique_ptr<CExcelTable> CExcelExchange::CreateSheet(int tableNumber)
{
    // The first row with the number wins. Numbers have to stay unique in the registry: a second
    // row with the same number would still be listed by ListTables, but its sheet could never be
    // made here.
    for (const SExcelSheetRow& row : ExcelSheetRegistry()) {
        if (row.number == tableNumber)
            return row.make(this, tableNumber);
    }
    return nullptr;
}

std::unique_ptr<CZyrMsExcelExchangeTable> CExcelExchange::CreateTableObject(int tableNumber)
{
    std::unique_ptr<CExcelTable> sheet = CreateSheet(tableNumber);
    // A number without a row gives null, which is passed on to the caller as it is.
    if (sheet) {
        sheet->m_nExportNode = m_nExportNode;
        sheet->m_nExportProcessor = m_nExportProcessor;
        sheet->m_gExportCustodian = m_gExportCustodian;
    }
    return sheet;
}

QString CExcelExchange::RunFor(const CTrWizPrenWorkbook& run)
{
    Init();
    // Kept as a bare pointer that the exchange does not own, so the command has to live as long as
    // GetCommand's answer is used.
    m_pCommand = run.command;
    // Without an opener in the run, SetOpener is not called and the exchange keeps what it had.
    if (run.opener)
        SetOpener(run.opener);
    switch (run.mode) {
    case CTrWizPrenWorkbook::EMode::Export:
        // The sheet list and its conditions are read for an export only; an import or a copy
        // ignores run.sheets, the node, the processor and the custodian.
        for (const CTrWizPrenChoice::SExcelSheet& sheet : run.sheets)
            SelectTable(sheet.number, sheet.condition);
        m_nExportNode = run.node;
        m_nExportProcessor = run.processor;
        m_gExportCustodian = run.custodian;
        break;
    case CTrWizPrenWorkbook::EMode::Import:
        SetImport(true);
        break;
    case CTrWizPrenWorkbook::EMode::Copy:
        SetCopy(true, false);
        break;
    }
    SetFileName(run.fileName);
    SetRequiredTable(run.requiredTable);
    CZyrMsExcelExchange::Run();
    // Only an export with a file name is saved and closed here. An export without one, an import
    // and a copy skip both steps.
    if (run.mode == CTrWizPrenWorkbook::EMode::Export && !run.fileName.isEmpty()) {
        SaveWorkbook();
        // Saved: nothing is left to show.
        Quit();
    }
    return GetResultText();
}

QString CExcelExchange::RunWorkbook(const CTrWizPrenWorkbook& run)
{
    // The exchange lives for this one call, so no selection or restriction carries over from one
    // run to the next; the summary is returned by value and outlives it.
    CExcelExchange exchange(run.database);
    return exchange.RunFor(run);
}
