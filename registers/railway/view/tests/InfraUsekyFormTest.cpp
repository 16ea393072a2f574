/*
 * Drives the form for a railway section with the commands a user gives, then checks the message
 * boxes, the controls and the stored rows. The fixture seeds two points and one section for each
 * test, and OpenSection opens a chosen form class on one key. Messages gather in m_boxes.m_texts,
 * so the list is cleared before each command whose messages are compared.
 */
#include "registers/railway/view/infra/InfraUsekyForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/tests/InfraFormTest.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Traffic points Praha (1) and Kolín (2); section 10 from Praha to Kolín.
class InfraUsekyFormTest : public InfraFormTest
{
protected:
    void SetUp() override
    {
        InfraFormTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp ends only that function, so the state is
        // asked again before any SQL runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        AddPragueAndKolin();
        // Inserted after the points, because the row refers to them by their keys 1 and 2.
        Db().ExecuteSQL(u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku, nInfraDopravnyZ, "
                        "nInfraDopravnyDo) VALUES (10, 'G-IU-10', %1, '011', 1, 2)"_s.arg(m_nOwnNode));
    }
    template <typename Form> CInfraUsekyForm* OpenSection(int templateId, long key)
    {
        // Key 0 matches no seeded row; with the Add form the test expects the state kNew from it.
        return OpenForm<Form, CRsInfraUseky>(templateId, u"InfraUseky.nInfraUseku = %1"_s.arg(key));
    }
};

// A new section asks for its number and both end points, name and identifier, in that order, and
// stores nothing before; a picked point fills its own end only.
TEST_P(InfraUsekyFormTest, ANewSectionNeedsItsNumberAndBothEnds)
{
    CInfraUsekyForm* form = OpenSection<CInfraUsekyFormAdd>(kTplInfraUsekyFormAdd, 0);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Číslo\" není vyplněné !"_s});
    auto* number = dynamic_cast<QLineEdit*>(form->GetControl(kIdeUseku));
    ASSERT_NE(number, nullptr);
    number->setText(u"012"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Z dopravny\" není vyplněné !"_s});
    // The one row is the seeded section 10, so neither refused save has added anything.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM InfraUseky"_s), QStringList{u"1"_s});

    CRsInfraDopravny picked;
    picked.Initialize();
    // Kolín (2) goes to the start and Praha (1) to the end, the reverse of section 10. The saved
    // "2|1" therefore shows that the two ends are not swapped or copied from one another.
    picked.SetKeyFilter(2);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    // As a pick returns: the picked row for the field's lookup.
    auto* section = dynamic_cast<CRsInfraUseky*>(form->GetRecordset());
    ASSERT_NE(section, nullptr);
    // Both ends look up the same kind of record, so the picker's id and the lookup recordset
    // passed last tell which end the row is for.
    form->ExchangeSingleControl(kPickNazDopravnyZ, &picked, false, section->m_pDopravnyZ);
    EXPECT_EQ(Texts(form, {kNazDopravnyZ, kIdeDopravnyZ, kNazDopravnyDo, kIdeDopravnyDo}),
              (QStringList{u"Kolín"_s, u"5437"_s, QString(), QString()}));
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Do dopravny\" není vyplněné !"_s});
    // The one recordset serves both picks: it is closed, given the other key and opened again.
    picked.Close();
    picked.SetKeyFilter(1);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    form->ExchangeSingleControl(kPickNazDopravnyDo, &picked, false, section->m_pDopravnyDo);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList());
    EXPECT_EQ(Rows(u"SELECT nInfraDopravnyZ, nInfraDopravnyDo FROM InfraUseky WHERE IdeUseku = '012'"_s),
              QStringList{u"2|1"_s});
}

// "Mosty" and "Tunely" open the section's bridges and tunnels once it is saved, and nothing before.
TEST_P(InfraUsekyFormTest, BridgesAndTunnelsOpenForASavedSectionOnly)
{
    COpenRecorder recorder;
    CInfraUsekyForm* fresh = OpenSection<CInfraUsekyFormAdd>(kTplInfraUsekyFormAdd, 0);
    ASSERT_NE(fresh, nullptr);
    ZyrSendCommand(fresh, kMostyUseku);
    ZyrSendCommand(fresh, kTunelyUseku);
    EXPECT_TRUE(recorder.TemplateIds().empty());
    m_frames.clear();
    CInfraUsekyForm* form = OpenSection<CInfraUsekyForm>(kTplInfraUsekyForm, 10);
    ASSERT_NE(form, nullptr) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Texts(form, {kIdeUseku, kNazDopravnyZ, kIdeDopravnyZ, kNazDopravnyDo, kIdeDopravnyDo}),
              (QStringList{u"011"_s, u"Praha"_s, u"5457"_s, u"Kolín"_s, u"5437"_s}));
    // Zeroed first, so that the 10 read below can only have been set by the command.
    Param().SetCurInfraUseky(0);
    ZyrSendCommand(form, kMostyUseku);
    EXPECT_EQ(Param().GetCurInfraUseky(), 10);
    ZyrSendCommand(form, kTunelyUseku);
    EXPECT_EQ(recorder.TemplateIds(), (std::vector{kTplInfraMostyList, kTplInfraTunelyList}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(InfraUsekyFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
