/*
 * Checks the search pages for procedures and for tasks, each in a processor's and a solver's form.
 * The expected filter is put together from a base condition that depends on the page and from the
 * terms of the filled controls, so one table of cases serves all four pages. Further tests follow
 * the two pickers, for the measure and for the procedure: what list they open, what a returned row
 * writes into the page and what a later edit takes away again. The picked identifier and outline
 * number live in page values, which the tests set directly where no pick is made.
 */
#include "plan/view/search/WizQOpaPostupy.h"

#include "measures/RsAnPrj.h"
#include "measures/RsAnVystPrj.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/search/WizQOwner.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using namespace WizQOwner;
using P = CWizQOpaPostupy;

class WizQOpaPostupyTest : public WizQPageTest
{
public:
    // The state a procedure pick leaves.
    void Picked(const QString& outline) const
    {
        // The identifier has an apostrophe so that the exact term built from it shows the
        // doubling, 'O''1'. An empty outline stands for a procedure that has no outline number.
        Page()->SetValue(kNazUdalosti, u"Evakuace"_s);
        Page()->SetValue(kIdeUdalosti, u"O'1"_s);
        Page()->SetValue(kNazSlozky, u"Svoz"_s);
        Page()->SetValue(kIdeSlozky, u"P1"_s);
        Page()->SetValue(P::kWbsKod, outline);
    }
};

using Fill = std::function<void(WizQOpaPostupyTest&)>;

TEST_P(WizQOpaPostupyTest, ProceduresAndTasksByTheirMeasureAndPickedProcedure)
{
    const struct
    {
        const char* name;
        Fill fill;
        QString terms;     // after the base condition, on the procedure pages
        // Left empty, it means that the task pages expect the same text as the procedure pages. It
        // is needed where the outline number is compared, in AnVystPrj on one kind of page and in
        // AnVystHrany on the other.
        QString taskTerms; // the same on the task pages, where they differ
    } cases[] = {
        {"nothing", [](auto&) {}, QString(), {}},
        {"the node alone",
         [](auto& t) { t.Choose(kNodeControl, u"Vlastní uzel"_s); },
         u" AND Org.nUzlu = %1"_s.arg(m_nOwnNode),
         {}},
        {"a typed measure name with an apostrophe",
         [](auto& t) { t.Edit(kNazUdalosti, u"o'ev"_s); },
         u" AND {fn UCASE(AnPrjHlv.NazAnPrj)} LIKE '%O''EV%' {escape '\\'}"_s,
         {}},
        {"a picked measure without a procedure",
         [](auto& t) {
             // The identifier alone does not make the term exact here: without a picked procedure
             // the measure is still searched by its name as a pattern.
             t.Page()->SetValue(kNazUdalosti, u"Evakuace"_s);
             t.Page()->SetValue(kIdeUdalosti, u"O1"_s);
         },
         u" AND {fn UCASE(AnPrjHlv.NazAnPrj)} LIKE '%EVAKUACE%' {escape '\\'}"_s,
         {}},
        {"a picked procedure with its subordinates", [](auto& t) { t.Picked(u"1.2"_s); },
         u" AND AnPrjHlv.IdeAnPrj = 'O''1' AND AnVystPrj.WBSKod LIKE '1.2%' {escape '\\'}"_s,
         u" AND AnPrjHlv.IdeAnPrj = 'O''1' AND AnVystHrany.WBSKod LIKE '1.2%' {escape '\\'}"_s},
        {"that procedure only",
         [](auto& t) {
             // The box decides between a prefix and an exact match. Ticked, LIKE '1.2%' also finds
             // 1.2.3; unticked, = '1.2' finds that procedure alone.
             t.Picked(u"1.2"_s);
             t.Check(kSubunits, false);
         },
         u" AND AnPrjHlv.IdeAnPrj = 'O''1' AND AnVystPrj.WBSKod = '1.2'"_s,
         u" AND AnPrjHlv.IdeAnPrj = 'O''1' AND AnVystHrany.WBSKod = '1.2'"_s},
        {"a procedure without an outline number, box unticked",
         [](auto& t) {
             t.Picked(QString());
             t.Check(kSubunits, false);
         },
         u" AND AnPrjHlv.IdeAnPrj = 'O''1' AND AnPrj.NazAnPrj = 'Evakuace'"_s,
         {}},
        {"a procedure without an outline number, box ticked",
         [](auto& t) { t.Picked(QString()); },
         u" AND AnPrjHlv.IdeAnPrj = 'O''1'"_s,
         {}},
    };
    // The two flags cover every combination of owner and kind of page, and the base condition, the
    // template and the expected owner flags all follow from them.
    const struct
    {
        int code;
        bool solver;
        bool tasks;
    } pages[] = {{kQryKpOpaSlozky, false, false},
                 {kQryMuResSlozky, true, false},
                 {kQryKpOpaUkoly, false, true},
                 {kQryMuResUkoly, true, true}};
    for (const auto& page : pages) {
        // The parts are appended in the order in which the page writes them, since the comparison
        // is textual. For kQryMuResUkoly the result is "AnPrj.nRes IS NOT NULL AND PorPrjHrany>0
        // AND AnPrjHlv.KodReseni = 0".
        QString base = page.solver ? u"AnPrj.nRes IS NOT NULL"_s : u"AnPrj.nZpr IS NOT NULL"_s;
        if (page.tasks)
            base += u" AND PorPrjHrany>0"_s;
        if (page.solver)
            base += u" AND AnPrjHlv.KodReseni = 0"_s;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << page.code << " " << c.name);
            ASSERT_NE(Show(page.code), nullptr);
            ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
            // Each case starts with the box ticked, whatever clearing the page leaves there, and
            // the cases for a single procedure untick it in their fill.
            Check(kSubunits);
            c.fill(*this);
            const SWizQOpened opened = Finish();
            EXPECT_EQ(opened.filter, base + (page.tasks && !c.taskTerms.isEmpty() ? c.taskTerms : c.terms));
            EXPECT_EQ(opened.templateId, page.tasks ? kTplAnVystHranyList : kTplAnVystPrjList);
            EXPECT_TRUE(opened.allNodes);
            // Exactly one owner flag is set: the processor's on the kQryKp pages and the solver's
            // on the kQryMuRes pages.
            EXPECT_EQ(opened.processor, !page.solver);
            EXPECT_EQ(opened.solver, page.solver);
        }
    }
}

TEST_P(WizQOpaPostupyTest, TasksAddTheirNameAndEachKindAndRealEventsTheirCode)
{
    // The base ends in KodReseni = 1 because the loop below chooses real events before each fill.
    // The table above expects 0 for the same page without that choice.
    const QString base = u"AnPrj.nRes IS NOT NULL AND PorPrjHrany>0 AND AnPrjHlv.KodReseni = 1"_s;
    const struct
    {
        const char* name;
        Fill fill;
        // The terms for the task kind have two blanks after AND. They must stay, as the whole
        // filter is compared character by character.
        QString terms;
    } cases[] = {
        {"task name", [](auto& t) { t.Type(kNazAnHrany, u"sv"_s); },
         u" AND {fn UCASE(AnHrany.NazAnHrany)} LIKE '%SV%' {escape '\\'}"_s},
        {"own activity", [](auto& t) { t.Choose(kKodUkolu, u"Vlastní činnost"_s); }, u" AND  AnHrany.KodUkolu = 0"_s},
        {"supply", [](auto& t) { t.Choose(kKodUkolu, u"Dodávka"_s); }, u" AND  AnHrany.KodUkolu = 1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(kQryMuResUkoly), nullptr);
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        qobject_cast<QRadioButton*>(Control(kReal))->setChecked(true);
        c.fill(*this);
        EXPECT_EQ(Finish().filter, base + c.terms);
    }
    // The event kind is remembered like any control.
    ASSERT_NE(Show(kQryMuResUkoly), nullptr);
    // The page is deliberately not cleared here, so the button can only be checked because the
    // last finish in the loop left it so.
    EXPECT_TRUE(qobject_cast<QRadioButton*>(Control(kReal))->isChecked());
}

TEST_P(WizQOpaPostupyTest, TheTwoStepPickersOpenTheirListsAndFillThePage)
{
    ASSERT_NE(Show(kQryKpOpaSlozky), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    Choose(kNodeControl, u"Vlastní uzel"_s);
    Edit(kNazUdalosti, u"ev"_s);
    // The same typed name goes to different aliases: the measure picker searches AnPrj, while the
    // procedure picker below searches AnPrjHlv, the measure to which a procedure belongs.
    SWizQOpened opened = PressPicker(kCmdPickAnPrj);
    EXPECT_EQ(opened.templateId, kTplOpatreniList);
    EXPECT_EQ(opened.filter,
              u"Org.nUzlu = %1 AND {fn UCASE(AnPrj.NazAnPrj)} LIKE '%EV%' {escape '\\'}"_s.arg(m_nOwnNode));
    EXPECT_FALSE(opened.processor);
    opened = PressPicker(kCmdPickProcedure);
    EXPECT_EQ(opened.templateId, kTplAnVystPrjList);
    // In a picker the owner condition follows the typed terms, whereas a finished page begins with
    // it.
    EXPECT_EQ(
        opened.filter,
        u"Org.nUzlu = %1 AND {fn UCASE(AnPrjHlv.NazAnPrj)} LIKE '%EV%' {escape '\\'} AND AnPrj.nZpr IS NOT NULL"_s.arg(
            m_nOwnNode));
    EXPECT_EQ(opened.sort, u"Org.nUzlu, AnPrjHlv.nAnPrj, WBSKod"_s);
    EXPECT_TRUE(opened.processor);
    EXPECT_TRUE(opened.allNodes);
    // The return id equals the command that opened the list, and the same id is used below to hand
    // the picked row back.
    EXPECT_EQ(opened.returnId, kCmdPickProcedure);

    ASSERT_NE(Show(kQryMuResSlozky), nullptr);
    ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
    Check(kSubunits);
    qobject_cast<QRadioButton*>(Control(kReal))->setChecked(true);
    // Choosing real events changes both the condition, to KodReseni = 1, and the list, to
    // kTplUdalostiListSku.
    EXPECT_EQ(PressPicker(kCmdPickAnPrj).filter, u"AnPrj.KodReseni = 1"_s);
    EXPECT_EQ(PressPicker(kCmdPickAnPrj).templateId, kTplUdalostiListSku);
    opened = PressPicker(kCmdPickProcedure);
    EXPECT_EQ(opened.filter, u"AnPrjHlv.KodReseni = 1 AND AnPrj.nRes IS NOT NULL"_s);
    EXPECT_TRUE(opened.solver);

    // A picked procedure row fills the measure, the procedure and its outline number.
    const QString node = QString::number(m_nOwnNode);
    // Measure 10 and procedure 20 are both rows of AnPrj. Row 5 of AnVystPrj ties them together
    // through nAnPrjHlv and nAnPrj and carries the outline number 1.2.
    Db().ExecuteSQL(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj) VALUES (10, 'G-AP-10', %1, 'O1', "
                    "'Evakuace'), (20, 'G-AP-20', %1, 'P1', 'Svoz')"_s.arg(node));
    Db().ExecuteSQL(u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nUzlu, nAnPrj, nAnPrjHlv, WBSKod) VALUES (5, "
                    "'G-AVP-5', %1, 20, 10, '1.2')"_s.arg(node));
    CRsAnVystPrj rows;
    // Both joined records are marked as used before the row is returned, because the page takes
    // the procedure's texts from m_pAnPrj and the measure's from m_pAnPrjHlv.
    rows.m_pAnPrj->SetUsed();
    rows.m_pAnPrjHlv->SetUsed();
    ReturnPick(kCmdPickProcedure, rows, 5);
    EXPECT_EQ(Text(kNazUdalosti), u"Evakuace"_s);
    EXPECT_EQ(Text(kIdeUdalosti), u"O1"_s);
    EXPECT_EQ(Text(kNazSlozky), u"Svoz"_s);
    EXPECT_EQ(Text(kIdeSlozky), u"P1"_s);
    EXPECT_EQ(Page()->GetValue(P::kWbsKod), u"1.2"_s);
    // Real events are still chosen from above, hence KodReseni = 1, and with a procedure picked
    // the measure is now matched by its exact identifier O1.
    EXPECT_EQ(Finish().filter, u"AnPrj.nRes IS NOT NULL AND AnPrjHlv.KodReseni = 1 AND AnPrjHlv.IdeAnPrj = 'O1' AND "
                               "AnVystPrj.WBSKod LIKE '1.2%' {escape '\\'}"_s);
    // Another measure name lets the procedure go.
    Edit(kNazUdalosti, u"jiné"_s);
    // Without this the old outline number would go on narrowing a search for a different measure.
    EXPECT_EQ(Text(kNazSlozky), QString());
    EXPECT_EQ(Page()->GetValue(P::kWbsKod), QString());
}

TEST_P(WizQOpaPostupyTest, APickedMeasureOrProcedureChoosesItsOwnersNodeAndKeepsTheOwnerChoice)
{
    // The measure 10 with its procedure 20 of the processor 1 of another node; this node's
    // processor 2.
    const QString node = QString::number(m_nOwnNode);
    // The rows go in with the referenced ones first: node, organisations, processors, measures and
    // then the row joining them. Only statements with a marker pass through arg, which prints a
    // warning when it finds none to replace.
    for (const QString& sql :
         {u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (77, 'G-U-OTHER', 'Cizí')"_s,
          u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', 77, 'Alfa', 'A'), "
          "(11, 'G-ORG-11', %1, 'Beta', 'B')"_s,
          u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (1, 'G-ZPR-1', 77, 10, 'Kraj'), "
          "(2, 'G-ZPR-2', %1, 11, 'Obec')"_s,
          u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nZpr, IdeAnPrj, NazAnPrj) VALUES (10, 'G-AP-10', 77, 1, 'O1', "
          "'Evakuace'), (20, 'G-AP-20', 77, 1, 'P1', 'Svoz')"_s,
          u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nUzlu, nZpr, nAnPrj, nAnPrjHlv, WBSKod) VALUES (5, "
          "'G-AVP-5', 77, 1, 20, 10, '1.2')"_s})
        Db().ExecuteSQL(sql.contains(u"%1"_s) ? sql.arg(node) : sql);
    const int orgCombo = WizQOwner::Processor().orgCombo;
    const int ownerCombo = WizQOwner::Processor().ownerCombo;
    const struct
    {
        const char* name;
        std::function<void(WizQOpaPostupyTest&)> pick;
    } cases[] = {
        {"measure",
         [](auto& t) {
             CRsAnPrj measures;
             // The processor and, through it, the organisation are joined as well, so the picked
             // row also brings an owner of its own, Kraj of Alfa.
             measures.m_pZpr->SetUsed();
             measures.m_pZpr->m_pOrg->SetUsed();
             t.ReturnPick(kCmdPickAnPrj, measures, 10);
         }},
        {"procedure",
         [](auto& t) {
             CRsAnVystPrj rows;
             rows.m_pAnPrj->SetUsed();
             rows.m_pAnPrjHlv->SetUsed();
             rows.m_pZpr->SetUsed();
             rows.m_pZpr->m_pOrg->SetUsed();
             t.ReturnPick(kCmdPickProcedure, rows, 5);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Show(kQryKpOpaSlozky), nullptr);
        ZyrSendCommand(m_pSheet.get(), kCmdClearPage);
        // The owner is set up on this node first, so that the pick from node 77 has something to
        // overwrite.
        Pick(kNodeControl, u"Vlastní uzel"_s);
        Pick(orgCombo, u"Beta"_s);
        Pick(ownerCombo, u"Obec"_s);
        c.pick(*this);
        // The node follows the picked row and changes to Cizí, but Beta and Obec stay as chosen
        // although the row belongs to Alfa and Kraj.
        EXPECT_EQ(Text(kNodeControl), u"Cizí"_s);
        EXPECT_EQ(Text(kNazUdalosti), u"Evakuace"_s);
        EXPECT_EQ(Text(orgCombo), u"Beta"_s);
        EXPECT_EQ(Text(ownerCombo), u"Obec"_s);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQOpaPostupyTest);

} // namespace ZYR_UNITY_ID
} // namespace
