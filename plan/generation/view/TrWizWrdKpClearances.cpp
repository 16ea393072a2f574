/*
 * Writes one table of persons with their clearance and special-facts columns for the node of a
 * chapter. The column list drives the layout, while the chapter's own settings choose the sort
 * order and the valid-only restriction. The recordset is fully prepared before it is handed to the
 * table, and the document's font is put back after the export.
 */
#include "framework/office/ZyrMsWord.h"
#include "plan/generation/view/TrWizWrdKp.h"
#include "plan/generation/view/WrdKpChapterRows.h"
#include "plan/generation/view/WtKpDoc.h"
#include "registers/persons/RsOsoby.h"

// The current security clearances and special-facts records of the persons of the chapter's node.

namespace {

constexpr int kTableWidthMm = 165;
constexpr float kHeaderFontSize = 11;
constexpr float kFontSize = 10;
constexpr int kOrderByClearance = 1;
constexpr int kOrderBySpecialFacts = 2;
constexpr int kClearanceColumns = 5;
constexpr int kSpecialFactsColumns = 2;
constexpr int kFlagValidOnly = 1;

// One table column. bComputed selects the column class, and group with nSpan is filled only on the
// first column under a shared heading.
struct SClearanceColumn
{
    const char* field = nullptr;
    const char* header = nullptr;
    int nWidth = 0;
    bool bComputed = true;
    const char* group = nullptr;
    int nSpan = 0;
};

// The widths add up to 16500, matching the 165 mm total, and the spans 5 and 2 cover the columns
// after the first. Adding or removing a column means adjusting width, span and total together.
constexpr SClearanceColumn kColumns[] = {
    {.field = "varJmenoPlne", .header = "Osoba", .nWidth = 2000},
    {.field = "varKodBezpProv",
     .header = "Stupeň",
     .nWidth = 2000,
     .group = "Osvědčení/způsobilost",
     .nSpan = kClearanceColumns},
    {.field = "IdeBezpOsv", .header = "Číslo", .nWidth = 2250, .bComputed = false},
    {.field = "varOpravneniPlatnostBezp", .header = "Platnost", .nWidth = 2000},
    {.field = "varOpravneniPouceniBezp", .header = "Poučení", .nWidth = 1750},
    {.field = "varOpravneniOsvCiziMoc", .header = "Osvědčení (cizí moc)", .nWidth = 2000},
    {.field = "IdeZvlUrc",
     .header = "Číslo jednací",
     .nWidth = 2500,
     .bComputed = false,
     .group = "Zvláštní skutečnosti",
     .nSpan = kSpecialFactsColumns},
    {.field = "varOpravneniPlatnostZvl", .header = "Platnost", .nWidth = 2000},
};

} // namespace

void CTrWizWrdKp::WriteSecurityClearances(CRsKpObj& chapter)
{
    // The node is taken from the chapter's row read afresh by key, while the order and the flag
    // come from the record passed in. Without a row nothing is written.
    CRsKpObj own(GetDatabase());
    own.InitializeWithoutLookups();
    own.SetKeyFilter(chapter.m_nKpObj);
    own.OpenOrThrow();
    if (own.IsEOF())
        return;
    auto persons = std::make_unique<CRsOsobyOpravneni>(GetDatabase());
    persons->InitializeWithoutLookups();
    persons->AddFilter(QStringLiteral("Osoby.nUzlu = ") + QString::number(own.m_nUzlu));
    // Name order is the base and the tie-breaker. Value 1 or 2 in m_nInt001 puts a date in front,
    // as in "Osoby.DatBezpOsvDo,Osoby.Prijmeni, ..."; other values keep plain name order.
    QString sort = QStringLiteral("Osoby.Prijmeni, Osoby.Jmeno, Osoby.IdeOsoby");
    if (chapter.m_nInt001 == kOrderByClearance)
        sort.prepend(QStringLiteral("Osoby.DatBezpOsvDo,"));
    else if (chapter.m_nInt001 == kOrderBySpecialFacts)
        sort.prepend(QStringLiteral("Osoby.DatZvlUrcDo,"));
    persons->SetSort(sort);
    persons->FetchNameColumns();
    persons->FetchClearanceColumns(WrdKpFlag(chapter, kFlagValidOnly));
    CWtKpDoc table(*m_pWord, m_pChapter);
    table.SetRecordset(std::move(persons));
    for (const SClearanceColumn& column : kColumns) {
        const QString field = QLatin1String(column.field);
        // Headers hold Czech letters and are decoded as UTF-8; the field names are plain ASCII, so
        // Latin-1 suffices for them.
        const QString header = QString::fromUtf8(column.header);
        CZyrMsWordColumn* added =
            column.bComputed ? table.AddColumn(std::make_unique<CZyrMsWordColumnVar>(field, header, column.nWidth, 0))
                             : table.AddColumn(std::make_unique<CZyrMsWordColumn>(field, header, column.nWidth, 0));
        if (column.group)
            added->SetGroupHeading(QString::fromUtf8(column.group), column.nSpan);
    }
    table.SetTotalWidth(kTableWidthMm);
    QString font;
    int size = 0;
    // Read before the export so that text typed after the table continues in the font used before
    // it.
    m_pWord->GetFont(font, size);
    table.SetHeaderFontSize(kHeaderFontSize);
    table.SetFont(QStringLiteral("Calibri"), kFontSize);
    // A failed table leaves the chapter as far as it was written.
    table.Export();
    m_pWord->SetFont(font, size);
}
