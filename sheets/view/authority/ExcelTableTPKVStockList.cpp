#include "sheets/view/authority/ExcelTableTPKVStockList.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/KodEnums.h"

void CExcelTableTPKVStockList::AddStockColumns()
{
    m_nFirstStockColumn = m_columns.size();
    AddColumn(TpkvColumn("Skp1", "SKP_1"));
    AddColumn(TpkvColumn("IndexMat", "INDEX_MAT"));
    AddColumn(TpkvColumn("SkladUcetni", "SKLAD_UCETNI"));
    AddColumn(TpkvColumn("Nazev", "NAZEV"));
    AddColumn(TpkvColumn("Mj", "MJ"));
    AddColumn(TpkvColumn("Mnozstvi", "MNOZSTVI"));
    AddColumn(TpkvColumn("CenaMj", "CENA_MJ"));
    AddColumn(TpkvColumn("KodCpkw", "KOD_CPKW"));
    AddColumn(TpkvColumn("KodCnd", "KOD_CND"));
    AddColumn(TpkvColumn("Jkpov", "JKPOV"));
    AddColumn(TpkvColumn("ManMj", "MAN_MJ", false));
    AddColumn(TpkvColumn("PomMj", "POM_MJ", false));
    AddColumn(TpkvColumn("KoefManMj", "KOEF_MAN_MJ", false));
    AddColumn(TpkvColumn("KoefPomMj", "KOEF_POM_MJ", false));
    AddColumn(TpkvColumn("InventSkup", "INVENT_SKUP"));
    AddColumn(TpkvColumn("KodRezortu", "KOD_REZORTU"));
    AddColumn(TpkvColumn("KodDz", "KOD_DZ"));
    AddColumn(TpkvColumn("CzCpa", "Cz_Cpa"));
}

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
    CZyrMsExcelColumn& czCpa = *Stock(kCzCpa);
    czCpa.SetValue(NormaliseCzCpa(czCpa.GetValue()));
    return czCpa.GetValue();
}

QString CExcelTableTPKVStockList::InventSkupName() const
{
    const QString symbol = Stock(kInventSkup)->GetValue().trimmed();
    const QString name = CKodUctSkup::InventSkupNameFromSymbol(symbol);
    if (CKodUctSkup::InventSkupToUctSkupText(name).isEmpty())
        ZyrThrowDbError(QStringLiteral("Položku '") + symbol +
                        QStringLiteral("' nelze zařadit do inventurní skupiny!"));
    return name;
}
