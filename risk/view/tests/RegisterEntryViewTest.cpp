#include "framework/data/ZyrStrings.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/consequences/RegisterEntryForms.h"
#include "risk/view/consequences/RegisterEntryLists.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The registers of the own node: the consequences "Požár O'Brien" (group 2, average 12),
// "Povodeň" (group 1) and "Sucho" (group 2, average 3); the cause "Požár O'Brien", another
// node's cause "Povodeň", the cause "Vítr" of no consequence. Threats 1 and 2 have the consequence "Povodeň", threat 1
// the cause and the risk place "Jez".
class RegisterEntryViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (QString sql : {
                 u"INSERT INTO DuslSkup (nDuslSkup, gDuslSkup, nUzlu, NazDuslSkup, PorDuslSkup) VALUES "
                 "(1, 'G-DS-1', #, 'Voda', 1), (2, 'G-DS-2', #, 'Oheň', 2)"_s,
                 u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku, nDuslSkup, DopadPrum) VALUES "
                 "(1, 'G-D-1', #, 'Požár O''Brien', 2, 12), (2, 'G-D-2', #, 'Povodeň', 1, NULL), "
                 "(3, 'G-D-3', #, 'Sucho', 2, 3)"_s,
                 u"INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny) VALUES "
                 "(1, 'G-P-1', #, 'Požár O''Brien'), (2, 'G-P-2', @, 'Povodeň'), (3, 'G-P-3', #, 'Vítr')"_s,
                 u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista) VALUES (1, 'G-R-1', #, 'Jez')"_s,
                 u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, IdeOhrozeni, nRizMista) VALUES "
                 "(1, 'G-T-1', #, 'Záplavy', '001', 1), (2, 'G-T-2', #, 'Déšť', '002', NULL)"_s,
                 u"INSERT INTO OhrozDusl (nOhrozDusl, gOhrozDusl, nUzlu, nOhrozeni, nDusledku) VALUES "
                 "(1, 'G-OD-1', #, 1, 2), (2, 'G-OD-2', #, 2, 2)"_s,
                 u"INSERT INTO OhrozPric (nOhrozPric, gOhrozPric, nUzlu, nOhrozeni, nPriciny) VALUES "
                 "(1, 'G-OP-1', #, 1, 1)"_s,
             })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
    }
    template <typename Rs, typename View> View* Open(View* view, int templateId, const QString& filter)
    {
        return OpenInFrame<Rs>(m_frames, view, templateId, filter);
    }
    // The cells of the list's rows in the columns, joined by "|".
    static QStringList Cells(CZyrListView* list, const QStringList& columns)
    {
        QStringList rows;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& column : columns)
                cells << list->GetCellText(row, list->FindColumn(column));
            rows << cells.join(u'|');
        }
        return rows;
    }
};

// The other side's entry of the same name, of the own node only and also with an apostrophe,
// becomes the context entry for the threat list it opens; without one the form warns and opens
// nothing; an unsaved entry does nothing.
TEST_P(RegisterEntryViewTest, TheOtherSideButtonFindsTheEntryOfTheSameNameInTheOwnNode)
{
    const QString noCause = u"Nebyl nalezen název příčiny se stejným názvem jako je název důsledku!"_s;
    const QString noConsequence = u"Nebyl nalezen název důsledku se stejným názvem jako je název příčiny!"_s;
    const struct
    {
        bool consequence;
        long key;
        long context;
        QString message;
    } cases[] = {
        {true, 1, 1, QString()},      {true, 2, 0, noCause},   {false, 1, 1, QString()},
        {false, 3, 0, noConsequence}, {true, 0, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Param().SetCurPriciny(0);
        Param().SetCurDusledky(0);
        CZyrRecordView* form = nullptr;
        if (c.consequence && c.key)
            form = Open<CRsDusledky>(new CDusledkyForm, kTplDusledkyForm, u"Dusledky.nDusledku = %1"_s.arg(c.key));
        else if (c.consequence)
            form = Open<CRsDusledky>(new CDusledkyFormAdd, kTplDusledkyFormAdd, u"1 = 0"_s);
        else
            form = Open<CRsPriciny>(new CPricinyForm, kTplPricinyForm, u"Priciny.nPriciny = %1"_s.arg(c.key));
        ASSERT_NE(form, nullptr);
        m_boxes.m_texts.clear();
        form->OnCommand(kCmdThreatsAsCause, 0);
        EXPECT_EQ(c.consequence ? Param().GetCurPriciny() : Param().GetCurDusledky(), c.context);
        EXPECT_EQ(m_boxes.m_texts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    // The own-threats button hands the shown entry over.
    auto* form = Open<CRsDusledky>(new CDusledkyForm, kTplDusledkyForm, u"Dusledky.nDusledku = 3"_s);
    ASSERT_NE(form, nullptr);
    form->OnCommand(kCmdThreats, 0);
    EXPECT_EQ(Param().GetCurDusledky(), 3);
}

TEST_P(RegisterEntryViewTest, ASaveWithoutANameIsRefusedWithTheNamesCaption)
{
    const struct
    {
        std::function<CZyrRecordView*()> open;
        QString message;
    } cases[] = {
        {[&] { return Open<CRsDusledky>(new CDusledkyFormAdd, kTplDusledkyFormAdd, u"1 = 0"_s); },
         u"Pole \"Název důsledku\" není vyplněné !"_s},
        {[&] { return Open<CRsPriciny>(new CPricinyFormAdd, kTplPricinyFormAdd, u"1 = 0"_s); },
         u"Pole \"Název příčiny\" není vyplněné !"_s},
    };
    for (const auto& c : cases) {
        CZyrRecordView* form = c.open();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->GetState(), CZyrRecordView::kBrowse);
        m_boxes.m_texts.clear();
        EXPECT_FALSE(form->UpdateFormData(true));
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.message});
    }
}

// Opened from a consequence group the list shows that group's consequences, else all of the
// node, by group order, group name, average impact and name.
TEST_P(RegisterEntryViewTest, TheConsequenceListShowsTheContextGroupsConsequencesInTheirOrder)
{
    const QStringList columns = {u"NazDusledku"_s, u"NazDuslSkup"_s};
    for (const long group : {0L, 2L}) {
        SCOPED_TRACE(group);
        Param().SetCurDuslSkup(group);
        auto* list = Open<CRsDusledky>(new CDusledkyList, kTplDusledkyList, QString());
        ASSERT_NE(list, nullptr);
        const QStringList inGroup = {u"Sucho|Oheň"_s, u"Požár O'Brien|Oheň"_s};
        EXPECT_EQ(Cells(list, columns), group ? inGroup : QStringList{u"Povodeň|Voda"_s} + inGroup);
    }
}

// One row per entry and threat that has it, with the threat's risk place; an entry of no threat
// shows once without one.
TEST_P(RegisterEntryViewTest, TheAreaListsShowAnEntryOncePerThreat)
{
    Param().SetCurDuslSkup(0);
    auto* consequences =
        Open<CRsDusledky>(new CDusledkyOblastRizList, kTplDusledkyOblastRizList, u"Dusledky.nDusledku = 2"_s);
    ASSERT_NE(consequences, nullptr);
    QStringList rows = Cells(consequences, {u"NazDusledku"_s, u"NazOhrozeni"_s, u"IdeOhrozeni"_s, u"NazRizMista"_s});
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"Povodeň|Déšť|002|"_s, u"Povodeň|Záplavy|001|Jez"_s}));
    Param().SetCurNode(m_nOwnNode);
    auto* own = new CPricinyOblastRizList;
    own->SetNodeScoped(true);
    auto* causes = Open<CRsPriciny>(own, kTplPricinyOblastRizList, QString());
    ASSERT_NE(causes, nullptr);
    EXPECT_EQ(Cells(causes, {u"NazPriciny"_s, u"NazOhrozeni"_s}),
              (QStringList{u"Požár O'Brien|Záplavy"_s, u"Vítr|"_s}));
}

// The description is a column of the full column set only, shown as its document's text.
TEST_P(RegisterEntryViewTest, TheListsShowTheDescriptionWithTheFullColumnSet)
{
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        auto* consequences = new CDusledkyList;
        consequences->SetExtraColumnsFlag(full);
        ASSERT_NE(Open<CRsDusledky>(consequences, kTplDusledkyList, QString()), nullptr);
        EXPECT_EQ(consequences->FindColumn(u"nDocPopDusledku"_s) > 0, full);
        auto* causes = new CPricinyList;
        causes->SetExtraColumnsFlag(full);
        ASSERT_NE(Open<CRsPriciny>(causes, kTplPricinyList, QString()), nullptr);
        EXPECT_EQ(causes->FindColumn(u"nDocPopPriciny"_s) > 0, full);
        if (full) {
            EXPECT_TRUE(consequences->FindDeclaration(u"nDocPopDusledku"_s)->IsDocumentText());
            EXPECT_TRUE(causes->FindDeclaration(u"nDocPopPriciny"_s)->IsDocumentText());
        }
    }
}

// A consequence that a threat has is kept, and the box says in Czech which table refers to it; one
// that no threat has goes.
TEST_P(RegisterEntryViewTest, DeletingAUsedConsequenceNamesTheTableThatRefersToIt)
{
    auto* list = Open<CRsDusledky>(new CDusledkyList, kTplDusledkyList, QString());
    ASSERT_NE(list, nullptr);
    const auto rowOf = [list](const QString& name) {
        for (int row = 0; row < list->GetRowCount(); ++row) {
            if (list->GetCellText(row, list->FindColumn(u"NazDusledku"_s)) == name)
                return row;
        }
        return -1;
    };
    m_boxes.m_answer = EZyrAnswer::Yes;
    list->SetCurrentRow(rowOf(u"Povodeň"_s));
    ZyrSendCommand(list, kCmdDelete);
    ASSERT_EQ(m_boxes.m_texts.size(), 2) << m_boxes.m_texts.join(u"\n---\n"_s).toStdString();
    EXPECT_TRUE(m_boxes.m_texts[1].startsWith(ZyrFormatString(kStrReferencedRow, u"OhrozDusl"_s)))
        << m_boxes.m_texts[1].toStdString();
    EXPECT_NE(rowOf(u"Povodeň"_s), -1);

    list->SetCurrentRow(rowOf(u"Sucho"_s));
    ZyrSendCommand(list, kCmdDelete);
    EXPECT_EQ(rowOf(u"Sucho"_s), -1);
    EXPECT_EQ(QueryRows(Db(), u"SELECT NazDusledku FROM Dusledky WHERE nDusledku = 3"_s), QStringList());
}

ZYR_INSTANTIATE_DATABASE_TESTS(RegisterEntryViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
