/*
 * Checks values in the save direction and offers two small text conversions. Each check returns at
 * once when loading or when the value passes; otherwise it warns and ends the exchange through
 * Fail.
 */
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrCurrency.h"

void DDV_Required(CDataExchange* pDX, const QString& value, int nCaptionId, QWidget* control)
{
    // Blanks count as empty, so a text of three spaces is refused too.
    if (!pDX->m_bSaveAndValidate || !value.trimmed().isEmpty())
        return;
    ZyrWarn(
        ZyrUiFormatString(kStrFieldRequired, control ? ZyrFieldName(control, nCaptionId) : ZyrUiString(nCaptionId)));
    pDX->Fail(control);
}

void DDV_GreaterThanZero(CDataExchange* pDX, const QString& value, int nCaptionId, const QWidget* control)
{
    // Zero itself is refused, as are negative numbers.
    if (!pDX->m_bSaveAndValidate || StringToDouble(value) > 0)
        return;
    ZyrWarn(
        ZyrUiFormatString(kStrGreaterThanZero, control ? ZyrFieldName(control, nCaptionId) : ZyrUiString(nCaptionId)));
    pDX->Fail();
}

void DDV_MinLength(CDataExchange* pDX, const QString& value, int nMinimum)
{
    // The length is taken untrimmed: "ab" plus a blank satisfies a minimum of 3.
    if (!pDX->m_bSaveAndValidate || value.size() >= nMinimum)
        return;
    ZyrWarn(ZyrUiFormatString(kStrMinLength, QString::number(nMinimum)));
    pDX->Fail();
}

QString MakeUpperCopy(const QString& text)
{
    return text.toUpper();
}

QString NormalizeCurrencyText(const QString& text)
{
    // The text goes through a currency object and back, so the result has that object's own
    // format.
    CZyrCurrency currency;
    currency.SetText(text, false);
    return currency.Format();
}
