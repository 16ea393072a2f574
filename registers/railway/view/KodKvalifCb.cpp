/*
 * Fills a combo box with the qualification texts and translates between text and code around the
 * base class's exchange, so the base sees texts and the record keeps codes.
 */
#include "registers/railway/view/KodKvalifCb.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "registers/railway/infra/RsInfraDopravny.h"

namespace {

constexpr SQelFixedTextSpec kKodKvalif{.column = "KodKvalif", .empty = EEmptyItem::Allowed};

} // namespace

CKodKvalifCb::CKodKvalifCb(QWidget* parent) : CFixedTextCb(kKodKvalif, QString(), parent)
{
    for (const QString& text : m_codes.GetTexts())
        AddItemText(text);
    SetAllowEmpty(true);
}

void CKodKvalifCb::DoFieldExchange(CDataExchange* pDX, int nId, QString& value, CZyrRecordset* pSet)
{
    // When loading, value holds the text just for the duration of the base call. The code is put
    // back afterwards, otherwise the record would be left with the text in its code column.
    if (!pDX->m_bSaveAndValidate) {
        const QString code = value;
        value = m_codes.GetText(code);
        CFixedTextCb::DoFieldExchange(pDX, nId, value, pSet);
        value = code;
        return;
    }
    CFixedTextCb::DoFieldExchange(pDX, nId, value, pSet);
    value = m_codes.GetCode(value);
    // The null state is set after the conversion, so that an empty code counts as NULL.
    if (pSet)
        pSet->SetFieldNull(&value, value.isEmpty());
    // The form shows the type flags of the chosen code at once, not only after the save.
    if (auto* point = dynamic_cast<CRsInfraDopravny*>(pSet))
        point->SetFlagsFromKvalif(value);
}
