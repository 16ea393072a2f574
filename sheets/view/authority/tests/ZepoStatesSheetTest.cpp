/*
 * Imports the sheet ZEPO_STAVY in the stock-states mode and checks that it replaces the node's
 * copy of states while reference means and materials are kept and reused. Seed() builds one
 * complete chain from a means to a state with its pairing rows, so a test can see which links the
 * import clears. The tests cover a full run, a run the user stops after a faulty row, and rows
 * that share or do not share a material. Left() gives the row counts that tell a replaced copy
 * from an untouched one.
 */
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QStringList kStatesHeader = {"SKP_1",       "INDEX_MAT",   "SKLAD_UCETNI", "NAZEV",       "MJ",     "MNOZSTVI",
                                   "CENA_MJ",     "KOD_CPKW",    "KOD_CND",      "JKPOV",       "MAN_MJ", "POM_MJ",
                                   "KOEF_MAN_MJ", "KOEF_POM_MJ", "INVENT_SKUP",  "KOD_REZORTU", "KOD_DZ", "Cz_Cpa"};

// Just the name, the JKPOV and the quantity vary. The other cells are constant, so two rows differ
// in their material solely through what a test changes.
QStringList StateRow(const QString& name, const QString& jkpov, const QString& quantity)
{
    return {u"S1"_s, u"7"_s, u"SU1"_s, name,   u"ks"_s, quantity, u"10.005"_s, u"C1"_s,  u"N1"_s,
            jkpov,   ""_L1,  ""_L1,    u"2"_s, ""_L1,   u"u"_s,   u"MV"_s,     u"DZ1"_s, u"'011234"_s};
}

class ZepoStatesSheetTest : public TpkvCodeListTest
{
protected:
    void Seed() override
    {
        // The order follows the links: the pairing rows first, then the states, then the stores
        // and materials they point to, and the means last. The inserts below go the other way, so
        // a row's target exists before the row.
        for (const char* table :
             {"ZepoKontSpar", "ZepoKont", "ZepoMatSpar", "ZepoProstrSpar", "ZepoStavSpar", "ZepoUctStavSpar",
              "ZepoEvidSkladySpar", "ZepoStav", "ZepoStavSklady", "ZepoMat", "ZepoEvidSklady", "ZepoProstr"})
            Exec(u"DELETE FROM "_s + QString::fromLatin1(table));
        // A reference means saved by hand, with a state, its store and pairing rows of the last run.
        Exec(u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr, Jkpov, JeRucne) VALUES "
             "(1, 'G-P-1', 1, 'Deka', 'RUČNĚ', 'A')"_s);
        // This material has the name Deka but no JKPOV, so a sheet row with JKPOV 100 does not
        // match it and adds another.
        Exec(u"INSERT INTO ZepoMat (nZepoMat, gZepoMat, nUzlu, nZepoProstr, NazProstr) VALUES "
             "(10, 'G-M-10', 1, 1, 'Deka')"_s);
        Exec(u"INSERT INTO ZepoEvidSklady (nZepoEvidSkladu, gZepoEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
             "(20, 'G-E-20', 1, 'SU0')"_s);
        Exec(u"INSERT INTO ZepoStavSklady (nZepoStavSkladu, gZepoStavSkladu, nUzlu, nZepoEvidSkladu) VALUES "
             "(30, 'G-SS-30', 1, 20)"_s);
        Exec(u"INSERT INTO ZepoStav (nZepoStav, gZepoStav, nUzlu, PorZepo, nZepoMat, nZepoStavSkladu) VALUES "
             "(40, 'G-S-40', 1, 1, 10, 30)"_s);
        Exec(u"INSERT INTO ZepoUctStavSpar (nZepoUctStavSpar, gZepoUctStavSpar, nUzlu) VALUES (50, 'G-U-50', 1)"_s);
        Exec(u"INSERT INTO ZepoStavSpar (nZepoStavSpar, gZepoStavSpar, nUzlu, nZepoUctStavSpar, nZepoStav) VALUES "
             "(60, 'G-SP-60', 1, 50, 40)"_s);
        Exec(u"INSERT INTO ZepoKont (nZepoKont, gZepoKont, nUzlu, PorZepoKont) VALUES (1, 'G-K-1', 1, 1)"_s);
    }
    QStringList Left()
    {
        // Five counts in one row, 1|1|1|1|1 after Seed(). They are the tables a run of this import
        // empties or rebuilds.
        return Rows(u"SELECT (SELECT COUNT(*) FROM ZepoStav), (SELECT COUNT(*) FROM ZepoStavSpar), "
                    "(SELECT COUNT(*) FROM ZepoUctStavSpar), (SELECT COUNT(*) FROM ZepoKont), "
                    "(SELECT COUNT(*) FROM ZepoStavSklady)"_s);
    }
};

TEST_P(ZepoStatesSheetTest, TheStatesReplaceTheNodesCopyAndKeepTheReferenceRowsSavedByHand)
{
    // The second and third rows differ just in quantity, so they share a material. The fourth has
    // JKPOV 201 instead of 200 and needs its own.
    const QString file =
        SavedSheet(u"ZEPO_STAVY"_s,
                   {kStatesHeader, StateRow(u"Deka"_s, u"100"_s, u"1"_s), StateRow(u"Stan"_s, u"200"_s, u"2.5"_s),
                    StateRow(u"Stan"_s, u"200"_s, u"3"_s), StateRow(u"Stan"_s, u"201"_s, u"4"_s)},
                   u"stavy.xlsx"_s);
    const QStringList shown = Import(file, CTrWizPren::kImportModeStockStates);
    EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'ZEPO_STAVY' počet řádků: 4 z 4"_s))
        << shown.join(u'\n').toStdString();
    // The run numbers its states; rows of like materials share one, a changed attribute makes another.
    EXPECT_EQ(Rows(u"SELECT s.PorZepo, m.NazProstr, m.Jkpov, m.IdeCzCpa, e.IdeEvidSkladu, ss.IdeRezortu, "
                   "s.KodUctSkup FROM ZepoStav s JOIN ZepoMat m ON m.nZepoMat = s.nZepoMat "
                   "JOIN ZepoStavSklady ss ON ss.nZepoStavSkladu = s.nZepoStavSkladu "
                   "JOIN ZepoEvidSklady e ON e.nZepoEvidSkladu = ss.nZepoEvidSkladu ORDER BY s.PorZepo"_s),
              (QStringList{u"1|Deka|100|01.12.34|SU1|MV|1"_s, u"2|Stan|200|01.12.34|SU1|MV|1"_s,
                           u"3|Stan|200|01.12.34|SU1|MV|1"_s, u"4|Stan|201|01.12.34|SU1|MV|1"_s}));
    // The import keeps the old material even though its state is gone. The new ones are Deka 100,
    // Stan 200 and Stan 201.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZepoMat"_s), QStringList{u"4"_s}) << "the old one and three new ones";
    // Four new states and no pairing or ZepoKont rows. The last count is 1 because the four rows
    // name the same store and department and so share one store row.
    EXPECT_EQ(Left(), QStringList{u"4|0|0|0|1"_s});
    // The reference means found by its name keeps what was saved by hand.
    EXPECT_EQ(Rows(u"SELECT NazProstr, Jkpov, COALESCE(JeRucne, '-') FROM ZepoProstr ORDER BY NazProstr"_s),
              (QStringList{u"Deka|RUČNĚ|A"_s, u"Stan|200|-"_s}));
}

TEST_P(ZepoStatesSheetTest, NoAfterAFaultyRowLeavesTheCopyAsItWas)
{
    // Taken before the import so that the counts can be compared after the run is broken off.
    const QStringList before = Left();
    const QString file = SavedSheet(u"ZEPO_STAVY"_s,
                                    {kStatesHeader, StateRow(u"Deka"_s, u"100"_s, u"1"_s),
                                     StateRow(u"Stan"_s, u"200"_s, u"abc"_s), StateRow(u"Stan"_s, u"200"_s, u"3"_s)},
                                    u"chyba.xlsx"_s);
    // The faulty row makes the import ask whether to go on. The answer No has to be in place
    // before the call.
    Product().m_messages.m_answers = {false};
    const QStringList shown = Import(file, CTrWizPren::kImportModeStockStates);
    EXPECT_TRUE(shown.join(u'\n').contains(u"Import předčasně ukončen uživatelem !"_s))
        << shown.join(u'\n').toStdString();
    // The first row was good and had already been processed when the run stopped, so equal counts
    // mean that its state and the clearing of the old copy were both undone.
    EXPECT_EQ(Left(), before);
    // The counts alone could not tell the old state from a single new one; the key 40 does.
    EXPECT_EQ(Rows(u"SELECT nZepoStav FROM ZepoStav"_s), QStringList{u"40"_s});
}

// A later row finds the material an earlier row of the run added only with its price index: rows
// of the same texts and another index add another material, all of them of the one means.
TEST_P(ZepoStatesSheetTest, LaterRowsFindTheMaterialsOfEarlierRowsByTheirIndex)
{
    const auto row = [](const QString& index) {
        QStringList cells = StateRow(u"Stan"_s, u"200"_s, u"1"_s);
        // The second cell is INDEX_MAT, the price index; the other texts stay alike.
        cells[1] = index;
        return cells;
    };
    // The indexes alternate, so the third and fourth rows must find a material that is not the one
    // of the row just before them.
    const QString file =
        SavedSheet(u"ZEPO_STAVY"_s, {kStatesHeader, row(u"7"_s), row(u"8"_s), row(u"7"_s), row(u"8"_s), row(u"9"_s)},
                   u"indexy.xlsx"_s);
    const QStringList shown = Import(file, CTrWizPren::kImportModeStockStates);
    EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'ZEPO_STAVY' počet řádků: 5 z 5"_s))
        << shown.join(u'\n').toStdString();
    // Each state with its material's index and the first state of that material.
    EXPECT_EQ(Rows(u"SELECT s.PorZepo, m.CenIndex, (SELECT MIN(t.PorZepo) FROM ZepoStav t WHERE t.nZepoMat = "
                   "s.nZepoMat) FROM ZepoStav s JOIN ZepoMat m ON m.nZepoMat = s.nZepoMat ORDER BY s.PorZepo"_s),
              (QStringList{u"1|7|1"_s, u"2|8|2"_s, u"3|7|1"_s, u"4|8|2"_s, u"5|9|5"_s}));
    // Indexes 7, 8 and 9 give three materials. They hang on one means because a means is found by
    // its name, whatever the index.
    EXPECT_EQ(Rows(u"SELECT COUNT(*), COUNT(DISTINCT nZepoProstr) FROM ZepoMat WHERE NazProstr = 'Stan'"_s),
              QStringList{u"3|1"_s});
}

// Supplies the parameter values with which the tests above run.
ZYR_INSTANTIATE_DATABASE_TESTS(ZepoStatesSheetTest);

} // namespace ZYR_UNITY_ID
} // namespace
