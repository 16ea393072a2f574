#pragma once

#include "registers/organisations/RsSpoje.h"
#include "sheets/view/base/ExcelSheetColumn.h"
#include "sheets/view/base/ExcelTable.h"

#include <vector>

// The base of the contact sheets: after the owner's columns the contact text (the new text
// renames), its kind typed by name, the note and the order; each sheet adds its owner and flags.
// A contact is found by its owner and its text.
class CExcelTableSpoje : public CExcelTable
{
public:
    CExcelTableSpoje(CExcelExchange* exchange, int tableNumber, const char* ownerColumn);

    // Only the contacts of this sheet's owners.
    QString GetExportFilter() override;
    // A contact writes its row alone: its owner and its kind are other tables.
    std::optional<SRowMatch> GetRowMatch() override;

protected:
    using ContactColumns = std::vector<CExcelSheetColumn<CRsSpoje>>;

    // The owner's columns, then "Spojení", "Nové spojení", "Typ spojení", "Název/pozn." and
    // "Poř.", then the sheet's flags.
    static ContactColumns WithContactColumns(ContactColumns owner, const ContactColumns& flags);
    // The kind is shown on export; the import writes the kind's key itself.
    static void ShowContactKind(CRsSpoje& contacts);
    // The key of the row's owner (the NULL stand-in for none).
    virtual long FindOwnerKey() = 0;
    // The kind of the row, typed by its name.
    void StoreContactKind(CRsSpoje& contacts);

private:
    const char* m_ownerColumn;
};
