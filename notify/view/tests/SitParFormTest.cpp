/*
 * Drives the form of a parameter definition the way a user would and checks which value controls
 * it shows and what it stores. The fixture writes four definitions that differ in format, and Open
 * shows one of them, or a new one, in a frame. ShownSets turns the visibility of the controls into
 * a short text, while Rows reads the database, so the tests can tell what is hidden from what is
 * deleted. Message boxes are recorded in m_boxes, and an empty record means that a command went
 * through without a message.
 */
#include "notify/reports/view/SitParForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"

#include <QComboBox>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Definitions of each format of the own node; "Hladina" (a text definition) has the allowed text "nízká".
class SitParFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // KodSitPar 0 is text, 1 number and 2 date; definition 4 has no format at all. The keys 1
        // to 4 are relied on below, where a key above 4 means a newly saved definition.
        for (QString sql : {
                 u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES (1, 'G-SP-1', #, "
                 "'Hladina', 0), (2, 'G-SP-2', #, 'Průtok', 1), (3, 'G-SP-3', #, 'Počátek', 2), "
                 "(4, 'G-SP-4', #, 'Poznámka', NULL)"_s,
                 u"INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, HodnParText) VALUES (11, "
                 "'G-SPH-11', #, 1, 'nízká')"_s,
             })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)));
        Param().SetCurNode(m_nOwnNode);
    }
    // The view class can be given because a new definition opens in CSitParFormAdd and not in the
    // default form; the recordset is the same for both.
    template <typename View = CSitParForm> View* Open(int templateId, const QString& filter)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsSitPar>(m_frames, new View, templateId, filter);
    }
    // The value sets shown: "T" for the texts, "N" for the numbers, each set whole or not at all, after "box:" when
    // their box "Povinné hodnoty" shows.
    static QString ShownSets(CZyrRecordView* form)
    {
        // isHidden tells whether the control itself was hidden, whatever its parents do, so the
        // box has to be asked about separately below. A control that does not exist counts as not
        // shown: of four ids, four shown give "all", one to three give "part" and none gives an
        // empty text.
        const auto shown = [form](std::initializer_list<int> ids) {
            int visible = 0;
            for (const int id : ids)
                visible += form->GetControl(id) && !form->GetControl(id)->isHidden() ? 1 : 0;
            return visible == 0 ? QString() : visible == int(ids.size()) ? u"all"_s : u"part"_s;
        };
        // kHodnParNumCb is counted with the text controls here. Definition 1 gives "box:T:all";
        // both sets shown at once would give "box:T:allN:all".
        const QString texts = shown({kHodnParText, kPorText, kNewText, kHodnParNumCb});
        const QString numbers = shown({kHodnParNum, kPorNum, kNewNum, kNumList});
        const QWidget* box = form->GetControl(kGroupHodnoty);
        return (box && !box->isHidden() ? u"box:"_s : QString()) + (texts.isEmpty() ? QString() : u"T:"_s + texts) +
               (numbers.isEmpty() ? QString() : u"N:"_s + numbers);
    }
    QStringList Rows(const QString& sql) { return QueryRows(Db(), sql); }
};

TEST_P(SitParFormTest, TheFormatShowsTheTextOrTheNumberValuesOrNone)
{
    // Date and missing format expect an empty text, so the box has to be hidden along with both
    // sets.
    const struct
    {
        long key;
        QString shown;
    } cases[] = {
        {1, u"box:T:all"_s},
        {2, u"box:N:all"_s},
        {3, QString()},
        {4, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto* form = Open(kTplSitParForm, u"SitPar.nSitPar = %1"_s.arg(c.key));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(ShownSets(form), c.shown);
        // Pictures of the form are saved only when the environment variable names a folder; the
        // checks do not depend on it.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            form->GetContent()->grab().save(folder + u"/1735-definition-%1.png"_s.arg(c.key));
    }
}

// The values of the other format stay stored while hidden, and show again when the format comes back.
TEST_P(SitParFormTest, SwitchingTheFormatHidesTheAllowedTextsWithoutDeletingThem)
{
    auto* form = Open(kTplSitParForm, u"SitPar.nSitPar = 1"_s);
    ASSERT_NE(form, nullptr);
    UserChooses(form, kKodSitPar, u"Číslo"_s);
    EXPECT_EQ(ShownSets(form), u"box:N:all"_s) << "the set follows the format before the save";
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    EXPECT_EQ(Rows(u"SELECT KodSitPar FROM SitPar WHERE nSitPar = 1"_s), QStringList{u"1"_s});
    // The definition is already stored as a number here, yet its allowed text is still in the
    // table. That row is what the form shows again once the format is back to text.
    EXPECT_EQ(Rows(u"SELECT HodnParText FROM SitParHodn WHERE nSitPar = 1"_s), QStringList{u"nízká"_s});
    UserChooses(form, kKodSitPar, u"Text"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(ShownSets(form), u"box:T:all"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kHodnParText)), u"nízká"_s);
}

// A new definition is saved before its first value, which then gets the definition's key and no order of its own.
TEST_P(SitParFormTest, ANewDefinitionNeedsItsNameAndTakesItsAllowedNumbers)
{
    auto* form = Open<CSitParFormAdd>(kTplSitParFormAdd, u"SitPar.nSitPar = 0"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    UserChooses(form, kKodSitPar, u"Číslo"_s);
    // Asking for a new number makes the form save the definition first. With the name empty that
    // save stops with the message, and the count stays at the four rows of the fixture.
    ZyrSendCommand(form, kNewNum);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název situačního parametru\" není vyplněné !"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM SitPar"_s), QStringList{u"4"_s}) << "nothing saved";
    // The message of the failed attempt is removed so that the next check sees only what the
    // second attempt brings.
    m_boxes.m_texts.clear();
    TypeAndCommit(*form, kNazSitPar, u"Srážky"_s);
    ZyrSendCommand(form, kNewNum);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    TypeAndCommit(*form, kHodnParNum, u"12,5"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // The number typed as "12,5" is compared inside the query and comes back as 1 or 0, so the
    // result does not depend on how a database writes decimals. The join finds the value only if
    // it carries the new definition's key, and the last column confirms that its order stayed
    // NULL.
    EXPECT_EQ(Rows(u"SELECT d.NazSitPar, d.KodSitPar, CASE WHEN v.HodnParNum = 12.5 THEN 1 ELSE 0 END, v.PorSitParHodn "
                   u"FROM SitPar d JOIN "
                   "SitParHodn v ON v.nSitPar = d.nSitPar WHERE d.nSitPar > 4"_s),
              QStringList{u"Srážky|1|1|<NULL>"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(SitParFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
