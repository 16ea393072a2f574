#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <memory>

class CZyrDatabase;

// Rewrites the outside database "KatListMo" with the measures of the own node's group
// "Katalogové listy OP 2009": one sheet per measure with its steps, its NCRS codes and names, and
// the abbreviations its texts use. The outside tables change in one transaction of their own,
// kept only when the whole group has been written.
class CTrExportKatList : public CZyrTransaction
{
public:
    static inline const QString kGroup = QStringLiteral("Katalogové listy OP 2009");

    CTrExportKatList();
    ~CTrExportKatList() override;

    bool Exec() override;

    // The name of the NCRS code in the outside code list; empty when it has none.
    QString GetNcrsName(const QString& code);
    // The lines of the codes: each line before a CR LF, and the rest when it is not empty.
    static QStringList NcrsLines(const QString& codes);

private:
    // The export within the outside transaction; false leaves the outside tables as they were.
    bool Export();

    std::unique_ptr<CZyrDatabase> m_pOutside;
};
