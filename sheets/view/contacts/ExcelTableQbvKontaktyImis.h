#pragma once

#include "registers/persons/RsOsoby.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/contacts/ExcelTableContacts.h"

// The ministry's persons kept equal to the personnel system's staff list: matched by their
// personal number, added or renamed, and those no longer listed deleted after the import.
class CExcelTableQbvKontaktyImis : public CExcelSheetOf<CRsOsoby, CExcelTableContacts>
{
public:
    CExcelTableQbvKontaktyImis(CExcelExchange* exchange, int tableNumber);

    // Marks every present person of the ministry "* "; storing a row's surname takes the mark off.
    void BeforeImport() override;
    // A listed person loses the mark before its row is stored, so that a row that then fails
    // keeps its person.
    bool AcceptRowForImport() override;
    // A person is found by the personal number among the own node's persons of the ministry: the
    // marks a row takes off change no number, so the import asks the numbers of a memo.
    std::optional<SRowMatch> GetRowMatch() override;
    // Deletes the persons still marked.
    void AfterImport() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOsoby> CreateSet() override;
    // The names, which the personnel system writes in capitals, are kept with only the first
    // letter in upper case.
    void Store(CRsOsoby& set) override;

private:
    // The own node's persons of the ministry, as an SQL condition on the table itself.
    QString MinistryPersonsCondition() const;

    long m_nMinistryOrgKey = 0;
};
