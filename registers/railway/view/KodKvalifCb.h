#pragma once

#include "product/entity/fields/FixedTextCb.h"
#include "registers/railway/KodKvalif.h"

// The qualification of a traffic point: the list shows the full texts, the column keeps the
// two-digit code of the chosen text.
class CKodKvalifCb : public CFixedTextCb
{
public:
    explicit CKodKvalifCb(QWidget* parent = nullptr);

    // Loading shows the text of the stored code (none when no text begins with it) and leaves
    // the code in the column; saving stores the code of the chosen text and, in a traffic point,
    // its type flags.
    void DoFieldExchange(CDataExchange* pDX, int nId, QString& value, CZyrRecordset* pSet) override;
    // The column's length limits the code, not the text the combo shows.
    int GetMaxLength() override { return 0; }
    const CKodKvalif& GetCodes() const { return m_codes; }

private:
    CKodKvalif m_codes;
};
