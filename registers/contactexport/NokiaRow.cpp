/*
 * Holds one import line as a list of text cells and turns it into quoted, semicolon-separated
 * text. Callers count cells from 1 while the list counts from 0, so SetColumn and GetColumn shift
 * the number by one and check its range. The derived group line reuses all of this with a wider
 * row and two more headings.
 */
#include "registers/contactexport/NokiaRow.h"

#include <array>

namespace {

// The phone's field names of cells 1 to 55, shared by both line kinds.
constexpr std::array<const char16_t*, 55> kHeaders = {
    u"Titul",
    u"Jméno",
    u"Prostřední jméno",
    u"Příjmení",
    u"Titul za jm.",
    u"Funkce",
    u"Firma",
    u"Narozeniny",
    u"Adresa SIP",
    u"Push-to-talk",
    u"Sdílený pohled",
    u"ID uživatele",
    u"Poznámky",
    u"Obecné mobilní",
    u"Obecný telefon",
    u"Obecná el. adresa",
    u"Obecný fax",
    u"Obecné videohovory",
    u"Obecná webová adresa",
    u"Obecná adresa VOIP",
    u"Obecný P.O. Box",
    u"Obecná linka",
    u"Obecná ulice",
    u"Obecné PSČ",
    u"Obecné město",
    u"Obecný okres",
    u"Obecná země",
    u"Vlastní mobil",
    u"Telefon domů",
    u"El. adresa domů",
    u"Fax domů",
    u"Videotelefon domů",
    u"Vlastní webová adresa",
    u"Adresa VOIP domů",
    u"Domácí adresa - P.O. Box",
    u"Linka domů",
    u"Domácí adresa - ulice",
    u"Domácí adresa - PSČ",
    u"Domácí adresa - město",
    u"Domácí adresa - okres",
    u"Domácí adresa - země",
    u"Pracovní mobil",
    u"Telefon do práce",
    u"El. adresa do práce",
    u"Fax do práce",
    u"Videotelefon do práce",
    u"Webová adresa do práce",
    u"Adresa VOIP do práce",
    u"Adresa do práce - P.O.Box",
    u"Linka do práce",
    u"Adresa do práce - ulice",
    u"Adresa do práce - PSČ",
    u"Adresa do práce - město",
    u"Adresa do práce - okres",
    u"Adresa do práce - země",
};

} // namespace

CNokiaRow::CNokiaRow() : CNokiaRow(kCellCount) {}

CNokiaRow::CNokiaRow(int cellCount)
{
    // New cells are empty texts. The count stays fixed from here on, since Clear empties the cells
    // without removing them.
    m_cells.resize(cellCount);
}

void CNokiaRow::SetHeader()
{
    // Cells beyond the 55 shared names would otherwise keep the text of an earlier line.
    Clear();
    for (int n = 1; n <= int(kHeaders.size()); ++n)
        SetColumn(n, QString::fromUtf16(kHeaders[n - 1]));
}

void CNokiaRow::Clear()
{
    for (QString& cell : m_cells)
        cell.clear();
}

void CNokiaRow::SetColumn(int n, const QString& text)
{
    if (n >= 1 && n <= GetCellCount())
        m_cells[n - 1] = text;
}

QString CNokiaRow::GetColumn(int n) const
{
    return n >= 1 && n <= GetCellCount() ? m_cells[n - 1] : QString();
}

QString CNokiaRow::GetLine() const
{
    QString line;
    for (const QString& cell : m_cells) {
        // This finds the first cell even when it is empty, because every written cell adds at
        // least its two quotes. Three empty cells thus give "";"";"".
        if (!line.isEmpty())
            line += u';';
        // The cell is copied because replace changes the text in place. A cell a"b is written as
        // "a""b".
        line += u'"' + QString(cell).replace(u'"', QLatin1String("\"\"")) + u'"';
    }
    return line;
}

CNokiaSkupinaRow::CNokiaSkupinaRow() : CNokiaRow(kCellCount) {}

void CNokiaSkupinaRow::SetHeader()
{
    // The base version clears the row, so it must run before the two group headings are set; cell
    // 58 stays empty.
    CNokiaRow::SetHeader();
    SetColumn(kGroupCell, QStringLiteral("Skupina"));
    SetColumn(kDepartmentCell, QStringLiteral("Oddělení"));
}
