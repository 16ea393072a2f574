#include "stock/documents/view/StockItemCheck.h"

#include "product/entity/testkit/RegisterViewTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Stores S1 and S2, groups G1 and G2; account items of the own node: R1 "Deka" (S1, G1), R2 "Stan"
// (S1, G2), R3 "Lopata" (S2, G1), R4 "Vak" (no store, G1), R5 "Sud" (S1, no group) and R'6
// "O'Brien" (S1, G1), R7 "Rukavice" (S1, G1) and R8 "Rukavice" (S2, G1); X1 "Plachta" (S1, G1) of the
// other node and the service SV1 "Oprava" (S1, G1).
class StockItemCheckTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOtherNode);
        Db().ExecuteSQL(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu) VALUES "
                        "(10, 'G-ES-10', %1, 'S1'), (11, 'G-ES-11', %1, 'S2')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup) "
                        "VALUES (20, 'G-EI-20', %1, 'G1'), (21, 'G-EI-21', %1, 'G2')"_s.arg(own));
        Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                        "nEvidSkladu, nEvidInventSkup) VALUES "
                        "(30, 'G-A-30', %1, 1, 'R1', 'Deka', 10, 20), (31, 'G-A-31', %1, 1, 'R2', 'Stan', 10, 21), "
                        "(32, 'G-A-32', %1, 1, 'R3', 'Lopata', 11, 20), "
                        "(33, 'G-A-33', %1, 1, 'R4', 'Vak', NULL, 20), (34, 'G-A-34', %1, 1, 'R5', 'Sud', 10, NULL), "
                        "(35, 'G-A-35', %1, 1, 'R''6', 'O''Brien', 10, 20), "
                        "(38, 'G-A-38', %1, 1, 'R7', 'Rukavice', 10, 20), "
                        "(39, 'G-A-39', %1, 1, 'R8', 'Rukavice', 11, 20), "
                        "(36, 'G-A-36', %2, 1, 'X1', 'Plachta', 10, 20), "
                        "(37, 'G-A-37', %1, 2, 'SV1', 'Oprava', 10, 20)"_s.arg(own, other));
    }
};

TEST_P(StockItemCheckTest, AnAccountItemEntersOnlyADocumentOfItsOwnStoreAndGroup)
{
    const QString inStore = u"' je zařazen do evidenčního skladu '%1'\nNelze ho proto vložit do dokladu "
                            "evidenčního skladu '%2' !"_s;
    const QString inGroup = u"' je zařazen do inventurní skupiny '%1'\nNelze ho proto vložit do dokladu s "
                            "inventurní skupinou '%2' !"_s;
    const QString noStore = u"' není zařazen do evidenčního skladu !\nNejdříve je nutné mít u zdroje (účetní "
                            "položky) vyplněno,\ndo kterého evidenčního skladu patří !"_s;
    const QString noGroup = u"' není zařazen do inventurní skupiny !\nNejdříve je nutné mít u zdroje (účetní "
                            "položky) vyplněno,\ndo které inventurní skupiny patří !"_s;
    const QString newItem = u"'\nvyplňte účetní údaje pomocí volby 'O účetní pol. více'"_s;
    const QString twoStores = u"Zdroj 'Rukavice' je zařazen do více evidenčních skladů ('S1', 'S2') !\nVyplňte "
                              "proto identifikátor zdroje, který do dokladu patří."_s;
    const struct
    {
        QString store, group, identifier, name;
        QString message;  // empty: accepted
        QString resolved; // the identifier of the account item taken when accepted
    } cases[] = {
        // Without store and group a typed identifier is left to the save, a name nobody carries too.
        {QString(), QString(), u"ZZ"_s, u"Nic"_s, QString(), u"ZZ"_s},
        {QString(), QString(), QString(), u"Nic"_s, QString(), QString()},
        {u"S1"_s, u"G1"_s, u"R1"_s, u"Deka"_s, QString(), u"R1"_s},
        {u"S1"_s, u"G1"_s, u"R'6"_s, u"O'Brien"_s, QString(), u"R'6"_s},
        {u"S1"_s, u"G1"_s, u"R3"_s, QString(), u"Zdroj 'R3"_s + inStore.arg(u"S2"_s, u"S1"_s), QString()},
        {u"S1"_s, u"G1"_s, u"R2"_s, QString(), u"Zdroj 'R2"_s + inGroup.arg(u"G2"_s, u"G1"_s), QString()},
        {u"S1"_s, u"G1"_s, u"R4"_s, QString(), u"Zdroj 'R4"_s + noStore, QString()},
        {u"S1"_s, u"G1"_s, u"R5"_s, QString(), u"Zdroj 'R5"_s + noGroup, QString()},
        // A group without a store refuses an item that has one, naming the empty store.
        {QString(), u"G1"_s, u"R1"_s, QString(), u"Zdroj 'R1"_s + inStore.arg(u"S1"_s, QString()), QString()},
        // The store is compared exactly.
        {u"s1"_s, u"G1"_s, u"R1"_s, QString(), u"Zdroj 'R1"_s + inStore.arg(u"S1"_s, u"s1"_s), QString()},
        // Another node's item and a service of the same identifier are not account items here.
        {u"S1"_s, u"G1"_s, u"X1"_s, QString(), u"Pro nový zdroj 'X1"_s + newItem, QString()},
        {u"S1"_s, u"G1"_s, u"SV1"_s, QString(), u"Pro nový zdroj 'SV1"_s + newItem, QString()},
        // The name alone runs the name pass; after a passing identifier the name must pass too.
        {u"S1"_s, u"G1"_s, QString(), u"Stan"_s, u"Zdroj 'Stan"_s + inGroup.arg(u"G2"_s, u"G1"_s), QString()},
        {u"S1"_s, u"G1"_s, u"R1"_s, u"Lopata"_s, u"Zdroj 'Lopata"_s + inStore.arg(u"S2"_s, u"S1"_s), QString()},
        {u"S1"_s, u"G1"_s, u"R1"_s, u"Plachta"_s, u"Pro nový zdroj 'Plachta"_s + newItem, QString()},
        // A name alone names the one item that carries it, wherever it is kept.
        {QString(), QString(), QString(), u"Deka"_s, QString(), u"R1"_s},
        {u"S2"_s, u"G1"_s, QString(), u"Deka"_s, u"Zdroj 'Deka"_s + inStore.arg(u"S1"_s, u"S2"_s), QString()},
        // Items of one name in two stores: the identifier decides, the name is looked for in the document's store
        // and group, and a name the header does not narrow to one item asks for the identifier.
        {u"S1"_s, u"G1"_s, QString(), u"Rukavice"_s, QString(), u"R7"_s},
        {u"S2"_s, u"G1"_s, QString(), u"Rukavice"_s, QString(), u"R8"_s},
        {u"S2"_s, u"G1"_s, u"R8"_s, u"Rukavice"_s, QString(), u"R8"_s},
        {u"S2"_s, u"G2"_s, QString(), u"Rukavice"_s, u"Zdroj 'Rukavice"_s + inGroup.arg(u"G1"_s, u"G2"_s), QString()},
        {QString(), QString(), u"R8"_s, u"Rukavice"_s, QString(), u"R8"_s},
        {QString(), QString(), QString(), u"Rukavice"_s, twoStores, QString()},
        {QString(), u"G1"_s, QString(), u"Rukavice"_s, twoStores, QString()},
    };
    const CStockItemCheck check(&ZyrDb(), m_nOwnNode);
    for (const auto& c : cases) {
        SCOPED_TRACE((c.store + u'/' + c.group + u'/' + c.identifier + u'/' + c.name).toStdString());
        m_boxes.m_texts.clear();
        const std::optional<QString> taken = check.Check(c.store, c.group, c.identifier, c.name);
        EXPECT_EQ(taken.has_value(), c.message.isEmpty());
        EXPECT_EQ(taken.value_or(QString()), c.resolved);
        EXPECT_EQ(m_boxes.m_texts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockItemCheckTest);

} // namespace ZYR_UNITY_ID
} // namespace
