#include "sheets/view/authority/ExcelTableTPKVStockList.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/KodEnums.h"

QString CExcelTableTPKVStockList::NormaliseCzCpa(const QString& code)
{
    QString normalised;
    for (const QChar c : code) {
        if (c != QLatin1Char('.') && (normalised.size() == 2 || normalised.size() == 5))
            normalised += QLatin1Char('.');
        normalised += c;
    }
    return normalised;
}

QString CExcelTableTPKVStockList::NormalisedCzCpa() const
{
    CZyrMsExcelColumn& czCpa = *Cell("CzCpa");
    czCpa.SetValue(NormaliseCzCpa(czCpa.GetValue()));
    return czCpa.GetValue();
}

QString CExcelTableTPKVStockList::InventSkupName() const
{
    const QString symbol = Cell("InventSkup")->GetValue().trimmed();
    const QString name = CKodUctSkup::InventSkupNameFromSymbol(symbol);
    if (CKodUctSkup::InventSkupToUctSkupText(name).isEmpty())
        ZyrThrowDbError(QStringLiteral("Položku '") + symbol +
                        QStringLiteral("' nelze zařadit do inventurní skupiny!"));
    return name;
}
