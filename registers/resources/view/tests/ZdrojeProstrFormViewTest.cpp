/*
 * Opens the means resource forms on the seeded rows and checks what they show, what they refuse to
 * save and what a pick fills in. Tests read the controls for the display, the collected message
 * boxes for refusals, and the AnZdroje table for what was really stored. Since the message list
 * keeps growing, it is cleared before a save whose exact message matters.
 */
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/means/ZdrojeProstrForm.h"
#include "registers/resources/view/means/ZdrojeProstrPzForm.h"
#include "registers/resources/view/means/ZdrojeProstrQmtForm.h"
#include "registers/resources/view/tests/ZdrojeProstrFormTestSupport.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ZdrojeProstrFormViewTest : public ZdrojeProstrFormTestBase
{
protected:
    CZdrojeProstrForm* OpenForm(const QString& filter)
    {
        // This overload hides the template of the same name in the base class, so the base has to
        // be named in the call; OpenNew does the same.
        return ZdrojeProstrFormTestBase::OpenForm<CZdrojeProstrForm>(kTplZdrojeProstrForm, filter);
    }
    CZdrojeProstrForm* OpenNew(long group = 0)
    {
        return ZdrojeProstrFormTestBase::OpenNew<CZdrojeProstrFormAdd>(kTplZdrojeProstrFormAdd, group);
    }
};

TEST_P(ZdrojeProstrFormViewTest, TheFormShowsTheResourceWithItsItemAndUnit)
{
    auto* form = OpenForm(u"AnZdroje.nAnZdroje = 10"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(form, kNazAnZdroje), u"Deky sklad"_s);
    EXPECT_EQ(Text(form, kNazProstr), u"Deka"_s);
    EXPECT_EQ(Text(form, kIdeMJ), u"ks"_s);
    EXPECT_EQ(Text(form, kNazOrg), u"Hasiči"_s);
    EXPECT_EQ(Text(form, kNazChar), u"Kapacitní"_s);
    // 13 pieces times 0.25 give 3.25, shown with five decimals because this conversion is not
    // rounded; 13 times 2.5 give 32.5, which becomes 33.
    EXPECT_EQ(Text(form, kMnoMan), u"3.25000"_s);
    EXPECT_EQ(Text(form, kMnoPom), u"33"_s) << "the item rounds the auxiliary quantity to whole numbers";
}

TEST_P(ZdrojeProstrFormViewTest, ANewResourceInAGroupsContextStartsInTheGroup)
{
    auto* inGroup = OpenNew(3);
    ASSERT_TRUE(inGroup) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(inGroup, kIdeSkupiny), u"KS01"_s);
    EXPECT_EQ(Text(inGroup, kNazSkupiny), u"Povodně"_s);
    // Opened without a group after the one with group 3, which also shows that the earlier context
    // does not stick.
    auto* plain = OpenNew();
    ASSERT_TRUE(plain);
    EXPECT_EQ(Text(plain, kIdeSkupiny), QString());
    // Without a quantity the converted ones are empty.
    EXPECT_EQ(Text(plain, kMnoMan), QString());
    EXPECT_EQ(Text(plain, kMnoPom), QString());
}

// One form goes through three saves: a unit without organisation is refused, then a resource with
// neither item nor name, and with the name filled in the third succeeds. The refused saves must
// leave the form open for editing, since the next step goes on with it.
TEST_P(ZdrojeProstrFormViewTest, AUnitNeedsItsOrganisationAndAResourceWithoutItemItsName)
{
    // The general form and the node-role variants that name the resource check alike.
    const std::pair<QString, std::function<CZdrojeProstrForm*()>> forms[] = {
        {u"Pytle"_s, [this] { return OpenNew(); }},
        {u"Pytle PZ"_s,
         [this] { return ZdrojeProstrFormTestBase::OpenNew<CZdrojeProstrPzFormAdd>(kTplZdrojeProstrPzFormAdd); }},
        {u"Pytle QMT"_s,
         [this] { return ZdrojeProstrFormTestBase::OpenNew<CZdrojeProstrQmtFormAdd>(kTplZdrojeProstrQmtFormAdd); }},
    };
    for (const auto& [name, open] : forms) {
        SCOPED_TRACE(name.toStdString());
        auto* form = open();
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        m_boxes.m_texts.clear();
        // Writes just the text. Unlike a pick, this leaves the organisation empty, which is what
        // the first save must object to.
        Edit(form, kNazOrgStrukt)->setText(u"Odbor A"_s);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název organizace\" není vyplněné !"_s});
        m_boxes.m_texts.clear();
        Edit(form, kNazOrgStrukt)->setText(QString());
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název zdroje\" není vyplněné !"_s});
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE NazAnZdroje IS NULL"_s), QStringList{u"0"_s})
            << "nothing saved";
        m_boxes.m_texts.clear();
        Edit(form, kNazAnZdroje)->setText(name);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        // The names differ per form, so the row found is the one this form saved; type 1 is that
        // of the seeded means resource.
        EXPECT_EQ(Rows(u"SELECT KodTypu FROM AnZdroje WHERE NazAnZdroje = '%1'"_s.arg(name)), QStringList{u"1"_s});
    }
}

TEST_P(ZdrojeProstrFormViewTest, PickingAUnitFillsTheOrganisationAndPickingAnItemItsNameKindAndUnit)
{
    auto* form = OpenNew();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    auto* means = static_cast<CRsAnZdrojeProstr*>(form->GetRecordset());
    // A recordset opened on a single key stands in for the row a user would choose in the pick
    // list.
    CRsOrgStrukt unit;
    unit.InitializeWithoutLookups();
    unit.SetKeyFilter(2);
    ASSERT_TRUE(unit.Open());
    // The form's own lookup recordset is the target, so the pick reaches both the controls and the
    // record saved below. The organisation comes along from the unit, whose row points to
    // organisation 1.
    form->ExchangeSingleControl(kPickOrgStrukt, &unit, false, means->m_pOrgStrukt);
    EXPECT_EQ(Text(form, kNazOrgStrukt), u"Odbor A"_s);
    EXPECT_EQ(Text(form, kNazOrg), u"Hasiči"_s);
    CRsProstr item;
    item.InitializeWithoutLookups();
    item.SetKeyFilter(20);
    ASSERT_TRUE(item.Open());
    form->ExchangeSingleControl(kPickProstr, &item, false, means->m_pProstr);
    EXPECT_EQ(Text(form, kNazProstr), u"Deka"_s);
    EXPECT_EQ(Text(form, kIdeMJ), u"ks"_s);
    EXPECT_EQ(Text(form, kTypProstr), u"_Nezařazené kapacitní prostředky"_s);
    EXPECT_EQ(Text(form, kNazChar), u"Kapacitní"_s);
    // No name was typed, yet the save passes without a message, because the resource now has an
    // item.
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // Leaves out the seeded resource 10, so the one remaining row is the new one: item 20,
    // organisation 1, unit 2.
    EXPECT_EQ(Rows(u"SELECT nProstr, nOrg, nOrgStrukt FROM AnZdroje WHERE nAnZdroje <> 10"_s),
              QStringList{u"20|1|2"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZdrojeProstrFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
