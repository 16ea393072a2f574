#include "exchange/transfer/TrWizPren.h"

void CTrWizPren::ExportExcel()
{
    // The sheets, the node and the processor of the choice go to the workbook exchange, which the
    // program does not have yet: nothing is written, and the user is told so.
    SetResultText(QStringLiteral("Export sešitu MS Excel zatím není v programu k dispozici !"));
}
