/*
 * Runs the whole CTrZepoCheck command on a database and compares the tables it leaves with rows
 * written out by hand. The fixture writes a small register copy and the custodian's data with
 * known disagreements; Reset restores them, Run executes the command with prepared answers and an
 * optional cancel, and Differences, Tables and Shown read back the outcome. Run empties the shared
 * message log first, so Shown speaks of the latest run. The tests cover the order of the steps,
 * repetition, undoing, pairing and the cutting of texts.
 */
#include "framework/util/testkit/TestProgress.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/checks/TrZepoCheck.h"
#include "stock/checks/ZepoCheckKinds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The register copy of the own node and the custodian's data beside it: a catalogue item without material, a record
// store with another name and department, a means with another unit and an account item with less stock locally.
class ZepoCheckTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base's SetUp, so it has to
        // be asked for here before rows are written.
        if (IsSkipped() || HasFatalFailure())
            return;
        Reset();
    }
    // The fixture's rows as they were first written, and no result of any node.
    void Reset()
    {
        // Referring tables are emptied before those they refer to, for example ZepoKontSpar before
        // ZepoKont and ZepoMat before ZepoProstr, so that a foreign key has nothing to object to.
        // A new table belongs in front of the ones it points to.
        for (const char* table :
             {"ZepoKontSpar", "ZepoKont", "ZepoStavSpar", "ZepoUctStavSpar", "ZepoMatSpar", "ZepoProstrSpar",
              "ZepoEvidSkladySpar", "ZepoStav", "ZepoStavSklady", "ZepoMat", "ZepoProstr", "ZepoEvidSklady"})
            Exec(u"DELETE FROM "_s + QString::fromLatin1(table));
        // The custodian's tables are cleared by key, so rows that are not the fixture's stay.
        // AnZdroje leads because it refers to stores, groups and means deleted after it. Store 42
        // is the one added by the cancel test.
        for (const char* rows :
             {"AnZdroje WHERE nAnZdroje IN (80, 81)", "EvidSklady WHERE nEvidSkladu IN (40, 42)",
              "EvidInventSkup WHERE nEvidInventSkup = 41", "Prostr WHERE nProstr = 70", "MJ WHERE nMJ = 902",
              "Rezorty WHERE nRezortu = 900", "DruhZasob WHERE nDruhZasob = 901"})
            Exec(u"DELETE FROM "_s + QString::fromLatin1(rows));
        // Nodes that already exist are kept. The key for the existence test is the first character
        // of the text, so this works for one-digit node keys.
        for (const char* node : {"1, 'U-1', 'Vlastní uzel', 1", "2, 'U-2', 'Jiný uzel', 2"})
            Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, PorUzlu) SELECT "_s + QString::fromLatin1(node) +
                 u" WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = "_s + QString::fromLatin1(node).left(1) + u')');
        // A node 1 that was there before may have another GUID; the expected rows rely on U-1.
        Exec(u"UPDATE Uzle SET gUzlu = 'U-1' WHERE nUzlu = 1"_s);
        // Lopata gets no ZepoMat row below, which is the first expected difference. Deka has one
        // with the same name and unit and so passes the catalogue step.
        Exec(u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr, IdeMJ) VALUES "
             "(10, 'G-ZP-10', 1, 'Deka', 'ks'), (11, 'G-ZP-11', 1, 'Lopata', 'ks')"_s);
        Exec(u"INSERT INTO ZepoMat (nZepoMat, gZepoMat, nUzlu, nZepoProstr, NazProstr, IdeMJ) VALUES "
             "(20, 'G-ZM-20', 1, 10, 'Deka', 'ks')"_s);
        // The node GUID is left out on purpose: the run has to fill it from the custodian's store
        // with the identifier S01.
        Exec(u"INSERT INTO ZepoEvidSklady (nZepoEvidSkladu, gZepoEvidSkladu, nUzlu, IdeEvidSkladu, NazEvidSkladu, "
             "IdeRezortu, IdeDruhZasob) VALUES (30, 'G-ZES-30', 1, 'S01', 'Sklad A', 'R1', 'D1')"_s);
        Exec(u"INSERT INTO ZepoStavSklady (nZepoStavSkladu, gZepoStavSkladu, nUzlu, nZepoEvidSkladu) VALUES "
             "(50, 'G-ZSS-50', 1, 30)"_s);
        // Ten pieces at 12.50, written with a trailing zero to be paired with the custodian's
        // 12.5.
        Exec(u"INSERT INTO ZepoStav (nZepoStav, gZepoStav, nUzlu, PorZepo, nZepoMat, nZepoStavSkladu, MnoUct, "
             "CenJedn, KodUctSkup) VALUES (60, 'G-ZS-60', 1, 1, 20, 50, '10', '12.50', 1)"_s);
        // R2 stands against the register's R1 and makes the department difference.
        Exec(u"INSERT INTO Rezorty (nRezortu, gRezortu, nUzlu, IdeRezortu) VALUES (900, 'G-R-900', 1, 'R2')"_s);
        // The same D1 as in the register, so the stock kind stays without a difference.
        Exec(u"INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, nUzlu, IdeDruhZasob) VALUES "
             "(901, 'G-DZ-901', 1, 'D1')"_s);
        // JeTpkv must be A for the store to take part; the cancel test switches this flag to N to
        // take a store out of the comparison.
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, NazEvidSkladu, JeTpkv, "
             "nRezortu, nDruhZasob) VALUES (40, 'G-ES-40', 1, 'S01', 'Sklad B', 'A', 900, 901)"_s);
        Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, KodUctSkup) VALUES "
             "(41, 'G-EIS-41', 1, 1)"_s);
        Exec(u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ) VALUES (902, 'G-MJ-902', 1, 'bal')"_s);
        // The unit is "bal" while the register says "ks", which makes the difference of the means.
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (70, 'G-P-70', 1, 'Deka', 902)"_s);
        // Resource 80 holds 8 pieces against the register's 10. Resource 81 has quantity 0 and
        // another price, so it would form an account item of its own; no expected list contains
        // one, which shows that empty resources are passed over.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nEvidSkladu, "
             "nEvidInventSkup, MnoUct, CenJedn, CenIndex) VALUES "
             "(80, 'G-AZ-80', 1, 1, 'Z80', 70, 40, 41, 8, 12.5, 0), "
             "(81, 'G-AZ-81', 1, 1, 'Z81', 70, 40, 41, 0, 3, 0)"_s);
    }

    // Runs the command with the answers given and a progress window that asks to cancel at the question given.
    bool Run(std::deque<bool> answers, int cancelAt = 0)
    {
        // The message log belongs to the product and outlives a run, so it is emptied before the
        // command starts.
        Product().m_messages.m_messages.clear();
        Product().m_messages.m_details.clear();
        Product().m_messages.m_answers = std::move(answers);
        // The log is declared before the command because the progress factory refers to it; being
        // destroyed in reverse order, the command goes first. A cancelAt of 0 means that no
        // question is answered with a cancel.
        STestProgressLog log{.cancelAt = cancelAt};
        CTrZepoCheck command;
        command.SetProgressFactory(
            [&log](QObject*) { return std::unique_ptr<CZyrProgressCallback>(std::make_unique<CTestProgress>(log)); });
        // True after a completed run; false after a No, a cancel or an error.
        return command.Execute();
    }
    QStringList Shown() { return Product().m_messages.Texts(); }
    // Each difference in order: its number, its kind's GUID, the pairing column set, the node, the key and the values.
    QStringList Differences()
    {
        // The CASE parts are strung together, so a difference pointing to two pairings would read
        // "MatSklad" and fail the comparison. The inner joins leave out a difference whose kind
        // row or type is missing, which would show as a missing line.
        return Rows(u"SELECT ZepoKontSpar.PorZepoKontSpar, Typy.gTypu, "
                    "CASE WHEN nZepoMatSpar IS NOT NULL THEN 'Mat' ELSE '' END || "
                    "CASE WHEN nZepoEvidSkladuSpar IS NOT NULL THEN 'Sklad' ELSE '' END || "
                    "CASE WHEN nZepoProstrSpar IS NOT NULL THEN 'Prostr' ELSE '' END || "
                    "CASE WHEN nZepoUctStavSpar IS NOT NULL THEN 'Stav' ELSE '' END, "
                    "ZepoKontSpar.gUzluSpar, ZepoKontSpar.KlicSpar, ZepoKontSpar.HodnRef, ZepoKontSpar.HodnKont "
                    "FROM ZepoKontSpar JOIN ZepoKont ON ZepoKont.nZepoKont = ZepoKontSpar.nZepoKont "
                    "JOIN Typy ON Typy.nTypu = ZepoKont.nTypuKont WHERE ZepoKontSpar.nUzlu = 1 "
                    "ORDER BY ZepoKontSpar.PorZepoKontSpar"_s);
    }
    // What a run leaves: the result tables of every node and the register's record stores.
    QStringList Tables()
    {
        // The tests rely on positions here: ZepoKont comes first and the register's stores come
        // last.
        QStringList tables;
        for (const char* table : {"ZepoKont", "ZepoKontSpar", "ZepoMatSpar", "ZepoProstrSpar", "ZepoStavSpar",
                                  "ZepoUctStavSpar", "ZepoEvidSkladySpar"}) {
            const QString name = QString::fromLatin1(table);
            // Counts per node, so that another node's rows are watched too: "ZepoKont:1|35,2|1"
            // means 35 rows of node 1 and one of node 2. An empty table leaves nothing after the
            // colon.
            tables << name + u':' +
                          Rows(u"SELECT nUzlu, COUNT(*) FROM "_s + name + u" GROUP BY nUzlu ORDER BY 1"_s).join(u',');
        }
        tables << u"ZepoEvidSklady:"_s + Rows(u"SELECT gUzlu, NazEvidSkladu FROM ZepoEvidSklady"_s).join(u',');
        return tables;
    }
    // Builds a line as Rows prints it for the SELECT in Differences: seven values in the same
    // order, joined by "|", with "<NULL>" for an empty one. A column added there needs a place
    // here as well.
    QString Row(const QString& order, const SZepoCheckKind& kind, const char* column, const QString& node,
                const QString& key, const QString& reference, const QString& compared) const
    {
        QStringList row{order, kind.Guid(), QString::fromLatin1(column), node, key, reference, compared};
        for (QString& value : row) {
            if (value.isEmpty())
                value = u"<NULL>"_s;
        }
        return row.join(u'|');
    }

    const QString m_strNode = u"U-1"_s;
};

// The expected numbers follow the steps: catalogue, record stores, means, account items. The first
// line has no node, since it compares the register's catalogue with itself.
TEST_P(ZepoCheckTest, ARunStoresEveryDifferenceInStepOrderAndReplacesOnlyItsOwnResult)
{
    // Another node's result, which a run of this node leaves alone.
    Exec(u"INSERT INTO ZepoKont (nZepoKont, gZepoKont, nUzlu, PorZepoKont) VALUES (5000, 'G-K-5000', 2, 1)"_s);
    ASSERT_TRUE(Run({true})) << Shown().join(u'\n').toStdString();
    EXPECT_EQ(Shown(), QStringList{u"Kontrola dat na Zepo byla úspěšně provedena !"_s});
    const QStringList expected = {
        Row(u"1"_s, GID_TYPY_ZK_ZREF_REFVICE, "Mat", QString(), u"Název prostř.: 'Lopata'"_s, u"Lopata"_s, QString()),
        Row(u"2"_s, GID_TYPY_ZK_OSKL_EVIDSKLAD, "Sklad", m_strNode, u"Ident.evid.skladu: 'S01'"_s, u"Sklad A"_s,
            u"Sklad B"_s),
        Row(u"3"_s, GID_TYPY_ZK_OSKL_REZORT, "Sklad", m_strNode, u"Ident.evid.skladu: 'S01'"_s, u"R1"_s, u"R2"_s),
        Row(u"4"_s, GID_TYPY_ZK_OREF_MJ, "Prostr", m_strNode, u"Název prostř.: 'Deka'"_s, u"ks"_s, u"bal"_s),
        Row(u"5"_s, GID_TYPY_ZK_OSTV_MNOMENE, "Stav", m_strNode,
            u"Inv.sk:'u'; Ev.sklad:'S01'; Náz.prostř.:'Deka'; Cen/jedn.:'12,5'; Cen.index:'0'"_s, u"10"_s, u"8"_s),
    };
    // Kept for comparison with the second run below.
    const QStringList first = Differences();
    EXPECT_EQ(first, expected);
    // One kind row per seeded kind, numbered in the code list's order.
    const QStringList kinds = Rows(u"SELECT PorZepoKont FROM ZepoKont WHERE nUzlu = 1 ORDER BY PorZepoKont"_s);
    // An assertion that ends the test, because first() and last() below must not be called on an
    // empty list.
    ASSERT_EQ(kinds.size(), 35);
    EXPECT_EQ(kinds.first(), u"1"_s);
    EXPECT_EQ(kinds.last(), u"35"_s);
    // The register store learnt its node from the custodian's store of the same identifier; its own name stays.
    EXPECT_EQ(Rows(u"SELECT gUzlu, NazEvidSkladu FROM ZepoEvidSklady"_s), QStringList{m_strNode + u"|Sklad A"_s});
    // A single pairing row proves that the register's "12.50" and the custodian's 12.5 fell into
    // the same account item.
    EXPECT_EQ(
        Rows(u"SELECT PorZepoUctStavSpar, MnoUctZepo, MnoUctZdroje, CntZepo, CntZdroje FROM ZepoUctStavSpar"_s).size(),
        1);

    // A second run on the same data has to replace its own rows: if it added to them, the counts
    // per node would grow.
    const QStringList tables = Tables();
    ASSERT_TRUE(Run({true})) << Shown().join(u'\n').toStdString();
    EXPECT_EQ(Differences(), first);
    EXPECT_EQ(Tables(), tables);
    // Node 1 has its 35 kinds once and the foreign row of node 2 is still there.
    EXPECT_TRUE(tables.first().startsWith(u"ZepoKont:1|35,2|1"_s)) << tables.first().toStdString();

    // No at the question changes nothing and says nothing.
    EXPECT_FALSE(Run({false}));
    // The question itself is not among the recorded texts, so the list is empty.
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(Tables(), tables);
}

// A cancel and a missing kind both undo the whole run: the previous result stays and the register store's node,
// filled by the run's second step, is empty again. The missing kind ends only a run whose rules need it.
TEST_P(ZepoCheckTest, ACancelOrAMissingKindLeavesThePreviousResult)
{
    // This time the older result belongs to the own node, where a completed run would replace it;
    // its survival shows that the run was undone.
    Exec(u"INSERT INTO ZepoKont (nZepoKont, gZepoKont, nUzlu, PorZepoKont) VALUES (5000, 'G-K-5000', 1, 1)"_s);
    // The register knows no S02, so this store calls for the kind GID_TYPY_ZK_OSKL_OVICE, the one
    // that two of the cases take away.
    Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, JeTpkv) VALUES "
         "(42, 'G-ES-42', 2, 'S02', 'A')"_s);
    const QStringList before = Tables();
    // Makes sure that the node is empty at the start; otherwise equal tables would not prove that
    // the filled node was taken back.
    ASSERT_TRUE(before.last().startsWith(u"ZepoEvidSklady:<NULL>|"_s)) << before.last().toStdString();
    const QString missing = u"Nebyl nalezen typ kontroly 'GID_TYPY_ZK_OSKL_OVICE'!"_s;
    const struct
    {
        const char* name;
        // The number of the progress window's question at which to cancel; 0 lets the run go on.
        int cancelAt;
        bool kindRemoved;
        // When false, store 42 loses its flag and no rule needs the removed kind any more.
        bool localOnlyStore;
        QString shown;
    } cases[] = {
        {"cancel before the catalogue step", 3, false, true, u"Předčasné ukončení uživatelem !"_s},
        {"cancel at the end", 7, false, true, u"Předčasné ukončení uživatelem !"_s},
        {"missing kind needed", 0, true, true, missing},
        {"missing kind not needed", 0, true, false, u"Kontrola dat na Zepo byla úspěšně provedena !"_s},
    };
    // The cases build on each other without a Reset. The first three leave the tables as in
    // "before", which keeps that copy valid for the next one; the removed kind stays removed for
    // the last case. The case that succeeds replaces the result and so has to stay last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kindRemoved)
            Exec(u"DELETE FROM Typy WHERE gTypu = '"_s + GID_TYPY_ZK_OSKL_OVICE.Guid() + u'\'');
        if (!c.localOnlyStore)
            Exec(u"UPDATE EvidSklady SET JeTpkv = 'N' WHERE nEvidSkladu = 42"_s);
        const bool done = Run({true}, c.cancelAt);
        // Guards the call of last() below.
        ASSERT_FALSE(Shown().isEmpty());
        // Only the end of the text is compared, which leaves room for something in front of it.
        EXPECT_TRUE(Shown().last().endsWith(c.shown)) << Shown().join(u'\n').toStdString();
        if (c.shown == missing || c.cancelAt) {
            EXPECT_FALSE(done);
            EXPECT_EQ(Tables(), before);
        } else {
            EXPECT_TRUE(done);
            EXPECT_NE(Tables(), before);
        }
    }
}

// Where the register and the custodian hold a store, a means or an account item under another node or another
// price text, each side gets a pairing row and a difference of its own; summed quantities, rounded coefficients
// and use codes compare as the user reads them.
TEST_P(ZepoCheckTest, EachSideOfAPairingGetsItsOwnDifference)
{
    // Part of each expected list: no case touches Lopata, and the catalogue step comes first, so
    // its number is 1 throughout.
    const QString lopata =
        Row(u"1"_s, GID_TYPY_ZK_ZREF_REFVICE, "Mat", QString(), u"Název prostř.: 'Lopata'"_s, u"Lopata"_s, QString());
    const QString storeKey = u"Ident.evid.skladu: 'S01'"_s;
    const QString itemKey = u"Inv.sk:'u'; Ev.sklad:'S01'; Náz.prostř.:'Deka'; Cen/jedn.:'12,5'; Cen.index:'0'"_s;
    const QString item = u"u; S01; Deka; 12,5; 0"_s;
    const struct
    {
        const char* name;
        // Statements run after Reset. The first case sets the register store's node itself; left
        // empty, it would be filled from the custodian's store of the same identifier, now at node
        // 2, and the two would pair.
        QStringList changes;
        // Numbers within a step follow the pairing keys. In the price case the item at 12.5 sorts
        // ahead of the one at 12.51, so the custodian's surplus is number 5 and the register's is
        // number 6.
        QStringList differences;
        // Node, quantities, total prices and member counts, the register's value first in each
        // pair. A side without members keeps the plain "0" it starts with; a summed one shows its
        // decimals, as 10.00000 and 125.00 do.
        QStringList accountItems;
        // The members of each account item in turn: register states first, then local resources.
        QStringList members;
    } cases[] = {
        {"store and means held at another node",
         {u"UPDATE ZepoEvidSklady SET gUzlu = 'U-1'"_s, u"UPDATE EvidSklady SET nUzlu = 2"_s,
          u"UPDATE AnZdroje SET nUzlu = 2"_s},
         {lopata, Row(u"2"_s, GID_TYPY_ZK_OSKL_REFVICE, "Sklad", m_strNode, storeKey, u"S01"_s, QString()),
          Row(u"3"_s, GID_TYPY_ZK_OSKL_OVICE, "Sklad", u"U-2"_s, storeKey, QString(), u"S01"_s),
          Row(u"4"_s, GID_TYPY_ZK_OREF_REFVICE, "Prostr", m_strNode, u"Název prostř.: 'Deka'"_s, u"Deka"_s, QString()),
          Row(u"5"_s, GID_TYPY_ZK_OREF_OVICE, "Prostr", u"U-2"_s, u"Název prostř.: 'Deka'"_s, QString(), u"Deka"_s),
          Row(u"6"_s, GID_TYPY_ZK_OSTV_ZVICE, "Stav", m_strNode, itemKey, item, QString()),
          Row(u"7"_s, GID_TYPY_ZK_OSTV_OVICE, "Stav", u"U-2"_s, itemKey, QString(), item)},
         {u"U-1|10.00000|0|125.00|0|1|0"_s, u"U-2|0|8.00000|0|100.00|0|1"_s},
         {u"60|<NULL>"_s, u"<NULL>|G-AZ-80"_s}},
        {"another price",
         {u"UPDATE ZepoStav SET CenJedn = '12.51'"_s},
         {lopata, Row(u"2"_s, GID_TYPY_ZK_OSKL_EVIDSKLAD, "Sklad", m_strNode, storeKey, u"Sklad A"_s, u"Sklad B"_s),
          Row(u"3"_s, GID_TYPY_ZK_OSKL_REZORT, "Sklad", m_strNode, storeKey, u"R1"_s, u"R2"_s),
          Row(u"4"_s, GID_TYPY_ZK_OREF_MJ, "Prostr", m_strNode, u"Název prostř.: 'Deka'"_s, u"ks"_s, u"bal"_s),
          Row(u"5"_s, GID_TYPY_ZK_OSTV_OVICE, "Stav", m_strNode, itemKey, QString(), item),
          Row(u"6"_s, GID_TYPY_ZK_OSTV_ZVICE, "Stav", m_strNode, QString(itemKey).replace(u"12,5"_s, u"12,51"_s),
              QString(item).replace(u"12,5"_s, u"12,51"_s), QString())},
         {u"U-1|0|8.00000|0|100.00|0|1"_s, u"U-1|10.00000|0|125.10|0|1|0"_s},
         {u"<NULL>|G-AZ-80"_s, u"60|<NULL>"_s}},
        {"summed states, rounded coefficients and use codes",
         {u"UPDATE ZepoStav SET MnoUct = '2.5'"_s,
          u"INSERT INTO ZepoStav (nZepoStav, gZepoStav, nUzlu, PorZepo, nZepoMat, nZepoStavSkladu, MnoUct, CenJedn, "
          "KodUctSkup) VALUES (61, 'G-ZS-61', 1, 2, 20, 50, '1.25', '12.5000', 1)"_s,
          u"UPDATE AnZdroje SET MnoUct = 3.7504 WHERE nAnZdroje = 80"_s,
          u"UPDATE ZepoMat SET IdeUcelUziti = 'A', KoefMJMan = '0.12341'"_s,
          u"UPDATE ZepoProstr SET KoefMJMan = '0.12344'"_s, u"UPDATE Prostr SET KoefMJMan = 0.5"_s,
          u"UPDATE EvidSklady SET NazEvidSkladu = 'Sklad A', nRezortu = NULL"_s,
          u"UPDATE ZepoEvidSklady SET IdeRezortu = NULL"_s},
         {lopata, Row(u"2"_s, GID_TYPY_ZK_OREF_MJ, "Prostr", m_strNode, u"Název prostř.: 'Deka'"_s, u"ks"_s, u"bal"_s),
          Row(u"3"_s, GID_TYPY_ZK_OREF_KMJMAN, "Prostr", m_strNode, u"Název prostř.: 'Deka'"_s, u"0,1234"_s, u"0,5"_s),
          Row(u"4"_s, GID_TYPY_ZK_OSTV_PKWZEPO, "Stav", m_strNode, itemKey, u"A"_s, QString())},
         {u"U-1|3.75000|3.75040|46.88|46.88|2|1"_s},
         {u"60|<NULL>"_s, u"61|<NULL>"_s, u"<NULL>|G-AZ-80"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes have no common WHERE and would pile up, so each case starts from fresh rows.
        Reset();
        for (const QString& change : c.changes)
            Exec(change);
        ASSERT_TRUE(Run({true})) << Shown().join(u'\n').toStdString();
        // In the last case 0.12341 and 0.12344 both round to 0,1234, so only the custodian's 0,5
        // differs. The quantities 3.75000 and 3.75040 are stored unequal, yet no quantity
        // difference is expected.
        EXPECT_EQ(Differences(), c.differences);
        // The last case shows the rounding of prices: 2.5 times 12.5 is 31.25, 1.25 times 12.5 is
        // 15.625 and rounds to 15.63, together 46.88. The custodian's 3.7504 times 12.5 gives
        // 46.88 as well.
        EXPECT_EQ(Rows(u"SELECT gUzluSpar, MnoUctZepo, MnoUctZdroje, CenCelkZepo, CenCelkZdroje, CntZepo, CntZdroje "
                       "FROM ZepoUctStavSpar ORDER BY PorZepoUctStavSpar"_s),
                  c.accountItems);
        // A member row carries either the key of a register state or the GUID of a local resource;
        // the other column is empty. Both states 60 and 61 hang on one item although their prices
        // are written 12.50 and 12.5000.
        EXPECT_EQ(
            Rows(u"SELECT ZepoStavSpar.nZepoStav, ZepoStavSpar.gAnZdroje FROM ZepoStavSpar JOIN ZepoUctStavSpar ON "
                 "ZepoUctStavSpar.nZepoUctStavSpar = ZepoStavSpar.nZepoUctStavSpar "
                 "ORDER BY ZepoUctStavSpar.PorZepoUctStavSpar, ZepoStavSpar.nZepoStavSpar"_s),
            c.members);
    }
}

// The three texts of a difference lose their outer blanks and are cut to their column: a name that fills its own
// column makes a key text too long for the key column.
TEST_P(ZepoCheckTest, TheTextsOfADifferenceAreTrimmedAndCutToTheirColumns)
{
    // One blank and kZyrTextLength - 1 letters fill the name column exactly.
    const QString name = u' ' + QString(kZyrTextLength - 1, u'L');
    // Row 11 is Lopata, the means without a catalogue material, so the long name lands in
    // difference 1.
    Exec(u"UPDATE ZepoProstr SET NazProstr = '"_s + name + u"' WHERE nZepoProstr = 11"_s);
    ASSERT_TRUE(Run({true})) << Shown().join(u'\n').toStdString();
    const QStringList texts = Rows(u"SELECT KlicSpar, HodnRef FROM ZepoKontSpar WHERE PorZepoKontSpar = 1"_s);
    ASSERT_EQ(texts.size(), 1);
    // The key begins with 16 characters up to the opening quote, then the blank, so kZyrTextLength
    // - 17 letters still fit and the closing quote is cut off. That blank stays because it is
    // inside the text; in the value it stands at the front and is trimmed.
    EXPECT_EQ(texts.first(), u"Název prostř.: ' "_s + QString(kZyrTextLength - 17, u'L') + u'|' + name.trimmed());
}

// Creates the TEST_P cases above for the database parameters; without it they would not be run.
ZYR_INSTANTIATE_DATABASE_TESTS(ZepoCheckTest);

} // namespace ZYR_UNITY_ID
} // namespace
