/*
 * Drives the edit members of threats, consequences, coefficients, types and parameter values as a
 * form would, and checks what they write into the bound records. The tests bind a member to a
 * field and its record, enter a text or pick an item, and read the fields that should follow. The
 * calculated values form a chain: the frequency gives the probability, the impact and the
 * coefficients give the computed impact, and the product of both is the risk. Whether a threat
 * carries a consequence row decides if that chain has anywhere to end.
 */
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/NumberText.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrNumber.h"
#include "plan/RsKpObj.h"
#include "plan/view/NazTypuTpCb.h"
#include "product/core/RsTypy.h"
#include "product/core/seed/SeedType.h"
#include "product/core/seed/SeedTypeTables.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/codelists/RiskCb.h"
#include "risk/view/threats/QelEditMemberCodes.h"

#include <QWidget>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Must agree with the nUzlu values of 1 in the rows SetUp writes and with the filter text the
// coefficient test expects.
constexpr long kOwnNode = 1;
// Control id the members are bound under; where one form carries several, 1 or 2 is added to keep
// them apart.
constexpr int kField = 9287;

// Chooses the item as the user does; false when the combo does not offer it.
bool Choose(CZyrComboBox& combo, const QString& item)
{
    // An empty item finds the blank entry of the list, which is how the tests take a choice back.
    const int index = combo.findText(item, Qt::MatchExactly);
    if (index < 0)
        return false;
    // Qt emits activated only for a choice the user makes, so after the index is set from code the
    // reaction is started by calling OnSelected.
    combo.setCurrentIndex(index);
    combo.OnSelected();
    return true;
}

// A number as the user's locale shows it.
QString Shown(const char* plain, int decimals)
{
    // The plain text has a decimal point and the result the locale's separator: 0.5 with one
    // decimal reads 0,5 where a comma is used.
    CZyrNumber number(decimals);
    number.SetText(QString::fromLatin1(plain));
    return number.Format();
}

// The risk text of a consequence: the number with three decimals as the locale shows it.
QString Risk(const QString& plain)
{
    CZyrNumber number(3);
    number.SetText(plain);
    return number.Format();
}

// A threat as its form holds it: the threat opened on its row, the list of its consequences and
// the consequence the form edits. Without the form the threat has neither.
struct SThreat
{
    SThreat(CZyrDatabase* pDb, bool onForm) : threat(pDb)
    {
        // Both are attached before the threat is opened. The threat takes them over through the
        // unique_ptr, so row is only a borrowed pointer and must not be used once the threat is
        // gone.
        if (onForm) {
            auto* list =
                threat.AddChild(u"nOhrozeni"_s, u"OhrozDusl_nOhrozeni_Mf"_s, std::make_unique<CRsOhrozDusl>(pDb));
            row = threat.AddSubRecord(list, std::make_unique<CRsOhrozDusl>(pDb), &threat.m_nOhrozeni, 7193);
        }
        threat.SetFilter(u"nOhrozeni = 1"_s);
        // GoogleTest's ASSERT macros return from the function and cannot stand in a constructor,
        // so a threat that does not open is reported here and the test runs on.
        EXPECT_TRUE(threat.Open() && !threat.IsEOF());
        threat.Edit();
    }
    CRsOhrozeni threat;
    CRsOhrozDusl* row = nullptr;
};

// This installation is node 1. Frequencies, coefficients and consequences of node 1, of node 2
// and shared ones; coefficient group 5 and coefficients without a group.
class RiskMemberTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it has to be asked
        // for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The members choose rows by this node, so it is set before a test creates any of them.
        Product().TestCore().TestParam().m_nOwnNode = kOwnNode;
        // Several rows differ only in what must not be mixed up. Classes 2 and 3 share the number
        // 0.5 and consequences 1 and 3 share a name, but each pair is split between nodes 2 and 1.
        // Coefficient 6 would fit group 5 but belongs to node 2. A NULL nUzlu marks a shared row.
        // KodKoefDopad is 0 for coefficients that multiply and 1 for those that divide, so
        // 'Polovina' holds 2 and halves.
        for (const char* sql : {
                 "INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu) VALUES (1, 'T1', 1)",
                 "INSERT INTO MnoRok (nMnoRok, gMnoRok, NazMnoRok, MnoRok, nUzlu) VALUES (1, 'M1', 'Často', 10, 1), "
                 "(2, 'M2', 'Zřídka', 0.5, 2), (3, 'M3', 'Půlročně', 0.5, 1), (4, 'M4', 'Denně', 365, NULL)",
                 "INSERT INTO KoefSkup (nKoefSkup, gKoefSkup, NazKoefSkup, nUzlu) VALUES (5, 'S5', 'Pátá', 1)",
                 "INSERT INTO KoefDopad (nKoefDopad, gKoefDopad, NazKoefDopad, KodKoefDopad, KoefDopad, nKoefSkup, "
                 "nUzlu) VALUES (1, 'K1', 'Dvojnásobek', 0, 2, 5, 1), (2, 'K2', 'Trojnásobek', 0, 3, 5, NULL), "
                 "(3, 'K3', 'Desetinásobek', 0, 10, NULL, 1), (4, 'K4', 'Polovina', 1, 2, 5, 1), "
                 "(5, 'K5', 'Čtvrtina', 1, 4, NULL, 1), (6, 'K6', 'Cizí', 0, 7, 5, 2)",
                 "INSERT INTO Dusledky (nDusledku, gDusledku, NazDusledku, DopadPrum, nUzlu) VALUES "
                 "(1, 'D1', 'Požár O''Brien', 12, 1), (2, 'D2', 'Povodeň', NULL, 1), (3, 'D3', 'Požár O''Brien', 99, "
                 "2)",
             })
            ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    }

    CZyrDatabase* Db() { return Product().GetDatabase(); }
};

// The frequency selects the class of this node with that number, the probability follows and the
// edited consequence's risk with it; without the form there is no consequence to follow.
TEST_P(RiskMemberTest, TheYearlyFrequencySelectsItsClassAndGivesTheProbability)
{
    // The expected probabilities equal the frequency divided by 365.243: 10 gives 0.027379, and
    // times the impact 1000 the risk is 27.379. For 0.5 class 3 is chosen, as class 2 belongs to
    // node 2. 365 matches only the shared class 4, which is not taken, so the class becomes the
    // pseudo null just as for 4, which has no class. An empty frequency empties probability and
    // risk but keeps the class.
    const struct
    {
        QString typed;
        long frequencyClass;
        QString probability;
        QString risk; // of a computed impact 1000
    } cases[] = {
        {Shown("10", 0), 1, u"0.027379032589"_s, Risk(u"27.379"_s)},
        {Shown("0.5", 1), 3, u"0.001368951629"_s, Risk(u"1.369"_s)},
        {Shown("365", 0), kPseudoNullLong, u"0.999334689508"_s, Risk(u"999.335"_s)},
        {Shown("4", 0), kPseudoNullLong, u"0.010951613036"_s, Risk(u"10.952"_s)},
        {QString(), 7, QString(), QString()},
    };
    for (const bool onForm : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString() + (onForm ? " on the form" : " elsewhere"));
            QWidget form;
            SThreat threat(Db(), onForm);
            // No class has key 7, so the checks can tell a class left alone (7 stays) from one
            // that was cleared (pseudo null).
            threat.threat.m_nMnoRok = 7;
            if (threat.row) {
                // The computed impact is given directly, so the risk depends on the probability
                // alone; the '?' would still be there if the risk were not calculated.
                threat.row->m_strDopadVyp = u"1000"_s;
                threat.row->m_varMiraRizika = u"?"_s;
            }
            CMnoRokEd frequency(QE::MnoRok);
            ASSERT_TRUE(frequency.Bind(&form, kField, &threat.threat.m_strMnoRok, &threat.threat));
            frequency.setText(c.typed);
            EXPECT_TRUE(frequency.CommitValue());
            EXPECT_EQ(threat.threat.m_nMnoRok, c.frequencyClass);
            EXPECT_EQ(threat.threat.m_strPravdOhrozeni, c.probability);
            if (threat.row) {
                EXPECT_EQ(threat.row->m_varMiraRizika, c.risk);
            }
        }
    }
}

// A consequence named on the threat's form takes the average impact of this node's consequence of
// that name, and its impact, computed impact and risk follow; a consequence without an average,
// an unknown name and a consequence off the form change nothing.
TEST_P(RiskMemberTest, AConsequenceNamedOnTheThreatsFormTakesItsAverageImpact)
{
    // The average 12 times the threat's coefficient 2 gives 24.000, and times the probability
    // 0.003 a risk of 0.072. The consequence of the same name on node 2 has 99 and would give
    // 198.000. The other cases keep the values set before the commit: 5, 7, 'N' and '?'. The
    // apostrophe in the name also shows that it reaches the query properly quoted.
    const struct
    {
        QString typed;
        bool onForm;
        double impact;
        QString computed;
        QString average;
        QString risk;
    } cases[] = {
        {u"Požár O'Brien"_s, true, 12, u"24.000"_s, u"A"_s, Risk(u"0.072"_s)},
        {u"Povodeň"_s, true, 5, u"7"_s, u"N"_s, u"?"_s},
        {u"Neznámý"_s, true, 5, u"7"_s, u"N"_s, u"?"_s},
        {QString(), true, 5, u"7"_s, u"N"_s, u"?"_s},
        {u"Požár O'Brien"_s, false, 5, u"7"_s, u"N"_s, u"?"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QWidget form;
        SThreat threat(Db(), true);
        threat.threat.m_strPravdOhrozeni = u"0.003"_s;
        // The coefficient is filled in by hand, key and number, so that the computed impact has a
        // factor without a combo choosing one.
        threat.threat.m_pKoefDopadNas->m_nKoefDopad = 1;
        threat.threat.m_pKoefDopadNas->m_strKoefDopad = u"2"_s;
        CRsOhrozDusl alone(Db());
        // The row named alone has no threat around it, so there is no coefficient or probability
        // to calculate with, even though a threat with a form exists beside it.
        CRsOhrozDusl* row = c.onForm ? threat.row : &alone;
        row->m_strDopad = u"5"_s;
        row->m_strDopadVyp = u"7"_s;
        row->m_strJeDopadPrum = u"N"_s;
        row->m_varMiraRizika = u"?"_s;
        CNazDusledkuEd consequence(QE::NazDusledku);
        ASSERT_TRUE(consequence.Bind(&form, kField, &row->m_pDusledky->m_strNazDusledku, row->m_pDusledky));
        consequence.setText(c.typed);
        EXPECT_TRUE(consequence.CommitValue());
        EXPECT_DOUBLE_EQ(StringToDouble(row->m_strDopad), c.impact);
        EXPECT_EQ(row->m_strDopadVyp, c.computed);
        EXPECT_EQ(row->m_strJeDopadPrum, c.average);
        EXPECT_EQ(row->m_varMiraRizika, c.risk);
    }

    // The impact of a consequence with an average impact cannot be typed over it.
    QWidget form;
    SThreat threat(Db(), true);
    // The refusal rests on the name and average held by the row's consequence lookup; both are set
    // directly, and the name comes back in the message.
    threat.row->m_pDusledky->m_strNazDusledku = u"Požár O'Brien"_s;
    threat.row->m_pDusledky->m_strDopadPrum = u"12"_s;
    CDopadEd impact(QE::Dopad);
    ASSERT_TRUE(impact.Bind(&form, kField, &threat.row->m_strDopad, threat.row));
    impact.setText(u"3"_s);
    // The box texts pile up in the fixture, so they are cleared to leave only the message of this
    // commit.
    m_boxes.m_texts.clear();
    EXPECT_FALSE(impact.CommitValue());
    EXPECT_EQ(
        m_boxes.m_texts,
        QStringList({u"U důsledku 'Požár O'Brien' je uveden průměrný dopad, dopad důsledku proto nelze zadat!"_s}));
}

// On the threat's form the chosen class's number becomes the threat's frequency.
TEST_P(RiskMemberTest, AFrequencyClassChosenOnTheThreatsFormSetsTheFrequency)
{
    const struct
    {
        bool onForm;
        QString chosen;
        QString frequency; // "3" stays when nothing is taken
    } cases[] = {
        {true, u"Často"_s, u"10"_s},
        {true, u"Denně"_s, u"365"_s},
        {true, QString(), QString()},
        {false, u"Často"_s, u"3"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        QWidget form;
        SThreat threat(Db(), c.onForm);
        threat.threat.m_strMnoRok = u"3"_s;
        CNazMnoRokCb classes(QS::NazMnoRok);
        ASSERT_TRUE(classes.Bind(&form, kField, &threat.threat.m_nMnoRok, &threat.threat));
        // The classes come in the order of their numbers, 0.5, 10 and 365, not by name. The shared
        // class is offered here although typing its number does not select it, and the class of
        // node 2 is missing.
        EXPECT_EQ(ComboItems(classes), QStringList({QString(), u"Půlročně"_s, u"Často"_s, u"Denně"_s}));
        ASSERT_TRUE(Choose(classes, c.chosen));
        // Rounding to whole numbers makes the comparison independent of the decimals the frequency
        // is stored with; an empty frequency is compared as it stands.
        EXPECT_EQ(c.frequency.isEmpty() ? threat.threat.m_strMnoRok : RoundNumberText(threat.threat.m_strMnoRok, 0),
                  c.frequency);
    }
}

// The coefficients offered are those of the group of the coefficient the threat or consequence
// holds, or those without a group; other records see the node's coefficients of the kind.
TEST_P(RiskMemberTest, CoefficientCombosOfferTheCoefficientsOfTheHeldGroup)
{
    const QString node = u"(KoefDopad.nUzlu = 1 OR KoefDopad.nUzlu IS NULL )"_s;
    // Group 5 with a multiplying coefficient leaves 1 and the shared 2, while 6 drops out by its
    // node. The pseudo null and 0 both count as no group and give IS NULL. The kind is not part of
    // the expected filter, yet it limits the items: with group 5 a dividing combo offers only
    // 'Polovina'. The last case has no record, so its group 5 has no effect.
    const struct
    {
        bool dividing;
        bool onRow; // the consequence's coefficient, else the threat's
        bool threatRecord;
        long group;
        QString filter;
        QStringList items;
    } cases[] = {
        {false, false, true, 5, node + u" AND nKoefSkup = 5"_s, {QString(), u"Dvojnásobek"_s, u"Trojnásobek"_s}},
        {false, true, true, kPseudoNullLong, node + u" AND nKoefSkup IS NULL"_s, {QString(), u"Desetinásobek"_s}},
        {true, true, true, 5, node + u" AND nKoefSkup = 5"_s, {QString(), u"Polovina"_s}},
        {true, false, true, 0, node + u" AND nKoefSkup IS NULL"_s, {QString(), u"Čtvrtina"_s}},
        {false, false, false, 5, node, {QString(), u"Dvojnásobek"_s, u"Trojnásobek"_s, u"Desetinásobek"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        QWidget form;
        SThreat threat(Db(), true);
        CRsOhrozDusl* row = threat.row;
        CRsKoefDopad* held = c.onRow ? (c.dividing ? row->m_pKoefDopadDel : row->m_pKoefDopadNas)
                                     : (c.dividing ? threat.threat.m_pKoefDopadDel : threat.threat.m_pKoefDopadNas);
        // The group is read from the held coefficient's lookup, not from the key the combo is
        // bound to, so it must be set before the combo is filled.
        held->m_nKoefSkup = c.group;
        long* key = c.onRow ? (c.dividing ? &row->m_nKoefDopadDel : &row->m_nKoefDopadNas)
                            : (c.dividing ? &threat.threat.m_nKoefDopadDel : &threat.threat.m_nKoefDopadNas);
        CZyrRecordset* record = c.onRow ? static_cast<CZyrRecordset*>(row) : &threat.threat;
        // The combo also has the form as its Qt parent; declared after the form, it is destroyed
        // first and leaves the parent's child list by itself.
        std::unique_ptr<CZyrComboBoxWithN> combo;
        if (c.dividing)
            combo = std::make_unique<CNazKoefDopadCb>(QS::NazKoefDopadDelici, QString(), &form);
        else
            combo = std::make_unique<CNazKoefDopadCb>(QS::NazKoefDopadNasobici, QString(), &form);
        long free = kPseudoNullLong;
        ASSERT_TRUE(c.threatRecord ? combo->Bind(&form, kField, key, record)
                                   : combo->Bind(&form, kField, &free, nullptr));
        // The form shows the record, and the list follows its group.
        EXPECT_TRUE(combo->UpdateValue(false));
        EXPECT_EQ(combo->GetListFilter(), c.filter);
        EXPECT_EQ(ComboItems(*combo), c.items);
    }
}

// A coefficient chosen on the threat's form, of the threat or of the consequence, enters the
// consequence's computed impact and risk at once; off the form the coefficient row stays.
TEST_P(RiskMemberTest, ACoefficientChosenOnTheThreatsFormRecomputesTheImpact)
{
    // The form is declared before the combos that name it as parent. They live on the stack, and a
    // parent destroyed first would try to delete them.
    QWidget form;
    SThreat threat(Db(), true);
    CRsOhrozDusl* row = threat.row;
    threat.threat.m_strPravdOhrozeni = u"0.003"_s;
    row->m_strDopad = u"10"_s;
    // Both lookups get group 5 before their combos are filled; otherwise 'Trojnásobek' and
    // 'Polovina', which belong to that group, would not be offered.
    for (CRsKoefDopad* held : {threat.threat.m_pKoefDopadNas, row->m_pKoefDopadDel})
        held->m_nKoefSkup = 5;
    CNazKoefDopadCb threatFactor(QS::NazKoefDopadNasobici, QString(), &form);
    CNazKoefDopadCb rowDivisor(QS::NazKoefDopadDelici, QString(), &form);
    ASSERT_TRUE(threatFactor.Bind(&form, kField, &threat.threat.m_nKoefDopadNas, &threat.threat));
    ASSERT_TRUE(rowDivisor.Bind(&form, kField + 1, &row->m_nKoefDopadDel, row));
    EXPECT_TRUE(threatFactor.UpdateValue(false));
    EXPECT_TRUE(rowDivisor.UpdateValue(false));
    // The steps build on each other and cannot be reordered. From impact 10: times 3 is 30,
    // divided by 2 is 15, without the factor 10 / 2 is 5, and without either the impact is 10
    // again. That last value is the impact's own text, with no decimals added. Each risk is the
    // computed impact times 0.003, so 15 gives 0.045.
    const struct
    {
        CZyrComboBox* combo;
        QString chosen;
        QString computed;
        QString risk;
    } steps[] = {
        {&threatFactor, u"Trojnásobek"_s, u"30.000"_s, Risk(u"0.09"_s)},
        {&rowDivisor, u"Polovina"_s, u"15.000"_s, Risk(u"0.045"_s)},
        {&threatFactor, QString(), u"5.000"_s, Risk(u"0.015"_s)},
        {&rowDivisor, QString(), u"10"_s, Risk(u"0.03"_s)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.chosen.toStdString());
        ASSERT_TRUE(Choose(*step.combo, step.chosen));
        EXPECT_EQ(row->m_strDopadVyp, step.computed);
        EXPECT_EQ(row->m_varMiraRizika, step.risk);
    }

    SThreat elsewhere(Db(), false);
    elsewhere.threat.m_pKoefDopadNas->m_nKoefSkup = 5;
    CNazKoefDopadCb factor(QS::NazKoefDopadNasobici, QString(), &form);
    ASSERT_TRUE(factor.Bind(&form, kField + 2, &elsewhere.threat.m_nKoefDopadNas, &elsewhere.threat));
    EXPECT_TRUE(factor.UpdateValue(false));
    ASSERT_TRUE(Choose(factor, u"Dvojnásobek"_s));
    EXPECT_EQ(elsewhere.threat.m_nKoefDopadNas, 1);
    // The key was taken, but the coefficient's number was not loaded into the lookup, as there is
    // no consequence to calculate with it.
    EXPECT_TRUE(elsewhere.threat.m_pKoefDopadNas->m_strKoefDopad.isEmpty());
}

// The type chosen for a threat or a plan chapter shows its parent type beside it; a type combo on
// another record leaves the parent alone.
TEST_P(RiskMemberTest, AChosenTypeShowsItsParentType)
{
    CRsOhrozeniTypy threat(Db());
    CRsKpObj chapter(Db());
    // The chapter gets its type lookup on Int001 here by hand, while the threat records bring
    // theirs as m_pTypy.
    CRsTypy* chapterType = chapter.AddLookup(&chapter.m_nInt001, u"Int001"_s, std::make_unique<CRsTypy>(Db()));
    CRsOhrozeniTypy otherThreat(Db());
    const struct
    {
        std::function<CZyrComboBoxWithN*()> make;
        long* key;
        CZyrRecordset* record;
        CZyrRecordset* typeLookup;
        bool shown;
    } cases[] = {
        {[] { return new CNazTypuOhrozeniCb(QS::NazTypuOhrozeni); }, &threat.m_nTypuOhrozeni, &threat, threat.m_pTypy,
         true},
        {[] { return new CNazTypuTpCb(QS::NazTypuTp); }, &chapter.m_nInt001, &chapter, chapterType, true},
        {[] { return new CNazTypuTpCb(QS::NazTypuTp); }, &otherThreat.m_nTypuOhrozeni, &otherThreat,
         otherThreat.m_pTypy, false},
    };
    for (const auto& c : cases) {
        QWidget form;
        std::unique_ptr<CZyrComboBoxWithN> combo(c.make());
        ASSERT_TRUE(combo->Bind(&form, kField, c.key, c.record));
        ASSERT_GT(combo->count(), 2);
        // Several choices on one combo make sure that the parent type is replaced each time and
        // not just filled once.
        for (const int index : {2, 1, 0}) {
            combo->setCurrentIndex(index);
            const long chosen = combo->GetSelectedKey();
            SCOPED_TRACE(combo->itemText(index).toStdString());
            ASSERT_TRUE(combo->Validate());
            // A cast of a null pointer stays null, so the checks below can still tell a parent
            // that was never attached.
            auto* parent = static_cast<CRsTypy*>(c.typeLookup->GetParentLookup());
            if (!c.shown) {
                EXPECT_EQ(parent, nullptr);
                continue;
            }
            ASSERT_NE(parent, nullptr);
            const QString expected =
                chosen == kPseudoNullLong
                    ? QString()
                    : Rows(u"SELECT p.NazTypu FROM Typy c, Typy p WHERE c.nTypuVys = p.nTypu AND c.nTypu = %1"_s.arg(
                               chosen))
                          .value(0);
            // A type without a parent row would give an empty expected name and could match an
            // empty result by chance; this makes sure a chosen type really has one.
            EXPECT_FALSE(chosen != kPseudoNullLong && expected.isEmpty());
            EXPECT_EQ(parent->m_strNazTypu, expected);
        }
    }
}

// A parameter value, whose columns the form binds all, takes the column of the kind its type has.
TEST_P(RiskMemberTest, AParameterValueTakesTheKindOfItsParameterType)
{
    // The kind follows the chosen parameter type. Without a type the two members differ:
    // CHodnParEd falls back to a number and CHodnZdrojeParEd to a text.
    const struct
    {
        bool resource;
        std::span<const CSeedType> (*rows)();
        const char* type; // none: no type chosen
        int kind;
    } cases[] = {
        {false, MeansParameterRows, "Palivo [druh]", CZyrEditUniv::kText},
        {false, MeansParameterRows, "Obvod [cm]", CZyrEditUniv::kNumber},
        {false, MeansParameterRows, nullptr, CZyrEditUniv::kNumber},
        {true, ResourceParameterRows, "Stav tachometru", CZyrEditUniv::kNumber},
        {true, ResourceParameterRows, "V evidenci ode dne", CZyrEditUniv::kDate},
        {true, ResourceParameterRows, "Je v celním skladu", CZyrEditUniv::kAN},
        {true, ResourceParameterRows, "Barva", CZyrEditUniv::kText},
        {true, ResourceParameterRows, nullptr, CZyrEditUniv::kText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type ? c.type : "no type");
        QWidget form;
        // Declared before the edit, which keeps a pointer to it, so the combo outlives the edit.
        CZyrComboBoxWithN types;
        if (c.type) {
            // The key is found through the seed row's guid rather than written down; a name
            // missing from the seed stops the test at the next check.
            const long key = TypeKey(FindSeedTypeGuid(c.rows(), QString::fromUtf8(c.type)));
            ASSERT_GT(key, 0);
            types.addItem(QString::fromUtf8(c.type), qlonglong(key));
            types.setCurrentIndex(0);
        }
        CRsAnZdrojePar value(Db());
        value.m_strHodnParText = u"modrá"_s;
        value.m_strHodnParNum = u"12.5"_s;
        value.m_strHodnParLog = u"A"_s;
        std::unique_ptr<CHodnParEd> edit(c.resource ? new CHodnZdrojeParEd(QE::HodnZdrojePar, QString(), &form)
                                                    : new CHodnParEd(QE::HodnPar, QString(), &form));
        edit->SetTextColumn(u"HodnParText"_s);
        edit->SetNumberColumn(u"HodnParNum"_s);
        edit->SetDateColumn(u"HodnParDat"_s);
        edit->m_pParamTypeCombo = &types;
        ASSERT_TRUE(edit->Bind(&form, kField, &value.m_strHodnParText, &value.m_strHodnParNum, &value.m_datHodnParDat,
                               &value.m_strHodnParLog, &value));
        EXPECT_TRUE(edit->UpdateValue(false));
        EXPECT_EQ(edit->GetValueType(), c.kind);
        // Both arrays are indexed by the kind, so their order must follow the values of kText,
        // kNumber, kDate and kAN. The last kind reports the text column as its name but shows the
        // value of HodnParLog, 'A'.
        const QString expected[] = {u"HodnParText"_s, u"HodnParNum"_s, u"HodnParDat"_s, u"HodnParText"_s};
        EXPECT_EQ(edit->GetColumnName(), expected[c.kind]);
        // Each kind shows its own column's value.
        const QString shown[] = {u"modrá"_s, u"12"_s, QString(), u"A"_s};
        // Only the start is compared, so 12.5 passes with either decimal separator.
        EXPECT_TRUE(edit->text().startsWith(shown[c.kind])) << edit->text().toStdString();
    }
}

// TEST_P only describes the tests; GoogleTest runs them for the parameters of an instantiation.
ZYR_INSTANTIATE_DATABASE_TESTS(RiskMemberTest);

} // namespace ZYR_UNITY_ID
} // namespace
