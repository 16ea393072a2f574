#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/places/RsRizMistaSkup.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/codelists/RiskGroupForms.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using RiskGroupFormsViewTest = EntityBaseTest;

// A group's button opens the list of the saved group's entries; an unsaved group opens nothing.
TEST_P(RiskGroupFormsViewTest, TheGroupButtonsActOnlyOnASavedGroup)
{
    const struct
    {
        std::function<CZyrRecordView*(std::vector<std::unique_ptr<CZyrFrameWnd>>&)> open;
        int nameId;
        int buttonId;
        long (CQelParam::*context)() const;
        const char* table;
        int listId; // the entries' list
    } cases[] = {
        {[](auto& frames) { return OpenInFrame<CRsOhrozSkup>(frames, new COhrozSkupForm, kTplOhrozSkupFormList, {}); },
         kNazOhrozSkup, kCmdThreats, &CQelParam::GetCurOhrozSkup, "OhrozSkup", kTplOhrozeniList},
        {[](auto& frames) { return OpenInFrame<CRsDuslSkup>(frames, new CDuslSkupForm, kTplDuslSkupFormList, {}); },
         kNazDuslSkup, kDusledkyVeSkupine, &CQelParam::GetCurDuslSkup, "DuslSkup", kTplDusledkyList},
        {[](auto& frames) {
             return OpenInFrame<CRsRizMistaSkup>(frames, new CRizMistaSkupForm, kTplRizMistaSkupForm, {});
         },
         kNazRizMistaSkup, kMistaVeSkupine, &CQelParam::GetCurRizMistaSkup, "RizMistaSkup", kTplRizMistaList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        COpenRecorder opened;
        // Opened from the own node, as the main tree opens it.
        Param().SetCurNode(m_nOwnNode);
        CZyrRecordView* form = c.open(m_frames);
        ASSERT_NE(form, nullptr);
        if (form->GetState() == CZyrRecordView::kBrowse)
            ZyrSendCommand(form, kCmdNew);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
        ::Type(*form, c.nameId, u"Skupina"_s);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, c.buttonId);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ((Param().*c.context)(), 0);
        EXPECT_TRUE(opened.m_opened.empty());

        ZyrSendCommand(form, kCmdSave);
        const QString key = Rows(u"SELECT n%1 FROM %1"_s.arg(QString::fromLatin1(c.table))).value(0);
        ASSERT_FALSE(key.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, c.buttonId);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ((Param().*c.context)(), key.toLong());
        EXPECT_EQ(opened.TemplateIds(), std::vector<int>{c.listId});
        m_frames.clear();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(RiskGroupFormsViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
