/*
 * Tests the tables behind imported states on a real database: finding or inserting references by
 * text, flagging a material that differs from its means, deleting a means with what names it, and
 * marking a row saved by hand. Each test fills its tables through SaveState or plain SQL, drives
 * one recordset, then compares what the tables hold. Rows returns one text per row with its values
 * joined by "|" and a null shown as <NULL>, so the expected texts depend on the column order of
 * each query.
 */
#include "product/core/testkit/DeleteAsList.h"
#include "stock/reserves/RsZepoEvidSklady.h"
#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/RsZepoStav.h"
#include "stock/reserves/RsZepoStavSklady.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// One imported state as the sheet gives it: the texts of its material, its means and its store.
struct SState
{
    // Goes to both the material and its means, so the two agree in a state saved here.
    QString name;
    // Kept as text because "1.5" and "1.50" count as two different coefficients.
    QString koefMan;
    // 0 is taken as equal to a stored NULL when a material is looked for.
    long cenIndex = 0;
    QString store;
};

// SaveState adds one state and reports failure by its return value, with a database error's text
// left in m_strError for the assertion to print. References takes a snapshot of the four reference
// tables, so a test can compare the state before and after a save.
class ZepoRegisterCopyTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    // Saves a state whose references are named only by their texts, as the import does.
    bool SaveState(const SState& state, long order)
    {
        // The references are marked used before opening, each parent before the one nested in it,
        // so that the save handles the material, its means, the state's store and the store
        // register along with the state.
        CRsZepoStav rows;
        rows.Initialize();
        rows.m_pZepoMat->SetUsed();
        rows.m_pZepoMat->m_pZepoProstr->SetUsed();
        rows.m_pZepoStavSklady->SetUsed();
        rows.m_pZepoStavSklady->m_pZepoEvidSklady->SetUsed();
        rows.SetEmptyFilter();
        EXPECT_TRUE(rows.Open());
        // Only database exceptions are turned into a false result; anything else passes through
        // and fails the test by itself.
        try {
            rows.AddNew();
            rows.m_nPorZepo = order;
            rows.m_strMnoUct = u"12.50"_s;
            rows.m_strCenJedn = u"3.1"_s;
            rows.m_nKodUctSkup = 1;
            CRsZepoMat& material = *rows.m_pZepoMat;
            material.m_strNazProstr = state.name;
            material.m_strIdeMJ = u"ks"_s;
            material.m_strKoefMJMan = state.koefMan;
            material.m_nCenIndex = state.cenIndex;
            material.m_pZepoProstr->m_strNazProstr = state.name;
            material.m_pZepoProstr->m_strIdeMJ = u"ks"_s;
            rows.m_pZepoStavSklady->m_strIdeRezortu = u"R1"_s;
            rows.m_pZepoStavSklady->m_pZepoEvidSklady->m_strIdeEvidSkladu = state.store;
            // A refused save returns false without an exception and leaves m_strError as it was.
            // Both ways of failing cancel the pending new row before the recordset goes out of
            // scope.
            if (!rows.Update()) {
                rows.CancelUpdate();
                return false;
            }
            return true;
        } catch (const CDBException& e) {
            m_strError = e.m_strError;
            rows.CancelUpdate();
            return false;
        }
    }
    // "table:rows" of the reference tables, each row's key and its values in order.
    QStringList References()
    {
        // Callers index this list: 0 is the means, 1 the materials, 2 the store register, 3 the
        // states' stores. Ordering by key puts a newly inserted row with a higher key at the end,
        // so the older snapshot stays a prefix of the newer one. Two stores would read
        // "ZepoEvidSklady:1|S1,2|S2".
        return {u"ZepoProstr:"_s + Rows(u"SELECT nZepoProstr, NazProstr FROM ZepoProstr ORDER BY 1"_s).join(u','),
                u"ZepoMat:"_s +
                    Rows(u"SELECT nZepoMat, nZepoProstr, NazProstr, KoefMJMan FROM ZepoMat ORDER BY 1"_s).join(u','),
                u"ZepoEvidSklady:"_s +
                    Rows(u"SELECT nZepoEvidSkladu, IdeEvidSkladu FROM ZepoEvidSklady ORDER BY 1"_s).join(u','),
                u"ZepoStavSklady:"_s +
                    Rows(u"SELECT nZepoStavSkladu, nZepoEvidSkladu, IdeRezortu FROM ZepoStavSklady ORDER BY 1"_s)
                        .join(u',')};
    }
};

TEST_P(ZepoRegisterCopyTest, AStateFindsOrInsertsItsReferencesByTheirTexts)
{
    ASSERT_TRUE(SaveState({u"Deka"_s, u"1.5"_s, 0, u"S1"_s}, 1)) << m_strError.toStdString();
    const QStringList first = References();
    // No comma means at most one row, which an empty table satisfies too, so the means are also
    // checked for having a row at all.
    for (const QString& table : first)
        EXPECT_EQ(table.count(u','), 0) << table.toStdString();
    EXPECT_FALSE(first[0].endsWith(u':')) << first[0].toStdString();

    // The same texts, the name in other capitals, and price index NULL for 0: all four reused.
    Exec(u"UPDATE ZepoMat SET CenIndex = NULL"_s);
    ASSERT_TRUE(SaveState({u"DEKA"_s, u"1.5"_s, 0, u"s1"_s}, 2)) << m_strError.toStdString();
    // Equality of the whole snapshot shows more than equal row counts: the stored name is still
    // "Deka" and the store "S1", not overwritten by "DEKA" and "s1".
    EXPECT_EQ(References(), first);
    // The state itself is a new row at each save; only its references are shared.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZepoStav"_s), QStringList{u"2"_s});

    // Another coefficient text is another material under the same means; nothing stored changes.
    ASSERT_TRUE(SaveState({u"Deka"_s, u"1.50"_s, 0, u"S1"_s}, 3)) << m_strError.toStdString();
    const QStringList third = References();
    EXPECT_EQ(third[0], first[0]);
    // The added comma matters: without it an old row changed from 1.5 to 1.50 would still begin
    // with the old text and pass.
    EXPECT_TRUE(third[1].startsWith(first[1] + u',')) << third[1].toStdString();
    // One distinct key over two materials: the new material was linked to the existing means
    // instead of getting its own.
    EXPECT_EQ(Rows(u"SELECT COUNT(DISTINCT nZepoProstr) FROM ZepoMat"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZepoMat"_s), QStringList{u"2"_s});
    EXPECT_EQ(third[2], first[2]);
    EXPECT_EQ(third[3], first[3]);
}

TEST_P(ZepoRegisterCopyTest, AMaterialFlagsWhereItDiffersFromItsMeans)
{
    Exec(u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr, IdeMJ, Jkpov) VALUES "
         "(1, 'G-P-1', 1, 'Deka', 'ks', 'J1')"_s);
    // Each row is one case against the means above: 1 has a trailing space in the name, 2 another
    // Jkpov, 3 other capitals in name and unit, 4 is equal, 5 has a name but no means, and 6 has
    // neither.
    Exec(u"INSERT INTO ZepoMat (nZepoMat, gZepoMat, nUzlu, nZepoProstr, NazProstr, IdeMJ, Jkpov) VALUES "
         "(1, 'G-M-1', 1, 1, 'Deka ', 'ks', 'J1'), (2, 'G-M-2', 1, 1, 'Deka', 'ks', 'J2'), "
         "(3, 'G-M-3', 1, 1, 'deka', 'KS', 'J1'), (4, 'G-M-4', 1, 1, 'Deka', 'ks', 'J1'), "
         "(5, 'G-M-5', 1, NULL, 'Bez', NULL, NULL), (6, 'G-M-6', 1, NULL, NULL, NULL, NULL)"_s);
    CRsZepoMat materials;
    materials.Initialize();
    materials.m_pZepoProstr->SetUsed();
    // As a list reads it: both sides of every compared value fetched.
    QStringList columns{u"ZepoMat.nZepoMat"_s};
    // Each of the eleven names is added twice, once per table, which with the key makes 23 fetched
    // columns. A flag can only compare values that were fetched.
    for (const char* column : {"NazProstr", "IdeMJ", "KodSkp", "IdeNd", "IdeCzCpa", "Jkpov", "IdeUcelUziti", "IdeMJMan",
                               "KoefMJMan", "IdeMJPom", "KoefMJPom"})
        columns << u"ZepoMat."_s + QLatin1String(column) << u"ZepoProstr."_s + QLatin1String(column);
    materials.SetMultiFetch(10, columns.join(u','));
    materials.SetSort(u"ZepoMat.nZepoMat"_s);
    // The first flag answers for the name, the second for the other values. Row 3 sets both, so
    // capitals count here, unlike in the search by texts. Row 5 differs because a missing means
    // compares as empty, and row 6 does not because both sides are empty.
    EXPECT_EQ(ListRows(materials, {u"ZepoMat.nZepoMat"_s, u"varJeRozdilNaz"_s, u"varJeRozdilJiny"_s}),
              (QStringList{u"1|*|"_s, u"2||*"_s, u"3|*|*"_s, u"4||"_s, u"5|*|"_s, u"6||"_s}));
}

TEST_P(ZepoRegisterCopyTest, AReferenceMeansGoesWithWhatNamesItOnlyAfterTheYes)
{
    // Two parallel chains are built: means 1 leads to material 10, state 40 and the pairings 60,
    // 70, 71 and 80; means 2 to 11, 41, 61, 72 and 81. The second chain shows that the delete does
    // not reach too far.
    Exec(u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr) VALUES "
         "(1, 'G-P-1', 1, 'Deka'), (2, 'G-P-2', 1, 'Stan')"_s);
    Exec(u"INSERT INTO ZepoMat (nZepoMat, gZepoMat, nUzlu, nZepoProstr, NazProstr) VALUES "
         "(10, 'G-M-10', 1, 1, 'Deka'), (11, 'G-M-11', 1, 2, 'Stan')"_s);
    Exec(u"INSERT INTO ZepoEvidSklady (nZepoEvidSkladu, gZepoEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
         "(20, 'G-E-20', 1, 'S1')"_s);
    Exec(u"INSERT INTO ZepoStavSklady (nZepoStavSkladu, gZepoStavSkladu, nUzlu, nZepoEvidSkladu) VALUES "
         "(30, 'G-SS-30', 1, 20)"_s);
    Exec(u"INSERT INTO ZepoStav (nZepoStav, gZepoStav, nUzlu, PorZepo, nZepoMat, nZepoStavSkladu) VALUES "
         "(40, 'G-S-40', 1, 1, 10, 30), (41, 'G-S-41', 1, 2, 11, 30)"_s);
    Exec(u"INSERT INTO ZepoUctStavSpar (nZepoUctStavSpar, gZepoUctStavSpar, nUzlu) VALUES (50, 'G-U-50', 1)"_s);
    Exec(u"INSERT INTO ZepoStavSpar (nZepoStavSpar, gZepoStavSpar, nUzlu, nZepoUctStavSpar, nZepoStav) VALUES "
         "(60, 'G-SP-60', 1, 50, 40), (61, 'G-SP-61', 1, 50, 41)"_s);
    // Row 71 names means 1 but no material, so it can be reached only through its own reference to
    // the means.
    Exec(u"INSERT INTO ZepoMatSpar (nZepoMatSpar, gZepoMatSpar, nUzlu, nZepoMat, nZepoProstr) VALUES "
         "(70, 'G-MS-70', 1, 10, 1), (71, 'G-MS-71', 1, NULL, 1), (72, 'G-MS-72', 1, 11, 2)"_s);
    Exec(u"INSERT INTO ZepoProstrSpar (nZepoProstrSpar, gZepoProstrSpar, nUzlu, nZepoProstr) VALUES "
         "(80, 'G-PS-80', 1, 1), (81, 'G-PS-81', 1, 2)"_s);
    // Lists just the keys left in each table, enough to see which rows a delete took.
    const auto left = [this] {
        QStringList tables;
        for (const auto& [table, key] :
             std::initializer_list<std::pair<const char*, const char*>>{{"ZepoProstr", "nZepoProstr"},
                                                                        {"ZepoMat", "nZepoMat"},
                                                                        {"ZepoStav", "nZepoStav"},
                                                                        {"ZepoStavSpar", "nZepoStavSpar"},
                                                                        {"ZepoMatSpar", "nZepoMatSpar"},
                                                                        {"ZepoProstrSpar", "nZepoProstrSpar"},
                                                                        {"ZepoStavSklady", "nZepoStavSkladu"}})
            tables
                << QLatin1String(table) + u':' +
                       Rows(u"SELECT %1 FROM %2 ORDER BY 1"_s.arg(QLatin1String(key), QLatin1String(table))).join(u',');
        return tables;
    };
    const QStringList before = left();
    const QString question = u"Přejete si opravdu referenční prostředek odstranit,\n"
                             "i když to může znamenat odstranění záznamů:\n\n"
                             "- ve vazbách Zepo na referenční katalog\n"
                             "- v katalogu referenčních prostředků ochraňovatele\n"
                             "- kontrol na Zepo\n"
                             "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?"_s;
    // No comes first because it must leave every row in place for the Yes round that follows on
    // the same data.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        const QString thrown = DeleteAsList<CRsZepoProstr>(1, {yes});
        const QString asked = Question();
        // Only the beginning and the end of the question are fixed; the text between them is left
        // open.
        EXPECT_TRUE(asked.startsWith(u"Došlo k chybě při pokusu o smazání referenčního prostředku !\n\n"_s))
            << asked.toStdString();
        EXPECT_TRUE(asked.endsWith(question)) << asked.toStdString();
        if (!yes) {
            EXPECT_EQ(left(), before);
            continue;
        }
        EXPECT_EQ(thrown, u"no exception"_s);
        // Exactly the chain of means 2 remains. Store 30 also stays although the deleted state 40
        // pointed to it, as the surviving state 41 does.
        EXPECT_EQ(left(), (QStringList{u"ZepoProstr:2"_s, u"ZepoMat:11"_s, u"ZepoStav:41"_s, u"ZepoStavSpar:61"_s,
                                       u"ZepoMatSpar:72"_s, u"ZepoProstrSpar:81"_s, u"ZepoStavSklady:30"_s}));
    }
}

// A row saved from a form is marked for good; a row of another node is refused and left unmarked.
TEST_P(ZepoRegisterCopyTest, AFormsSaveMarksItsRowByHandOnlyOnItsOwnNode)
{
    Exec(u"INSERT INTO ZepoEvidSklady (nZepoEvidSkladu, gZepoEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
         "(1, 'G-E-1', 1, 'S1'), (2, 'G-E-2', 2, 'S2')"_s);
    // The mark is asked for through the pending field, not written to the stored column directly,
    // so the save decides whether it takes effect.
    const auto byHand = [](CRsZepoEvidSklady& rows) {
        rows.m_strPendingJeRucne = u"A"_s;
        rows.m_strNazEvidSkladu = u"Sklad"_s;
    };
    EXPECT_TRUE(Save<CRsZepoEvidSklady>(byHand, 1)) << m_strError.toStdString();
    EXPECT_FALSE(Save<CRsZepoEvidSklady>(byHand, 2));
    // This save asks for no mark, yet the row must keep the "A" from the first one.
    EXPECT_TRUE(Save<CRsZepoEvidSklady>([](CRsZepoEvidSklady& rows) { rows.m_strNazEvidSkladu = u"Jiný"_s; }, 1));
    // Row 2 shows both columns null: the refused save wrote neither the name nor the mark.
    EXPECT_EQ(Rows(u"SELECT nZepoEvidSkladu, NazEvidSkladu, JeRucne FROM ZepoEvidSklady ORDER BY 1"_s),
              (QStringList{u"1|Jiný|A"_s, u"2|<NULL>|<NULL>"_s}));
}

// Tests written with TEST_P run only once they are instantiated with parameters, so this line is
// what makes the cases above run.
ZYR_INSTANTIATE_DATABASE_TESTS(ZepoRegisterCopyTest);

} // namespace ZYR_UNITY_ID
} // namespace
