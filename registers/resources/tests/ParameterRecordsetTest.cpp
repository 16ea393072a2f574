/*
 * Saves, lists and deletes rows of AnZdrojePar and ProstrPar through their recordsets and reads
 * the outcome from the recordset or with plain SQL. The fixture inserts resource 10 and item 20 as
 * owners and takes an existing type key, so that a test has to supply little more than the value.
 * The duplicate tests rely on Save reporting a refusal as false, while the delete test catches the
 * exception itself.
 */
#include "codelists/RsMJ.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ParameterRecordsetTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure inside the base SetUp ends only that function, so it is
        // checked here before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, nUzlu, KodTypu, IdeAnZdroje) VALUES (10, 1, 1, 'P1')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, nUzlu, NazProstr) VALUES (20, 1, 'Deka')"_s);
        // The type is taken from the rows already in Typy, so the tests depend on no particular
        // key.
        m_nType = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0).toLong();
    }
    // Saves one parameter of resource 10. The callback runs after the owner and the type are set,
    // so it normally fills a value field only; the result tells whether the row was stored.
    bool SaveResourcePar(const std::function<void(CRsAnZdrojePar&)>& value)
    {
        return Save<CRsAnZdrojePar>([&](CRsAnZdrojePar& r) {
            r.m_nAnZdroje = 10;
            r.m_nTypuPar = m_nType;
            value(r);
        });
    }
    long m_nType = 0;
};

TEST_P(ParameterRecordsetTest, AParameterShowsItsOneFilledValue)
{
    // The three rows share resource and type and differ in the value column they fill, which is
    // why none of them counts as a duplicate.
    ASSERT_TRUE(SaveResourcePar([](CRsAnZdrojePar& r) { r.m_datHodnParDat = CZyrDateTime(2025, 3, 1); }));
    ASSERT_TRUE(SaveResourcePar([](CRsAnZdrojePar& r) { r.m_strHodnParLog = u"A"_s; }));
    ASSERT_TRUE(SaveResourcePar([](CRsAnZdrojePar& r) { r.m_strHodnParText = u"modrá"_s; }));
    CRsAnZdrojePar parameters;
    parameters.Initialize();
    parameters.SetMultiFetch(10, u"HodnParNum,HodnParText,HodnParDat,HodnParLog"_s);
    // The checks below address the rows in the order they were saved, so the list is sorted by
    // key.
    parameters.SetSort(u"AnZdrojePar.nAnZdrojePar"_s);
    const QStringList texts = ListRows(parameters, {u"varHodnPar"_s});
    ASSERT_EQ(texts.size(), 3);
    // Only the start is compared: the date reads day first without leading zeros, and what may
    // follow it is left open.
    EXPECT_TRUE(texts[0].startsWith(u"1.3.2025"_s)) << texts[0].toStdString();
    EXPECT_EQ(texts.mid(1), (QStringList{u"A"_s, u"modrá"_s}));

    ASSERT_TRUE(Save<CRsProstrPar>([this](CRsProstrPar& r) {
        r.m_nProstr = 20;
        r.m_nTypuPar = m_nType;
        // The number goes in with a decimal point and is listed with a comma: "12.5" becomes
        // "12,5".
        r.m_strHodnParNum = u"12.5"_s;
    }));
    CRsProstrPar item;
    item.Initialize();
    item.SetMultiFetch(10, u"HodnParNum,HodnParText"_s);
    EXPECT_EQ(ListRows(item, {u"varHodnPar"_s}), QStringList{u"12,5"_s}) << "a number shows as the user reads it";
}

TEST_P(ParameterRecordsetTest, TheSameTypeAndValueTwiceIsRefused)
{
    // The inner lambda keeps just the pointer. That holds because the callers pass string
    // literals, which outlive both lambdas.
    const auto text = [](const char* value) {
        return [value](CRsAnZdrojePar& r) { r.m_strHodnParText = QString::fromUtf8(value); };
    };
    EXPECT_TRUE(SaveResourcePar(text("modrá")));
    EXPECT_FALSE(SaveResourcePar(text("modrá")));
    // The part of the message before its first '%' is compared, since the placeholders after it
    // are filled in at run time.
    EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
        << m_strError.toStdString();
    EXPECT_TRUE(SaveResourcePar(text("zelená"))) << "the same type with another value";

    // The same rule on an item's parameter, here with the number column: 3 is stored, the second 3
    // is refused and 4 is stored again.
    const auto number = [this](const char* value) {
        return Save<CRsProstrPar>([&](CRsProstrPar& r) {
            r.m_nProstr = 20;
            r.m_nTypuPar = m_nType;
            r.m_strHodnParNum = QString::fromLatin1(value);
        });
    };
    EXPECT_TRUE(number("3"));
    EXPECT_FALSE(number("3"));
    EXPECT_TRUE(number("4"));
}

TEST_P(ParameterRecordsetTest, AnItemTypedInOnAParameterGetsTheDefaultKindAndUnit)
{
    CRsProstrPar r;
    r.Initialize();
    // The item and its unit are marked as used before Open, so that the item's fields can be typed
    // into beside the parameter's own.
    r.m_pProstr->SetUsed();
    r.m_pProstr->m_pMJ->SetUsed();
    ASSERT_TRUE(r.Open());
    r.AddNew();
    r.m_nTypuPar = m_nType;
    r.m_strHodnParText = u"x"_s;
    // No m_nProstr is set. The typed name alone has to lead Update to an item row that the
    // parameter then refers to.
    r.m_pProstr->m_strNazProstr = u"Stan"_s;
    ASSERT_TRUE(r.Update());
    // The inner joins return a row only if the parameter has an item and the item has a unit, so a
    // missing link fails the comparison as well as a wrong kind or unit.
    EXPECT_EQ(Rows(u"SELECT p.nTypuProstr, m.IdeMJ FROM ProstrPar pp JOIN Prostr p ON p.nProstr = pp.nProstr "
                   "JOIN MJ m ON m.nMJ = p.nMJ WHERE pp.nProstrPar = %1"_s.arg(r.GetKey())),
              QStringList{u"%1|-"_s.arg(TypeKey(CRsProstr::kDefaultTypeGuid))});
}

// The catalogue's parameter list deletes a parameter plainly: never asking, only with the right and
// only on the own node.
TEST_P(ParameterRecordsetTest, ACatalogueParameterGoesPlainlyOnlyWithTheRightOnTheOwnNode)
{
    // The same number goes to SetRight and to m_nDeniedRight, so that denying it concerns exactly
    // this recordset.
    constexpr long kRight = 77;
    const QString refusal =
        u"Uživatel '"_s + Product().TestCore().GetUser() + u"' nemá k této funkci přístupové právo!"_s;
    // Row 30 lies on node 1, which is the own node here, and row 31 on node 2.
    Exec(u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParText) VALUES "
         "(30, 'G-PP-30', 1, 20, %1, 'modrá'), (31, 'G-PP-31', 2, 20, %1, 'zelená')"_s.arg(m_nType));
    struct Case
    {
        const char* title;
        long key;
        bool denied;
        QString error;
        QStringList left;
    };
    // The cases share the two rows and run in this order. The refusals leave both in place; the
    // one that succeeds removes row 30 and therefore stands last.
    const Case cases[] = {
        {"without the right", 30, true, refusal, {u"30"_s, u"31"_s}},
        {"another node's row", 31, false, ZyrLoadString(kStrForeignNodeRow), {u"30"_s, u"31"_s}},
        {"an own row with the right", 30, false, {}, {u"31"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Product().m_nDeniedRight = c.denied ? std::optional<long>(kRight) : std::nullopt;
        CRsProstrPar parameter;
        parameter.SetRight(kRight, -1);
        parameter.InitializeWithoutLookups();
        parameter.SetKeyFilter(c.key);
        ASSERT_TRUE(parameter.Open() && !parameter.IsEOF());
        // Offering dependants is allowed on purpose: the empty list of questions below then shows
        // that this delete does not ask even so.
        parameter.SetMayOfferDependants(true);
        QString error;
        // The error stays empty when Delete does not throw, which is what the last case expects.
        try {
            parameter.Delete();
        } catch (const CDBException& e) {
            error = e.m_strError;
        }
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(Product().m_messages.m_questions.empty());
        EXPECT_EQ(Rows(u"SELECT nProstrPar FROM ProstrPar ORDER BY nProstrPar"_s), c.left);
    }
}

TEST_P(ParameterRecordsetTest, ACatalogueParameterTravelsWithItsItem)
{
    CRsProstrPar parameter;
    struct Case
    {
        const char* table;
        long referencedKey;
        bool skipsOwner;
        bool shared;
    };
    // The referenced key decides for Prostr: with 0 the table is shared, with 20 it is not, while
    // it is skipped as the owner both times. Typy stays shared even with key 20, and MJ is neither
    // skipped nor shared.
    const Case cases[] = {
        {"Prostr", 0, true, true}, {"Prostr", 20, true, false}, {"Typy", 20, false, true},
        {"Uzle", 1, false, true},  {"MJ", 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QLatin1String(c.table);
        EXPECT_EQ(parameter.GetTransfer().SkipsOwnerTable(table), c.skipsOwner);
        EXPECT_EQ(parameter.GetTransfer().IsSharedTable(table, nullptr, false, c.referencedKey), c.shared);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ParameterRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
