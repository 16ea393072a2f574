#include "exchange/transfer/TrWizPren.h"

void CTrWizPren::ExportExcel()
{
    // The workbook goes to the desktop when the exchange ends; no transfer file is written.
    SetResultText(RunWorkbook({.database = GetDatabase(),
                               .mode = CTrWizPrenWorkbook::EMode::Export,
                               .sheets = m_wizard.excelSheets,
                               .node = m_wizard.excelNode,
                               .processor = m_wizard.excelProcessor,
                               .opener = m_fileOpener}));
}

void CTrWizPren::ImportWorkbook()
{
    // The marker in the file's path asks for a copy of its known sheets into a new workbook.
    const bool copy = m_strFileName.contains(QLatin1String("-ONLY-DO-COPY-NOT-IMPORT"));
    SetResultText(RunWorkbook({.database = GetDatabase(),
                               .command = this,
                               .mode = copy ? CTrWizPrenWorkbook::EMode::Copy : CTrWizPrenWorkbook::EMode::Import,
                               .fileName = m_strFileName,
                               .requiredTable = m_nImportMode == kImportModeStockStates ? kWorkbookStockStates : -1,
                               .opener = m_fileOpener}));
}
