/*
 * Refuses to save a form whose identifier length is out of range, by telling the user and failing
 * the exchange.
 */
#include "registers/processors/view/IdentifierLengthCheck.h"

#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEditLong.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrRecordView.h"

void QelCheckIdentifierLength(CDataExchange* pDX, CZyrRecordView& form, int nCtrlId)
{
    constexpr long kShortest = 3;
    constexpr long kLongest = 15;
    auto* length = dynamic_cast<CZyrEditLong*>(form.GetControl(nCtrlId));
    // Filling the form from the record, a control that is no long edit and the exchange of a
    // single control pass unchecked.
    if (!pDX->m_bSaveAndValidate || !length || length->text().trimmed().isEmpty() ||
        form.IsSingleControlExchange())
        return;
    bool number = false;
    const long value = length->text().trimmed().toLong(&number);
    // For a text such as "12a" toLong leaves number false, so it is refused just like 2 or 16.
    if (number && value >= kShortest && value <= kLongest)
        return;
    ZyrMessageBox(QStringLiteral("Vložte prosím celé číslo mezi 3 a 15."));
    pDX->Fail();
}
