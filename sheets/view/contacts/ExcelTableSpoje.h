#pragma once

#include "sheets/view/base/ExcelTable.h"

class CRsSpoje;

// The base of the contact sheets: after the owner's columns the contact text (the new text
// renames), its kind typed by name, the note and the order; each sheet adds its owner and flags.
// A contact is found by its owner and its text.
class CExcelTableSpoje : public CExcelTable
{
public:
    CExcelTableSpoje(CExcelExchange* exchange, int tableNumber, const char* ownerColumn);

    // Only the contacts of this sheet's owners.
    QString GetExportFilter() override;

protected:
    // The contacts with the kind shown on export; the import writes the kind's key itself.
    std::unique_ptr<CRsSpoje> CreateContacts();
    // "Spojení", "Nové spojení", "Typ spojení", "Název/pozn." and "Poř." from here on.
    void AddContactColumns();
    // The own node's contact of the owner's key and the row's contact text.
    QString ContactCondition(const QString& ownerKey) const;
    // The text, the kind, the note and the order of the row.
    void StoreContact(CRsSpoje& contacts);

private:
    QString m_strOwnerColumn;
    size_t m_nTextColumn = 0;
};
