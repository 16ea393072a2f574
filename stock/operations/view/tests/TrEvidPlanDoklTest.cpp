/*
 * Runs CTrEvidPlanDokl, which turns rows of EvidPlan into stock documents, against a seeded
 * database and compares what it wrote. A case adds plan rows with AddPlans, passes their keys to
 * Run and reads the tables back as text rows, columns parted by a bar. Runs that must be refused
 * or cancelled are checked by the last message box and by equal snapshots from Everything before
 * and after. Callbacks take the place of the dialog and the progress window; the last two cases go
 * instead through the registered runner and through the page itself.
 */
#include "stock/operations/view/TrEvidPlanDokl.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/testkit/TestProgress.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/operations/view/EvidPlanprePage.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Stores 10 "S1" and 11 "S2" of building 5 "SJ" (organisation 40 "Obec O'Hara", the processor's too);
// groups 20 "G'1" and 21 "G2". Means 25 "Deka" in "ks" with accounting items 1 "R001" and 2 "R002", both in
// S1 and G'1 at 12.5, R002 under contract 50 "SM-1".
class TrEvidPlanDoklTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only ends that function, so without this
        // check the inserts below would still run on a database that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The rows go in from the referenced to the referring: organisation 40 before building 5,
        // the building before its stores, and the accounting items last, since they name means,
        // store, group and contract. The price 12.5 of the items differs from the plans' 3, so a
        // document line shows which of the two it took.
        for (
            const QString& sql : {
                u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, Ico) VALUES (40, 'G-O-40', %N, 'Obec O''Hara', '777')"_s,
                u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (41, 'G-Z-41', %N, 40, 'Zpracovatel')"_s,
                u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, ZkrBudovy, nOrg) VALUES "
                "(5, 'G-B-5', %N, 'Sklad Jih', 'SJ', 40)"_s,
                u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, nBudovy, SymZdroje) VALUES "
                "(10, 'G-ES-10', %N, 'S1', 5, '1'), (11, 'G-ES-11', %N, 'S2', 5, '2')"_s,
                u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, SymZdroje) "
                "VALUES (20, 'G-EI-20', %N, 'G''1', 'A'), (21, 'G-EI-21', %N, 'G2', 'B')"_s,
                u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (30, 'G-MJ-30', %N, 'ks', 'N')"_s,
                u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (25, 'G-P-25', %N, 'Deka', 30)"_s,
                u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy) VALUES (50, 'G-S-50', %N, 'SM-1')"_s,
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                "nEvidSkladu, nEvidInventSkup, CenIndex, CenJedn, CenJednPresn, nSmlouvy) VALUES "
                "(1, 'G-A-1', %N, 1, 'R001', 'Deky', 25, 10, 20, 0, 12.5, 12.5, NULL), "
                "(2, 'G-A-2', %N, 1, 'R002', 'Deky 2', 25, 10, 20, 0, 12.5, 12.5, 50)"_s,
            })
            Exec(sql);
    }

    // Works on a copy, because replace changes the string in place. Every %N becomes the own
    // node's number, so a value containing that text would be altered too.
    void Exec(const QString& sql) { Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode))); }

    // One plan row: key, kind (0 receipt, 1 issue), type, BORTEK flag, decision, accounting item, means,
    // unit, quantity, store, group, reason, reason text, contract.
    struct SPlan
    {
        long key = 0;
        int kind = 0;
        int type = 0;
        QString bortek = {};
        QString decision = {};
        QString resource = {};
        QString means = u"Deka"_s;
        QString unit = u"ks"_s;
        QString quantity = u"2"_s;
        QString store = {};
        QString group = {};
        // Goes into the statement as it stands, without Text, so it must be valid SQL: a number
        // such as 2 or the word NULL. An empty string here would break the insert.
        QString reason = u"NULL"_s;
        QString reasonText = {};
        QString contract = {};
        QString event = {};
        QString eventName = {};
    };
    // Makes an SQL literal: D'1 becomes 'D''1', and an empty or null string becomes NULL without
    // quotes. An empty text can therefore not be stored through it.
    static QString Text(const QString& text)
    {
        return text.isEmpty() ? u"NULL"_s : u'\'' + QString(text).replace(u"'"_s, u"''"_s) + u'\'';
    }
    // Writes one insert for each row. The unit price is '3' throughout, which Items shows as 30,
    // and odd keys get the earlier of two dates, so neighbouring keys differ in date.
    void AddPlans(const std::vector<SPlan>& plans)
    {
        for (const SPlan& p : plans)
            Exec(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, IdeEvidPlan, KodEvidPlan, TypEvidPlan, JeBortek, "
                 "IdeRozh, IdeAnZdroje, NazProstr, IdeMJ, Mno, CenJednPresn, IdeEvidSkladu, NazEvidInventSkup, "
                 "KodDuvodu, NazDuvodu, IdeSmlouvy, IdeEvidUdal, NazEvidUdal, NazOrgOchr, DatEvidPlan) VALUES ("_s +
                 QString::number(p.key) + u", 'G-PL-"_s + QString::number(p.key) + u"', %N, 'PL-"_s +
                 QString::number(p.key) + u"', "_s + QString::number(p.kind) + u", "_s + QString::number(p.type) +
                 u", "_s + Text(p.bortek) + u", "_s + Text(p.decision) + u", "_s + Text(p.resource) + u", "_s +
                 Text(p.means) + u", "_s + Text(p.unit) + u", "_s + Text(p.quantity) + u", '3', "_s + Text(p.store) +
                 u", "_s + Text(p.group) + u", "_s + p.reason + u", "_s + Text(p.reasonText) + u", "_s +
                 Text(p.contract) + u", "_s + Text(p.event) + u", "_s + Text(p.eventName) + u", 'Obec O''Hara', "_s +
                 (p.key % 2 ? u"'2026-01-01'"_s : u"'2026-02-01'"_s) + u")"_s);
    }

    // Runs the command over the keys; a transfer takes the target from the arguments.
    bool Run(long kind, const std::vector<long>& keys, STestProgressLog& log,
             CTrEvidPlanDokl::STransferTarget target = {}, long* documents = nullptr)
    {
        // Stands in for the target dialog: it copies the given target and confirms. The lambda
        // holds target by reference, which is enough because the command is a local that ends
        // before it.
        CTrEvidPlanDokl command(nullptr, kind, keys, [&](CTrEvidPlanDokl::STransferTarget& asked, QObject*) {
            asked = target;
            return true;
        });
        command.SetProgressFactory([&](const QString&, QObject*) { return TestProgressOf(log)(); });
        const bool done = command.Execute();
        if (documents)
            *documents = command.GetDocumentCount();
        return done;
    }
    bool Run(long kind, const std::vector<long>& keys)
    {
        STestProgressLog log;
        return Run(kind, keys, log);
    }

    // The documents: kind, store, second store, group, second group, reason, first party and its number.
    QStringList Documents()
    {
        return Rows(u"SELECT KodEvidDokl, nEvidSkladu, nEvidSkladu2, nEvidInventSkup, nEvidInventSkup2, KodDuvodu, "
                    "NazOrg1, Ico1, ZkrMista FROM EvidDokl ORDER BY nEvidDokl"_s);
    }
    // The items in document order: the document's place in the list, the accounting item's identifier,
    // direction, quantity, price and plan.
    QStringList Items()
    {
        // A line such as 001|R002|0|2|30|PL-2 reads: document 001, item R002, outgoing, quantity
        // 2, price 3 shown in tenths, plan PL-2. The casts keep the text free of the way decimals
        // are printed. The inner joins drop a line whose document or accounting item is missing.
        return Rows(u"SELECT d.IdeEvidDokl, a.IdeAnZdroje, p.Znam, CAST(p.Mno AS INTEGER), CAST(p.CenJednProd * 10 AS "
                    u"INTEGER), "
                    "p.IdeEvidPlan FROM EvidDoklPol p JOIN EvidDokl d ON d.nEvidDokl = p.nEvidDokl JOIN AnZdroje a "
                    "ON a.nAnZdroje = p.nAnZdroje ORDER BY p.nEvidDoklPol"_s);
    }
    // The snapshot for runs that must change nothing. EvidDokl is taken with all its columns, the
    // other tables by the listed ones, so a case that depends on another column has to add it
    // here.
    QStringList Everything()
    {
        return Rows(u"SELECT * FROM EvidDokl ORDER BY nEvidDokl"_s) +
               Rows(u"SELECT nEvidDoklPol, nEvidDokl, nAnZdroje FROM EvidDoklPol ORDER BY nEvidDoklPol"_s) +
               Rows(u"SELECT nEvidPlan FROM EvidPlan ORDER BY nEvidPlan"_s) +
               Rows(u"SELECT nAnZdroje, IdeAnZdroje FROM AnZdroje ORDER BY nAnZdroje"_s) +
               Rows(u"SELECT nProstr FROM Prostr ORDER BY nProstr"_s) +
               Rows(u"SELECT nSmlouvy, NazSmlouvy FROM Smlouvy ORDER BY nSmlouvy"_s);
    }
    // Makes room for the next case of a loop while the seeded stores, items and contracts stay.
    // With the documents gone their numbering starts at 001 again, which the expected lists count
    // on.
    void Clear()
    {
        // Links first, then lines, then their documents, so that no row is deleted while another
        // still refers to it.
        for (const char* table : {"EvidDoklPolVaz", "EvidDoklPol", "EvidDokl", "EvidPlan"})
            Exec(u"DELETE FROM "_s + QString::fromLatin1(table));
        m_boxes.m_texts.clear();
    }
    // With no box shown the index is -1, and value then gives an empty string instead of failing.
    QString LastBox() const { return m_boxes.m_texts.value(m_boxes.m_texts.size() - 1); }
};

// Rows with the same decision go into one document and rows with different decisions into separate
// ones. The keys are passed as 1, 2, yet the expected lines put PL-2 first, so the command orders
// the rows itself.
TEST_P(TrEvidPlanDoklTest, RowsAgreeingOnTheHeaderShareADocumentAndTheStoreComesFromTheAccountingItem)
{
    const struct
    {
        const char* name;
        long kind;
        std::vector<SPlan> plans;
        long documents;
        QStringList items;
        QStringList remaining;
    } cases[] = {
        // Different dates and plan types do not separate; the empty store is the accounting item's.
        {"one decision",
         1,
         {{.key = 1, .kind = 1, .type = 0, .decision = u"D'1"_s, .resource = u"R001"_s},
          {.key = 2, .kind = 1, .type = 1, .decision = u"D'1"_s, .resource = u"R002"_s, .store = u"S1"_s}},
         1,
         {u"001|R002|0|2|30|PL-2"_s, u"001|R001|0|2|30|PL-1"_s},
         // A local plan that did not come from the central register stays.
         {u"2"_s}},
        {"two decisions",
         1,
         {{.key = 1, .kind = 1, .type = 0, .decision = u"D1"_s, .resource = u"R001"_s},
          {.key = 2, .kind = 1, .type = 0, .decision = u"D2"_s, .resource = u"R001"_s}},
         2,
         {u"001|R001|0|2|30|PL-2"_s, u"002|R001|0|2|30|PL-1"_s},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        AddPlans(c.plans);
        STestProgressLog log;
        long documents = 0;
        std::vector<long> keys;
        for (const SPlan& p : c.plans)
            keys.push_back(p.key);
        ASSERT_TRUE(Run(c.kind, keys, log, {}, &documents)) << LastBox().toStdString();
        EXPECT_EQ(documents, c.documents);
        // Three steps for each key: collecting the row, writing its item, removing the plan. Two
        // keys give the range 0 to 6.
        EXPECT_EQ(log.range, std::make_pair(0, 3 * int(keys.size())));
        EXPECT_EQ(Items(), c.items);
        // The header: the store and group of the accounting items, the party's number from its organisation.
        for (const QString& document : Documents())
            EXPECT_EQ(document, u"1|10|<NULL>|20|<NULL>|<NULL>|Obec O'Hara|777|SJ"_s);
        EXPECT_EQ(Rows(u"SELECT DISTINCT JeStavAkt FROM EvidDokl"_s), QStringList{u"N"_s})
            << "a document made from the plans is not posted, as a typed one";
        EXPECT_EQ(Rows(u"SELECT nEvidPlan FROM EvidPlan"_s), c.remaining);
    }
}

// Each case has one fault that stops the run, and the box must match to the letter, with the
// plan's identifier in it. In the first one the two rows share decision D1 and item R001, so both
// would fall into one document.
TEST_P(TrEvidPlanDoklTest, AFaultyPlanRowRefusesTheWholeRun)
{
    const struct
    {
        const char* name;
        long kind;
        // The case without a unit sets an explicit null QString, since leaving the field out would
        // give ks.
        std::vector<SPlan> plans;
        QString box;
    } cases[] = {
        {"one accounting item twice in a document",
         1,
         {{.key = 1, .kind = 1, .type = 0, .decision = u"D1"_s, .resource = u"R001"_s},
          {.key = 2, .kind = 1, .type = 0, .decision = u"D1"_s, .resource = u"R001"_s}},
         u"Zdroj 'R001' podle plánu 'PL-1' a podle plánu 'PL-2' nesmí být ve stejném dokladu!"_s},
        {"an issue without an accounting item",
         1,
         {{.key = 1, .kind = 1, .type = 0}},
         u"Na plánu 'PL-1' není uveden identifikátor zdroje věcného prostředku.\n\nPro plán proto nelze vytvořit "
         "výdejku."_s},
        {"a transfer without an accounting item",
         3,
         {{.key = 1, .kind = 1, .type = 0}},
         u"Na plánu 'PL-1' není uveden identifikátor zdroje věcného prostředku.\n\nPro plán proto nelze vytvořit "
         "převodku."_s},
        {"an unknown accounting item",
         1,
         {{.key = 1, .kind = 1, .type = 0, .resource = u"X'9"_s}},
         u"Na plánu 'PL-1' je požadován zdroj 'X'9'.\n\nTento zdroj neexistuje!\n\nZ plánu proto nelze vytvořit "
         "výdejku."_s},
        {"another store than the accounting item's",
         1,
         {{.key = 1, .kind = 1, .type = 0, .resource = u"R001"_s, .store = u"S2"_s}},
         u"Na plánu 'PL-1' je pro zdroj 'R001' jiný evidenční sklad (S2) než ve zdroji prostředků (S1)!"_s},
        {"a receipt in another unit",
         0,
         {{.key = 1, .kind = 0, .type = 0, .unit = u"kg"_s, .store = u"S1"_s, .group = u"G'1"_s}},
         u"Měrná jednotka v plánu 'kg' je u prostředku 'Deka' jiná 'ks'! (Plán: 'PL-1')"_s},
        {"a receipt without a unit",
         0,
         {{.key = 1, .kind = 0, .type = 0, .unit = QString(), .store = u"S1"_s, .group = u"G'1"_s}},
         u"Měrná jednotka v plánu '' je u prostředku 'Deka' jiná 'ks'! (Plán: 'PL-1')"_s},
        {"a transfer into its own store and group",
         3,
         {{.key = 1, .kind = 1, .type = 0, .resource = u"R001"_s}},
         u"U plánu 'PL-1' se nemění ani evidenční sklad ani inv. skupina!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        AddPlans(c.plans);
        // Taken after AddPlans, because Clear and AddPlans change the very tables it compares.
        const QStringList before = Everything();
        std::vector<long> keys;
        for (const SPlan& p : c.plans)
            keys.push_back(p.key);
        STestProgressLog log;
        // Store 10 is where R001 already is and no group is named, so the last case's transfer
        // would change neither. The other cases get the same target and expect boxes that do not
        // concern it.
        EXPECT_FALSE(Run(c.kind, keys, log, {.m_nEvidSkladu = 10}));
        EXPECT_EQ(LastBox(), c.box);
        EXPECT_EQ(Everything(), before);
    }
}

// The means Stan is not in the seeded catalogue and neither row names an accounting item. The
// first row has to add the catalogue entry and the second has to find it, while the accounting
// items are not shared.
TEST_P(TrEvidPlanDoklTest, AReceiptWithoutAnAccountingItemMakesOneAndReusesTheCatalogueEntry)
{
    AddPlans({{.key = 1, .kind = 0, .type = 0, .means = u"Stan"_s, .store = u"S1"_s, .group = u"G'1"_s},
              {.key = 2, .kind = 0, .type = 0, .means = u"Stan"_s, .store = u"S1"_s, .group = u"G'1"_s}});
    ASSERT_TRUE(Run(0, {1, 2})) << LastBox().toStdString();
    EXPECT_EQ(Rows(u"SELECT p.NazProstr, m.IdeMJ FROM Prostr p JOIN MJ m ON m.nMJ = p.nMJ WHERE p.NazProstr = "
                   "'Stan'"_s),
              QStringList{u"Stan|ks"_s});
    // Each row its own accounting item, named after the means and its new identifier, in the plan's store, of the
    // organisation of the store's building.
    const QStringList made =
        Rows(u"SELECT a.IdeAnZdroje, a.NazAnZdroje, a.nEvidSkladu, a.nEvidInventSkup, a.nOrgZpr, a.nOrg "
             "FROM AnZdroje a JOIN Prostr p ON p.nProstr = a.nProstr WHERE p.NazProstr = 'Stan' "
             "ORDER BY a.nAnZdroje"_s);
    ASSERT_EQ(made.size(), 2);
    for (const QString& row : made) {
        const QStringList values = row.split(u'|');
        EXPECT_EQ(values[1], u"Stan - "_s + values[0]);
        EXPECT_EQ(values.mid(2), (QStringList{u"10"_s, u"20"_s, u"40"_s, u"40"_s}));
    }
    EXPECT_NE(made[0].section(u'|', 0, 0), made[1].section(u'|', 0, 0));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDoklPol WHERE Znam = 1"_s), QStringList{u"2"_s});
}

// A transfer writes two lines for each plan row, one out of the old accounting item and one into
// an item of the target store, and EvidDoklPolVaz ties them together. Two rows thus give four
// lines in one document.
TEST_P(TrEvidPlanDoklTest, ATransferGivesLinkedPairsOnTheCounterItemOfTheTargetStore)
{
    AddPlans({{.key = 1, .kind = 1, .type = 0, .decision = u"D1"_s, .resource = u"R001"_s},
              {.key = 2, .kind = 1, .type = 0, .decision = u"D1"_s, .resource = u"R002"_s}});
    STestProgressLog log;
    long documents = 0;
    ASSERT_TRUE(Run(3, {1, 2}, log, {.m_nEvidSkladu = 11, .m_strJeOchr1 = u"A"_s, .m_strJeOchr2 = u"N"_s}, &documents))
        << LastBox().toStdString();
    EXPECT_EQ(documents, 1);
    // Into store S2, each row keeping its own group.
    EXPECT_EQ(Documents(), QStringList{u"3|10|11|20|20|<NULL>|Obec O'Hara|777|SJ"_s});
    EXPECT_EQ(Rows(u"SELECT JeOchr1, JeOchr2, ZkrMista2, JeStavAkt FROM EvidDokl"_s), QStringList{u"A|N|SJ|N"_s});
    // Starts from the link table, so a pair without its link would be missing here. The incoming
    // half carries neither a price nor a plan identifier, only the quantity.
    const QStringList pairs = Rows(
        u"SELECT o.Znam, oa.IdeAnZdroje, CAST(o.CenJednProd * 10 AS INTEGER), o.IdeEvidPlan, i.Znam, ia.nEvidSkladu, "
        "ia.nEvidInventSkup, i.CenJednProd, i.IdeEvidPlan, CAST(i.Mno AS INTEGER) FROM EvidDoklPolVaz v "
        "JOIN EvidDoklPol o ON o.nEvidDoklPol = v.nEvidDoklPolOd JOIN EvidDoklPol i ON i.nEvidDoklPol = "
        "v.nEvidDoklPolDo JOIN AnZdroje oa ON oa.nAnZdroje = o.nAnZdroje JOIN AnZdroje ia ON ia.nAnZdroje = "
        "i.nAnZdroje ORDER BY o.nEvidDoklPol"_s);
    EXPECT_EQ(pairs,
              (QStringList{u"0|R002|30|PL-2|1|11|20|<NULL>|<NULL>|2"_s, u"0|R001|30|PL-1|1|11|20|<NULL>|<NULL>|2"_s}));
    // With two pairs found above, four lines in all mean that no line is left without a partner.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDoklPol"_s), QStringList{u"4"_s});
}

// The second case names group 21 and so passes the check for a target, but neither side is marked
// A as the custodian's.
TEST_P(TrEvidPlanDoklTest, ATransferNeedsATargetAndACustodianSide)
{
    AddPlans({{.key = 1, .kind = 1, .type = 0, .resource = u"R001"_s}});
    const QStringList before = Everything();
    const struct
    {
        const char* name;
        CTrEvidPlanDokl::STransferTarget target;
        QString box;
    } cases[] = {
        {"no target",
         {},
         u"Nebyla vybráno, buď na kterou inv. skupinu ma jít převod, nebo na který evidenční sklad ma jít převod!"_s},
        {"no custodian side",
         {.m_nEvidInventSkup = 21, .m_strJeOchr1 = u"N"_s, .m_strJeOchr2 = u"N"_s},
         u"Nebylo vybráno, zda ochraňovatel předává nebo přebírá!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear would delete the plan row added above, which both cases need, so only the boxes
        // are emptied.
        m_boxes.m_texts.clear();
        STestProgressLog log;
        EXPECT_FALSE(Run(3, {1}, log, c.target));
        EXPECT_EQ(LastBox(), c.box);
        EXPECT_EQ(Everything(), before);
    }
}

// Whether a plan row is removed depends on its type and its BORTEK flag: type 0 and type 1 with A
// go, type 1 with N stays. The four rows that exist differ in decision, reason or contract and
// give four documents.
TEST_P(TrEvidPlanDoklTest, CentralAndTakenOverPlansGoAndTheNewContractAndEventAreCompleted)
{
    // A receipt plan row of each type; 4 was deleted meanwhile and is skipped. Row 2 takes contract SM-1 of its
    // accounting item, which existed before.
    AddPlans({{.key = 1,
               .kind = 0,
               .type = 0,
               .resource = u"R001"_s,
               .reason = u"2"_s,
               .reasonText = u"Zápis č. 1"_s,
               .contract = u"SM-2"_s},
              {.key = 2,
               .kind = 0,
               .type = 1,
               .bortek = u"A"_s,
               .resource = u"R002"_s,
               .reason = u"2"_s,
               .reasonText = u"Jiný zápis"_s},
              {.key = 3, .kind = 0, .type = 1, .bortek = u"N"_s, .decision = u"D3"_s, .resource = u"R001"_s},
              {.key = 5,
               .kind = 0,
               .type = 0,
               .decision = u"D5"_s,
               .resource = u"R001"_s,
               .reason = u"1"_s,
               .reasonText = u"Kupní smlouva 7"_s,
               .contract = u"SM-3"_s,
               .event = u"E'1"_s,
               .eventName = u"Povodeň"_s}});
    long documents = 0;
    STestProgressLog log;
    ASSERT_TRUE(Run(0, {1, 2, 3, 4, 5}, log, {}, &documents)) << LastBox().toStdString();
    EXPECT_EQ(documents, 4);
    EXPECT_EQ(Rows(u"SELECT nEvidPlan FROM EvidPlan"_s), QStringList{u"3"_s});
    // A new contract is named by the reason and typed by it; the one that existed stays as it was.
    EXPECT_EQ(Rows(u"SELECT s.IdeSmlouvy, s.NazSmlouvy, t.gTypu FROM Smlouvy s LEFT JOIN Typy t ON t.nTypu = "
                   "s.nTypuSmlouvy ORDER BY s.IdeSmlouvy"_s),
              (QStringList{u"SM-1|<NULL>|<NULL>"_s, u"SM-2|Zápis č. 1|75B88B9E-75BA-4E02-8623-E7EE515D3122"_s,
                           u"SM-3|Kupní smlouva 7|36887AE8-DCE5-4698-A6DD-65A14A0774C5"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl d JOIN Smlouvy s ON s.nSmlouvy = d.nSmlouvy WHERE s.IdeSmlouvy = "
                   "'SM-1'"_s),
              QStringList{u"1"_s});
    // The event the save wrote takes the plan's name.
    EXPECT_EQ(Rows(u"SELECT u.IdeEvidUdal, u.NazEvidUdal FROM EvidDokl d JOIN Udal u ON u.nUdal = d.nUdal"_s),
              QStringList{u"E'1|Povodeň"_s});
}

// Two keys make six steps: 1 and 2 collect, 3 and 4 write items, 5 and 6 remove plans. Cancelling
// at 1, 3 and 5 hits each phase once; at 5 the documents are already written and have to be
// undone.
TEST_P(TrEvidPlanDoklTest, ACancelInTheProgressWindowLeavesEverythingAsBefore)
{
    AddPlans({{.key = 1, .kind = 1, .type = 0, .resource = u"R001"_s},
              {.key = 2, .kind = 1, .type = 0, .resource = u"R002"_s}});
    const QStringList before = Everything();
    // Asked after each collected row, each item and each removed row: every phase may be stopped.
    for (const int at : {1, 3, 5}) {
        SCOPED_TRACE(at);
        m_boxes.m_texts.clear();
        STestProgressLog log;
        log.cancelAt = at;
        EXPECT_FALSE(Run(1, {1, 2}, log));
        EXPECT_EQ(LastBox(), u"Předčasné ukončení uživatelem !"_s);
        EXPECT_EQ(Everything(), before);
    }
    STestProgressLog none;
    EXPECT_FALSE(Run(1, {}, none));
    EXPECT_EQ(LastBox(), u"Pro vytvoření dokladů nebyla vybrána žádná položka plánu!"_s);
}

// The plan lists reach the command by its class and learn how many documents it made.
TEST_P(TrEvidPlanDoklTest, TheListsRunnerHandsBackTheNumberOfDocuments)
{
    // Plans 2 and 3 share decision D2, so three rows give two documents. R001 may occur twice
    // because its lines fall into different documents.
    AddPlans({{.key = 1, .kind = 1, .type = 0, .decision = u"D1"_s, .resource = u"R001"_s},
              {.key = 2, .kind = 1, .type = 0, .decision = u"D2"_s, .resource = u"R001"_s},
              {.key = 3, .kind = 1, .type = 0, .decision = u"D2"_s, .resource = u"R002"_s}});
    const CQelCommandRunner runner = QelFindCommandRunner(u"CTrEvidPlanDokl"_s);
    ASSERT_TRUE(runner);
    CQelCommandParam request;
    // The export mode carries the kind of document, here 1 for an issue; the keys are the selected
    // plan rows.
    request.m_nExportMode = 1;
    request.m_recordKeys = {1, 2, 3};
    ASSERT_TRUE(runner(CQelRoutedCommand{0, CQelRoutedCommand::Standard, u"", u"CTrEvidPlanDokl"}, &request))
        << LastBox().toStdString();
    // The same request brings the count back, in m_nProblems.
    EXPECT_EQ(request.m_nProblems, 2);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM EvidDokl WHERE KodEvidDokl = 1"_s), QStringList{u"2"_s});
}

// Finishes the page untouched, which shows the target a user gets without choosing. The page is
// declared outside the sheet's run, so TakeTarget can still read it afterwards.
TEST_P(TrEvidPlanDoklTest, ThePageGivesTheChosenStoreAndTheCustodianSides)
{
    CEvidPlanprePage page;
    CTrEvidPlanDokl::STransferTarget target;
    ASSERT_TRUE(CEvidPlanprePage::RunInSheet(page, nullptr, [&](CZyrPropertySheetEx& sheet) {
        sheet.Start();
        GrabWindow(sheet, u"8730"_s);
        ZyrSendCommand(&sheet, kCmdWizFinish);
        const int result = sheet.GetResult();
        // If the finish is not accepted the result is another one; reject then closes the sheet.
        if (result != kCmdWizFinish)
            sheet.reject();
        return result;
    }));
    page.TakeTarget(target);
    // Nothing chosen: no target, the custodian hands over.
    EXPECT_EQ(target.m_nEvidSkladu, kPseudoNullLong);
    EXPECT_EQ(target.m_nEvidInventSkup, kPseudoNullLong);
    EXPECT_EQ(target.m_strJeOchr1, u"A"_s);
    EXPECT_EQ(target.m_strJeOchr2, u"N"_s);
}

// TEST_P only defines the cases; they run for the parameters named by an instantiation, so a new
// fixture needs a line like this one.
ZYR_INSTANTIATE_DATABASE_TESTS(TrEvidPlanDoklTest);

} // namespace ZYR_UNITY_ID
} // namespace
