/*
 * Exchanges organisations, persons and their contacts with Excel sheets and compares both sides,
 * the cells of the exported workbook and the rows stored by an import. The fixtures build on one
 * another: organisations come first, persons and organisation contacts add to them, and person
 * contacts add to the persons, so a row put into a lower SetUp reaches the tests above it. The
 * round trip tests export node 1, import the file into the empty node 3 and import it again to see
 * that nothing is added. The others import small hand-made sheets and check renames, absent and
 * empty columns, failed rows and what later rows find of earlier ones. Two more compare one sheet
 * with the same rows split over several.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelContactKinds.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

#include <QSet>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The organisations of nodes 1 and 2 with their seats, activities and map objects, exchanged
// through the program's own sheets; node 3 starts empty.
class ExcelOrganisationsSheetTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // Each SetUp of the chain asks this again, because a skip or failure in the base returns
        // from the base function alone.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Addresses, the activity and the map object go in before the organisations, which refer
        // to them by key.
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, Misto, PSC) VALUES "
             "(20, 'G-A-20', 1, 'Dlouhá 5', 'Praha', '11000'), (21, 'G-A-21', 2, 'Krátká 1', 'Brno', '60200')"_s);
        Exec(u"INSERT INTO Cinnosti (nCinnosti, gCinnosti, nUzlu, NazCinnosti) VALUES (30, 'G-C-30', 1, 'Výroba')"_s);
        Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, IdeShp) VALUES "
             "(40, 'G-S-40', 1, 0, 'Areál Alfa', 'S1')"_s);
        // The data hold the awkward cases on purpose: two organisations of node 1 share the
        // abbreviation A1, one name has an apostrophe and no other details, and node 2 has an
        // organisation that must not appear in node 1's sheet.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg, Ico, Dic, nAdresy, nCinnosti, nShp, UzivRozlis) "
             "VALUES (10, 'G-O-10', 1, 'Alfa', 'A1', '12345678', 'CZ12345678', 20, 30, 40, 'X'), "
             "(11, 'G-O-11', 1, 'U O''Briena', 'A1', NULL, NULL, NULL, NULL, NULL, NULL), "
             "(12, 'G-O-12', 2, 'Cizí', 'C1', NULL, NULL, 21, NULL, NULL, NULL)"_s);
    }
    // The node's organisations: name, code, IČO, DIČ, seat, activity, mark, map object (its code).
    QStringList Organisations(long node)
    {
        // The left joins keep an organisation without seat, activity or map object, whose columns
        // then read <NULL>. The order by name lets tests take the changed organisation as the
        // first row.
        return Rows(u"SELECT o.NazOrg, o.IdeOrg, o.Ico, o.Dic, a.Ulice, a.Misto, a.PSC, c.NazCinnosti, o.UzivRozlis, "
                    "s.NazShp, s.IdeShp, s.KodMapObj FROM Org o LEFT JOIN Adresy a ON a.nAdresy = o.nAdresy "
                    "LEFT JOIN Cinnosti c ON c.nCinnosti = o.nCinnosti LEFT JOIN Shp s ON s.nShp = o.nShp "
                    "WHERE o.nUzlu = %1 ORDER BY o.NazOrg"_s.arg(node));
    }
    QList<QStringList> SheetCells(const QString& file) { return SheetRows(file, u"QelOrgHlavni"_s, 11); }
};

// Tests pick their columns from this list by position, for example 0 for the name, 1 for the new
// name, 3 for the IČO and 5 for the street. Moving an entry changes what those tests import.
const QStringList kHeader = {
    "Název organizace", "Nový název organizace", "Zkr. org.", "IČO", "DIČ", "Ulice", "Obec", "PSČ", "Název činnosti",
    "Uživ.rozliš.",     "Název mapového objektu"};

TEST_P(ExcelOrganisationsSheetTest, TheNodesOrganisationsExportAndImportIntoAnEmptyNodeAsTheyWere)
{
    // The exported file is read after a pass through the office suite, so the test cannot go on
    // without it.
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QString file = ExportConverted(CExcelExchange::kTableOrganisations, kOwnNode, u"uzel1.xlsx"_s);
    const QList<QStringList> exported = SheetCells(file);
    // The same cells are expected again at the end from node 3. The sheet has the map object's
    // name but not its code, so the new code given there does not disturb the comparison.
    const QList<QStringList> expected = {
        kHeader,
        {"Alfa", "", "A1", "12345678", "CZ12345678", "Dlouhá 5", "Praha", "11000", "Výroba", "X", "Areál Alfa"},
        {"U O'Briena", "", "A1", "", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(exported, expected) << "the node's rows only, the rename column empty";
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(file, book));
    const CZyrWorksheet* sheet = SheetOf(book, u"QelOrgHlavni"_s);
    ASSERT_TRUE(sheet);
    for (int column = 1; column <= 11; ++column) {
        // A cell without a fill counts as not red. Sheet columns count from 1, so column 1 is the
        // name.
        const std::optional<unsigned> fill = sheet->Find(1, column)->format.fill;
        EXPECT_EQ(fill.has_value() && *fill == 0xFF0000u, column == 1) << "only the name is mandatory: " << column;
    }

    // From here the import works for node 3, which has no organisation yet, so every row must be
    // made anew.
    SetOwnNode(kEmptyNode);
    Import(file);
    // The map object gets the code 0001 instead of S1, because the sheet carries its name alone.
    // A1 is stored twice: the shared abbreviation does not merge the two organisations.
    EXPECT_EQ(Organisations(kEmptyNode),
              (QStringList{u"Alfa|A1|12345678|CZ12345678|Dlouhá 5|Praha|11000|Výroba|X|Areál Alfa|0001|0"_s,
                           u"U O'Briena|A1|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>"_s}))
        << "both of one code are stored, with a new point object of the name and its own code";
    // Exporting node 3 must give the sheet that was imported, which closes the circle.
    EXPECT_EQ(SheetCells(ExportConverted(CExcelExchange::kTableOrganisations, kEmptyNode, u"uzel3.xlsx"_s)), expected);
    const QStringList before = Organisations(kEmptyNode);
    Import(file);
    EXPECT_EQ(Organisations(kEmptyNode), before) << "a second import finds every row, the apostrophe's too";
}

TEST_P(ExcelOrganisationsSheetTest, RenameAbsentAndEmptyColumnsChangeOnlyWhatTheyName)
{
    // Each case names the columns of its sheet, one row, and the whole organisation expected
    // afterwards, so a field changed by mistake shows as well as the intended one.
    const SSheetEdit cases[] = {
        {"the new name renames the found record",
         {kHeader[0], kHeader[1]},
         {"Alfa", "Omega"},
         u"Omega|A1|12345678|CZ12345678|Dlouhá 5|Praha|11000|Výroba|X|Areál Alfa|S1|0"_s},
        {"an absent column leaves its field; the name is found in other capitals and takes them",
         {kHeader[0], kHeader[3]},
         {"alfa", "87654321"},
         u"alfa|A1|87654321|CZ12345678|Dlouhá 5|Praha|11000|Výroba|X|Areál Alfa|S1|0"_s},
        {"an empty cell of a present column empties its field",
         {kHeader[0], kHeader[3], kHeader[5], kHeader[9]},
         {"Alfa", "", "", ""},
         u"Alfa|A1|<NULL>|CZ12345678|<NULL>|Praha|11000|Výroba|<NULL>|Areál Alfa|S1|0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same record. The first leaves it named Omega and the second
        // changes its IČO, so without the reset the next case would not find "Alfa" or would
        // compare other values.
        Exec(u"UPDATE Org SET NazOrg = 'Alfa', IdeOrg = 'A1', Ico = '12345678', UzivRozlis = 'X' WHERE nOrg = 10"_s);
        // The third case empties the street but not the town, so address 20 remains and this
        // update can restore it.
        Exec(u"UPDATE Adresy SET Ulice = 'Dlouhá 5' WHERE nAdresy = 20"_s);
        Import(Book(u"zmena.xlsx"_s, u"QelOrgHlavni"_s, c.header, {c.row}));
        // The changed organisation must sort before "U O'Briena". For "alfa" that holds because
        // the database orders names without regard to capitals.
        EXPECT_EQ(Organisations(kOwnNode).value(0), c.stored);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org WHERE nUzlu = 1"_s), QStringList{u"2"_s}) << "no record is added";
    }
    // The name is set directly, so the export that follows does not depend on which case ran last.
    Exec(u"UPDATE Org SET NazOrg = 'Omega' WHERE nOrg = 10"_s);
    const QString exported = Export({CExcelExchange::kTableOrganisations}, kOwnNode);
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(exported, book));
    const CZyrWorksheet* sheet = SheetOf(book, u"QelOrgHlavni"_s);
    ASSERT_TRUE(sheet);
    // Row 0 is the header, so row 1 is the organisation just renamed; its rename column must be
    // empty, or importing the file would rename again.
    EXPECT_EQ(Cells(*sheet, 2).value(1), (QStringList{u"Omega"_s, QString()})) << "the renamed exports empty again";
}

TEST_P(ExcelOrganisationsSheetTest, AnEmptiedAbbreviationKeepsTheOrganisationsOwnAndTheLogSaysSo)
{
    // Unlike the other columns, an empty abbreviation does not empty the field. Alfa checks this
    // for a known organisation, Beta for one the sheet creates.
    Import(Book(u"zkratky.xlsx"_s, u"QelOrgHlavni"_s, {kHeader[0], kHeader[2]}, {{"Alfa", ""}, {"Beta", ""}}));
    EXPECT_EQ(Rows(u"SELECT IdeOrg FROM Org WHERE nOrg = 10"_s), QStringList{u"A1"_s});
    const QStringList made = Rows(u"SELECT IdeOrg FROM Org WHERE nUzlu = 1 AND NazOrg = 'Beta'"_s);
    // The next line takes made[0], so exactly one Beta must have been stored.
    ASSERT_EQ(made.size(), 1);
    EXPECT_FALSE(made[0].isEmpty() || made[0] == u"<NULL>"_s) << "a new organisation still gets an abbreviation";
    QFile log(Product().LogPath());
    // A log that cannot be opened gives an empty text, and the check for Alfa's message then
    // fails.
    const QString written = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    EXPECT_TRUE(written.contains(u"Organizace 'Alfa' nemá v listu vyplněnou zkratku, ponechána její zkratka 'A1'."_s))
        << written.toStdString();
    // Beta had no abbreviation to keep, so the log must not mention it.
    EXPECT_FALSE(written.contains(u"Organizace 'Beta'"_s));
}

// A sheet's later rows find what its earlier rows stored or renamed, in other capitals too, and
// abbreviations go on from those the earlier rows took; a failed row (too long a name, a new one
// renamed to a name the node has) takes nothing.
TEST_P(ExcelOrganisationsSheetTest, LaterRowsOfASheetFindAndNumberOnFromWhatItsEarlierRowsStored)
{
    // Row 4 turns "U O'Briena" into Beta, so row 7 finds no such name and makes a new
    // organisation, while row 8 finds Beta under "beta". Row 6 fails because "alfa" is taken by
    // the ALFA of row 1. "Cizí" exists in node 2, but names are looked for in the own node, so row
    // 9 adds it.
    const QList<QStringList> rows = {
        {"ALFA", "", ""},
        {"Nová", "", ""},
        {"NOVÁ", "", "N9"},
        {"U O'Briena", "Beta", ""},
        {QString(300, u'x'), "", ""},
        {"Neznámá", "alfa", ""},
        {"U O'Briena", "", ""},
        {"beta", "", ""},
        {"Cizí", "", ""},
        {"Další", "", ""},
    };
    // One answer for each of the two failing rows, to go on.
    Product().m_messages.m_answers = {true, true};
    const QStringList shown =
        Import(Book(u"rady.xlsx"_s, u"QelOrgHlavni"_s, {kHeader[0], kHeader[1], kHeader[2]}, rows));
    // New keys start at 13 because 12 is taken in node 2, and they run to 16 without a gap, so the
    // failed rows used none. After row 3 sets N9, the next abbreviations are N010, N011 and N012.
    EXPECT_EQ(Rows(u"SELECT nOrg, NazOrg, IdeOrg FROM Org WHERE nUzlu = 1 ORDER BY nOrg"_s),
              (QStringList{u"10|ALFA|A1"_s, u"11|beta|A1"_s, u"13|NOVÁ|N9"_s, u"14|U O'Briena|N010"_s,
                           u"15|Cizí|N011"_s, u"16|Další|N012"_s}))
        << "the found rows take the sheet's capitals, the renamed name is free for a new organisation, "
           "and the longer abbreviations count on among themselves";
    // The new "Cizí" of node 1 must neither change nor move the one of node 2.
    EXPECT_EQ(Rows(u"SELECT nOrg, NazOrg FROM Org WHERE nUzlu = 2"_s), QStringList{u"12|Cizí"_s});
    const QString joined = shown.join(u'\n');
    EXPECT_TRUE(joined.contains(u"Délka '%1' ve sloupci 'Název organizace' smí být maximálně 255 znaků !"_s.arg(
        ZyrQuotedValue(QString(300, u'x')))))
        << joined.toStdString();
    EXPECT_EQ(joined.count(u"Při zpracování řádku"_s), 2) << joined.toStdString();
}

// New rows follow one another with and without a seat, an activity and a map object, one of them
// failing after its seat was written: imported in one sheet, they store what the same rows store
// imported one sheet each, where every row starts afresh.
TEST_P(ExcelOrganisationsSheetTest, NewRowsInOneSheetStoreWhatTheyStoreEachInASheetOfItsOwn)
{
    const QStringList header = {kHeader[0], kHeader[5], kHeader[6], kHeader[8], kHeader[10]};
    // Full and bare rows alternate so that a seat, activity or map object carried over from the
    // row before would show. Nová 2 and Nová 7 repeat an address, Nová 4 and Nová 6 a map object.
    // The fifth row fails on its name, and its address "Pryč 2" must leave no trace in the rows
    // after it.
    const QList<QStringList> rows = {
        {"Nová 1", "", "", "", ""},
        {"Nová 2", "Nová ulice 1", "Ostrava", "", ""},
        {"Nová 3", "", "", "", ""},
        {"Nová 4", "", "", "Výroba", "Areál Beta"},
        {QString(300, u'x'), "Pryč 2", "Opava", "", ""},
        {"Nová 5", "", "", "", ""},
        {"Nová 6", "", "", "", "Areál Beta"},
        {"Nová 7", "Nová ulice 1", "Ostrava", "", ""},
        {"Nová 8", "", "", "", ""},
    };
    SetOwnNode(kEmptyNode);
    // The three tables are also read on their own, since an address left by the failed row belongs
    // to no organisation and the joined query would miss it. Keys are left out, because the second
    // round may number differently.
    const auto stored = [this] {
        return Organisations(kEmptyNode) +
               Rows(u"SELECT Ulice, Misto FROM Adresy WHERE nUzlu = 3 ORDER BY Ulice, Misto"_s) +
               Rows(u"SELECT NazShp, IdeShp FROM Shp WHERE nUzlu = 3 ORDER BY NazShp"_s) +
               Rows(u"SELECT NazCinnosti FROM Cinnosti WHERE nUzlu = 3 ORDER BY NazCinnosti"_s);
    };
    // Organisations are deleted first, as they refer to the other three tables.
    const auto clear = [this] {
        for (const char* table : {"Org", "Adresy", "Shp", "Cinnosti"})
            Exec(u"DELETE FROM %1 WHERE nUzlu = 3"_s.arg(QLatin1StringView(table)));
    };
    Product().m_messages.m_answers = {true};
    Import(Book(u"nove.xlsx"_s, u"QelOrgHlavni"_s, header, rows));
    const QStringList together = stored();
    // Nine rows less the failed one. This also keeps the comparison at the end from passing on two
    // empty results.
    EXPECT_EQ(Organisations(kEmptyNode).size(), 8) << together.join(u'\n').toStdString();
    clear();
    // The rows go in the same order, so the generated abbreviations, which are part of the
    // comparison, must come out alike too.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The answer is set for every sheet, though just the one with the long name asks.
        Product().m_messages.m_answers = {true};
        Import(Book(u"radek%1.xlsx"_s.arg(i), u"QelOrgHlavni"_s, header, {rows[i]}));
    }
    EXPECT_EQ(together, stored());
}

// A sheet that at least doubles its table writes it without the table's plain indexes, built again
// after its rows: 10,000 new rows, one failing after its seat was written and one finding an
// earlier row in other capitals, store what the same rows store imported in two halves, each too
// small for that, and the table ends with the indexes it had.
TEST_P(ExcelOrganisationsSheetTest, ALargeSheetStoresWhatItsHalvesStoreAndKeepsTheTablesIndexes)
{
    if (!IsSqlite())
        GTEST_SKIP() << "only the embedded database writes without the indexes";
    const QStringList header = {kHeader[0], kHeader[5], kHeader[6], kHeader[8], kHeader[10]};
    QList<QStringList> rows;
    // rows[i] starts as "Org i+1", so index 10 is "Org 11"; the replacements below rely on this.
    for (int row = 1; row <= 10'000; ++row)
        rows << QStringList{u"Org %1"_s.arg(row), "", "", "", ""};
    rows[10] = {"Org 11", "Nová ulice 1", "Ostrava", "", ""};
    // Index 5,000 is the first row of the second half, so the failure falls into the second of the
    // two small imports.
    rows[5'000] = {QString(300, u'x'), "Pryč 2", "Opava", "", ""};
    // "ORG 12" takes the place of Org 7001 and must find the organisation made from index 11,
    // which then gets the activity and the map object.
    rows[7'000] = {"ORG 12", "", "", "Výroba", "Areál Beta"};
    SetOwnNode(kEmptyNode);
    // The definitions show whether every index came back as it was.
    const QString indexesSql =
        u"SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Org' ORDER BY name"_s;
    // The rowid tells an index that stayed from one dropped and built again, which the definition
    // cannot show. Both queries order by name, so the same position means the same index in both
    // lists.
    const QString rebuiltSql =
        u"SELECT name, rowid FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Org' ORDER BY name"_s;
    // Both lists are taken before the import, as the state to compare with.
    const QStringList indexes = Rows(indexesSql);
    const QStringList places = Rows(rebuiltSql);
    const auto stored = [this] {
        return Organisations(kEmptyNode) +
               Rows(u"SELECT Ulice, Misto FROM Adresy WHERE nUzlu = 3 ORDER BY Ulice, Misto"_s) +
               Rows(u"SELECT NazShp, IdeShp FROM Shp WHERE nUzlu = 3 ORDER BY NazShp"_s) +
               Rows(u"SELECT NazCinnosti FROM Cinnosti WHERE nUzlu = 3 ORDER BY NazCinnosti"_s);
    };
    Product().m_messages.m_answers = {true};
    Import(Book(u"velky.xlsx"_s, u"QelOrgHlavni"_s, header, rows));
    const QStringList together = stored();
    // 10,000 rows less the failed one and less "ORG 12", which updates an organisation instead of
    // adding one.
    EXPECT_EQ(Organisations(kEmptyNode).size(), 9'998);
    EXPECT_EQ(Rows(indexesSql), indexes);
    const QStringList rebuilt = Rows(rebuiltSql);
    for (qsizetype i = 0; i < places.size(); ++i) {
        const bool unique = indexes[i].contains(u"UNIQUE"_s);
        // Unique indexes must keep their place, since they have to reject duplicates while the
        // rows are written; plain ones must have moved. value(i) gives an empty text if an index
        // is gone, so the check fails instead of reading past the end.
        EXPECT_EQ(rebuilt.value(i) == places[i], unique)
            << places[i].toStdString() << " became " << rebuilt.value(i).toStdString();
    }
    // Node 3 is emptied so that the halves start where the large sheet did.
    for (const char* table : {"Org", "Adresy", "Shp", "Cinnosti"})
        Exec(u"DELETE FROM %1 WHERE nUzlu = 3"_s.arg(QLatin1StringView(table)));
    // The second half looks for "ORG 12" in what the first import stored, while in the large sheet
    // it was a row of the same import.
    for (const auto& half : {rows.mid(0, 5'000), rows.mid(5'000)}) {
        Product().m_messages.m_answers = {true};
        Import(Book(u"pul.xlsx"_s, u"QelOrgHlavni"_s, header, half));
    }
    EXPECT_EQ(together, stored());
}

// The contacts of an organisation, of a person and of another node; the kinds by their names.
class ExcelOrganisationContactsTest : public ExcelOrganisationsSheetTest
{
protected:
    void SetUp() override
    {
        ExcelOrganisationsSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The kinds are read from the database, so sheets and expectations use the names it really
        // holds.
        m_strPhone = KindName(QelContactKind::kTelefon);
        m_strEmail = KindName(QelContactKind::kEmail);
        const long phone = TypeKey(QString::fromUtf16(QelContactKind::kTelefon));
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, IdeOsoby) VALUES (50, 'G-P-50', 1, 'Malá', 'M1')"_s);
        // A contact has either an organisation or a person. Number 2 is the person's and number 4
        // is of node 2, so neither may reach the sheet of node 1's organisations.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nOsoby, nTypuSpoje, KodSpoje, PopisSpoje, PorCisSpoje, "
             "JeHlavni, JeKrizovy, JeMultiSms) VALUES "
             "(1, 'G-SP-1', 1, 10, NULL, %1, '222111222', 'Ústředna', 1, 'A', 'N', 'N'), "
             "(2, 'G-SP-2', 1, NULL, 50, %1, '603000000', NULL, NULL, 'N', 'N', 'N'), "
             "(3, 'G-SP-3', 1, 11, NULL, %1, '111', NULL, NULL, 'N', 'N', 'N'), "
             "(4, 'G-SP-4', 2, 12, NULL, %1, '544000000', NULL, NULL, 'N', 'N', 'N')"_s.arg(phone));
    }
    // The node's contacts: organisation, text, kind, note, order, flags.
    QStringList Contacts(long node)
    {
        // The inner join leaves out contacts of persons, which have no organisation key. The left
        // join keeps a contact whose kind is not found.
        return Rows(
            u"SELECT o.NazOrg, s.KodSpoje, t.NazTypu, s.PopisSpoje, s.PorCisSpoje, s.JeHlavni, s.JeKrizovy, "
            "s.JeMultiSms FROM Spoje s JOIN Org o ON o.nOrg = s.nOrg LEFT JOIN Typy t ON t.nTypu = s.nTypuSpoje "
            "WHERE s.nUzlu = %1 ORDER BY o.NazOrg, s.KodSpoje"_s.arg(node));
    }
    static inline const QStringList kContactsHeader = {"Název organizace", "Spojení",     "Nové spojení",
                                                       "Typ spojení",      "Název/pozn.", "Poř.",
                                                       "Hlavní?",          "Krizové?",    "Dlouhá SMS ?"};
    QString m_strPhone;
    QString m_strEmail;
};

TEST_P(ExcelOrganisationContactsTest, OnlyTheNodesOrganisationContactsExportAndImportBackWithTheirOrganisations)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QString file = ExportConverted(CExcelExchange::kTableOrganisationContacts, kOwnNode, u"spojeni.xlsx"_s);
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(file, book));
    const CZyrWorksheet* sheet = SheetOf(book, u"QelOrgSpojeni"_s);
    ASSERT_TRUE(sheet);
    const QList<QStringList> expected = {
        kContactsHeader,
        {"Alfa", "222111222", "", m_strPhone, "Ústředna", "1", "A", "N", "N"},
        {"U O'Briena", "111", "", m_strPhone, "", "", "N", "N", "N"},
    };
    EXPECT_EQ(Cells(*sheet, 9), expected) << "no person's contact and no other node's";
    for (int column = 1; column <= 9; ++column) {
        const std::optional<unsigned> fill = sheet->Find(1, column)->format.fill;
        // Organisation, contact and kind are mandatory; the column for the new contact is not, as
        // it serves for renaming.
        EXPECT_EQ(fill.has_value() && *fill == 0xFF0000u, column == 1 || column == 2 || column == 4) << column;
    }

    SetOwnNode(kEmptyNode);
    Import(file);
    EXPECT_EQ(Contacts(kEmptyNode), (QStringList{u"Alfa|222111222|%1|Ústředna|1|A|N|N"_s.arg(m_strPhone),
                                                 u"U O'Briena|111|%1|<NULL>|<NULL>|N|N|N"_s.arg(m_strPhone)}))
        << "the organisations the node lacked are made with the contacts";
    // The contact sheet has no abbreviations, so the new organisations get numbers in the order of
    // the rows, 001 and 002, instead of their A1.
    EXPECT_EQ(Rows(u"SELECT NazOrg, IdeOrg FROM Org WHERE nUzlu = 3 ORDER BY NazOrg"_s),
              (QStringList{u"Alfa|001"_s, u"U O'Briena|002"_s}));
}

TEST_P(ExcelOrganisationContactsTest, ContactsAreFoundByOrganisationAndTextAndAWrongKindFailsItsRowAlone)
{
    // Both failed rows are answered: go on.
    Product().m_messages.m_answers = {true, true};
    // The first row finds its contact by "ALFA" and the old number, then renames it; order "0"
    // must be stored as 0, not as empty, and the flag "a" as "A". The second keeps its text and
    // changes its kind. The third and fourth name kinds that do not exist and fail, and the fifth
    // brings its own organisation.
    const QStringList shown =
        Import(Book(u"zmeny.xlsx"_s, u"QelOrgSpojeni"_s, kContactsHeader,
                    {
                        {"ALFA", "222111222", "222333444", m_strPhone, "Ústředna", "0", "A", "a", "A"},
                        {"U O'Briena", "111", "", m_strEmail, "", "", "", "", ""},
                        {"Třetí", "1", "", u"Nesmysl"_s, "", "", "", "", ""},
                        {"Třetí", "2", "", kContactsHeader[0], "", "", "", "", ""},
                        {"Nová", "nova@example.cz", "", m_strEmail, "", "", "", "", ""},
                    }));
    // Alfa keeps its spelling although the row says "ALFA": here the name serves to find the
    // organisation, while in the organisations' sheet it is also written.
    EXPECT_EQ(Contacts(kOwnNode), (QStringList{u"Alfa|222333444|%1|Ústředna|0|A|A|A"_s.arg(m_strPhone),
                                               u"Nová|nova@example.cz|%1|<NULL>|<NULL>|N|N|N"_s.arg(m_strEmail),
                                               u"U O'Briena|111|%1|<NULL>|<NULL>|N|N|N"_s.arg(m_strEmail)}))
        << "renamed, retyped and a new organisation's contact; a person's contact is no organisation's";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org WHERE NazOrg = 'Třetí'"_s), QStringList{u"0"_s})
        << "a failed row makes no organisation";
    const QString joined = shown.join(u'\n');
    EXPECT_TRUE(joined.contains(u"Hodnota 'Nesmysl' není pro typ přípustná !"_s)) << joined.toStdString();
    EXPECT_TRUE(joined.contains(u"Hodnota '%1' není pro typ přípustná !"_s.arg(kContactsHeader[0])))
        << joined.toStdString();
    // Five rows less the two with a wrong kind.
    EXPECT_TRUE(joined.contains(u"List: 'QelOrgSpojeni' počet řádků: 3 z 5"_s)) << joined.toStdString();
}

// Persons of the organisations of nodes 1 and 2, one with both addresses.
class ExcelPersonsSheetTest : public ExcelOrganisationsSheetTest
{
protected:
    void SetUp() override
    {
        ExcelOrganisationsSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The two addresses go in first because person 60 refers to both, one as permanent and one
        // as temporary.
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, Misto, PSC) VALUES "
             "(22, 'G-A-22', 1, 'Polní 3', 'Kolín', '28002'), (23, 'G-A-23', 1, 'Lesní 9', 'Beroun', '26601')"_s);
        // Person 60 fills every column and 61 nearly none, with an apostrophe in the surname.
        // Person 62 of node 2 has the identifier P1 as well, so a search by the identifier alone
        // could hit the wrong person.
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Prijmeni, Jmeno, TitulPred, TitulZa, "
             "nAdresyTrv, nAdresyPrech, OrgKontakt, JeStatutar, PoznOsoby) VALUES "
             "(60, 'G-P-60', 1, 10, 'P1', 'Novák', 'Jan', 'Ing.', 'Ph.D.', 22, 23, '1', 'A', 'ředitel'), "
             "(61, 'G-P-61', 1, 11, 'P2', 'O''Neill', NULL, NULL, NULL, NULL, NULL, NULL, 'N', NULL), "
             "(62, 'G-P-62', 2, 12, 'P1', 'Cizí', NULL, NULL, NULL, NULL, NULL, NULL, 'N', NULL)"_s);
    }
    // The node's persons: organisation, identifier, names, titles, both addresses, order, flag, note.
    QStringList Persons(long node)
    {
        // Adresy is joined twice, t for the permanent and r for the temporary address, so swapped
        // addresses show in the result. Left joins keep persons without either.
        return Rows(u"SELECT o.NazOrg, p.IdeOsoby, p.Prijmeni, p.Jmeno, p.TitulPred, p.TitulZa, t.Ulice, t.Misto, "
                    "t.PSC, r.Ulice, r.Misto, r.PSC, p.OrgKontakt, p.JeStatutar, p.PoznOsoby FROM Osoby p "
                    "LEFT JOIN Org o ON o.nOrg = p.nOrg LEFT JOIN Adresy t ON t.nAdresy = p.nAdresyTrv "
                    "LEFT JOIN Adresy r ON r.nAdresy = p.nAdresyPrech WHERE p.nUzlu = %1 "
                    "ORDER BY o.NazOrg, p.IdeOsoby"_s.arg(node));
    }
    static inline const QStringList kPersonsHeader = {"Název organizace",
                                                      "Ident.os.",
                                                      "Nový ident.osoby",
                                                      "Příjmení",
                                                      "Jméno",
                                                      "Titul před",
                                                      "Titul za",
                                                      "Ulice trvalé adresy",
                                                      "Obec trvalé adresy",
                                                      "PSČ trvalé adresy",
                                                      "Ulice přechodné adresy",
                                                      "Obec přechodné adresy",
                                                      "PSČ přechodné adresy",
                                                      "Poř.kont.",
                                                      "Statut.orgán?",
                                                      "Poznámka k osobě"};
};

TEST_P(ExcelPersonsSheetTest, TheNodesPersonsExportAndImportIntoAnEmptyNodeWithOrganisationsAndAddresses)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QString file = ExportConverted(CExcelExchange::kTablePersons, kOwnNode, u"osoby.xlsx"_s);
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(file, book));
    const CZyrWorksheet* sheet = SheetOf(book, u"QelOsobyHlavni"_s);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(
        Cells(*sheet, 16),
        (QList<QStringList>{kPersonsHeader,
                            {"Alfa", "P1", "", "Novák", "Jan", "Ing.", "Ph.D.", "Polní 3", "Kolín", "28002", "Lesní 9",
                             "Beroun", "26601", "1", "A", "ředitel"},
                            {"U O'Briena", "P2", "", "O'Neill", "", "", "", "", "", "", "", "", "", "", "N", ""}}));
    for (int column = 1; column <= 16; ++column) {
        const std::optional<unsigned> fill = sheet->Find(1, column)->format.fill;
        // Organisation, identifier and surname are mandatory; the new identifier in column 3 is
        // not.
        EXPECT_EQ(fill.has_value() && *fill == 0xFF0000u, column == 1 || column == 2 || column == 4) << column;
    }

    SetOwnNode(kEmptyNode);
    Import(file);
    // The column for the new identifier has no place in the table and is missing here. Empty cells
    // are stored as NULL, while the flag keeps its "N".
    const QStringList stored = {
        u"Alfa|P1|Novák|Jan|Ing.|Ph.D.|Polní 3|Kolín|28002|Lesní 9|Beroun|26601|1|A|ředitel"_s,
        u"U O'Briena|P2|O'Neill|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|N|<NULL>"_s};
    EXPECT_EQ(Persons(kEmptyNode), stored);
    Import(file);
    EXPECT_EQ(Persons(kEmptyNode), stored) << "a second import finds every person";
}

TEST_P(ExcelPersonsSheetTest, TheNewIdentifierRenamesAndATooLongSurnameStoresNothingOfItsRow)
{
    // One character more than the 255 of an organisation's name. The message is checked up to the
    // limit, so the number itself is not fixed by this test.
    const QString longName(256, u'x');
    Product().m_messages.m_answers = {true};
    // The first row renames P1 to P9 and empties the street of the permanent address. The second
    // would make an organisation, a person and an address, and fails on the surname.
    const QStringList shown =
        Import(Book(u"zmeny.xlsx"_s, u"QelOsobyHlavni"_s,
                    {kPersonsHeader[0], kPersonsHeader[1], kPersonsHeader[2], kPersonsHeader[3], kPersonsHeader[7]},
                    {{"alfa", "P1", "P9", "Nováková", ""}, {"Nová", "N1", "", longName, "Nová 1"}}));
    EXPECT_EQ(Persons(kOwnNode).value(0),
              u"Alfa|P9|Nováková|Jan|Ing.|Ph.D.|<NULL>|Kolín|28002|Lesní 9|Beroun|26601|1|A|ředitel"_s)
        << "renamed, an empty cell empties, absent columns stay";
    // The three counts cover the three tables the failed row could have written to: no third
    // person, no organisation "Nová" and no address "Nová 1".
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE nUzlu = 1"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org WHERE NazOrg = 'Nová'"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Adresy WHERE Ulice = 'Nová 1'"_s), QStringList{u"0"_s});
    const QString joined = shown.join(u'\n');
    EXPECT_TRUE(joined.contains(u"Délka '%1' ve sloupci 'Příjmení' smí být maximálně"_s.arg(ZyrQuotedValue(longName))))
        << joined.toStdString();
}

TEST_P(ExcelPersonsSheetTest, LaterRowsFindTheOrganisationsEarlierRowsMadeAndNoneOfAFailedRow)
{
    // "Nová" comes first in a failing row, so the second row has to make it itself. The third
    // finds it in capitals, and the last finds both it and person N2, whose surname it changes.
    const QString book =
        Book(u"nove.xlsx"_s, u"QelOsobyHlavni"_s, {kPersonsHeader[0], kPersonsHeader[1], kPersonsHeader[3]},
             {{"Nová", "N1", QString(256, u'x')},
              {"Nová", "N2", "Dvořák"},
              {"NOVÁ", "N3", "Malý"},
              {"Další", "D1", "Černý"},
              {"alfa", "A1", "Veselý"},
              {"nová", "N2", "Dvořáková"}});
    // Each organisation of the node with the number of its persons.
    const auto organisations = [this] {
        // Grouping by key as well as by name shows two organisations of one name as two rows. The
        // left join with the count of persons shows an organisation left without any as 0.
        return Rows(u"SELECT o.NazOrg, COUNT(p.nOsoby) FROM Org o LEFT JOIN Osoby p ON p.nOrg = o.nOrg "
                    "WHERE o.nUzlu = 1 GROUP BY o.nOrg, o.NazOrg ORDER BY o.NazOrg"_s);
    };
    const auto persons = [this] {
        return Rows(u"SELECT p.IdeOsoby, p.Prijmeni FROM Osoby p JOIN Org o ON o.nOrg = p.nOrg "
                    "WHERE o.NazOrg = 'Nová' ORDER BY p.IdeOsoby"_s);
    };
    // The long surname fails in both imports of this book, so one answer is for each.
    Product().m_messages.m_answers = {true, true};
    Import(book);
    // Alfa had Novák and gains Veselý, which makes two. Nová has N2 and N3, since the last row
    // changed N2 instead of adding a third person.
    const QStringList stored = {u"Alfa|2"_s, u"Další|1"_s, u"Nová|2"_s, u"U O'Briena|1"_s};
    EXPECT_EQ(organisations(), stored)
        << "one organisation of each name holds its persons, none is left of the failed row";
    EXPECT_EQ(persons(), (QStringList{u"N2|Dvořáková"_s, u"N3|Malý"_s}))
        << "a later row finds the person of the organisation an earlier row made";
    const QStringList abbreviations = Rows(u"SELECT IdeOrg FROM Org WHERE NazOrg IN ('Nová', 'Další')"_s);
    // The query gives no order, so the two abbreviations are compared as a set: equal ones would
    // leave one element.
    EXPECT_EQ(QSet<QString>(abbreviations.begin(), abbreviations.end()).size(), 2)
        << "each new organisation numbers on from those before it: " << abbreviations.join(u' ').toStdString();

    Import(book);
    EXPECT_EQ(organisations(), stored) << "a second import finds every organisation and person";
    EXPECT_EQ(persons(), (QStringList{u"N2|Dvořáková"_s, u"N3|Malý"_s}));
}

// The contacts of the persons of node 1 beside an organisation's contact and a person's of node 2.
class ExcelPersonContactsTest : public ExcelPersonsSheetTest
{
protected:
    void SetUp() override
    {
        ExcelPersonsSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_strPhone = KindName(QelContactKind::kTelefon);
        const long phone = TypeKey(QString::fromUtf16(QelContactKind::kTelefon));
        // The six flags of contact 1 are the exact opposite of those of contact 2, so a flag
        // written with a fixed value shows in one of them. Contact 3 belongs to an organisation
        // and 4 to a person of node 2, and both must stay out of the sheet.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nOsoby, nTypuSpoje, KodSpoje, PopisSpoje, PorCisSpoje, "
             "JeHlavni, JeAdresyTrv, JeAdresyPrech, JeKrizovy, JeEvak, JeMultiSms) VALUES "
             "(1, 'G-SP-1', 1, NULL, 60, %1, '603111222', 'Mobil', 2, 'A', 'A', 'N', 'A', 'N', 'A'), "
             "(2, 'G-SP-2', 1, NULL, 61, %1, '222', NULL, NULL, 'N', 'N', 'A', 'N', 'A', 'N'), "
             "(3, 'G-SP-3', 1, 10, NULL, %1, '222111222', NULL, NULL, 'N', 'N', 'N', 'N', 'N', 'N'), "
             "(4, 'G-SP-4', 2, NULL, 62, %1, '544000000', NULL, NULL, 'N', 'N', 'N', 'N', 'N', 'N')"_s.arg(phone));
    }
    // The node's person contacts: organisation, person, text, kind, note, order, the six flags.
    QStringList Contacts(long node)
    {
        // The inner join with persons leaves out the organisation's contact; the person's
        // organisation is reached through the person, since the contact itself has none.
        return Rows(u"SELECT o.NazOrg, p.IdeOsoby, p.Prijmeni, p.Jmeno, s.KodSpoje, t.NazTypu, s.PopisSpoje, "
                    "s.PorCisSpoje, s.JeHlavni, s.JeAdresyTrv, s.JeAdresyPrech, s.JeKrizovy, s.JeEvak, s.JeMultiSms "
                    "FROM Spoje s JOIN Osoby p ON p.nOsoby = s.nOsoby LEFT JOIN Org o ON o.nOrg = p.nOrg "
                    "LEFT JOIN Typy t ON t.nTypu = s.nTypuSpoje WHERE s.nUzlu = %1 "
                    "ORDER BY o.NazOrg, p.IdeOsoby, s.KodSpoje"_s.arg(node));
    }
    // Two captions have two blanks before the question mark, and the export is compared with them
    // as they stand.
    static inline const QStringList kPersonContactsHeader = {"Název organizace",
                                                             "Ident.os.",
                                                             "Příjmení",
                                                             "Jméno",
                                                             "Spojení",
                                                             "Nové spojení",
                                                             "Typ spojení",
                                                             "Název/pozn.",
                                                             "Poř.",
                                                             "Hlavní?",
                                                             "Na trvalou adresu  ?",
                                                             "Na přechodnou adresu  ?",
                                                             "Krizové?",
                                                             "Evakuační?",
                                                             "Dlouhá SMS ?"};
    QString m_strPhone;
};

TEST_P(ExcelPersonContactsTest, OnlyPersonsContactsExportAndImportIntoAnEmptyNodeWithTheirPersons)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    const QString file = ExportConverted(CExcelExchange::kTablePersonContacts, kOwnNode, u"osspoje.xlsx"_s);
    const QList<QStringList> expected = {
        kPersonContactsHeader,
        {"Alfa", "P1", "Novák", "Jan", "603111222", "", m_strPhone, "Mobil", "2", "A", "A", "N", "A", "N", "A"},
        {"U O'Briena", "P2", "O'Neill", "", "222", "", m_strPhone, "", "", "N", "N", "A", "N", "A", "N"},
    };
    EXPECT_EQ(SheetRows(file, u"QelOsobySpojeni"_s, 15), expected) << "no organisation's contact, no other node's";
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(file, book));
    // The sheet is dereferenced on the next line, so the test stops here if it is missing.
    ASSERT_TRUE(SheetOf(book, u"QelOsobySpojeni"_s));
    // Organisation, identifier, surname, contact and kind are mandatory. The surname is among them
    // because the sheet may have to make the person.
    EXPECT_EQ(RedHeaders(*SheetOf(book, u"QelOsobySpojeni"_s), 15), (QList<int>{1, 2, 3, 5, 7}));

    SetOwnNode(kEmptyNode);
    Import(file);
    const QStringList stored = Contacts(kEmptyNode);
    EXPECT_EQ(stored, (QStringList{u"Alfa|P1|Novák|Jan|603111222|%1|Mobil|2|A|A|N|A|N|A"_s.arg(m_strPhone),
                                   u"U O'Briena|P2|O'Neill|<NULL>|222|%1|<NULL>|<NULL>|N|N|A|N|A|N"_s.arg(m_strPhone)}))
        << "the persons and their organisations are made with the contacts";
    Import(file);
    EXPECT_EQ(Contacts(kEmptyNode), stored) << "a second import finds the persons and their contacts";
    // Two contacts brought two persons, and the second import added none.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE nUzlu = 3"_s), QStringList{u"2"_s});
    EXPECT_EQ(SheetRows(ExportConverted(CExcelExchange::kTablePersonContacts, kEmptyNode, u"osspoje3.xlsx"_s),
                        u"QelOsobySpojeni"_s, 15),
              expected);
}

TEST_P(ExcelPersonContactsTest, AContactOfAKnownPersonLeavesThePersonAndTheNewTextRenames)
{
    // The surname "Jiný" differs from the stored one on purpose: the person is found by
    // organisation and identifier, and the contact by its old text. Column 10 is the flag for the
    // permanent address, which goes from A to N.
    Import(Book(u"zmeny.xlsx"_s, u"QelOsobySpojeni"_s,
                {kPersonContactsHeader[0], kPersonContactsHeader[1], kPersonContactsHeader[2], kPersonContactsHeader[4],
                 kPersonContactsHeader[5], kPersonContactsHeader[6], kPersonContactsHeader[10]},
                {{"Alfa", "P1", "Jiný", "603111222", "603999999", m_strPhone, "N"}}));
    EXPECT_EQ(Contacts(kOwnNode).value(0), u"Alfa|P1|Novák|Jan|603999999|%1|Mobil|2|A|N|N|A|N|A"_s.arg(m_strPhone))
        << "renamed, the present flag written, the absent ones and the person as they were";
    // The two persons' contacts and the organisation's one remain three, so the new text replaced
    // the old one instead of adding a contact.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje WHERE nUzlu = 1"_s), QStringList{u"3"_s});
}

// A derived fixture is a suite of its own for TEST_P, so each of the four needs its line; the one
// for the base does not cover the others.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelOrganisationsSheetTest);
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelPersonsSheetTest);
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelOrganisationContactsTest);
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelPersonContactsTest);

} // namespace ZYR_UNITY_ID
} // namespace
