/*
 * Takes the map object sheet through export and import and compares what the database then holds.
 * SetUp stores rows with fixed keys and GUIDs, and Geometry and Counts read the state back as
 * lines with fields parted by a bar. GUIDs beginning with G-O- and G-D- mark the shapes and points
 * of SetUp, which tells them from rows made by an import. The cases of one test share a database
 * and run in order, so a case can depend on the keys and objects that earlier ones left.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"
#include "sheets/view/base/tests/WorkbookPagesWizard.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Node 1 holds a point, a line and an area with their shapes and points, in two groups;
// node 2 holds an object of its own.
class ExcelMapObjectsSheetTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so it has to be
        // asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Groups come first, then objects, shapes and points, so that a key exists before a row
        // refers to it.
        Exec(
            u"INSERT INTO ShpSkup (nShpSkup, gShpSkup, nUzlu, NazShpSkup) VALUES (50, 'G-SK-50', 1, 'Hasiči'), (51, 'G-SK-51', 1, 'Správa')"_s);
        // The doubled apostrophe stores the name O'Hara, which makes the searches by name cope
        // with a quote. Object 63 has no group and belongs to node 2, so an import into node 1
        // must leave it alone.
        Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, nShpSkup, KodMapObj, NazShp, IdeShp, Pozn, JeXY) VALUES "
             "(60, 'G-S-60', 1, 50, 0, 'Hydrant', 'H1', 'U školy', 'A'), "
             "(61, 'G-S-61', 1, 50, 1, 'Trasa', 'T1', NULL, 'A'), "
             "(62, 'G-S-62', 1, 51, 2, 'Zóna O''Hara', 'Z1', NULL, 'A'), "
             "(63, 'G-S-63', 2, NULL, 0, 'Cizí', 'C1', NULL, 'A')"_s);
        // The shape codes 3, 4 and 6 appear in the exported sheet as "Bod", "Úsek" and "Polygon",
        // and the object codes 0, 1 and 2 above as "Bod", "Úsek" and "Plocha".
        Exec(
            u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES "
            "(70, 'G-O-70', 1, 60, 3), (71, 'G-O-71', 1, 61, 4), (72, 'G-O-72', 1, 62, 6), (73, 'G-O-73', 2, 63, 3)"_s);
        // The highest point key is 87. The keys expected in
        // LaterRowsFindTheObjectsEarlierRowsStored count on from it, so another point here would
        // shift them.
        Exec(u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, Obj, Poradi, X, Y) VALUES "
             "(80, 'G-D-80', 1, 70, 0, 0, 1.5, 2.5), "
             "(81, 'G-D-81', 1, 71, 0, 0, 10, 20), (82, 'G-D-82', 1, 71, 0, 1, 11, 21), "
             "(83, 'G-D-83', 1, 71, 0, 2, 12.25, 22), "
             "(84, 'G-D-84', 1, 72, 0, 0, 0, 0), (85, 'G-D-85', 1, 72, 0, 1, 5, 0), (86, 'G-D-86', 1, 72, 0, 2, 5, 5), "
             "(87, 'G-D-87', 2, 73, 0, 0, 9, 9)"_s);
    }
    // The node's points with their object (name, identifier, kind, group, note, mark), shape kind,
    // element, order and coordinates in hundredths.
    QStringList Geometry(long node)
    {
        // Rounded hundredths keep the comparison free of how a database prints a double: 12.25
        // reads as 1225. The inner joins leave out an object without points, which only Counts
        // would show. The LEFT JOIN keeps objects that have no group.
        return Rows(u"SELECT s.NazShp, s.IdeShp, s.KodMapObj, g.NazShpSkup, s.Pozn, s.JeXY, o.KodShpObj, d.Obj, "
                    "d.Poradi, CAST(ROUND(d.X * 100) AS INTEGER), CAST(ROUND(d.Y * 100) AS INTEGER) FROM ShpObjData d "
                    "JOIN ShpObj o ON o.nShpObj = d.nShpObj "
                    "JOIN Shp s ON s.nShp = o.nShp LEFT JOIN ShpSkup g ON g.nShpSkup = s.nShpSkup "
                    "WHERE s.nUzlu = %1 ORDER BY s.NazShp, d.Obj, d.Poradi"_s.arg(node));
    }
    QStringList Counts(long node)
    {
        // QString::arg replaces every %1, so one argument serves the three subqueries.
        return Rows(
            u"SELECT (SELECT COUNT(*) FROM Shp WHERE nUzlu = %1), (SELECT COUNT(*) FROM ShpObj WHERE nUzlu = %1), "
            "(SELECT COUNT(*) FROM ShpObjData WHERE nUzlu = %1)"_s.arg(node));
    }
    QString Failures(const QStringList& shown) { return shown.join(u'\n'); }
    // A sheet's rows and what is stored afterwards of the objects of the names.
    struct SObjectRows
    {
        const char* what;
        QList<QStringList> rows;
        QStringList names;
        QStringList stored;
    };

    // The titles stand in the order of GetColumns, the two import-only ones included. The rows
    // below are filled by position, so a column added there needs a cell in every row here and a
    // new width in place of 12.
    static inline const QStringList kHeader = {"Název skupiny mapových objektů",
                                               "Typ mapového objektu",
                                               "Název mapového objektu",
                                               "Ident.map.obj.",
                                               "Nový název mapového objektu",
                                               "Nový ident.map.obj.",
                                               "Typ fyzického tvaru",
                                               "Prvek",
                                               "Poř.souř.",
                                               "Souřadnice X",
                                               "Souřadnice Y",
                                               "Poznámka"};
    // Sorted as Geometry sorts, by name, element and order. No keys or GUIDs are listed, so the
    // same list fits the node before the export, the empty node after the import and the node
    // after its own reimport.
    static inline const QStringList kStored = {
        u"Hydrant|H1|0|Hasiči|U školy|A|3|0|0|150|250"_s,   u"Trasa|T1|1|Hasiči|<NULL>|A|4|0|0|1000|2000"_s,
        u"Trasa|T1|1|Hasiči|<NULL>|A|4|0|1|1100|2100"_s,    u"Trasa|T1|1|Hasiči|<NULL>|A|4|0|2|1225|2200"_s,
        u"Zóna O'Hara|Z1|2|Správa|<NULL>|A|6|0|0|0|0"_s,    u"Zóna O'Hara|Z1|2|Správa|<NULL>|A|6|0|1|500|0"_s,
        u"Zóna O'Hara|Z1|2|Správa|<NULL>|A|6|0|2|500|500"_s};
    // The own node's sheet as the office suite keeps it.
    static inline const QList<QStringList> kExported = {
        kHeader,
        {"Hasiči", "Bod", "Hydrant", "H1", "", "", "Bod", "0", "0", "1,5", "2,5", "U školy"},
        {"Hasiči", "Úsek", "Trasa", "T1", "", "", "Úsek", "0", "0", "10", "20", ""},
        {"Hasiči", "Úsek", "Trasa", "T1", "", "", "Úsek", "0", "1", "11", "21", ""},
        {"Hasiči", "Úsek", "Trasa", "T1", "", "", "Úsek", "0", "2", "12,25", "22", ""},
        {"Správa", "Plocha", "Zóna O'Hara", "Z1", "", "", "Polygon", "0", "0", "0", "0", ""},
        {"Správa", "Plocha", "Zóna O'Hara", "Z1", "", "", "Polygon", "0", "1", "5", "0", ""},
        {"Správa", "Plocha", "Zóna O'Hara", "Z1", "", "", "Polygon", "0", "2", "5", "5", ""},
    };
};

TEST_P(ExcelMapObjectsSheetTest, ObjectsTravelWithTheirGeometryAndAReimportReplacesIt)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // Checks the starting data first, since the later comparisons with kStored mean something only
    // if SetUp gave exactly this.
    ASSERT_EQ(Geometry(kOwnNode), kStored);
    // Cleared so that the messages examined below come from this export.
    Product().m_messages.m_messages.clear();
    const QString file = ExportConverted(CExcelExchange::kTableMapObjects, kOwnNode, u"mapobj.xlsx"_s);
    EXPECT_EQ(SheetRows(file, u"QelMapObj"_s, 12), kExported) << "one row per point, the kinds by name";
    // The text reports something that was not in the query's result. The kind columns depend on
    // the codes that AddColumnsToFetch adds to the query.
    EXPECT_FALSE(Product().m_messages.Texts().join(u'\n').contains(u"nebylo ve výsledku dotazu"_s))
        << Product().m_messages.Texts().join(u'\n').toStdString();

    // In the empty node no row finds an object, so each row 0/0 makes one: 3 objects, 3 shapes and
    // 1 + 3 + 3 = 7 points.
    SetOwnNode(kEmptyNode);
    Import(file);
    EXPECT_EQ(Geometry(kEmptyNode), kStored) << "each object made with its shape and points";
    EXPECT_EQ(Counts(kEmptyNode), QStringList{u"3|3|7"_s});

    // The same file now meets existing geometry, so each object's first row takes the replacing
    // branch of Store.
    SetOwnNode(kOwnNode);
    Import(file);
    EXPECT_EQ(Geometry(kOwnNode), kStored) << "the same points again";
    EXPECT_EQ(Counts(kOwnNode), QStringList{u"3|3|7"_s}) << "the old shapes and points are gone";
    // A new shape must repeat neither an old key nor an old GUID. The shape 73 of node 2 is
    // outside the key list but fits the GUID pattern, which gives the 1.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ShpObj WHERE nShpObj IN (70, 71, 72) OR gShpObj LIKE 'G-O-%'"_s),
              QStringList{u"1"_s})
        << "only the other node's shape keeps its key and GUID";
    // Of the points of SetUp only G-D-87 of node 2 remains.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ShpObjData WHERE gShpObjData LIKE 'G-D-%'"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel WHERE gDel LIKE 'G-O-%' ORDER BY gDel"_s),
              (QStringList{u"G-O-70"_s, u"G-O-71"_s, u"G-O-72"_s}))
        << "a peer that received the old shapes deletes them too";
    // The seven are the points 80 to 86 of the own node, each logged by itself besides its shape.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel LIKE 'G-D-%'"_s), QStringList{u"7"_s});
    EXPECT_EQ(Rows(u"SELECT nShp FROM Shp WHERE nUzlu = 1 ORDER BY nShp"_s), (QStringList{u"60"_s, u"61"_s, u"62"_s}))
        << "the objects themselves are kept";
}

// The user's road: the map objects' box ticked on the wizard's register page for the own node; the workbook handed
// over holds that one register sheet, which another node imports with the same geometry.
TEST_P(ExcelMapObjectsSheetTest, TheWizardsWorkbookPagesExportTheObjectsForAnotherNode)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // The register page offers the nodes by name.
    const QString ownName = u"Vlastní uzel"_s;
    // The insert adds the node only if it is absent, and the update that follows names it if it
    // was there already, so the wizard can find it by ownName in both cases.
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) SELECT %2, 'U-%2', '%1' "
         "WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = %2)"_s.arg(ownName)
             .arg(kOwnNode));
    Exec(u"UPDATE Uzle SET NazUzlu = '%1' WHERE nUzlu = %2"_s.arg(ownName).arg(kOwnNode));
    // 6849: the box "Mapové objekty".
    CTrWizPren::SetSheetFactory(
        [ownName](QObject*) { return std::make_unique<CWorkbookPagesWizard>(ownName, QList<int>{6849}); });
    Product().m_bCommandLine = false;
    Product().m_messages.m_messages.clear();
    // Emptied so that the size checked below counts only what this run of the wizard opened.
    m_opened.clear();
    CTrWizPren command;
    EXPECT_TRUE(command.Execute()) << Product().m_messages.Texts().join(u'\n').toStdString();
    // An assertion rather than an expectation, because the first entry is read right after it.
    ASSERT_EQ(m_opened.size(), 1) << Product().m_messages.Texts().join(u'\n').toStdString();
    const QString file = Converted(m_opened[0], u"pruvodce.xlsx"_s);
    CZyrWorkbook book;
    ASSERT_TRUE(CZyrWorkbookXlsx::Read(file, book));
    // The one ticked box gives the workbook's one sheet.
    QStringList names;
    for (const auto& sheet : book.m_sheets)
        names << sheet->m_strName;
    EXPECT_EQ(names, QStringList{u"QelMapObj"_s});
    // The wizard's sheet must equal the one from the direct export, cell by cell.
    EXPECT_EQ(SheetRows(file, u"QelMapObj"_s, 12), kExported);

    SetOwnNode(kEmptyNode);
    Import(file);
    EXPECT_EQ(Geometry(kEmptyNode), kStored);
}

TEST_P(ExcelMapObjectsSheetTest, RowsFormObjectsByTheirNameIdentifierAndKind)
{
    // In the first case the third row differs from the row before it, so it starts "Nový" again
    // and the point 1, 1 gives way to 3, 3. In the second the empty new identifier keeps T1; the
    // next row finds no "Trasa" any more but repeats the remembered texts and joins the shape by
    // its GUID. In the third "0,5" becomes 50 hundredths and "7,25" becomes 725, while the row 0/1
    // without coordinates leaves a gap between the orders 0 and 2.
    const SObjectRows cases[] = {
        {"an object that comes again later is rewritten from its later rows only",
         {{"", "Bod", "Nový", "N1", "", "", "Bod", "0", "0", "1", "1", ""},
          {"", "Bod", "Druhý", "N2", "", "", "Bod", "0", "0", "2", "2", ""},
          {"", "Bod", "Nový", "N1", "", "", "Bod", "0", "0", "3", "3", ""}},
         {"Druhý", "Nový"},
         {u"Druhý|N2|0|<NULL>|<NULL>|A|3|0|0|200|200"_s, u"Nový|N1|0|<NULL>|<NULL>|A|3|0|0|300|300"_s}},
        {"the new name renames; the following rows repeat the old one; an empty group cell empties it; a line "
         "shape is a segment or a line",
         {{"", "Úsek", "Trasa", "T1", "Cesta", "", "Úsek", "0", "0", "1", "1", ""},
          {"", "Úsek", "Trasa", "T1", "", "", "Čára", "0", "1", "2", "2", ""}},
         {"Cesta", "Trasa"},
         {u"Cesta|T1|1|<NULL>|<NULL>|A|4|0|0|100|100"_s, u"Cesta|T1|1|<NULL>|<NULL>|A|4|0|1|200|200"_s}},
        {"a comma reads as a point, \"0\" is 0, no coordinates store no point",
         {{"Nová skupina", "Plocha", "Pole", "P1", "", "", "Polygon", "0", "0", "0", "0,5", "Louka"},
          {"Nová skupina", "Plocha", "Pole", "P1", "", "", "Polygon", "0", "1", "", "", "Louka"},
          {"Nová skupina", "Plocha", "Pole", "P1", "", "", "Polygon", "0", "2", "7,25", "0.0", "Louka"}},
         {"Pole"},
         {u"Pole|P1|2|Nová skupina|Louka|A|6|0|0|0|50"_s, u"Pole|P1|2|Nová skupina|Louka|A|6|0|2|725|0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList shown = Import(Book(u"mapa.xlsx"_s, u"QelMapObj"_s, kHeader, c.rows));
        // The word means "cannot"; its absence from the messages shows that no row was refused in
        // those terms.
        EXPECT_FALSE(Failures(shown).contains(u"nelze"_s)) << Failures(shown).toStdString();
        QStringList stored;
        // Geometry returns the whole node, the objects of SetUp and of earlier cases included, so
        // only lines whose first field is one of the case's names are kept. Their order is that of
        // the query: "Druhý" is expected before "Nový", though the sheet has it second.
        for (const QString& line : Geometry(kOwnNode)) {
            const QString name = line.section(u'|', 0, 0);
            if (c.names.contains(name))
                stored << line;
        }
        // "Trasa" is among the names of the renaming case but has no expected line, so an object
        // left under its old name would show up here.
        EXPECT_EQ(stored, c.stored);
    }
}

TEST_P(ExcelMapObjectsSheetTest, BadRowsFailWithTheirTextsAndBeginNothing)
{
    // The rows fail at different depths. An unknown kind stops a row before its shape is stored
    // and a row at element 1 finds no GUID, but the single coordinate is noticed only after the
    // row 0/0 has stored object and shape, so that case also proves that the row is undone. The
    // kind "bod" fails because kinds are compared with their capitals, unlike object names, which
    // the search finds in other capitals.
    const struct
    {
        const char* what;
        QStringList row;
        QString failure;
    } cases[] = {
        {"one coordinate",
         {"", "Bod", "Chybný", "E1", "", "", "Bod", "0", "0", "1", "", ""},
         u"Byla zadána jen jedna souřadnice !"_s},
        {"a lower-case kind",
         {"", "bod", "Chybný", "E1", "", "", "Bod", "0", "0", "1", "1", ""},
         u"Nebyl zadán správný typ mapového objektu !"_s},
        {"an unknown shape kind",
         {"", "Bod", "Chybný", "E1", "", "", "Kruh", "0", "0", "1", "1", ""},
         u"Nebyl zadán správný typ fyzického tvaru !"_s},
        {"rows starting at element 1",
         {"", "Bod", "Chybný", "E1", "", "", "Bod", "1", "0", "1", "1", ""},
         u"Mapový objekt 'Chybný' nezačíná prvkem 0 s pořadím 0 !"_s},
        {"a coordinate that is no number",
         {"", "Bod", "Chybný", "E1", "", "", "Bod", "0", "0", "12,3,4", "1", ""},
         u"Hodnota '12,3,4' ve sloupci 'Souřadnice X' není číslo !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Product().m_messages.m_answers = {true};
        const QStringList shown = Import(Book(u"chyba.xlsx"_s, u"QelMapObj"_s, kHeader, {c.row}));
        EXPECT_TRUE(Failures(shown).contains(c.failure)) << Failures(shown).toStdString();
        // The name is used by no row of SetUp, so 0 means that the failed row left no object
        // behind.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Shp WHERE NazShp = 'Chybný'"_s), QStringList{u"0"_s});
        EXPECT_EQ(Counts(kOwnNode), QStringList{u"3|3|7"_s}) << "no object, shape or point begun";
    }
    // Compared once after all the cases: the failures must not have changed the objects that were
    // there before.
    EXPECT_EQ(Geometry(kOwnNode), kStored);
}

TEST_P(ExcelMapObjectsSheetTest, LaterRowsFindTheObjectsEarlierRowsStored)
{
    // Point keys run on from 87, each one above the highest stored. In the first case "Nový" gets
    // 88 and "Druhý" 89; the row "NOVÝ" removes 88, but 89 is still the highest, so its points get
    // 90 and 91. In the second "Hydrant" gets 92, "Mezi" 93 and the rewritten "HYDRANT" 94. In the
    // third 95 and 96 are removed together, so the last row takes 95 again.
    const SObjectRows cases[] = {
        {"an object a row added is found again in other capitals and rewritten",
         {{"", "Bod", "Nový", "N1", "", "", "Bod", "0", "0", "1", "1", ""},
          {"", "Bod", "Druhý", "N2", "", "", "Bod", "0", "0", "2", "2", ""},
          {"", "Bod", "NOVÝ", "n1", "", "", "Bod", "0", "0", "3", "3", ""},
          {"", "Bod", "NOVÝ", "n1", "", "", "Bod", "0", "1", "4", "4", ""}},
         {"Nový", "Druhý"},
         {u"Druhý|N2|0|<NULL>|<NULL>|A|3|0|0|200|200"_s, u"NOVÝ|n1|0|<NULL>|<NULL>|A|3|0|0|300|300"_s,
          u"NOVÝ|n1|0|<NULL>|<NULL>|A|3|0|1|400|400"_s, u"1"_s, u"90,91"_s, u"1"_s, u"89"_s}},
        {"an object of the node found twice by later rows, another object between",
         {{"Hasiči", "Bod", "Hydrant", "H1", "", "", "Bod", "0", "0", "5", "5", ""},
          {"", "Bod", "Mezi", "M1", "", "", "Bod", "0", "0", "6", "6", ""},
          {"Správa", "Bod", "HYDRANT", "h1", "", "", "Bod", "0", "0", "7", "7", "Jinde"}},
         {"Hydrant", "Mezi"},
         {u"HYDRANT|h1|0|Správa|Jinde|A|3|0|0|700|700"_s, u"Mezi|M1|0|<NULL>|<NULL>|A|3|0|0|600|600"_s, u"1"_s, u"94"_s,
          u"1"_s, u"93"_s}},
        {"an object renamed by a row is found by its new name",
         {{"", "Úsek", "Trasa", "T1", "Cesta", "C1", "Úsek", "0", "0", "1", "1", ""},
          {"", "Úsek", "Trasa", "T1", "", "", "Úsek", "0", "1", "2", "2", ""},
          {"", "Úsek", "cesta", "c1", "", "", "Úsek", "0", "0", "3", "3", ""}},
         {"Trasa", "Cesta"},
         {u"cesta|c1|1|<NULL>|<NULL>|A|4|0|0|300|300"_s, u"0"_s, u""_s, u"1"_s, u"95"_s}},
        {"the object of a failed row stays unknown to the next row",
         {{"", "Bod", "Chybný", "E1", "", "", "Bod", "0", "0", "12,3,4", "1", ""},
          {"", "Bod", "chybný", "e1", "", "", "Bod", "0", "0", "1", "1", ""},
          {"", "Bod", "Chybný", "E1", "", "", "Bod", "0", "0", "2", "2", ""}},
         {"Chybný"},
         {u"Chybný|E1|0|<NULL>|<NULL>|A|3|0|0|200|200"_s, u"1"_s, u"96"_s}},
        {"a point removed at its object's new start gives its key to the next point",
         {{"", "Bod", "Klíč", "K1", "", "", "Bod", "0", "0", "1", "1", ""},
          {"", "Bod", "KLÍČ", "k1", "", "", "Bod", "0", "0", "2", "2", ""}},
         {"Klíč"},
         {u"KLÍČ|k1|0|<NULL>|<NULL>|A|3|0|0|200|200"_s, u"1"_s, u"97"_s}},
        {"the points an undone row removed are found again by a later row",
         {{"Hasiči", "Bod", "Hydrant", "H1", "", "", "Bod", "0", "0", "12,3,4", "1", ""},
          {"", "Bod", "Mezi2", "M2", "", "", "Bod", "0", "0", "6", "6", ""},
          {"Hasiči", "Bod", "Hydrant", "H1", "", "", "Bod", "0", "0", "8", "8", ""}},
         {"Hydrant", "Mezi2"},
         {u"Hydrant|H1|0|Hasiči|<NULL>|A|3|0|0|800|800"_s, u"Mezi2|M2|0|<NULL>|<NULL>|A|3|0|0|600|600"_s, u"1"_s,
          u"99"_s, u"1"_s, u"98"_s}},
    };
    // The order of the cases matters: moving, adding or removing one changes the keys expected in
    // those after it. The last case also starts from the "HYDRANT" that the second one left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set afresh for each case, so that answers left over from one import do not reach the
        // next.
        Product().m_messages.m_answers = {true, true, true};
        Import(Book(u"mapa.xlsx"_s, u"QelMapObj"_s, kHeader, c.rows));
        QStringList stored;
        for (const QString& line : Geometry(kOwnNode)) {
            // Both sides are put in capitals, because a later row may have rewritten the name: the
            // case lists "Nový" while the database holds "NOVÝ".
            const QString name = line.section(u'|', 0, 0).toUpper();
            for (const QString& named : c.names) {
                if (named.toUpper() == name)
                    stored << line;
            }
        }
        // The objects' count and their points' keys: a removed point's key is the next point's again.
        for (const QString& named : c.names) {
            // A count of 1 proves that the row in other capitals rewrote the object instead of
            // adding a second one. UPPER on both sides would count both spellings.
            stored << Rows(u"SELECT COUNT(*) FROM Shp WHERE nUzlu = 1 AND UPPER(NazShp) = UPPER('%1')"_s.arg(named));
            // The keys are joined to one text, so each name adds exactly two entries after the
            // geometry lines: "1" and "90,91" for "Nový", or "0" and an empty text for "Trasa"
            // once it is renamed.
            stored << Rows(u"SELECT d.nShpObjData FROM ShpObjData d JOIN ShpObj o ON o.nShpObj = d.nShpObj JOIN Shp s "
                           "ON s.nShp = o.nShp WHERE s.nUzlu = 1 AND UPPER(s.NazShp) = UPPER('%1') "
                           "ORDER BY d.nShpObjData"_s.arg(named))
                          .join(u',');
        }
        // The list holds the geometry lines in the query's order first, then the pairs in the
        // order of the case's names, and the expected values have to be written that way.
        EXPECT_EQ(stored, c.stored);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelMapObjectsSheetTest);

} // namespace ZYR_UNITY_ID
} // namespace
