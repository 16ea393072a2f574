#pragma once

#include "sheets/view/base/ExcelTable.h"

// The base of the railway operator's sheets: before the first row the operator's department is
// found among the own node's processors or made with the operator's organisation, and every row
// is filed under that organisation.
class CExcelTableQXR : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    void BeforeImport() override;

protected:
    // The processor's organisation; a row fails while there is none.
    long ProcessorOrg() const;
    // The text without the blanks at its end.
    static QString WithoutTrailingBlanks(QString text);

private:
    long FindOrMakeProcessor();

    long m_nProcessorOrg = 0;
};
