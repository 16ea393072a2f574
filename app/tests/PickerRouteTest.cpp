#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/walks/TableRows.h"
#include "app/tests/walks/ViewWalk.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/QelParam.h"

#include <QApplication>
#include <QTest>
#include <iostream>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Faults known and left open, each with its reason (WalkExpectKnownFaults).
const QStringList kOpenFaults = {};
// The modules whose windows have no field whose pick list has rows to pick.
const QStringList kWithoutPicks = {u"app"_s, u"measures"_s, u"exchange"_s};

// Every field of every registered window that offers a pick list: the list it opens is a picker, and a double
// click on a row returns that row into the field and closes the picker, where a list window would open the row's
// own form.
class PickerRouteTest : public ViewWalkBase
{
protected:
    // Rows in every table, so that every pick list has rows to return; the users' are written after the start.
    PickerRouteTest() { m_nReadyRows = 2; }

    void SetUp() override
    {
        ViewWalkBase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QStringList failures = AddRowsToEveryTable(*App().GetDatabase(), m_nOwnNode, 2);
        ASSERT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    }

    void CheckLookups(CZyrTemplateFrame* frame, int id)
    {
        std::vector<CZyrBoundEdit*> edits;
        for (QWidget* widget : frame->findChildren<QWidget*>()) {
            auto* edit = dynamic_cast<CZyrBoundEdit*>(widget);
            if (!edit || !edit->IsAttached() || !widget->isVisible() || !widget->isEnabled() ||
                std::find(edits.begin(), edits.end(), edit) != edits.end())
                continue;
            // The field offers its pick list where the window's command to pick is on for it.
            CZyrCmdUI rule(kCmdLookup);
            if (edit->OnUpdateCommand(rule) && rule.IsEnabled())
                edits.push_back(edit);
        }
        for (CZyrBoundEdit* edit : edits)
            CheckLookup(frame, id, edit);
    }

    void CheckLookup(CZyrTemplateFrame* frame, int id, CZyrBoundEdit* edit)
    {
        const int picker = edit->GetLookupTemplateId();
        // A list that is not built yet has no window to pick from.
        if (const auto* list = Manager().FindTemplate(picker); !list || !list->GetMissingClass().isEmpty())
            return;
        const QString where = u"%1 field %2 picker %3: "_s.arg(id).arg(edit->GetControlId()).arg(picker);
        const std::vector<QPointer<CZyrTemplateFrame>> before = WalkOpenFrames();
        Step(id, u"lookup %1"_s.arg(picker), u"open"_s, [&] { edit->OnCommand(kCmdLookup, 0); });
        std::vector<QPointer<CZyrTemplateFrame>> opened = WalkNewFrames(before);
        if (opened.size() != 1 || !opened.front()) {
            m_failures << where + u"opens %1 windows"_s.arg(opened.size());
            CloseFrames(opened, id);
            return;
        }
        QPointer<CZyrTemplateFrame> pick = opened.front();
        ++m_nPickers;
        auto* list = FindChildOfClass<CZyrListView>(pick);
        if (!pick->m_bPick || !list || !list->IsPicker()) {
            m_failures << where + u"is not a picker"_s;
            CloseFrames(opened, id);
            return;
        }
        if (list->GetRowCount() == 0) {
            CloseFrames(opened, id);
            return;
        }
        ++m_nPicked;
        Step(picker, WalkClassOf(*list), u"pick"_s, [&] {
            list->SetCurrentRow(0);
            const QRect first = list->visualRect(list->model()->index(0, 0));
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
            QApplication::processEvents();
        });
        if (pick && pick->isVisible())
            m_failures << where + u"stays open after the pick"_s;
        std::vector<QPointer<CZyrTemplateFrame>> after = WalkNewFrames(before);
        std::erase_if(after, [&](const QPointer<CZyrTemplateFrame>& other) { return other == pick; });
        if (!after.empty())
            m_failures << where + u"the pick opens %1"_s.arg(WalkClassOf(*after.front()));
        else if (frame && edit->GetText().isEmpty())
            m_failures << where + u"the picked row does not reach the field"_s;
        CloseFrames(after, id);
        if (pick)
            CloseFrames({pick}, id);
    }

    void Walk()
    {
        WalkEveryTemplate([this](CZyrTemplateFrame* frame, int id) { CheckLookups(frame, id); });
        std::cout << "[ pickers  ] " << m_nPickers << " pickers, " << m_nPicked << " with rows picked\n";
        WalkExpectCount(m_module, "row picked", m_nPicked, kWithoutPicks);
        WalkExpectKnownFaults(m_failures, kOpenFaults, m_module);
    }

    QStringList m_failures;
    int m_nPickers = 0;
    int m_nPicked = 0;
};

TEST_P(PickerRouteTest, EveryPickListReturnsTheRowItsDoubleClickPicks)
{
    Walk();
}

ZYR_INSTANTIATE_WALK_TESTS(PickerRouteTest);

} // namespace ZYR_UNITY_ID
} // namespace
