#pragma once

#include "registers/sites/RsSklady.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/railoperator/ExcelTableQXR.h"

#include <optional>
#include <vector>

class CRsEvidSklady;

// The railway operator's list of stores: the import first clears the own node's stock registers
// and makes the operator's processor, then turns every row into one store with its building and
// one record store of the same number, which the operator's stock sheets later name.
class CExcelTableQXRSklady : public CExcelSheetOf<CRsSklady, CExcelTableQXR>
{
public:
    CExcelTableQXRSklady(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableQXRSklady() override;

    // The own node's store of the row's name. A row writes its store alone: the buildings and the
    // record stores are other tables.
    std::optional<SRowMatch> GetRowMatch() override;
    // The record stores the rows add. Not the buildings: a row's store and its record store may
    // both add one, the second before the first is committed.
    std::vector<CZyrRecordset*> GetMemoLookups() override;
    void BeforeImport() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsSklady> CreateSet() override;
    void Store(CRsSklady& store) override;

private:
    // "Pracovní skupina - Úložiště - Číslo", trailing blanks cut at each step.
    QString StoreName() const;
    // The own node's stock registers, deleted where nothing refers to them and marked otherwise.
    void ClearOwnNode();

    std::unique_ptr<CRsEvidSklady> m_pEvidSklady;
};
