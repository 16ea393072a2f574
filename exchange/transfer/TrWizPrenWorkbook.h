#pragma once

#include "exchange/transfer/TrWizPrenChoice.h"

#include <QList>
#include <QString>
#include <functional>

class CZyrDatabase;
class CZyrTransaction;

// One run of the workbook exchange as the transfer and update commands ask for it: the module that
// knows the standardised sheets carries it out on the command's database and answers its summary.
struct CTrWizPrenWorkbook
{
    enum class EMode
    {
        Export,
        Import,
        // The known sheets of the file into a new workbook, nothing stored.
        Copy,
    };

    CZyrDatabase* database = nullptr;
    // The running command, under which the sheets' deletions run as its children; none: their own.
    CZyrTransaction* command = nullptr;
    EMode mode = EMode::Import;
    // The workbook to read; for an export the file it is saved to and closed (none: it is handed over).
    QString fileName{};
    // Export: the sheets in the order ticked, each with its row condition.
    QList<CTrWizPrenChoice::SExcelSheet> sheets{};
    // Export: the node and the processor the rows are restricted to (-1: none).
    long node = -1;
    long processor = -1;
    // Export: the custodian node (its GUID) the pairing rows belong to; empty: none.
    QString custodian{};
    // Import: the sheet the file must hold (-1: none).
    int requiredTable = -1;
    // Hands a finished workbook to the desktop; empty: the spreadsheet's own.
    std::function<bool(const QString& path)> opener{};
};
