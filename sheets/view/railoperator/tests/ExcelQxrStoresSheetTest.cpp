/*
 * Tests the import of a QXRSklady sheet, which empties the own node (nUzlu 1) of its stock
 * registers and rebuilds them from the rows. The fixture seeds old rows, some of them held in
 * place by node 2; a test then queues the Yes and No replies, saves a small workbook and imports
 * it. The outcome is read back through SQL as text, with the fields of a row split by '|', and
 * compared with the expected state. Replies must be queued in the order the import asks: first for
 * the clearing, then once after a failed row.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The operator's stores sheet on an own node that already holds stock registers: two rows of
// another node refer to a building and a means of the own node, so those two cannot go.
class ExcelQxrStoresSheetTest : public ExcelRegisterSheetTest
{
protected:
    // Adds the old stock on top of the base fixture's data. Rows that others refer to go in first:
    // Org before OrgStrukt and Zpr, Budovy before Sklady, Prostr before AnZdroje.
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or a failed ASSERT in the base method ends just that method, so this one has to
        // look for both and stop before it writes anything.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (8500, 'G-O-8500', 1, 'Stará organizace')"_s);
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt) VALUES "
             "(8501, 'G-OS-8501', 1, 8500, 'Stará jednotka', 'G-OS-8501')"_s);
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, nOrg) VALUES (8510, 'G-Z-8510', 1, 'Starý odbor', 8500)"_s);
        // Building 8520 is named by the own store 8530 and can go along with it; 8521 is named by
        // store 8531 of node 2 and has to stay.
        Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (8520, 'G-B-8520', 1, 'Stará hala'), "
             "(8521, 'G-B-8521', 1, 'Sdílená hala')"_s);
        Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, nBudovy) VALUES "
             "(8530, 'G-S-8530', 1, 'Starý sklad', 8520), (8531, 'G-S-8531', 2, 'Cizí sklad', 8521)"_s);
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, NazEvidSkladu) VALUES "
             "(8540, 'G-E-8540', 1, 'E1', 'Stará evidence')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (8550, 'G-P-8550', 1, 'Lopata'), "
             "(8551, 'G-P-8551', 1, 'Krumpáč')"_s);
        // Resource 8562 of node 2 holds means 8551 in place, while 8550 is named here by the own
        // resource 8560 alone.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, MnoStav) "
             "VALUES (8560, 'G-A-8560', 1, 1, 'Z1', 'Lopata', 8550, '3'), "
             "(8562, 'G-A-8562', 2, 1, 'Z2', 'Krumpáč', 8551, '1')"_s);
    }
    // What the own node holds of every register the sheet clears, and the deletions logged.
    QStringList OwnNode()
    {
        // One labelled string per register: a mismatch then shows which register differs, and an
        // empty one still shows as its bare label, such as "zdroje: ".
        QStringList state;
        // The LEFT JOINs keep a store without a building, or a building without an organisation,
        // in the list with a null field; an inner join would hide such a store.
        state << u"sklady: "_s +
                     Rows(u"SELECT s.NazSkladu, s.IdeSkladu, s.JeZdroje, s.JePohotZas, b.NazBudovy, o.NazOrg "
                          "FROM Sklady s LEFT JOIN Budovy b ON b.nBudovy = s.nBudovy "
                          "LEFT JOIN Org o ON o.nOrg = b.nOrg WHERE s.nUzlu = 1 ORDER BY s.NazSkladu"_s)
                         .join(u", "_s);
        state << u"evidence: "_s + Rows(u"SELECT e.NazEvidSkladu, e.IdeEvidSkladu, b.NazBudovy FROM EvidSklady e "
                                        "LEFT JOIN Budovy b ON b.nBudovy = e.nBudovy WHERE e.nUzlu = 1 "
                                        "ORDER BY e.NazEvidSkladu"_s)
                                       .join(u", "_s);
        state << u"budovy: "_s +
                     Rows(u"SELECT NazBudovy FROM Budovy WHERE nUzlu = 1 ORDER BY NazBudovy"_s).join(u", "_s);
        state
            << u"prostředky: "_s +
                   Rows(u"SELECT NazProstr, UzivRozlis FROM Prostr WHERE nUzlu = 1 ORDER BY NazProstr"_s).join(u", "_s);
        state << u"zdroje: "_s + Rows(u"SELECT IdeAnZdroje FROM AnZdroje WHERE nUzlu = 1"_s).join(u", "_s);
        state << u"zpracovatelé: "_s + Rows(u"SELECT z.NazZpr, o.NazOrg FROM Zpr z LEFT JOIN Org o ON o.nOrg = z.nOrg "
                                            "WHERE z.nUzlu = 1 ORDER BY z.NazZpr"_s)
                                           .join(u", "_s);
        state << u"organizace: "_s + Rows(u"SELECT NazOrg FROM Org WHERE nUzlu = 1 ORDER BY NazOrg"_s).join(u", "_s);
        state << u"jednotky: "_s + Rows(u"SELECT NazOrgStrukt FROM OrgStrukt WHERE nUzlu = 1"_s).join(u", "_s);
        // The ids seeded by these tests begin with 'G-', so logged deletions of other rows stay
        // out of the comparison.
        state << u"odstraněno: "_s +
                     Rows(u"SELECT gDel FROM ZyrDel WHERE substr(gDel, 1, 2) = 'G-' ORDER BY gDel"_s).join(u", "_s);
        return state;
    }
    QStringList ImportStores(const QList<QStringList>& rows, std::deque<bool> answers)
    {
        // Set before the import starts, because it asks its questions while it runs. The whole
        // queue is replaced, so a reply left over from an earlier call cannot answer this one.
        Product().m_messages.m_answers = std::move(answers);
        // Counting up gives qxr1.xlsx, qxr2.xlsx and so on, a workbook of its own for each import
        // of a test.
        return Import(Book(u"qxr%1.xlsx"_s.arg(++m_books), u"QXRSklady"_s, kHeader, rows));
    }
    int m_books = 0;
    static inline const QStringList kHeader = {"Pracovní skupina", "Organizační jednotka", "Úložiště", "Číslo"};
};

TEST_P(ExcelQxrStoresSheetTest, TheStoresSheetClearsTheOwnNodeOnlyAfterAYesAndMakesAStoreAndRecordStorePerRow)
{
    const QStringList before = OwnNode();
    // The blanks after "Sklad A" and "123" must be trimmed, as the expected name is "Sklad A -
    // Hala 3 - 123". Both rows name the same building, which must be made once.
    const QList<QStringList> rows = {{"Sklad A ", "Provoz", "Hala 3", "123 "}, {"Sklad B", "Provoz", "Hala 3", "7"}};

    QStringList shown = ImportStores(rows, {false});
    EXPECT_TRUE(shown.join(u'\n').contains(u"Import předčasně ukončen uživatelem !"_s))
        << shown.join(u'\n').toStdString();
    EXPECT_TRUE(
        shown.join(u'\n').contains(u"Import odstraní z vlastního uzlu zdroje, prostředky, sklady, evidenční "
                                   "sklady, inventární skupiny, budovy, zpracovatele a organizace. Pokračovat ?"_s))
        << shown.join(u'\n').toStdString();
    EXPECT_EQ(OwnNode(), before) << "a No deletes nothing";

    // The organisational unit is empty. The single Yes goes to the clearing question, so the old
    // rows are already deleted when this row fails, and the import has to bring them back.
    shown = ImportStores({{"Sklad A", "", "Hala 3", "1"}}, {true});
    EXPECT_TRUE(shown.join(u'\n').contains(u"je nutné vyplnit !"_s)) << shown.join(u'\n').toStdString();
    EXPECT_EQ(OwnNode(), before) << "a row that stops the import after the clearing leaves the node as it was";

    shown = ImportStores(rows, {true});
    // A store's name is put together from store, building and number, joined by " - ". Building
    // 8521 and means 8551 survive because of node 2 and get a " *", the building in its name and
    // the means in UzivRozlis. The deletion log holds the eight other seeded rows of the own node.
    EXPECT_EQ(OwnNode(), (QStringList{
                             u"sklady: Sklad A - Hala 3 - 123|123|A|A|Hala 3|Velorail, a.s., "
                             "Sklad B - Hala 3 - 7|7|A|A|Hala 3|Velorail, a.s."_s,
                             u"evidence: Sklad A - Hala 3 - 123|123|Hala 3, Sklad B - Hala 3 - 7|7|Hala 3"_s,
                             u"budovy: Hala 3, Sdílená hala *"_s,
                             u"prostředky: Krumpáč|QXR *"_s,
                             u"zdroje: "_s,
                             u"zpracovatelé: Odbor krizového řízení|Velorail, a.s."_s,
                             u"organizace: Velorail, a.s."_s,
                             u"jednotky: "_s,
                             u"odstraněno: G-A-8560, G-B-8520, G-E-8540, G-O-8500, G-OS-8501, G-P-8550, G-S-8530, "
                             "G-Z-8510"_s,
                         }))
        << shown.join(u'\n').toStdString();
    EXPECT_EQ(Rows(u"SELECT NazSkladu FROM Sklady WHERE nUzlu = 2"_s), QStringList{u"Cizí sklad"_s})
        << "another node's rows stay";
}

// Four replies for five rows: one for the clearing and one after each refused row. Rows 1 and 3
// are stored. Row 2 repeats number 1, row 4 brings "B2" against "b2" for a new store, and row 5
// does so for a store that exists.
TEST_P(ExcelQxrStoresSheetTest, LaterRowsFindTheStoresAndRecordStoresOfEarlierRows)
{
    // A store's name and a record store's number compare without case: a second row of a store
    // finds it, and a second record store of the number is refused with its row alone.
    const QStringList shown = ImportStores(
        {
            {"Sklad A", "Provoz", "Hala 3", "1"},
            {"SKLAD A", "Provoz", "HALA 3", "1"},
            {"Sklad B", "Provoz", "Hala 3", "b2"},
            {"Sklad C", "Provoz", "Hala 3", "B2"},
            {"sklad b", "Provoz", "hala 3", "B2"},
        },
        {true, true, true, true});
    EXPECT_TRUE(shown.join(u'\n').contains(u"počet řádků: 2 z 5"_s)) << shown.join(u'\n').toStdString();
    // The first three entries are the stores, record stores and buildings. "Sklad C" must be
    // absent: its row was refused for the number, so the store may not remain either.
    EXPECT_EQ(OwnNode().mid(0, 3),
              (QStringList{u"sklady: Sklad A - Hala 3 - 1|1|A|A|Hala 3|Velorail, a.s., "
                           "Sklad B - Hala 3 - b2|b2|A|A|Hala 3|Velorail, a.s."_s,
                           u"evidence: Sklad A - Hala 3 - 1|1|Hala 3, Sklad B - Hala 3 - b2|b2|Hala 3"_s,
                           u"budovy: Hala 3, Sdílená hala *"_s}))
        << "the refused rows leave the stores as the first rows made them";
}

TEST_P(ExcelQxrStoresSheetTest, EachRecordStoreTakesTheSymbolAfterThoseOfTheNodeAndOfEarlierRows)
{
    // A store and a record store that another node's resource names stay, with their identifier
    // and symbol: the record stores of the rows follow the kept symbol ("b" as "B"), and a row whose
    // store takes the kept identifier fails with the record store it added.
    Exec(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, IdeSkladu, nBudovy) VALUES "
         "(8532, 'G-S-8532', 1, 'Vázaný sklad', '9', 8521)"_s);
    Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, NazEvidSkladu, SymZdroje) VALUES "
         "(8541, 'G-E-8541', 1, 'E2', 'Vázaná evidence', 'b')"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkladu, "
         "nEvidSkladu) VALUES (8563, 'G-A-8563', 2, 1, 'Z3', 'Vázaný zdroj', 8532, 8541)"_s);
    // Row 2 fails on the kept identifier 9 and row 4 on "C3" against "c3", hence one Yes for the
    // clearing and two for going on.
    const QStringList shown = ImportStores(
        {
            {"Sklad A", "Provoz", "Hala 3", "1"},
            {"Sklad B", "Provoz", "Hala 3", "9"},
            {"Sklad C", "Provoz", "Hala 3", "c3"},
            {"SKLAD C", "Provoz", "HALA 3", "C3"},
            {"Sklad D", "Provoz", "Hala 3", "5"},
        },
        {true, true, true});
    EXPECT_TRUE(shown.join(u'\n').contains(u"počet řádků: 3 z 5"_s)) << shown.join(u'\n').toStdString();
    // After the kept b the new symbols run C, D, E. "Sklad C" takes D directly after the C of
    // "Sklad A", so the failed "Sklad B" row uses up no symbol. The kept row retains its
    // lower-case b while its name gets the " *".
    EXPECT_EQ(Rows(u"SELECT IdeEvidSkladu, SymZdroje, NazEvidSkladu FROM EvidSklady WHERE nUzlu = 1 "
                   "ORDER BY nEvidSkladu"_s),
              (QStringList{u"E2|b|Vázaná evidence *"_s, u"1|C|Sklad A - Hala 3 - 1"_s, u"c3|D|Sklad C - Hala 3 - c3"_s,
                           u"5|E|Sklad D - Hala 3 - 5"_s}))
        << shown.join(u'\n').toStdString();
    // Identifier 9 appears once, with the kept store. Ordering by key lists the seeded row before
    // the imported ones, which follow in sheet order.
    EXPECT_EQ(Rows(u"SELECT IdeSkladu, NazSkladu FROM Sklady WHERE nUzlu = 1 ORDER BY nSkladu"_s),
              (QStringList{u"9|Vázaný sklad *"_s, u"1|Sklad A - Hala 3 - 1"_s, u"c3|Sklad C - Hala 3 - c3"_s,
                           u"5|Sklad D - Hala 3 - 5"_s}));
}

// TEST_P bodies run only for the parameters supplied by an instantiation, so the suite needs this
// line to run at all.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelQxrStoresSheetTest);

} // namespace ZYR_UNITY_ID
} // namespace
