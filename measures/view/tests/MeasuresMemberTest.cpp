#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsOpa.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Shared head measures with the steps of their computed plans: "Evakuace obce" (solution 1),
// "Evakuace školy" (no solution) and "O'Brien požár" (solution 0), whose plan has a step of another
// node too. The plans of the first and the last have their top at level 0.
class MeasuresMemberTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, IdeAnPrj, NazAnPrj, KodReseni, nUzlu) VALUES "
                        "(1, 'A1', 'H-1', 'Evakuace obce', 1, NULL), (2, 'A2', 'H-2', 'Evakuace školy', NULL, NULL), "
                        "(3, 'A3', 'K-1', 'O''Brien krok', NULL, NULL), (4, 'A4', 'K-2', 'O''Brady krok', NULL, NULL), "
                        "(5, 'A5', 'K-3', 'Oprava mostu', NULL, NULL), (6, 'A6', 'H-3', 'O''Brien požár', 0, NULL)"_s);
        Db().ExecuteSQL(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nAnPrjHlv, nAnPrj, Uroven, WBSKod, nUzlu) "
                        "VALUES (1, 'V1', 1, 1, 0, '1', NULL), (2, 'V2', 1, 3, 1, '1.2', NULL), "
                        "(3, 'V3', 1, 4, 2, '1.1', NULL), (4, 'V4', 2, 3, 1, '1.1', NULL), "
                        "(5, 'V5', 2, 5, 1, '1.2', NULL), (6, 'V6', 6, 4, 1, '1.1', %1), "
                        "(7, 'V7', 6, 3, 1, '1.2', NULL), (8, 'V8', 6, 6, 0, '1', NULL)"_s.arg(m_nOtherNode));
    }

    // The step names the project plan list shows for the member: the plan joins the planned
    // measure, and the head measure where the member's condition names it.
    QStringList Steps(CZyrEdit& member)
    {
        CRsAnVystPrj plan(Product().GetDatabase());
        plan.Initialize();
        plan.m_pAnPrj->SetUsed();
        plan.m_pAnPrj->Initialize();
        return LookupTexts(member, plan, u"AnPrj.NazAnPrj"_s);
    }
};

// A step of a measure network lists the steps of the shared plans whose name begins with the typed
// text. With a measure edit linked it keeps to the steps below the top of the head measures that
// edit names and that have the solution the form asks for.
TEST_P(MeasuresMemberTest, AStepListsTheStepsOfTheLinkedHeadMeasureAndSolution)
{
    CZyrEdit ident{u"IdeAnPrj"_s};
    CZyrEdit name{u"NazAnPrj"_s};
    // A chapter form's measure edits name the measure's columns qualified.
    CZyrEdit chapterIdent{u"AnPrj.IdeAnPrj"_s};
    CZyrEdit chapterName{u"AnPrj.NazAnPrj"_s};
    struct Case
    {
        const SQelEditSpec* spec;
        CZyrEdit* identEdit;
        CZyrEdit* nameEdit;
        long solution;
        QString linked; // the text of the linked edit
        QStringList steps;
    };
    const QString brady = u"O'Brady krok"_s;
    const QString brien = u"O'Brien krok"_s;
    const std::vector<Case> cases = {
        // Any solution of the heads whose identifier begins "H", in outline order.
        {&QE::NazAnPrjSloChar001, &ident, nullptr, 7, u"H"_s, {brady, brien, brien}},
        {&QE::NazAnPrjSloChar001, &ident, nullptr, 7, u"H-1"_s, {brady, brien}},
        {&QE::NazAnPrjSlo, nullptr, &name, kPseudoNullLong, u"evakuace"_s, {brien}},
        {&QE::NazAnPrjSlo, nullptr, &name, 1, QString(), {brady, brien}},
        {&QE::NazAnPrjSlo, nullptr, &name, 0, QString(), {brien}},
        {&QE::NazAnPrjSloChar001, &chapterIdent, nullptr, 7, u"H-1"_s, {brady, brien}},
        {&QE::NazAnPrjSlo, nullptr, &chapterName, kPseudoNullLong, u"evakuace"_s, {brien}},
        // Unlinked: every level, by name.
        {&QE::NazAnPrjSlo, nullptr, nullptr, 0, QString(), {brady, brien, brien, brien, u"O'Brien požár"_s}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CZyrEdit> made(QelNewMember(*c.spec));
        auto* step = dynamic_cast<CNazAnPrjSloEd*>(made.get());
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->GetColumnName(), c.spec == &QE::NazAnPrjSloChar001 ? u"Char001"_s : u"NazAnPrj"_s);
        EXPECT_EQ(ZyrUiString(step->GetCaptionId()), u"Postup"_s);
        EXPECT_EQ(step->GetLookupTargetId(), 7630);
        EXPECT_EQ(step->GetLookupTemplateId(), kTplAnVystPrjList);
        step->m_pMeasureIdentEdit = c.identEdit;
        step->m_pMeasureNameEdit = c.nameEdit;
        step->m_nSolutionMode = c.solution;
        for (CZyrEdit* linked : {&ident, &name, &chapterIdent, &chapterName})
            linked->setText(c.linked);
        step->setText(u"O'B"_s);
        SCOPED_TRACE((step->GetColumnName() + u' ' + c.linked + u' ' + QString::number(c.solution)).toStdString());
        EXPECT_EQ(Steps(*step), c.steps);
    }
}

// The solution of an emergency event lists the solutions of the events of the kind its radio group
// chooses whose name begins with the typed text, narrowed by the solver's organisation and the
// solver the linked combos name.
TEST_P(MeasuresMemberTest, TheSolutionListsTheEventsOfItsKindNarrowedByItsCombos)
{
    Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (1, 'O1', 'Hasiči O''Brien', NULL), "
                    "(2, 'O2', 'Policie', NULL)"_s);
    Db().ExecuteSQL(u"INSERT INTO Res (nRes, gRes, nOrg, PorRes, NazRes, nUzlu) VALUES "
                    "(1, 'R1', 1, 1, 'Štáb hasičů', NULL), (2, 'R2', 2, 2, 'Štáb policie', NULL)"_s);
    Db().ExecuteSQL(
        u"INSERT INTO AnPrj (nAnPrj, gAnPrj, IdeAnPrj, NazAnPrj, nTypuAnPrj, KodReseni, nRes, nUzlu) "
        "VALUES (11, 'S1', 'E-1', 'Povodeň O''Brien', %1, 0, 1, NULL), "
        "(12, 'S2', 'E-2', 'Povodeň Praha', %1, 0, 2, NULL), "
        "(13, 'S3', 'E-3', 'Povodeň skutečná', %1, 1, 1, NULL), (14, 'S4', 'E-4', 'Požár', %1, 0, 1, NULL), "
        "(15, 'S5', 'E-5', 'Povodeň jinde', %1, 0, 1, %2)"_s.arg(TypeKey(CRsAnPrj::kPlanMeasureGuid))
            .arg(m_nOtherNode));
    QWidget group;
    auto* simulated = new CZyrRadio(u"KodReseni"_s, &group);
    auto* real = new CZyrRadio(QString(), &group);
    simulated->BuildGroup();
    CZyrComboBox org{u"NazOrg"_s};
    CZyrComboBox solver{u"NazRes"_s};
    org.setEditable(true);
    solver.setEditable(true);
    CNazAnPrjResEd solution(QE::NazAnPrjRes);
    solution.m_pEventKindCtrl = simulated;
    solution.m_pFirstCombo = &org;
    solution.m_pSecondCombo = &solver;
    const struct
    {
        bool realEvents;
        QString org;
        QString solver;
        QStringList solutions;
    } cases[] = {
        {false, QString(), QString(), {u"Povodeň O'Brien"_s, u"Povodeň Praha"_s}},
        {false, u"Hasiči O'Brien"_s, QString(), {u"Povodeň O'Brien"_s}},
        {false, QString(), u"Štáb policie"_s, {u"Povodeň Praha"_s}},
        {false, u"Hasiči O'Brien"_s, u"Štáb policie"_s, {}},
        {true, QString(), QString(), {u"Povodeň skutečná"_s}},
    };
    for (const auto& c : cases) {
        simulated->setChecked(!c.realEvents);
        real->setChecked(c.realEvents);
        org.setEditText(c.org);
        solver.setEditText(c.solver);
        solution.setText(u"Pov"_s);
        SCOPED_TRACE((c.org + u' ' + c.solver).toStdString());
        // The events' list joins the solver and the solver's organisation.
        std::unique_ptr<CRsOpaKp> list;
        if (c.realEvents)
            list = std::make_unique<CRsOpaUdalSku>(Product().GetDatabase());
        else
            list = std::make_unique<CRsOpaUdalSim>(Product().GetDatabase());
        EXPECT_EQ(solution.GetLookupTemplateId(), c.realEvents ? kTplUdalostiListSku : kTplUdalostiListSim);
        list->Initialize();
        list->m_pRes->SetUsed();
        list->m_pRes->m_pOrg->SetUsed();
        EXPECT_EQ(LookupTexts(solution, *list, u"AnPrj.NazAnPrj"_s), c.solutions);
    }
}

// The head measure's identifier and an event's solution answer their column, caption and picker;
// neither opens a list of its own (the solution's list comes with its radio group).
TEST_P(MeasuresMemberTest, TheHeadMeasureAndTheSolutionAnswerTheirConstants)
{
    const struct
    {
        const SQelEditSpec* spec;
        QString column;
        QString caption;
        int target;
    } cases[] = {
        {&QE::IdeAnPrjHlv, u"IdeAnPrj"_s, u"Ident. opatření"_s, 0},
        {&QE::NazAnPrjRes, u"NazAnPrj"_s, u"Název řešení mimořádné události"_s, 7629},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CZyrEdit> edit(QelNewMember(*c.spec));
        EXPECT_EQ(edit->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), c.caption);
        EXPECT_EQ(edit->GetLookupTargetId(), c.target);
        EXPECT_EQ(edit->GetLookupTemplateId(), 0) << c.column.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeasuresMemberTest);

} // namespace ZYR_UNITY_ID
} // namespace
