#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

class CZyrDatabase;

// Brings the catalogue sheets of the outside database "KatListMo" in as crisis measures: each
// sheet a measure of the group "Katalogové listy OP" numbered KLB001, KLB002, ..., with its
// catalogue-sheet texts, its NCRS codes and one procedure per implementation step.
class CTrImportKatList : public CZyrTransaction
{
public:
    static inline const QString kGroup = QStringLiteral("Katalogové listy OP");

    CTrImportKatList();
    ~CTrImportKatList() override;

    bool Exec() override;

    // "KLB" and the number with at least three digits.
    static QString SheetIdentifier(int number);

private:
    std::unique_ptr<CZyrDatabase> m_pOutside;
};
