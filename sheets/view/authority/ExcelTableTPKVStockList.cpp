/*
 * Serves the sheets that carry the stock list in both directions. For the export it adds the SQL
 * expressions that fill the columns; for the import it puts the CZ-CPA code into dotted form and
 * turns a group symbol into the group's name. The symbols come from CKodUctSkup both ways.
 */
#include "sheets/view/authority/ExcelTableTPKVStockList.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/TextHelpers.h"
#include "product/core/KodEnums.h"

// Copies the characters and adds a point when the result is 2 or 5 long: "123456" grows to "12",
// "12.34" and ends as "12.34.56". A code that already has its points there comes out unchanged, so
// repeating the call does no harm.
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

void CExcelTableTPKVStockList::FetchStockList(const QString& price)
{
    // The symbol of the group is the one the sheet types; a group without one shows none.
    QString symbol = QStringLiteral("CASE EvidInventSkup.KodUctSkup");
    // Codes are tried from 0 until one has no symbol, so they must follow each other without a
    // gap. The symbol "-" gets no WHEN branch, and as the CASE has no ELSE, such a group yields
    // NULL.
    for (long code = 0; !CKodUctSkup::GetSymbol(code).isEmpty(); ++code) {
        if (const QString text = CKodUctSkup::GetSymbol(code); text != QLatin1String("-"))
            symbol += QStringLiteral(" WHEN %1 THEN '%2'").arg(code).arg(text);
    }
    symbol += QStringLiteral(" END");
    const std::pair<QString, const char*> values[] = {
        {QStringLiteral("Skp.KodSkp"), "Skp1"},
        {QStringLiteral("AnZdroje.CenIndex"), "IndexMat"},
        {QStringLiteral("EvidSklady.IdeEvidSkladu"), "SkladUcetni"},
        {QStringLiteral("Prostr.NazProstr"), "Nazev"},
        {QStringLiteral("MJ.IdeMJ"), "Mj"},
        {QStringLiteral("AnZdroje.MnoUct"), "Mnozstvi"},
        {price, "CenaMj"},
        {QStringLiteral("UcelUziti.IdeUcelUziti"), "KodCpkw"},
        {QStringLiteral("Nd.IdeNd"), "KodCnd"},
        {QStringLiteral("Prostr.Jkpov"), "Jkpov"},
        {QStringLiteral("MJMan.IdeMJ"), "ManMj"},
        {QStringLiteral("MJPom.IdeMJ"), "PomMj"},
        {QStringLiteral("Prostr.KoefMJMan"), "KoefManMj"},
        {QStringLiteral("Prostr.KoefMJPom"), "KoefPomMj"},
        {symbol, "InventSkup"},
        {QStringLiteral("Rezorty.IdeRezortu"), "KodRezortu"},
        {QStringLiteral("DruhZasob.IdeDruhZasob"), "KodDz"},
        {QStringLiteral("CzCpa.IdeCzCpa"), "CzCpa"},
    };
    // The alias is the column's field name, which ties the fetched value to its cell. The
    // expressions name joined tables, so the sheet must keep those lookups.
    for (const auto& [expression, column] : values)
        m_pRecordset->AddFetchColumn(expression + QStringLiteral(" AS ") + QLatin1StringView(column), true);
}

// The symbol is turned into a name and the name is tested by mapping it back; an empty answer
// throws, so callers get a usable name or none at all.
QString CExcelTableTPKVStockList::InventSkupName() const
{
    const QString symbol = Cell("InventSkup")->GetValue().trimmed();
    const QString name = CKodUctSkup::InventSkupNameFromSymbol(symbol);
    if (CKodUctSkup::InventSkupToUctSkupText(name).isEmpty())
        ZyrThrowDbError(QStringLiteral("Položku '") + ZyrQuotedValue(symbol) +
                        QStringLiteral("' nelze zařadit do inventurní skupiny!"));
    return name;
}
