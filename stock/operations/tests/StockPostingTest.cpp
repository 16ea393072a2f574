#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/operations/TrEvidDoklZpr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kPosted = u"Doklad byl zpracován na stav !"_s;
const QString kUnposted = u"Doklad byl odstraněn ze stavu !"_s;
const QString kDamaged = u"Doklad je poškozen. Existují položky dokladu, které nemohly změnit stav !"_s;

QString NegativeBlock(const QString& identifiers)
{
    return u"\n\nByly vytvořeny účetní položky se záporným stavem!\n\n Jde o tyto ident. zdr. věcných prostředků:\n"_s +
           identifiers + u"\n\nTento stav může být pouze dočasný. Proveďte neodkladnou nápravu!"_s;
}

// Accounting items of means in the own node's stores, each moved by the documents of one kind:
// receipts (100, 140), an issue (101), a transfer (102, with an incoming item left unlinked), a
// request (103), a receipt and a dispatch order (104, 105), receipts into and dispatches from a
// store (106, 107, 141, 142, 143) and an entry permit (108). Contract S-1 lists the blanket and
// the shovel (in "ks"), S-2 the blanket.
class StockPostingTest : public RegisterRecordsetTest
{
protected:
    StockPostingTest() { m_bProductContext = true; }

    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CQelParam* param = QelGetParam();
        ASSERT_NE(param, nullptr);
        m_nNode = param->GetOwnNode();
        ASSERT_GT(m_nNode, 0);
        const QString node = QString::number(m_nNode);
        // Accounting item: its means, its three stock quantities, unit price, warehouse, area and contract.
        const struct
        {
            int key;
            int means;
            const char* stock;
            const char* price = "NULL";
            const char* warehouse = "NULL";
            const char* area = "NULL";
            const char* contract = "NULL";
        } resources[] = {
            {.key = 40, .means = 20, .stock = "5", .price = "10.5"},
            {.key = 41, .means = 20, .stock = "NULL", .price = "10.5"},
            {.key = 42, .means = 20, .stock = "2"},
            {.key = 43, .means = 20, .stock = "10"},
            {.key = 44, .means = 20, .stock = "1"},
            {.key = 45, .means = 20, .stock = "NULL"},
            {.key = 46, .means = 20, .stock = "NULL"},
            {.key = 47, .means = 20, .stock = "2", .warehouse = "60", .area = "5"},
            {.key = 48, .means = 20, .stock = "7"},
            {.key = 49, .means = 21, .stock = "1", .price = "10.5"},
            {.key = 50, .means = 20, .stock = "1", .warehouse = "60", .area = "1"},
            {.key = 51, .means = 20, .stock = "1", .warehouse = "60", .area = "1"},
            {.key = 52, .means = 20, .stock = "3", .warehouse = "61", .area = "2"},
            {.key = 53, .means = 20, .stock = "1", .price = "10.5", .contract = "70"},
            {.key = 54, .means = 20, .stock = "1", .price = "11"},
            {.key = 55, .means = 22, .stock = "1", .price = "3"},
        };
        QStringList rows;
        for (const auto& r : resources)
            rows << u"(%1, 'G-A-%1', %2, 1, 'Z-%1', %3, %4, %4, %4, %5, %6, %7, %8)"_s.arg(r.key)
                        .arg(node)
                        .arg(r.means)
                        .arg(QString::fromLatin1(r.stock), QString::fromLatin1(r.price),
                             QString::fromLatin1(r.warehouse), QString::fromLatin1(r.area),
                             QString::fromLatin1(r.contract));
        for (const char* sql : {
                 "INSERT INTO MJ (nMJ, gMJ, IdeMJ, NazMJ, nUzlu) VALUES (1, 'G-MJ-1', 'ks', 'kus', %1), "
                 "(2, 'G-MJ-2', 'pár', 'pár', %1)",
                 "INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (20, 'G-P-20', %1, 'Deka', 1), "
                 "(21, 'G-P-21', %1, 'Stan', 1), (22, 'G-P-22', %1, 'Lopata', 2)",
                 "INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu, PlochaVolna) VALUES "
                 "(60, 'G-S-60', %1, 'Sklad A', 100), (61, 'G-S-61', %1, NULL, 50)",
                 "INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy) VALUES (70, 'G-SM-70', %1, 'S-1'), "
                 "(71, 'G-SM-71', %1, 'S-2')",
                 "INSERT INTO SmlouvyProstr (nSmlouvyProstr, gSmlouvyProstr, nUzlu, nSmlouvy, NazProstrSml, IdeMJSml, "
                 "CenJednNakSml) VALUES (75, 'G-SP-75', %1, 70, 'Deka', 'ks', '10.50'), "
                 "(76, 'G-SP-76', %1, 70, 'Lopata', 'ks', NULL), (77, 'G-SP-77', %1, 71, 'Deka', NULL, '10.5')",
                 "INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (90, 'G-O-90', %1, 'Sklady O''Neill')",
                 "INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
                 "(91, 'G-OS-91', %1, 90, 'Odbor O''Brien')",
             })
            Exec(QString::fromUtf8(sql).arg(node));
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, MnoStav, MnoDokl, "
             "MnoUct, CenJedn, nSkladu, Plocha, nSmlouvy) VALUES "_s +
             rows.join(u", "_s));
        for (const char* sql : {
                 "UPDATE AnZdroje SET CenUctCelk = 52.5, MnoZepo = 1, CenZepoCelk = 7 WHERE nAnZdroje = 40",
                 "UPDATE AnZdroje SET MnoDodSml = 1 WHERE nAnZdroje = 45",
                 "UPDATE AnZdroje SET MnoDod = 4, MnoDodPoz = 1, MnoStavPoz = 3 WHERE nAnZdroje = 46",
                 "INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, JeStavAkt, nSmlouvy, NazOrg1, "
                 "NazOrgStrukt1) VALUES "
                 "(100, 'G-D-100', %1, 0, NULL, NULL, NULL, NULL), (101, 'G-D-101', %1, 1, 'N', NULL, NULL, NULL), "
                 "(102, 'G-D-102', %1, 3, 'N', NULL, NULL, NULL), "
                 "(103, 'G-D-103', %1, 4, NULL, NULL, 'Sklady O''Neill', 'Odbor O''Brien'), "
                 "(104, 'G-D-104', %1, 5, NULL, NULL, NULL, NULL), (105, 'G-D-105', %1, 7, NULL, NULL, NULL, NULL), "
                 "(106, 'G-D-106', %1, 6, NULL, NULL, NULL, NULL), (107, 'G-D-107', %1, 8, NULL, NULL, NULL, NULL), "
                 "(108, 'G-D-108', %1, 9, NULL, NULL, NULL, NULL), (109, 'G-D-109', %1, 6, 'A', NULL, NULL, NULL), "
                 "(110, 'G-D-110', %1, 0, NULL, NULL, NULL, NULL), (111, 'G-D-111', %1, 4, NULL, NULL, NULL, NULL), "
                 "(112, 'G-D-112', %1, 9, NULL, NULL, NULL, NULL), (120, 'G-D-120', %1, 0, 'N', NULL, NULL, NULL), "
                 "(121, 'G-D-121', %1, 3, NULL, NULL, NULL, NULL), (130, 'G-D-130', %1, 2, NULL, NULL, NULL, NULL), "
                 "(140, 'G-D-140', %1, 0, 'N', 70, NULL, NULL), (141, 'G-D-141', %1, 6, NULL, NULL, NULL, NULL), "
                 "(142, 'G-D-142', %1, 6, NULL, NULL, NULL, NULL), (150, 'G-D-150', %1, 0, 'N', 71, NULL, NULL), "
                 "(151, 'G-D-151', %1, 0, 'N', 70, NULL, NULL), (152, 'G-D-152', %1, 0, 'N', 70, NULL, NULL)",
                 "INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno, Plocha) "
                 "VALUES (200, 'G-I-200', %1, 100, 40, 1, 1.50, NULL), (201, 'G-I-201', %1, 100, 41, 1, 2, NULL), "
                 "(202, 'G-I-202', %1, 101, 42, 0, 3, NULL), "
                 "(203, 'G-I-203', %1, 102, 43, 0, 4, NULL), (204, 'G-I-204', %1, 102, 44, 1, 4, NULL), "
                 "(205, 'G-I-205', %1, 102, 48, 1, 2, NULL), "
                 "(206, 'G-I-206', %1, 103, 45, 1, 2.5, NULL), (207, 'G-I-207', %1, 104, 46, 1, 2, NULL), "
                 "(208, 'G-I-208', %1, 105, 46, 0, 1.25, NULL), (209, 'G-I-209', %1, 106, 47, 1, 3, 10), "
                 "(210, 'G-I-210', %1, 107, 47, 0, 1, 4), (211, 'G-I-211', %1, 108, 40, 1, 100, NULL), "
                 "(212, 'G-I-212', %1, 109, 52, 1, 1, 2), "
                 "(220, 'G-I-220', %1, 120, 40, 1, 1, NULL), (221, 'G-I-221', %1, 120, NULL, 1, 1, NULL), "
                 "(222, 'G-I-222', %1, 120, 41, 1, 1, NULL), "
                 "(223, 'G-I-223', %1, 121, 43, 0, 1, NULL), (224, 'G-I-224', %1, 121, 48, 0, 1, NULL), "
                 "(225, 'G-I-225', %1, 121, 44, 1, 1, NULL), "
                 "(230, 'G-I-230', %1, 130, 40, 1, 1, NULL), "
                 "(240, 'G-I-240', %1, 140, 40, 1, 1, NULL), (241, 'G-I-241', %1, 140, 41, 1, 1, NULL), "
                 "(242, 'G-I-242', %1, 140, 49, 1, 1, NULL), "
                 "(243, 'G-I-243', %1, 141, 47, 1, 1, 1), (244, 'G-I-244', %1, 141, 50, 1, 1, 2), "
                 "(245, 'G-I-245', %1, 141, 51, 1, 1, NULL), "
                 "(246, 'G-I-246', %1, 142, 47, 1, 1, 1), (247, 'G-I-247', %1, 142, 50, 1, 1, 2), "
                 "(248, 'G-I-248', %1, 142, 52, 1, 1, 1), "
                 "(250, 'G-I-250', %1, 150, 53, 1, 1, NULL), (251, 'G-I-251', %1, 151, 54, 1, 1, NULL), "
                 "(252, 'G-I-252', %1, 152, 55, 1, 1, NULL)",
                 "INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, nEvidDoklPolDo) "
                 "VALUES (300, 'G-V-300', %1, 203, 204), (301, 'G-V-301', %1, 223, 225)",
             })
            Exec(QString::fromUtf8(sql).arg(node));
    }

    // Posts or unposts the document as the "Na stavu" button does; the messages it showed.
    QStringList Run(long document, bool* ok = nullptr)
    {
        Product().m_messages = CRecordingMessages();
        const bool done = CTrEvidDoklZpr(document, nullptr).Execute();
        if (ok)
            *ok = done;
        return Product().m_messages.Texts();
    }

    // The numbers of the query's first row; NULL reads as 0.
    QList<double> Numbers(const QString& sql)
    {
        QList<double> numbers;
        for (const QString& text : Rows(sql).value(0).split(u'|'))
            numbers << (text == u"<NULL>"_s ? 0.0 : text.toDouble());
        return numbers;
    }

    QList<double> Quantities(long resource)
    {
        return Numbers(u"SELECT MnoStav, MnoDokl, MnoUct FROM AnZdroje WHERE nAnZdroje = %1"_s.arg(resource));
    }

    QString Mark(long document)
    {
        return Rows(u"SELECT JeStavAkt FROM EvidDokl WHERE nEvidDokl = %1"_s.arg(document)).value(0);
    }

    // Every state that posting may touch, so that a failed run can be shown to leave all of it.
    QStringList States()
    {
        return Rows(u"SELECT nAnZdroje, MnoStav, MnoDokl, MnoUct, MnoDodSml, MnoDod, MnoDodPoz, MnoStavPoz, Plocha, "
                    "CenJedn, CenUctCelk, CenZepoCelk FROM AnZdroje ORDER BY nAnZdroje"_s) +
               Rows(u"SELECT nSkladu, PlochaVolna FROM Sklady ORDER BY nSkladu"_s) +
               Rows(u"SELECT nEvidDokl, JeStavAkt FROM EvidDokl ORDER BY nEvidDokl"_s);
    }

    void SetDesignation(int designation)
    {
        CQelParam* param = QelGetParam();
        Exec(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nNode));
        param->LoadCaches();
        ASSERT_EQ(param->GetNodeDesignation(0), designation);
    }

    long m_nNode = 0;
};

// Each kind moves its columns on posting, and unposting gives the numbers back.
TEST_P(StockPostingTest, PostingMovesTheColumnsOfTheKindAndUnpostingGivesThemBack)
{
    const QString stock = u"SELECT MnoStav, MnoDokl, MnoUct FROM AnZdroje WHERE nAnZdroje = %1"_s;
    const QString orders = u"SELECT MnoDod, MnoDodPoz, MnoStavPoz FROM AnZdroje WHERE nAnZdroje = 46"_s;
    const QString store = u"SELECT A.MnoStav, A.MnoUct, A.Plocha, S.PlochaVolna FROM AnZdroje A, Sklady S "
                          "WHERE A.nAnZdroje = %1 AND S.nSkladu = A.nSkladu"_s;
    const struct
    {
        long document;
        // What the queries give after the first run; the second gives back what they gave before.
        std::vector<std::pair<QString, QList<double>>> after;
        QString firstText;
        QString secondText;
    } cases[] = {
        // A state of 5 and an item of 1.50 give 6.5; an empty state counts as 0.
        {100, {{stock.arg(40), {6.5, 6.5, 6.5}}, {stock.arg(41), {2, 2, 2}}}, kPosted, kUnposted},
        // An issue beyond the state posts, and names the item below zero.
        {101, {{stock.arg(42), {-1, -1, -1}}}, kPosted + NegativeBlock(u"Z-42"_s), kUnposted},
        // The incoming item that no link reaches is left as it is.
        {102, {{stock.arg(43), {6, 6, 6}}, {stock.arg(44), {5, 5, 5}}, {stock.arg(48), {7, 7, 7}}}, kPosted, kUnposted},
        {103, {{u"SELECT MnoDodSml FROM AnZdroje WHERE nAnZdroje = 45"_s, {3.5}}}, kPosted, kUnposted},
        {104, {{orders, {6, 1, 5}}}, kPosted, kUnposted},
        {105, {{orders, {4, 2.25, 1.75}}}, kPosted, kUnposted},
        {106, {{store.arg(47), {5, 5, 15, 90}}}, kPosted, kUnposted},
        {107, {{store.arg(47), {1, 1, 1, 104}}}, kPosted, kUnposted},
        // An entry permit moves nothing.
        {108, {{stock.arg(40), {5, 5, 5}}}, kPosted, kUnposted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const QString before = Mark(c.document);
        std::vector<QList<double>> initial;
        for (const auto& [sql, numbers] : c.after)
            initial.push_back(Numbers(sql));
        bool ok = false;
        EXPECT_EQ(Run(c.document, &ok), QStringList{c.firstText});
        EXPECT_TRUE(ok);
        EXPECT_EQ(Mark(c.document), before == u"A"_s ? u"N"_s : u"A"_s);
        for (const auto& [sql, numbers] : c.after)
            EXPECT_EQ(Numbers(sql), numbers) << sql.toStdString();
        EXPECT_EQ(Run(c.document, &ok), QStringList{c.secondText});
        EXPECT_TRUE(ok);
        EXPECT_EQ(Mark(c.document), before == u"A"_s ? u"A"_s : u"N"_s);
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(Numbers(c.after[i].first), initial[i]) << c.after[i].first.toStdString();
    }
}

// Posting writes the prices back as they stand: nothing is multiplied, the register total goes,
// an empty price becomes 0.00. Texts keep the decimals of both operands.
TEST_P(StockPostingTest, PostingLeavesThePricesAndKeepsTheDecimalsOfBothOperands)
{
    EXPECT_EQ(Run(100), QStringList{kPosted});
    EXPECT_EQ(Numbers(u"SELECT CenJedn, CenJednPresn, CenUctCelk, CenDoklCelk FROM AnZdroje WHERE nAnZdroje = 40"_s),
              QList<double>({10.5, 10.5, 52.5, 0}));
    EXPECT_EQ(Rows(u"SELECT CenZepoCelk FROM AnZdroje WHERE nAnZdroje IN (40, 41)"_s),
              QStringList({u"<NULL>"_s, u"<NULL>"_s}));
    EXPECT_EQ(Run(100), QStringList{kUnposted});
    // The unposted state reads 5.0 as a text: the number is the old one.
    EXPECT_EQ(Quantities(40), QList<double>({5, 5, 5}));
}

TEST_P(StockPostingTest, AnEmptyPriceIsWrittenBackAsZero)
{
    ASSERT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE nAnZdroje = 42 AND CenJedn IS NULL"_s), QStringList{u"1"_s});
    Run(101);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE nAnZdroje = 42 AND CenJedn = 0 AND CenUctCelk = 0"_s),
              QStringList{u"1"_s});
}

// Taking a receipt into a store off again does not ask for the warehouse's name.
TEST_P(StockPostingTest, UnpostingFromAWarehouseWithoutANameGoesOn)
{
    EXPECT_EQ(Run(109), QStringList{kUnposted});
    EXPECT_EQ(Mark(109), u"N"_s);
    EXPECT_EQ(Numbers(u"SELECT A.MnoStav, A.Plocha, S.PlochaVolna, A.nSkladu FROM AnZdroje A, Sklady S "
                      "WHERE A.nAnZdroje = 52 AND S.nSkladu = 61"_s),
              QList<double>({2, 0, 52, 61}));
}

// A request fills the accounting item's missing organisation and unit by the document's names.
TEST_P(StockPostingTest, ARequestGivesTheAccountingItemTheOrganisationAndUnitItNames)
{
    EXPECT_EQ(Run(103), QStringList{kPosted});
    EXPECT_EQ(Rows(u"SELECT nOrg, nOrgStrukt FROM AnZdroje WHERE nAnZdroje = 45"_s), QStringList{u"90|91"_s});
}

TEST_P(StockPostingTest, ADocumentWithoutItemsIsMarkedWithTheTextOfItsKind)
{
    const struct
    {
        long document;
        QString text;
    } cases[] = {
        {110, u"Pro doklad nebyly nalezeny položky!"_s},
        {111, kPosted},
        {112, kPosted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(Run(c.document), QStringList{c.text});
        EXPECT_EQ(Mark(c.document), u"A"_s);
    }
}

// An item without an accounting item, or a transfer's without an incoming one, is left out and
// the others are posted.
TEST_P(StockPostingTest, ADamagedItemIsLeftOutAndTheOthersArePosted)
{
    EXPECT_EQ(Run(120), QStringList{kPosted + u"\n\n"_s + kDamaged});
    EXPECT_EQ(Mark(120), u"A"_s);
    EXPECT_EQ(Quantities(40), QList<double>({6, 6, 6}));
    EXPECT_EQ(Quantities(41), QList<double>({1, 1, 1}));

    EXPECT_EQ(Run(121), QStringList{kPosted + u"\n\n"_s + kDamaged});
    EXPECT_EQ(Quantities(43), QList<double>({9, 9, 9}));
    EXPECT_EQ(Quantities(44), QList<double>({2, 2, 2}));
    EXPECT_EQ(Quantities(48), QList<double>({7, 7, 7}));
}

// A refused run shows its text and leaves every state and the mark as they were.
TEST_P(StockPostingTest, ARefusedRunLeavesEveryStateAsItWas)
{
    const struct
    {
        long document;
        QString text;
    } cases[] = {
        {130, u"Doklad tohoto druhu nelze zpracovat na stav !"_s},
        // The third item's means is not in the contract; the first two were posted already.
        {140, u"Ve smlouvě 'S-1' nebyl nalezen prostředek 'Stan' pro zdroj 'Z-49'!"_s},
        {141, u"Pro zdroj prostředku 'Z-51' nebyla zadána velikost plochy skladu!"_s},
        {142, u"Zdroj prostředku 'Z-52' nemá přiřazen sklad!\nPřiřaďte sklad volbou 'O zdroji více'."_s},
        {150, u"Na položce dokladu na zdroji 'Z-53' je jiné číslo smlouvy než číslo smlouvy uvedené na hlavičce "
              "dokladu!"_s},
        {152, u"Ve smlouvě 'S-1' má prostředek 'Lopata' měrnou jednotku 'ks', ale zdroj 'Z-55' má měrnou jednotku "
              "'pár'!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const QStringList before = States();
        bool ok = true;
        EXPECT_EQ(Run(c.document, &ok), QStringList{c.text});
        EXPECT_FALSE(ok);
        EXPECT_EQ(States(), before);
    }
}

// The purchase price of the contract and the stock price compare as numbers and show as such.
TEST_P(StockPostingTest, ADifferentPurchasePriceIsRefusedWithBothPrices)
{
    const QStringList texts = Run(151);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(u"Ve smlouvě 'S-1' má prostředek 'Deka' nákupní smluvní cenu '10"_s))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[0].endsWith(u"', ale zdroj 'Z-54' má skladovou cenu '11'!"_s)) << texts[0].toStdString();
    EXPECT_EQ(Mark(151), u"N"_s);
    // The same price typed with another count of decimals passes.
    Exec(u"UPDATE AnZdroje SET CenJedn = 10.5 WHERE nAnZdroje = 54"_s);
    EXPECT_EQ(Run(151), QStringList{kPosted});
}

// On a node of the material base the accounting item's own contract is no error, and the
// document's contract is checked.
TEST_P(StockPostingTest, AnotherContractOnTheAccountingItemPassesOnAMaterialBaseNode)
{
    SetDesignation(2);
    EXPECT_EQ(Run(150), QStringList{kPosted});
    EXPECT_EQ(Quantities(53), QList<double>({2, 2, 2}));
    Exec(u"UPDATE SmlouvyProstr SET CenJednNakSml = '12' WHERE nSmlouvyProstr = 77"_s);
    Exec(u"UPDATE EvidDokl SET JeStavAkt = 'N' WHERE nEvidDokl = 150"_s);
    const QStringList texts = Run(150);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(u"Ve smlouvě 'S-2' má prostředek 'Deka' nákupní smluvní cenu '12'"_s))
        << texts[0].toStdString();
}

// A command that posts a document as one of its steps keeps the posting only with its own work.
class CPostingStep : public CZyrTransaction
{
public:
    explicit CPostingStep(bool fails) : m_bFails(fails) {}
    bool Exec() override { return CTrEvidDoklZpr(100, nullptr).Execute() && !m_bFails; }
    bool m_bFails;
};

TEST_P(StockPostingTest, APostingInsideAnotherCommandIsUndoneWithIt)
{
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails);
        CPostingStep outer(fails);
        EXPECT_EQ(outer.Execute(), !fails);
        EXPECT_EQ(Mark(100), fails ? u"<NULL>"_s : u"A"_s);
        EXPECT_EQ(Quantities(40), fails ? QList<double>({5, 5, 5}) : QList<double>({6.5, 6.5, 6.5}));
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockPostingTest);

} // namespace ZYR_UNITY_ID
} // namespace
