/*
 * Tests the import of the TPKVPz and TPKVPzAdd sheets, which turn rows of stored material into
 * resources of the own node, each tied to a means, a store and a group. TPKVPz first clears the
 * earlier stocks of the TPKV groups, while TPKVPzAdd adds to what is there. The tests prepare rows
 * through SQL or an earlier import, save a workbook, import it and read the tables back as text
 * split by '|'. Seed takes such rows out again, and the tests that loop over cases call it before
 * each case because the cases share one database.
 */
#include "sheets/view/authority/tests/TpkvCodeListTestSupport.h"
#include "stock/reserves/PzCatalogueRule.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Thirteen columns, in the order in which PzRow fills them. The tests pass this as the first row
// of a sheet, so the first stock row is row 2.
const QStringList kPzHeader = {u"Skupina skladů"_s,
                               u"Sklad"_s,
                               u"Název skladu"_s,
                               u"SKP"_s,
                               u"Název SKP"_s,
                               u"Index"_s,
                               u"Klasifikace JKPOV"_s,
                               u"Popis materiálu"_s,
                               u"MJ"_s,
                               u"Množství evidenční"_s,
                               u"Cena/MJ"_s,
                               u"Celkem Kč"_s,
                               u"Podpoložka"_s};

// A row of the store, material code and name, quantity and sub-item; the columns the import does not use are filled.
QStringList PzRow(const QString& store, const QString& code, const QString& name, const QString& quantity,
                  const QString& part)
{
    // The quantity stays text, so that a test can pass a decimal comma ("3,5") or something that
    // is no number ("12,5x"). The unit goes in as KS and is read back from the unit register as
    // ks.
    return {u"SK"_s, u"S1"_s, store,    u"1234"_s, u"Materiál"_s, u"7"_s, code,
            name,    u"KS"_s, quantity, u"10"_s,   u"20"_s,       part};
}

class TpkvEmergencyStocksTest : public TpkvCodeListTest
{
protected:
    // Takes out what these tests insert or import, working from the referring rows to the ones
    // referred to: document items, documents, resources, and then means, groups and stores. In
    // another order a row could still be named by one that is yet to be deleted.
    void Seed() override
    {
        Exec(u"DELETE FROM EvidDoklPol WHERE nEvidDoklPol = 600"_s);
        Exec(u"DELETE FROM EvidDokl WHERE nEvidDokl = 500"_s);
        Exec(u"DELETE FROM AnZdroje WHERE nUzlu = 1 AND KodTypu = 1"_s);
        // The names are listed besides the TPKV mark so that a means of one of these names goes
        // whatever its UzivRozlis holds; left in place, it could be found by a later import and
        // taken for its row.
        Exec(u"DELETE FROM Prostr WHERE nUzlu = 1 AND (UzivRozlis LIKE 'TPKV%' OR nProstr IN (990, 991, 992) OR "
             "NazProstr IN ('Deka', 'Stan', 'Lopata', 'Lano'))"_s);
        Exec(u"DELETE FROM Skupiny WHERE nUzlu = 1 AND (IdeSkupiny LIKE 'TPKV%' OR nSkupiny = 972)"_s);
        // LIKE minds case in some databases and not in others, so both spellings are given; "SKLAD
        // PRAHA" has to go as well as "Sklad praha".
        Exec(u"DELETE FROM Sklady WHERE nUzlu = 1 AND (NazSkladu LIKE 'Sklad %' OR NazSkladu LIKE 'SKLAD %')"_s);
        // The log is emptied of the ids whose entries the tests count, so that a count of 1 can
        // come only from the import under test.
        Exec(u"DELETE FROM ZyrDel WHERE gDel IN ('G-A-980', 'G-A-981', 'G-P-990', 'G-P-991', 'G-P-992')"_s);
    }
    // The own node's resources of the authority's groups with their means, unit, SKP code, store and group.
    QStringList Resources()
    {
        // The inner joins limit the list to resources that have both a means and a group; unit,
        // SKP code and store may be missing and then show as <NULL>. Ordering by identifier puts
        // "TPKV-N-00001" before "U1".
        QStringList rows = Rows(u"SELECT a.IdeAnZdroje, a.NazAnZdroje, p.NazProstr, p.UzivRozlis, p.Jkpov, m.IdeMJ, "
                                "k.KodSkp, s.NazSkladu, g.IdeSkupiny, a.MnoDod, a.MnoDodPoz, a.MnoDodSml, a.MnoStav "
                                "FROM AnZdroje a JOIN Prostr p ON p.nProstr = a.nProstr "
                                "LEFT JOIN MJ m ON m.nMJ = p.nMJ LEFT JOIN Skp k ON k.nSkp = p.nSkp "
                                "LEFT JOIN Sklady s ON s.nSkladu = a.nSkladu "
                                "JOIN Skupiny g ON g.nSkupiny = a.nSkupiny "
                                "WHERE a.nUzlu = 1 AND a.KodTypu = 1 AND g.IdeSkupiny LIKE 'TPKV%' "
                                "ORDER BY a.IdeAnZdroje"_s);
        // The quantities as values: the kinds show their decimals differently.
        for (QString& row : rows) {
            QStringList fields = row.split(u'|');
            // Fields 0 to 8 are texts and the four quantities start at 9, so the index has to move
            // along with the column list of the query. A text holding '|' would shift it too.
            for (qsizetype i = 9; i < fields.size(); ++i) {
                if (fields[i] != u"<NULL>")
                    fields[i] = QString::number(fields[i].toDouble());
            }
            row = fields.join(u'|');
        }
        return rows;
    }
    QString StoreIdent(const QString& name)
    {
        // Gives an empty string when there is no such store. The import chooses the identifiers of
        // the stores it makes, so tests look them up here and put them into the expected texts.
        return Rows(u"SELECT IdeSkladu FROM Sklady WHERE nUzlu = 1 AND NazSkladu = '%1'"_s.arg(name)).value(0);
    }
    static std::string Shown(const QStringList& shown) { return shown.join(u'\n').toStdString(); }
};

TEST_P(TpkvEmergencyStocksTest, TheReplacingSheetDeletesWhatIsFreeAndEmptiesOrMarksWhatIsUsed)
{
    // Two groups whose identifiers begin with TPKV, both to be cleared, and one outside them as a
    // control.
    Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
         "(970, 'G-G-970', 1, 'TPKV', 'TPKV'), (971, 'G-G-971', 1, 'TPKV KPQBV', 'Koleje'), "
         "(972, 'G-G-972', 1, 'JINA', 'Jiná')"_s);
    // The three means meet different ends: 990 is named by a resource that goes, 991 by one that
    // stays, and 992 by a resource of the other group, while the sheet's row brings its name. The
    // apostrophes in 991 have to come through the marking unharmed.
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, UzivRozlis) VALUES "
         "(990, 'G-P-990', 1, 'Stará deka', 'TPKV'), (991, 'G-P-991', 1, 'O''Brienův stan', 'TPKV''X'), "
         "(992, 'G-P-992', 1, 'Lano', 'TPKV KPQBV')"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, nSkupiny, "
         "MnoDod, MnoDodPoz, MnoDodSml, MnoStav) VALUES "
         "(980, 'G-A-980', 1, 1, 'V1', 'Volný', 990, 970, 1, 1, 1, 1), "
         "(981, 'G-A-981', 1, 1, 'U1', 'Použitý', 991, 971, 5, 5, 5, 5), "
         "(982, 'G-A-982', 1, 1, 'J1', 'Jiný', 992, 972, 2, 2, 2, 2)"_s);
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl) VALUES "
         "(500, 'G-ED-500', 1, 0, 'P1')"_s);
    // This document item names resource 981, which therefore counts as used and cannot be deleted.
    Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES "
         "(600, 'G-EP-600', 1, 500, 981, 1, 1)"_s);
    const QString file =
        SavedSheet(u"TPKVPz"_s, {kPzHeader, PzRow(u"Sklad Brno"_s, u"111"_s, u"Lano"_s, u"4"_s, u"u"_s)}, u"pz.xlsx"_s);
    const QStringList shown = Import(file);

    // Both groups are cleared: the free resource goes with its log row, the used one keeps its row emptied.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE nAnZdroje = 980"_s), QStringList{u"0"_s}) << Shown(shown);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel = 'G-A-980'"_s), QStringList{u"1"_s});
    // The used resource keeps its identifier and loses all four quantities, each 5 before, to null
    // and not to 0.
    EXPECT_EQ(Rows(u"SELECT IdeAnZdroje, MnoDod, MnoDodPoz, MnoDodSml, MnoStav FROM AnZdroje "
                   "WHERE nAnZdroje = 981"_s),
              QStringList{u"U1|<NULL>|<NULL>|<NULL>|<NULL>"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel = 'G-A-981'"_s), QStringList{u"0"_s});
    // A resource outside the authority's groups stays as it was.
    EXPECT_EQ(Rows(u"SELECT CAST(MnoStav AS INTEGER) FROM AnZdroje WHERE nAnZdroje = 982"_s), QStringList{u"2"_s});
    // The catalogue: the free means goes, a used one is marked until a row meets it again.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr WHERE nProstr = 990"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel = 'G-P-990'"_s), QStringList{u"1"_s});
    // Means 991 is still named by the emptied resource 981, so it stays and its mark gets " *" at
    // the end.
    EXPECT_EQ(Rows(u"SELECT UzivRozlis FROM Prostr WHERE nProstr = 991"_s), QStringList{u"TPKV'X *"_s});
    // The row named "Lano" with code 111 finds means 992 again: the mark becomes plain TPKV
    // without " *", UzivKod becomes N111 and Jkpov takes the code.
    EXPECT_EQ(Rows(u"SELECT UzivRozlis, UzivKod, Jkpov FROM Prostr WHERE nProstr = 992"_s),
              QStringList{u"TPKV|N111|111"_s});
    const QString brno = StoreIdent(u"Sklad Brno"_s);
    ASSERT_FALSE(brno.isEmpty()) << "the unknown store is made";
    // The new resource has its quantity of 4 in MnoDod and MnoStav, as sub-item "u" asks. U1 is
    // still listed because it keeps its group, and it shows the marked means.
    EXPECT_EQ(
        Resources(),
        (QStringList{
            u"TPKV-N-00001|Lano, S:%1|Lano|TPKV|111|ks|1234|Sklad Brno|TPKV|4|<NULL>|<NULL>|4"_s.arg(brno),
            u"U1|Použitý|O'Brienův stan|TPKV'X *|<NULL>|<NULL>|<NULL>|<NULL>|TPKV KPQBV|<NULL>|<NULL>|<NULL>|<NULL>"_s}));
    EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKVPz' počet řádků: 1 z 1"_s)) << Shown(shown);
    // The name rules that lack their new text are named in the log.
    QStringList inactive;
    // The rule numbers are taken from the rule table itself, so the expected log line follows when
    // that table changes.
    for (const int rule : PzInactiveCatalogueRules())
        inactive << QString::number(rule);
    // With no inactive rule the text looked for below would end in an empty list and prove little.
    ASSERT_FALSE(inactive.isEmpty());
    QFile log(Product().LogPath());
    const QString written = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    EXPECT_TRUE(
        written.contains(u"Pravidla názvů materiálu bez nového textu se nepoužijí: "_s + inactive.join(u", "_s)))
        << written.toStdString();
}

TEST_P(TpkvEmergencyStocksTest, AKitItemWithASpecialCodeTakesTheAuthoritysMeansOfItsKit)
{
    // The means is there beforehand with UzivKod TMS123 and the mark TPKV, but without a Jkpov or
    // a unit; both are present after the import.
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, UzivKod, UzivRozlis) VALUES "
         "(990, 'G-P-990', 1, 'Nosník TMS', 'TMS123', 'TPKV')"_s);
    const QStringList kit = {
        u"SK"_s,         u"S1"_s, u"Sklad Praha"_s, u"28112100"_s, u"Mosty"_s, u"7"_s, u"424132160000"_s,
        u"Nosník TMS"_s, u"KS"_s, u"2"_s,           u"10"_s,       u"20"_s,    u"u"_s};
    // The adding sheet: the replacing one would first clear the authority's means it is to find.
    const QString file = SavedSheet(u"TPKVPzAdd"_s, {kPzHeader, kit}, u"pz.xlsx"_s);
    const QStringList shown = Import(file);
    const QString praha = StoreIdent(u"Sklad Praha"_s);
    // The identifier is the means' UzivKod followed by the store's identifier, not a number of the
    // TPKV-N- series. Jkpov reads 112300000000 and not the 424132160000 of the row. One arg call
    // fills both places of %1.
    EXPECT_EQ(
        Resources(),
        QStringList{u"TMS123%1|Nosník TMS, S:%1|Nosník TMS|TPKV|112300000000|ks|28112100|Sklad Praha|TPKV|2|<NULL>|"
                    "<NULL>|2"_s.arg(praha)})
        << Shown(shown);
    // The name alone would also fit a second means called the same, so the key shows that the
    // seeded one was used.
    EXPECT_EQ(Rows(u"SELECT nProstr FROM AnZdroje WHERE nUzlu = 1 AND IdeAnZdroje = 'TMS123%1'"_s.arg(praha)),
              QStringList{u"990"_s});
}

TEST_P(TpkvEmergencyStocksTest, ASecondReplacingImportGivesTheSameStocksAndTheAddingOneAddsThemAgain)
{
    // The two "Deka" rows share store and code and must end in one resource. The sub-items "u",
    // "d", "dp" and "v" send their quantities to different columns.
    const QList<QStringList> rows = {kPzHeader, PzRow(u"Sklad Praha"_s, u"101"_s, u"Deka"_s, u"2"_s, u"u"_s),
                                     PzRow(u"Sklad Praha"_s, u"101"_s, u"Deka"_s, u"3,5"_s, u"d"_s),
                                     PzRow(u"Sklad Praha"_s, u"102"_s, u"Stan"_s, u"1"_s, u"dp"_s),
                                     PzRow(u"Sklad Praha"_s, u"103"_s, u"Lopata"_s, u"9"_s, u"v"_s)};
    const QString file = SavedSheet(u"TPKVPz"_s, rows, u"pz.xlsx"_s);
    QStringList shown = Import(file);
    const QString praha = StoreIdent(u"Sklad Praha"_s);
    // For "Deka" the 2 of "u" goes to MnoDod and MnoStav, and the 3.5 of "d" to MnoDod, MnoDodPoz
    // and MnoDodSml, which gives 5.5, 3.5, 3.5 and 2. The "dp" row of "Stan" fills MnoDod and
    // MnoDodPoz with 1, sets MnoDodSml to 0 and leaves MnoStav null.
    const QStringList once = {
        u"TPKV-N-00001|Deka, S:%1|Deka|TPKV|101|ks|1234|Sklad Praha|TPKV|5.5|3.5|3.5|2"_s.arg(praha),
        u"TPKV-N-00002|Stan, S:%1|Stan|TPKV|102|ks|1234|Sklad Praha|TPKV|1|1|0|<NULL>"_s.arg(praha)};
    EXPECT_EQ(Resources(), once) << Shown(shown);
    // The "v" row counts as not imported and leaves no mark beside it.
    EXPECT_TRUE(shown.join(u'\n').contains(u"List: 'TPKVPz' počet řádků: 3 z 4"_s)) << Shown(shown);
    // The "v" row must not leave a means in the catalogue either.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr WHERE NazProstr = 'Lopata'"_s), QStringList{u"0"_s});
    // Nothing marked: the workbook stays as the user's file holds it, which is not offered again as if the import had
    // written it (a marked workbook would be, as a copy).
    EXPECT_TRUE(m_opened.isEmpty()) << m_opened.join(u'|').toStdString();

    shown = Import(file);
    // The numbers start at 00001 again because the clearing removed the resources of the first
    // import before the rows were read.
    EXPECT_EQ(Resources(), once) << Shown(shown);

    const QString added = SavedSheet(u"TPKVPzAdd"_s, rows, u"pzadd.xlsx"_s);
    shown = Import(added);
    // Without a clearing the same rows find their resources and add to them, so identifiers stay
    // and quantities double: 5.5 to 11, 3.5 to 7, 2 to 4. A quantity that was null stays null.
    EXPECT_EQ(
        Resources(),
        (QStringList{u"TPKV-N-00001|Deka, S:%1|Deka|TPKV|101|ks|1234|Sklad Praha|TPKV|11|7|7|4"_s.arg(praha),
                     u"TPKV-N-00002|Stan, S:%1|Stan|TPKV|102|ks|1234|Sklad Praha|TPKV|2|2|0|<NULL>"_s.arg(praha)}))
        << Shown(shown);
}

TEST_P(TpkvEmergencyStocksTest, NewIdentifiersFollowTheLargestNumberNotTheLastInTextOrder)
{
    Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
         "(972, 'G-G-972', 1, 'JINA', 'Jiná')"_s);
    // In text order "TPKV-N-100000" comes before "TPKV-N-99999", as '1' sorts before '9'. Going on
    // from the last text would give 100000 a second time. Both resources are in group JINA, so the
    // clearing leaves them, yet their numbers count.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny) VALUES "
         "(983, 'G-A-983', 1, 1, 'TPKV-N-99999', 'Starší', 972), "
         "(984, 'G-A-984', 1, 1, 'TPKV-N-100000', 'Novější', 972)"_s);
    const QString file = SavedSheet(
        u"TPKVPz"_s, {kPzHeader, PzRow(u"Sklad Praha"_s, u"101"_s, u"Deka"_s, u"1"_s, u"u"_s)}, u"pz.xlsx"_s);
    const QStringList shown = Import(file);
    EXPECT_EQ(Rows(u"SELECT a.IdeAnZdroje FROM AnZdroje a JOIN Skupiny g ON g.nSkupiny = a.nSkupiny "
                   "WHERE a.nUzlu = 1 AND g.IdeSkupiny = 'TPKV'"_s),
              QStringList{u"TPKV-N-100001"_s})
        << Shown(shown);
}

TEST_P(TpkvEmergencyStocksTest, AStoreNameOfTheInstallationsTableIsStoredUnderItsCanonicalName)
{
    // The case without a table has to come first: the second one appends its section to the
    // settings file, and Seed does not take that out again.
    const struct
    {
        const char* what;
        QByteArray settings;
        QList<QStringList> rows;
        QStringList stores;
    } cases[] = {
        {"no table", QByteArray(), {PzRow(u"SKLAD PRAHA"_s, u"101"_s, u"Deka"_s, u"1"_s, u"u"_s)}, {u"SKLAD PRAHA"_s}},
        {"a variant, and a name differing from it in case",
         "\r\n[TPKVSklady]\r\nVarianta1=SKLAD PRAHA\r\nNazev1=Sklad Brno\r\n",
         {PzRow(u"SKLAD PRAHA"_s, u"101"_s, u"Deka"_s, u"1"_s, u"u"_s),
          PzRow(u"Sklad praha"_s, u"102"_s, u"Stan"_s, u"1"_s, u"u"_s)},
         {u"Sklad Brno"_s, u"Sklad praha"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Seed();
        if (!c.settings.isEmpty()) {
            // Declared inside this block so that the file is closed, and its buffer written out,
            // before the import below runs.
            QFile settings(SettingsPath());
            ASSERT_TRUE(settings.open(QIODevice::Append));
            settings.write(c.settings);
        }
        const QString file = SavedSheet(u"TPKVPz"_s, QList<QStringList>{kPzHeader} + c.rows, u"pz.xlsx"_s);
        const QStringList shown = Import(file);
        // Ordered by the name of the means, so the store of "Deka" comes before that of "Stan", as
        // in the expected list.
        EXPECT_EQ(Rows(u"SELECT s.NazSkladu FROM AnZdroje a JOIN Sklady s ON s.nSkladu = a.nSkladu "
                       "JOIN Prostr p ON p.nProstr = a.nProstr WHERE a.nUzlu = 1 AND a.KodTypu = 1 "
                       "ORDER BY p.NazProstr"_s),
                  c.stores)
            << Shown(shown);
    }
}

TEST_P(TpkvEmergencyStocksTest, BadInputLeavesTheDatabaseAsItWasOrFailsOnlyItsRow)
{
    Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
         "(970, 'G-G-970', 1, 'TPKV', 'TPKV')"_s);
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, UzivRozlis) VALUES "
         "(990, 'G-P-990', 1, 'Stará deka', 'TPKV')"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, nSkupiny) "
         "VALUES (980, 'G-A-980', 1, 1, 'V1', 'Volný', 990, 970)"_s);
    const QString whole = SavedSheet(
        u"TPKVPz"_s, {kPzHeader, PzRow(u"Sklad Praha"_s, u"101"_s, u"Deka"_s, u"1"_s, u"u"_s)}, u"cely.xlsx"_s);
    const QString truncated = m_folder.filePath(u"useknuty.xlsx"_s);
    {
        // The inner block closes both files before the import opens the cut one. An xlsx file is a
        // zip archive with its directory at the end, so the first half alone cannot be opened as a
        // workbook.
        QFile in(whole);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile out(truncated);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(bytes.size() / 2));
    }
    const QStringList shown = Import(truncated);
    EXPECT_TRUE(shown.join(u'\n').contains(u"Nepodařilo se otevřít soubor '%1' !"_s.arg(truncated))) << Shown(shown);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE nAnZdroje = 980"_s), QStringList{u"1"_s})
        << "the clearing did not run";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr WHERE nProstr = 990"_s), QStringList{u"1"_s});

    // No to going on after a failed row ends the import early: the clearing goes back with the rows.
    const QString failing = SavedSheet(u"TPKVPz"_s,
                                       {kPzHeader, PzRow(u"Sklad Praha"_s, u"101"_s, u"Deka"_s, u"1"_s, u"u"_s),
                                        PzRow(u"Sklad Praha"_s, u"103"_s, u"Lopata"_s, u"12,5x"_s, u"u"_s)},
                                       u"konec.xlsx"_s);
    // No reply is queued, and the import ends as after a No. The good "Deka" row before the failed
    // one is taken back as well.
    const QStringList ended = Import(failing);
    EXPECT_TRUE(ended.join(u'\n').contains(u"Import předčasně ukončen uživatelem !"_s)) << Shown(ended);
    // Only V1 is left, so the clearing was undone and the "Deka" resource is gone; the mark of
    // means 990 is checked next to be free of " *".
    EXPECT_EQ(Rows(u"SELECT IdeAnZdroje FROM AnZdroje WHERE nUzlu = 1 AND KodTypu = 1"_s), QStringList{u"V1"_s});
    EXPECT_EQ(Rows(u"SELECT UzivRozlis FROM Prostr WHERE nProstr = 990"_s), QStringList{u"TPKV"_s});

    // Each case gives one bad row and a part of the message expected for it; the name in the
    // second case is 307 characters long.
    const struct
    {
        const char* what;
        QStringList row;
        QString error;
    } cases[] = {
        {"a quantity that is no number", PzRow(u"Sklad Praha"_s, u"103"_s, u"Lopata"_s, u"12,5x"_s, u"u"_s),
         u"Hodnota '12,5x' ve sloupci 'Množství evidenční' není číslo !"_s},
        {"an over-long name", PzRow(u"Sklad Praha"_s, u"103"_s, u"Lopata "_s + QString(300, u'x'), u"1"_s, u"u"_s),
         u"smí být maximálně"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Also removes V1 and its means from the first half of the test, so that the list below
        // holds nothing but what this import makes.
        Seed();
        // The bad row stands before the good one, so the good row can be stored only if the import
        // really goes on after the failure.
        const QString file =
            SavedSheet(u"TPKVPz"_s, {kPzHeader, c.row, PzRow(u"Sklad Praha"_s, u"101"_s, u"Deka"_s, u"1"_s, u"u"_s)},
                       u"chybny.xlsx"_s);
        // Yes to going on after the failed row.
        Product().m_messages.m_answers = {true};
        const QStringList rowShown = Import(file);
        const QString praha = StoreIdent(u"Sklad Praha"_s);
        // The failed row took the first number; nothing of it is stored.
        EXPECT_EQ(Resources(),
                  QStringList{
                      u"TPKV-N-00001|Deka, S:%1|Deka|TPKV|101|ks|1234|Sklad Praha|TPKV|1|<NULL>|<NULL>|1"_s.arg(praha)})
            << Shown(rowShown);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr WHERE NazProstr LIKE 'Lopata%'"_s), QStringList{u"0"_s});
        // A failed row is marked in the workbook, and that workbook is handed to the user. The
        // size is asserted because m_opened[0] is read next.
        ASSERT_EQ(m_opened.size(), 1);
        CZyrWorkbook handed;
        ASSERT_TRUE(CZyrWorkbookXlsx::Read(m_opened[0], handed));
        const CZyrWorksheet* sheet = SheetOf(handed, u"TPKVPz"_s);
        // Row 2 is the bad row below the header, and column 15 lies beyond the thirteen data
        // columns, so the message overwrites no input. Sheet and cell are asserted since the next
        // check dereferences both.
        ASSERT_TRUE(sheet && sheet->Find(2, 15));
        EXPECT_TRUE(ZyrFormulaBarText(*sheet->Find(2, 15)).contains(c.error))
            << ZyrFormulaBarText(*sheet->Find(2, 15)).toStdString();
    }
}

// Supplies the parameters with which the TEST_P bodies above are run.
ZYR_INSTANTIATE_DATABASE_TESTS(TpkvEmergencyStocksTest);

} // namespace ZYR_UNITY_ID
} // namespace
