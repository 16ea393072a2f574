#pragma once

#include "registers/persons/RsOsoby.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "sheets/view/contacts/ExcelTableContacts.h"

#include <QSet>
#include <memory>

class CRsOsobyFunkce;
class CRsSpoje;

// The ministry's persons completed from the intranet's staff list: room, titles, contacts and
// the function in a unit. It adds no person; a row's contacts and function replace the person's,
// and functions and units left without anybody go after the import.
class CExcelTableQbvKontaktyIntranet : public CExcelSheetOf<CRsOsoby, CExcelTableContacts>
{
public:
    CExcelTableQbvKontaktyIntranet(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableQbvKontaktyIntranet() override;

    void BeforeImport() override;
    // A person is found by its surname within the ministry, and of those by the first name; a row
    // writes no other person.
    std::optional<SRowMatch> GetRowMatch() override;
    // The functions and units the rows find or add by their names.
    std::vector<CZyrRecordset*> GetMemoLookups() override;
    QString GetRecordCondition() override;
    void ReportRecordNotFound() override;
    // The person is written; its contacts and function follow.
    void AfterRowStored() override;
    void AfterImport() override;

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsOsoby> CreateSet() override;
    void Store(CRsOsoby& set) override;

private:
    void WritePersonContacts(long person);
    void WritePersonFunction(long person);
    void DeleteUnusedFunctionsAndUnits();

    long m_nMinistryOrgKey = 0;
    QSet<QString> m_importedNames;
    std::unique_ptr<CRsOsobyFunkce> m_pFunctions;
    std::unique_ptr<CRsSpoje> m_pContacts;
};
