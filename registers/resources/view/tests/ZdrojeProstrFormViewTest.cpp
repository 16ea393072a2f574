#include "app/entity/testkit/EntityBaseTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrComboBox.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrEdit.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/ZdrojeProstrForm.h"
#include "registers/view/tests/OpenInFrame.h"

using namespace Qt::StringLiterals;

namespace {

using F = CZdrojeProstrForm;

// The fire brigade with its department, the flood group, and the blanket of the catalogue in
// pieces, which one resource holds.
class ZdrojeProstrFormViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString type = QString::number(TypeKey(CRsProstr::kDefaultTypeGuid));
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s,
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
                 "(4, 'G-OS-4', %1, 1, 'Hasiči'), (2, 'G-OS-2', %1, 1, 'Odbor A')"_s,
                 u"UPDATE OrgStrukt SET nOrgStruktVys = 4 WHERE nOrgStrukt = 2"_s,
                 u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
                 "(3, 'G-SK-3', %1, 'KS01', 'Povodně')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ) VALUES "
                 "(20, 'G-P-20', %1, 'Deka', %2, 5)"_s,
                 u"UPDATE Prostr SET KoefMJMan = '0.25', JeZaokrMJMan = 'N', KoefMJPom = '2.5', JeZaokrMJPom = 'A' "
                 "WHERE nProstr = 20"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                 "nOrg, MnoStav) VALUES (10, 'G-A-10', %1, 1, 'P1', 'Deky sklad', 20, 1, '13')"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%1"_s, node).replace(u"%2"_s, type));
    }
    CZdrojeProstrForm* OpenForm(const QString& filter)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CZdrojeProstrForm, kTplZdrojeProstrForm, filter);
    }
    // The form on a new resource, opened in the context of the group.
    CZdrojeProstrForm* OpenNew(long group = 0)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurSkupiny(group);
        auto* form =
            OpenInFrame<CRsAnZdrojeProstr>(m_frames, new CZdrojeProstrFormAdd, kTplZdrojeProstrFormAdd, u"1 = 0"_s);
        if (form && form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        return form && form->GetState() == CZyrRecordView::kNew ? form : nullptr;
    }
    static CZyrEdit* Edit(CZyrRecordView* form, int id) { return dynamic_cast<CZyrEdit*>(form->GetControl(id)); }
    static QString Text(CZyrRecordView* form, int id)
    {
        QWidget* control = form->GetControl(id);
        if (auto* edit = dynamic_cast<CZyrEdit*>(control))
            return edit->GetText();
        auto* combo = dynamic_cast<CZyrComboBox*>(control);
        return combo ? combo->currentText() : u"?"_s;
    }
};

TEST_P(ZdrojeProstrFormViewTest, TheFormShowsTheResourceWithItsItemAndUnit)
{
    auto* form = OpenForm(u"AnZdroje.nAnZdroje = 10"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(form, F::kNazAnZdroje), u"Deky sklad"_s);
    EXPECT_EQ(Text(form, F::kNazProstr), u"Deka"_s);
    EXPECT_EQ(Text(form, F::kIdeMJ), u"ks"_s);
    EXPECT_EQ(Text(form, F::kNazOrg), u"Hasiči"_s);
    EXPECT_EQ(Text(form, F::kNazChar), u"Kapacitní"_s);
    EXPECT_EQ(Text(form, F::kMnoMan), u"3.25000"_s);
    EXPECT_EQ(Text(form, F::kMnoPom), u"33"_s) << "the item rounds the auxiliary quantity to whole numbers";
}

TEST_P(ZdrojeProstrFormViewTest, ANewResourceInAGroupsContextStartsInTheGroup)
{
    auto* inGroup = OpenNew(3);
    ASSERT_TRUE(inGroup) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(inGroup, F::kIdeSkupiny), u"KS01"_s);
    EXPECT_EQ(Text(inGroup, F::kNazSkupiny), u"Povodně"_s);
    auto* plain = OpenNew();
    ASSERT_TRUE(plain);
    EXPECT_EQ(Text(plain, F::kIdeSkupiny), QString());
    // Without a quantity the converted ones are empty.
    EXPECT_EQ(Text(plain, F::kMnoMan), QString());
    EXPECT_EQ(Text(plain, F::kMnoPom), QString());
}

TEST_P(ZdrojeProstrFormViewTest, AUnitNeedsItsOrganisationAndAResourceWithoutItemItsName)
{
    auto* form = OpenNew();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    Edit(form, F::kNazOrgStrukt)->setText(u"Odbor A"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název organizace\" není vyplněné !"_s});
    m_boxes.m_texts.clear();
    Edit(form, F::kNazOrgStrukt)->setText(QString());
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název zdroje\" není vyplněné !"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje"_s), QStringList{u"1"_s}) << "nothing saved";
    m_boxes.m_texts.clear();
    Edit(form, F::kNazAnZdroje)->setText(u"Pytle"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT NazAnZdroje, KodTypu FROM AnZdroje WHERE nAnZdroje <> 10"_s), QStringList{u"Pytle|1"_s});
}

TEST_P(ZdrojeProstrFormViewTest, PickingAUnitFillsTheOrganisationAndPickingAnItemItsNameKindAndUnit)
{
    auto* form = OpenNew();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    auto* means = static_cast<CRsAnZdrojeProstr*>(form->GetRecordset());
    CRsOrgStrukt unit;
    unit.InitializeWithoutLookups();
    unit.SetKeyFilter(2);
    ASSERT_TRUE(unit.Open());
    form->ExchangeSingleControl(F::kPickOrgStrukt, &unit, false, means->m_pOrgStrukt);
    EXPECT_EQ(Text(form, F::kNazOrgStrukt), u"Odbor A"_s);
    EXPECT_EQ(Text(form, F::kNazOrg), u"Hasiči"_s);
    CRsProstr item;
    item.InitializeWithoutLookups();
    item.SetKeyFilter(20);
    ASSERT_TRUE(item.Open());
    form->ExchangeSingleControl(F::kPickProstr, &item, false, means->m_pProstr);
    EXPECT_EQ(Text(form, F::kNazProstr), u"Deka"_s);
    EXPECT_EQ(Text(form, F::kIdeMJ), u"ks"_s);
    EXPECT_EQ(Text(form, F::kNazTypu), u"_Nezařazené kapacitní prostředky"_s);
    EXPECT_EQ(Text(form, F::kNazChar), u"Kapacitní"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nProstr, nOrg, nOrgStrukt FROM AnZdroje WHERE nAnZdroje <> 10"_s),
              QStringList{u"20|1|2"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZdrojeProstrFormViewTest);

} // namespace
