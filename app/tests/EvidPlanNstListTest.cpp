/*
 * Sends three issue plans from their opened list and checks the questions asked, the update files
 * made and the marks left on the plans. The data goes in by SQL before the list opens, and the
 * results are read back by SQL after the command. CYesBoxes stands in as message service just for
 * the command, so that it runs through without a user.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"
#include "stock/view/StockCommandIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QItemSelectionModel>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The boxes of the program, every question answered Yes.
class CYesBoxes : public CRecordingBoxes
{
public:
    // Ignores the offered buttons and the default; the text is recorded first, so the test can
    // compare the questions in order.
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons, std::optional<EZyrAnswer>) override
    {
        ShowMessage(kind, text);
        return EZyrAnswer::Yes;
    }
};

using EvidPlanNstListTest = AppStartedTest;

// Three issue plans for two nodes, sent from their list, make two update files; the closing question counts them and
// Yes opens the overview of the update files.
TEST_P(EvidPlanNstListTest, ThePlansSentFromTheListGoIntoOneFilePerNode)
{
    const long own = QelGetParam()->GetOwnNode();
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (77, 'U-12', 'Sklad 12U'), (78, 'U-KR', 'Kraj')"_s);
    // Plans 1 and 3 go to U-12 and plan 2 to U-KR, so files made per run of neighbouring rows
    // would number three, not two.
    Exec(u"INSERT INTO EvidPlan (nEvidPlan, gEvidPlan, nUzlu, IdeEvidPlan, KodEvidPlan, TypEvidPlan, GidUzlu, JeZasl, "
         "JeAutZasl) VALUES (1, 'G-P-1', %1, 'IP-1', 1, 1, 'U-12', 'N', 'N'), (2, 'G-P-2', %1, 'IP-2', 1, 1, 'U-KR', "
         "'N', 'N'), (3, 'G-P-3', %1, 'IP-3', 1, 1, 'U-12', 'N', 'N')"_s.arg(own));
    QelGetParam()->SetCurNode(own);
    ASSERT_TRUE(Manager().OpenTemplate(kTplEvidPlanVydList, nullptr));
    CZyrTemplateFrame* frame = Manager().FindTemplate(kTplEvidPlanVydList)->FindOpenFrame();
    ASSERT_NE(frame, nullptr);
    auto* list = FindChildOfClass<CZyrListView>(frame);
    ASSERT_NE(list, nullptr);
    list->LoadAllRows();
    ASSERT_EQ(list->GetRowCount(), 3);
    list->selectAll();

    CYesBoxes boxes;
    App().SetMessageService(&boxes);
    ZyrSendCommand(list, kCmdSendIssuePlans);
    // Put back at once, because boxes is local and the service must not outlast it.
    App().SetMessageService(&App().m_boxes);
    EXPECT_EQ(boxes.m_texts, (QStringList{u"Přejete si odeslat vybrané plány výdejů (3)?"_s,
                                          u"Vybrané plány výdejů (3) byly odeslány (počet nst: 2).\n\nPřejete si "
                                          "zobrazit přehled aktualizačních nst?"_s}));
    EXPECT_NE(Manager().FindTemplate(kTplNstUpdList)->FindOpenFrame(), nullptr);
    const QStringList files = Rows(u"SELECT NazNst, GidUzlu FROM Nst ORDER BY IdeNst"_s);
    // Fatal, since both entries are indexed below.
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files[0].startsWith(u"UV_XXX_"_s) && files[0].endsWith(u".nst|U-KR"_s)) << files[0].toStdString();
    EXPECT_TRUE(files[1].startsWith(u"UV_12U_"_s) && files[1].endsWith(u".nst|U-12"_s)) << files[1].toStdString();
    // Cutting at the first bar leaves the file's name, so plans 1 and 3 must carry the U-12 file
    // and plan 2 the other.
    EXPECT_EQ(Rows(u"SELECT JeZasl, NazNst FROM EvidPlan ORDER BY nEvidPlan"_s),
              (QStringList{u"A|"_s + files[1].section(u'|', 0, 0), u"A|"_s + files[0].section(u'|', 0, 0),
                           u"A|"_s + files[1].section(u'|', 0, 0)}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(EvidPlanNstListTest);

} // namespace ZYR_UNITY_ID
} // namespace
