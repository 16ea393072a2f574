/*
 * Imports and exports the TPKV_POZZUKA sheet against documents in EvidDokl, where kind 4 marks the
 * requests and kind 1 a receipt. On import a row edits the request with its identifier or adds a
 * new one, and a row with an unknown state is refused and marked in the workbook handed back. On
 * export the requests come out by date with their state as text. The receipt shares the identifier
 * P-1 with a request, which shows that both directions keep to kind 4.
 */
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The heads of a request workbook that lacks the optional "Ulice Oj Oss".
const QStringList kRequestHeader = {
    u"Dat. pož."_s,         u"Ident.pož."_s,     u"Stav požadavku"_s, u"Číslo jednací ZUKA"_s,
    u"Číslo jednací OSS"_s, u"Organizace OSS"_s, u"Org. jedn. OSS"_s, u"Poznámka"_s,
    u"Datum začátku"_s,     u"Pobočka"_s,        u"Manažer ZUKA"_s};

// The remaining cells are fixed. Dates are written day first, so 5.3.2026 is expected back as
// 2026-03-05 and 1.4.2026 as 2026-04-01.
QStringList RequestRow(const QString& ident, const QString& state, const QString& reference, const QString& note)
{
    return {u"5.3.2026"_s, ident, state,         reference,          u"OSS-1"_s, u"Ministerstvo"_s,
            u"Odbor"_s,    note,  u"1.4.2026"_s, u"Pobočka Sever"_s, u"Novák"_s};
}

class TpkvPozZukaTest : public TpkvCodeListTest
{
protected:
    void Seed() override
    {
        // The identifier P'O, doubled to P''O inside the SQL literal, checks that the import can
        // look up an identifier containing a quote.
        Exec(u"DELETE FROM EvidDokl WHERE nEvidDokl IN (960, 961, 962)"_s);
        // Two requests of the node and a receipt that shares the first one's identifier.
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, KodPoz, CisloJednaci, "
             "Ulice1, Pozn) VALUES (960, 'G-ED-960', 1, 4, 'P-1', 0, 'CJ-stare', 'Stará ulice', 'stará'), "
             "(961, 'G-ED-961', 1, 4, 'P''O', 0, 'CJ-O', 'Ulice O', NULL), "
             "(962, 'G-ED-962', 1, 1, 'P-1', NULL, 'CJ-prijem', 'Příjmová', NULL)"_s);
    }
    // The node's documents of the test identifiers: kind, identifier, state, reference, street,
    // note, branch, manager, date and start; NULL as "-".
    QStringList Documents()
    {
        // The dates are cut to their first ten characters, so a time part that a database adds to
        // the text doesn't affect the comparison.
        return Rows(u"SELECT KodEvidDokl, IdeEvidDokl, COALESCE(CAST(KodPoz AS VARCHAR(10)), '-'), CisloJednaci, "
                    "COALESCE(Ulice1, '-'), COALESCE(Pozn, '-'), COALESCE(NazOrgStrukt2, '-'), "
                    "COALESCE(NazOsoby3, '-'), COALESCE(SUBSTR(CAST(DatEvidDokl AS VARCHAR(30)), 1, 10), '-'), "
                    "COALESCE(SUBSTR(CAST(DatZac AS VARCHAR(30)), 1, 10), '-') FROM EvidDokl "
                    "WHERE nUzlu = 1 AND IdeEvidDokl IN ('P-1', 'P-2', 'P-3', 'P''O') "
                    "ORDER BY IdeEvidDokl, KodEvidDokl"_s);
    }
};

TEST_P(TpkvPozZukaTest, RowsEditTheRequestsOfTheirIdentifierOrAddThem)
{
    // P-1 and P'O exist and are edited, P-3 is added, and P-2 is refused because its state begins
    // with a small letter. That gives the 3 of 4 rows expected in the message.
    const QString file = SavedSheet(u"TPKV_POZZUKA"_s,
                                    {kRequestHeader, RequestRow(u"P-1"_s, u"Zrušeno"_s, u"CJ-nove"_s, u"nová"_s),
                                     RequestRow(u"P-2"_s, u"zrušeno"_s, u"CJ-2"_s, ""_L1),
                                     RequestRow(u"P'O"_s, u"Naskladněno"_s, u"CJ-O2"_s, u"s apostrofem"_s),
                                     RequestRow(u"P-3"_s, u"Částečně vyskladněno"_s, u"CJ-3"_s, ""_L1)},
                                    u"pozadavky.xlsx"_s);
    const QStringList shown = Import(file);
    const QString texts = shown.join(u'\n');
    QStringList documents = Documents();
    // The kinds order the apostrophe apart.
    documents.sort();
    // The state texts become codes: Naskladněno 1, Částečně vyskladněno 4, Zrušeno 5. The old
    // streets survive because the sheet has no street column, the new request has none, and the
    // receipt is unchanged. P-2 doesn't appear.
    EXPECT_EQ(documents, (QStringList{
                             u"1|P-1|-|CJ-prijem|Příjmová|-|-|-|-|-"_s,
                             u"4|P'O|1|CJ-O2|Ulice O|s apostrofem|Pobočka Sever|Novák|2026-03-05|2026-04-01"_s,
                             u"4|P-1|5|CJ-nove|Stará ulice|nová|Pobočka Sever|Novák|2026-03-05|2026-04-01"_s,
                             u"4|P-3|4|CJ-3|-|-|Pobočka Sever|Novák|2026-03-05|2026-04-01"_s,
                         }))
        << texts.toStdString();
    EXPECT_TRUE(texts.contains(u"počet řádků: 3 z 4"_s)) << texts.toStdString();
    // Only the row of the lower-case state is marked, beside its cells.
    ASSERT_EQ(m_opened.size(), 1);
    CZyrWorkbook handed;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened[0], handed));
    const CZyrWorksheet* sheet = SheetOf(handed, u"TPKV_POZZUKA"_s);
    ASSERT_TRUE(sheet);
    // Cells count from 1, so with 11 heads the first column to the right of the data is 12.
    const int marks = int(kRequestHeader.size()) + 1;
    const auto text = [sheet](int row, int column) {
        // A cell that was never written is not found and reads as an empty string, which is what
        // an unmarked row has to give.
        const CZyrCell* cell = sheet->Find(row, column);
        return cell ? ZyrFormulaBarText(*cell) : QString();
    };
    // Row 1 holds the heads and rows 2 to 5 the four requests, so row 3 is P-2. The star and the
    // message are compared as one text across the two columns.
    for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(text(row, marks) + text(row, marks + 1),
                  row == 3 ? u"*Nebyl zadán správný kód požadavku!"_s : QString())
            << row;
    // A failed row goes on without asking.
    EXPECT_FALSE(texts.contains(u"Pokračovat v importu záznamů ?"_s)) << texts.toStdString();
}

TEST_P(TpkvPozZukaTest, TheExportListsTheRequestsByDateWithTheirStateText)
{
    // The dates run against the keys: 961 in January has to come before 960 in February, so an
    // export ordered by key would fail. The states 6 and 5 must appear as Povolení ke vstupu and
    // Zrušeno.
    Exec(u"UPDATE EvidDokl SET DatEvidDokl = {d '2026-02-01'}, KodPoz = 6 WHERE nEvidDokl = 960"_s);
    Exec(u"UPDATE EvidDokl SET DatEvidDokl = {d '2026-01-15'}, KodPoz = 5 WHERE nEvidDokl = 961"_s);
    const QStringList shown = Export(CExcelExchange::kTableTpkvPozZuka);
    ASSERT_EQ(m_opened.size(), 1) << shown.join(u'\n').toStdString();
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened.value(0), book));
    const CZyrWorksheet* sheet = SheetOf(book, u"TPKV_POZZUKA"_s);
    ASSERT_TRUE(sheet);
    const auto text = [sheet](int row, int column) {
        const CZyrCell* cell = sheet->Find(row, column);
        return cell ? ZyrFormulaBarText(*cell) : QString();
    };
    QStringList lines;
    for (int row = 2; row <= 3; ++row)
        lines << text(row, 2) + u'|' + text(row, 3) + u'|' + text(row, 4);
    // The receipt of the same identifier is no request.
    EXPECT_EQ(lines, (QStringList{u"P'O|Zrušeno|CJ-O"_s, u"P-1|Povolení ke vstupu|CJ-stare"_s}));
    // An empty row 4 shows that the list ends after the two requests.
    EXPECT_TRUE(text(4, 2).isEmpty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(TpkvPozZukaTest);

} // namespace ZYR_UNITY_ID
} // namespace
