/*
 * Runs the warehouse and group sheets through import and export and checks the tables by SQL. A
 * test builds workbooks from typed rows, imports them into the own node and compares what Stores
 * or Groups read back, one text line per row. The first test carries its export into an empty node
 * and exports it again. The other two import rows that change what earlier imports left, so the
 * order of their imports matters.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Warehouses and crisis-management groups typed by hand into the own node; node 3 starts empty.
class ExcelStoresGroupsTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or a fatal failure in the base leaves only the base's own SetUp, so it is asked
        // for here before the query runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The first type by name under this parent serves as the valid group type. value(0) gives
        // an empty text when the query finds no row, and the assertion below stops the test then.
        m_groupType = Rows(u"SELECT k.NazTypu FROM Typy k JOIN Typy r ON r.nTypu = k.nTypuVys "
                           "WHERE r.gTypu = '8CE6B9AE-322E-4892-9950-E664BDC86AD6' ORDER BY k.NazTypu"_s)
                          .value(0);
        ASSERT_FALSE(m_groupType.isEmpty());
    }
    // The node's warehouses: name, identifier, kind code, building, workplace, areas, flags.
    QStringList Stores(long node)
    {
        // The left joins keep a warehouse without a building or workplace in the list, its missing
        // name reading <NULL>. No keys are selected, so one expectation serves for both nodes.
        return Rows(u"SELECT s.NazSkladu, s.IdeSkladu, s.KodSkladu, b.NazBudovy, w.NazPracov, s.Plocha, "
                    "s.PlochaVolna, s.JeZdroje, s.JeNebLatky, s.JeProstr, s.JeMobRez, s.JePohotZas, s.JeHumanPomoc "
                    "FROM Sklady s LEFT JOIN Budovy b ON b.nBudovy = s.nBudovy "
                    "LEFT JOIN Pracov w ON w.nPracov = s.nPracov WHERE s.nUzlu = %1 ORDER BY s.NazSkladu"_s.arg(node));
    }
    // The node's groups: identifier, name, type, note.
    QStringList Groups(long node)
    {
        return Rows(
            u"SELECT g.IdeSkupiny, g.NazSkupiny, t.NazTypu, g.Pozn FROM Skupiny g "
            "LEFT JOIN Typy t ON t.nTypu = g.nTypuSkupiny WHERE g.nUzlu = %1 ORDER BY g.IdeSkupiny"_s.arg(node));
    }
    QString StoreBook(const QList<QStringList>& rows)
    {
        // The counter is shared with GroupBook and raised for each book, so the books of one test
        // get different file names: sklady1.xlsx, then skupiny2.xlsx.
        return Book(u"sklady%1.xlsx"_s.arg(++m_books), u"QelSklady"_s, kStoresHeader, rows);
    }
    QString GroupBook(const QList<QStringList>& rows)
    {
        return Book(u"skupiny%1.xlsx"_s.arg(++m_books), u"QelSkupiny"_s, kGroupsHeader, rows);
    }

    QString m_groupType;
    int m_books = 0;
    // Rows given to StoreBook follow the order of these 14 columns, and the exported header is
    // compared with the same list.
    static inline const QStringList kStoresHeader = {
        "Název skladu",     "Nový název skladu", "Ident. skladu",  "Typ skladu", "Název budovy (areálu)",
        "Název pracoviště", "Skl.plocha[m2]",    "Volná pl. [m2]", "Zdroje?",    "Neb.látky?",
        "Zásoby zpr.?",     "Mob.rez?",          "Pohot.zás?",     "Hum.pomoc?"};
    static inline const QStringList kGroupsHeader = {"Ident. skupiny", "Nový ident. skupiny", "Název skupiny",
                                                     "Typ skupiny", "Poznámka"};
};

TEST_P(ExcelStoresGroupsTest, StoresAndGroupsExportAndRecreateThemInAnEmptyNode)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // The first row fills every column but the new name, and its name carries an apostrophe that
    // has to survive the SQL. The second has only a name and an identifier: its other texts and
    // areas are stored as NULL, its flags as N.
    Import(StoreBook({
        {"Sklad O'Hary", "", "S1", "Netemperovaný vnitřní", "Areál", "Výdejna", "120", "40", "A", "N", "A", "N", "N",
         "A"},
        {"Malý sklad", "", "S1", "", "", "", "", "", "", "", "", "", "", ""},
    }));
    Import(GroupBook({{"G1", "", "Povodňová komise", m_groupType, "hlavní"}, {"G2", "", "Povodňová komise", "", ""}}));
    const QStringList stores = {u"Malý sklad|S1|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|N|N|N|N|N|N"_s,
                                u"Sklad O'Hary|S1|1|Areál|Výdejna|120|40|A|N|A|N|N|A"_s};
    ASSERT_EQ(Stores(kOwnNode), stores) << "the kind by its text, an identifier shared by two stores";
    const QStringList groups = {u"G1|Povodňová komise|"_s + m_groupType + u"|hlavní"_s,
                                u"G2|Povodňová komise|<NULL>|<NULL>"_s};
    ASSERT_EQ(Groups(kOwnNode), groups) << "a name shared by two groups";

    const QList<int> tables = {CExcelExchange::kTableWarehouses, CExcelExchange::kTableGroups};
    EXPECT_EQ(ExportShown(tables, kOwnNode), QStringList()) << "every column is read without a warning";
    // The converted export serves twice: its cells are compared here and the same file is imported
    // into the empty node below.
    const QString file = Converted(m_opened.value(0), u"sklady-kancelar.xlsx"_s);
    const QList<QStringList> exportedStores = SheetRows(file, u"QelSklady"_s, 14);
    // The header and two warehouses. The check is fatal because at(2) below needs the third row.
    ASSERT_EQ(exportedStores.size(), 3);
    EXPECT_EQ(exportedStores.at(0), kStoresHeader);
    // The warehouse without a building comes first, so the filled one is last. Its flags lie
    // beyond these eight cells and are proved by the import into the empty node.
    EXPECT_EQ(exportedStores.at(2).mid(0, 8),
              (QStringList{"Sklad O'Hary", "", "S1", "Netemperovaný vnitřní", "Areál", "Výdejna", "120", "40"}))
        << "ordered by the building, the kind shown as its text";
    const QList<QStringList> exportedGroups = SheetRows(file, u"QelSkupiny"_s, 5);
    EXPECT_EQ(exportedGroups, (QList<QStringList>{kGroupsHeader,
                                                  {"G1", "", "Povodňová komise", m_groupType, "hlavní"},
                                                  {"G2", "", "Povodňová komise", "", ""}}));

    // The new own node holds no warehouses or groups, so what is read back there can come only
    // from the file.
    SetOwnNode(kEmptyNode);
    Import(file);
    EXPECT_EQ(Stores(kEmptyNode), stores);
    EXPECT_EQ(Groups(kEmptyNode), groups);
    const QString again = ExportConverted(tables, kEmptyNode, u"sklady-znovu.xlsx"_s);
    EXPECT_EQ(SheetRows(again, u"QelSklady"_s, 14), exportedStores);
    EXPECT_EQ(SheetRows(again, u"QelSkupiny"_s, 5), exportedGroups);
}

TEST_P(ExcelStoresGroupsTest, StoreRowsRenameAndReadKindsAreasAndFlagsAsTyped)
{
    // The starting state has a kind and both areas filled, so that the cases can show them
    // replaced or cleared.
    Import(StoreBook({{"Sklad", "", "S1", "Temperovaný vnitřní", "", "", "10", "5", "A", "", "", "", "", ""}}));
    // Each case works on what the one before it stored. The rename stands last because the other
    // rows find the warehouse by the name Sklad.
    const struct
    {
        const char* what;
        QStringList row;
        QString stored;
    } cases[] = {
        {"an unknown kind stores none without an error",
         {"Sklad", "", "S1", "Sklep", "", "", "10", "5", "A", "", "", "", "", ""},
         u"Sklad|S1|<NULL>|<NULL>|<NULL>|10|5|A|N|N|N|N|N"_s},
        {"a kind in other letters is unknown, a flag reads its letter and its word in any case",
         {"Sklad", "", "S1", "temperovaný vnitřní", "", "", "10", "5", "a", "NE", "Ano", "n", "", ""},
         u"Sklad|S1|<NULL>|<NULL>|<NULL>|10|5|A|N|A|N|N|N"_s},
        {"an area reads as its whole number, empty as none",
         {"Sklad", "", "S1", "Volná plocha nekrytá", "", "", "12,7", "", "", "", "", "", "", ""},
         u"Sklad|S1|2|<NULL>|<NULL>|12|<NULL>|N|N|N|N|N|N"_s},
        {"the new name renames",
         {"Sklad", "Hlavní sklad", "S2", "", "Areál", "", "", "", "", "", "", "", "", ""},
         u"Hlavní sklad|S2|<NULL>|Areál|<NULL>|<NULL>|<NULL>|N|N|N|N|N|N"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Import(StoreBook({c.row}));
        // A list of one line also proves that the row updated the warehouse and added no second
        // one.
        EXPECT_EQ(Stores(kOwnNode), QStringList{c.stored});
    }
}

TEST_P(ExcelStoresGroupsTest, GroupRowsRenumberByTheNewIdentifierAndRefuseAnUnknownType)
{
    Import(GroupBook({{"G1", "", "Štáb", m_groupType, ""}}));
    // G1 finds the group and G7 replaces it, while the name is overwritten straight from its own
    // cell.
    Import(GroupBook({{"G1", "G7", "Krizový štáb", "", "přečíslováno"}}));
    EXPECT_EQ(Groups(kOwnNode), QStringList{u"G7|Krizový štáb|<NULL>|přečíslováno"_s})
        << "the new identifier renumbers the group, an empty type clears it";

    Product().m_messages.m_answers = {true};
    const QString shown =
        Import(GroupBook({{"G8", "", "Nová", "Neznámý typ", ""}, {"G9", "", "Další", "", ""}})).join(u'\n');
    // An unknown warehouse kind is stored as none, but an unknown group type refuses its whole row
    // with this message.
    EXPECT_TRUE(shown.contains(u"Hodnota 'Neznámý typ' není pro typ přípustná !"_s)) << shown.toStdString();
    EXPECT_EQ(Groups(kOwnNode), (QStringList{u"G7|Krizový štáb|<NULL>|přečíslováno"_s, u"G9|Další|<NULL>|<NULL>"_s}))
        << "the refused row stores nothing, the next row is stored";
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelStoresGroupsTest);

} // namespace ZYR_UNITY_ID
} // namespace
