/*
 * Checks which list the solution field offers for each choice in a group of three radio buttons.
 * No form is opened: the buttons hang on a plain widget, and the field reaches them only through
 * m_pEventKindCtrl, which the test sets after first asking without it.
 */
#include "measures/view/AnPrjEd.h"

#include "framework/ui/controls/ZyrRadio.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QAbstractButton>
#include <QWidget>
#include <utility>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using AnPrjEdTest = EntityBaseTest;

// The solution of an event opens the list the radio group chooses.
TEST_P(AnPrjEdTest, TheSolutionFieldChoosesTheListOfItsRadioGroup)
{
    QWidget group;
    auto* simulated = new CZyrRadio(u"KodReseni"_s, &group);
    auto* real = new CZyrRadio(QString(), &group);
    auto* third = new CZyrRadio(QString(), &group);
    simulated->BuildGroup();
    CNazAnPrjResEd solution(QE::NazAnPrjRes);
    EXPECT_EQ(solution.GetLookupTemplateId(), 0) << "no radio group";
    solution.m_pEventKindCtrl = simulated;
    // The empty choice stands first, while nothing has been checked yet, because Qt does not let
    // setChecked(false) clear the checked button of an exclusive group.
    const std::vector<std::pair<QAbstractButton*, int>> choices = {
        {nullptr, 0}, {simulated, kTplUdalostiListSim}, {real, kTplUdalostiListSku}, {third, 0}};
    for (const auto& [checked, lookup] : choices) {
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(simulated), static_cast<QAbstractButton*>(real),
                                        static_cast<QAbstractButton*>(third)})
            button->setChecked(button == checked);
        EXPECT_EQ(solution.GetLookupTemplateId(), lookup);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(AnPrjEdTest);

} // namespace ZYR_UNITY_ID
} // namespace
