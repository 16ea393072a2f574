/*
 * Prints a list's stock and turnover rows as Word tables by filling in the steps its base class
 * declares for a row, a classification, an item and the whole overview. A row with a figure goes
 * at once into five running sums and a recap map, so the closing steps only print what has
 * gathered. The sub-item level is tracked here: m_strPodpol holds the open sub-item between rows,
 * and an empty text means none is open.
 */
#include "stock/reports/view/TrEvidWrdStavyObraty.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsWord.h"
#include "stock/documents/RsEvidDoklObraty.h"

namespace {

// The same figure indexes as value 4 and 5 in Columns(), read by the recap.
constexpr int kStockValue = 4;
constexpr int kStockPrice = 5;

} // namespace

CTrEvidWrdStavyObraty::CTrEvidWrdStavyObraty(QObject* owner) : CTrEvidWrdObraty(owner) {}

CTrEvidWrdStavyObraty::~CTrEvidWrdStavyObraty() = default;

void CTrEvidWrdStavyObraty::SetSource(const CRsEvidDoklStavyObraty& list)
{
    auto source = std::make_unique<CRsEvidDoklStavyObraty>(list.GetDatabase());
    source->m_DatOd = list.m_DatOd;
    source->m_DatDo = list.m_DatDo;
    TakeSource(std::move(source), list, list.m_DatOd, list.m_DatDo);
}

const char* CTrEvidWrdStavyObraty::OrganisationColumn() const
{
    return "Org.NazOrg";
}

const std::vector<CTrEvidWrdObraty::SColumn>& CTrEvidWrdStavyObraty::Columns() const
{
    static const std::vector<SColumn> columns = {
        {.heading = "Podpol.", .width = 2.0, .right = false, .column = "AnZdroje.Podpol"},
        {.heading = "Partie", .width = 2.5, .right = false, .column = "AnZdroje.Partie"},
        {.heading = "Umístění", .width = 2.5, .right = false, .column = "AnZdroje.Umisteni"},
        {.heading = "Cena/MJ", .width = 2.3, .right = true, .column = "CenJedn"},
        {.heading = "Přijato", .width = 2.6, .right = true, .value = 0},
        {.heading = "Vydáno", .width = 2.6, .right = true, .value = 1},
        {.heading = "Zásoba v Man", .width = 3.2, .right = true, .value = 2},
        {.heading = "Zásoba v Pom", .width = 3.2, .right = true, .value = 3},
        {.heading = "Zásoba v MJ", .width = 3.2, .right = true, .value = 4},
        {.heading = "Zásoba v Kč", .width = 3.0, .right = true, .value = 5},
    };
    return columns;
}

std::unique_ptr<CObratySum> CTrEvidWrdStavyObraty::NewSum() const
{
    return std::make_unique<CObratyStavySum>();
}

void CTrEvidWrdStavyObraty::WriteClassRow()
{
    const QString podpol = Text("AnZdroje.Podpol");
    // A change of sub-item shows only on the first row of the next one, so the closed one's line
    // goes out before that row is added to m_podpolSum.
    if (!m_strPodpol.isEmpty() && podpol != m_strPodpol) {
        WriteSumLine(m_podpolSum, QStringLiteral("Za podpol.:"), false);
        m_strPodpol = podpol;
    }
    CObratyStavySum row;
    row.ReadRow(Source());
    // A row without anything received, issued or in stock is left out of the overview.
    if (!row.IsZero()) {
        // The casts give the braced list a single element type, without which the loop would not
        // compile.
        for (CObratySum* sums : {static_cast<CObratySum*>(&m_nomenSum), m_pClassSum.get(),
                                 static_cast<CObratySum*>(&m_podpolSum), m_pItemSum.get(), m_pReportSum.get()})
            sums->Add(row);
        m_recap[Text("IdeNomen")].AddStock(row);
        WriteDataRow(row);
    }
    if (m_strPodpol.isEmpty())
        m_strPodpol = podpol;
    // Comes last because everything above reads the row the source stands on.
    MoveToNextRow();
}

void CTrEvidWrdStavyObraty::WriteClassEnd()
{
    Word().EndOfDocument();
    WriteSumLine(m_podpolSum, QStringLiteral("Za podpol.:"), false);
    // Without this the next classification's first row could differ from the old text and print a
    // line for sums already reset.
    m_strPodpol.clear();
}

void CTrEvidWrdStavyObraty::WriteItemEnd()
{
    // The last nomenclature gets its line too, whatever the view reads after its last row.
    if (!Source().IsEOF() && !IsNewPageGroup())
        return;
    // m_nomenSum spans the item blocks of one page group, while m_recap adds up over the whole
    // overview.
    WriteSumLine(m_nomenSum, QStringLiteral("Za nomenkl.:"), true);
    Word().TypeParagraph();
}

void CTrEvidWrdStavyObraty::WriteReportEnd()
{
    CZyrMsWord& word = Word();
    word.TypeParagraph();
    bool first = true;
    for (const auto& [nomenclature, stock] : m_recap) {
        const QStringList cells = {QString(),
                                   QString(),
                                   QString(),
                                   QString(),
                                   QString(),
                                   first ? QStringLiteral("Za nomenklaturu celkem:") : QString(),
                                   nomenclature,
                                   stock.Text(kStockValue),
                                   stock.Text(kStockPrice)};
        if (first) {
            // 5.8 is 2.6 + 3.2, the widths of "Vydáno" and "Zásoba v Man" in Columns(), so the
            // stock and its value stand under their own columns.
            InsertTableOfWidths({2.0, 2.5, 2.5, 2.3, 2.6, 5.8, 3.2, 3.2, 3.0});
            word.SetSpaceBefore(2.0);
        } else {
            AddTableRows(1);
        }
        TypeCells(cells, true, 3);
        word.EndOfDocument();
        first = false;
    }
}
