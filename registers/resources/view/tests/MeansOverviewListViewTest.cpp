/*
 * Opens three overview lists of means resources over one set of inserted rows and compares their
 * captions, cells and enabled commands with fixed expectations. SetUp writes items, then
 * resources, then parameters, each row pointing to a key of the step before. OpenList then sets
 * the node and the overview kind in the shared context and opens a list in a test frame. Cells are
 * read through ListColumnTexts, which loads all rows first and answers "<no column>" for an
 * unknown column, so a lost column shows up as a text mismatch.
 */
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/resources/RsAnZdrojeProstrObmenyPar.h"
#include "registers/resources/RsAnZdrojeProstrZajTech.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/means/ZdrojeProstrObmenyParList.h"
#include "registers/resources/view/means/ZdrojeProstrZajTechList.h"
#include "registers/resources/view/tests/ListColumn.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Parameter types are named by GUID here because the rows store a numeric key; SetUp turns each
// GUID into that key with TypeKey.
constexpr char kRegZnGuid[] = "B0DDAF35-A07C-4FCB-993E-A77D38995086";
constexpr char kVinGuid[] = "9642400E-35CC-4B7B-AF82-40F7FC3E915F";
constexpr char kExpirDoGuid[] = "F989056C-D259-4A39-8398-01BB77F69A9C";
constexpr char kObmenaOdGuid[] = "9B18478A-71A4-4B9B-B69A-914D437A8C14";

// A vehicle item "Tatra" with two resources, one in stock with its registration and VIN, one
// without stock; "Lopata", no vehicle, in stock with an exchange date and an expiry date; "Deka"
// with a registration number only, which no exchange overview shows.
class MeansOverviewListViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // The base set-up may skip or fail the test, and neither leaves this function by itself,
        // hence the check before the first insert.
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString type = QString::number(TypeKey(CRsProstr::kDefaultTypeGuid));
        const auto key = [this](const char* guid) { return QString::number(TypeKey(QString::fromLatin1(guid))); };
        // JeZajTech is 'A' for item 20 alone, which is the difference the vehicles list has to
        // find.
        Db().ExecuteSQL(
            QString(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, JeZajTech) VALUES "
                    "(20, 'G-P-20', %1, 'Tatra', %2, 'A'), (21, 'G-P-21', %1, 'Lopata', %2, 'N'), "
                    "(22, 'G-P-22', %1, 'Deka', %2, 'N')"_s)
                .arg(node, type));
        // Resources 10 and 11 share item 20 and differ in MnoStav, 1 against 0, so a vehicles list
        // that ignored the stock would show "Tatra" twice.
        Db().ExecuteSQL(
            QString(
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
                "MnoStav) VALUES (10, 'G-A-10', %1, 1, 'P1', 'Tatra 815', 20, 1), "
                "(11, 'G-A-11', %1, 1, 'P2', 'Tatra vyřazená', 20, 0), (12, 'G-A-12', %1, 1, 'P3', 'Lopaty', 21, 5), "
                "(13, 'G-A-13', %1, 1, 'P4', 'Deky', 22, 5)"_s)
                .arg(node));
        // Parameters 32 and 33 both belong to resource 12, the later date inserted first, so
        // insertion order cannot pass for date order. Parameter 34 reuses %2, the registration
        // type, on resource 13, which is no vehicle.
        Db().ExecuteSQL(
            u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParText, "
            "HodnParDat, Pozn) VALUES (30, 'G-AP-30', %1, 10, %2, '1A2 3456', NULL, NULL), "
            "(31, 'G-AP-31', %1, 10, %3, 'TNT815', NULL, NULL), "
            "(32, 'G-AP-32', %1, 12, %4, NULL, '2027-03-01', 'lak'), "
            "(33, 'G-AP-33', %1, 12, %5, NULL, '2026-01-15', 'násady'), "
            "(34, 'G-AP-34', %1, 13, %2, 'X', NULL, NULL)"_s.arg(node, key(kRegZnGuid), key(kVinGuid),
                                                                 key(kExpirDoGuid), key(kObmenaOdGuid)));
        Param().SetCurNode(m_nOwnNode);
    }
    // Node and kind go into the context before the list is created. Both are written again at each
    // call, so a kind passed for one list does not reach the next, which falls back to 0. The
    // result is tested for null by the callers.
    template <typename Rs, typename List> List* OpenList(int templateId, long overviewKind = 0)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetOverviewKind(overviewKind);
        return OpenInFrame<Rs>(m_frames, new List, templateId, QString());
    }
};

// Asks the list as a menu would: the list's update handler sets the state on a command object, and
// that state is the answer.
bool Enabled(CZyrListView& list, int command)
{
    CZyrCmdUI cmdUI(command);
    list.OnUpdateCommand(cmdUI);
    return cmdUI.IsEnabled();
}

// The same list class is opened twice. Kind 0 must keep only resource 10, since 11 has no stock
// and 12 and 13 are not of a vehicle item; kOverviewZajTech with an empty condition must give all
// four resources.
TEST_P(MeansOverviewListViewTest, TheVehiclesListShowsTheVehicleTextsAndFromTheTreeOnlyVehiclesInStock)
{
    auto* tree = OpenList<CRsAnZdrojeProstrZajTech, CZdrojeProstrZajTechList>(kTplZdrojeProstrZajTechList);
    // The collected message box texts go into the failure output, as they may tell why the list
    // did not open.
    ASSERT_TRUE(tree) << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList captions = tree->GetColumnCaptions();
    EXPECT_EQ(captions.size(), 18) << captions.join(u'|').toStdString();
    EXPECT_EQ(captions.mid(0, 5), (QStringList{u"Poř.č."_s, u"Ochraňovatel"_s, u"Sklad"_s, u"majetek/PKW/"_s,
                                               u"Název prostředku v IS QELZYR"_s}));
    EXPECT_EQ(captions.last(), u"VIN"_s);
    EXPECT_EQ(ListColumnTexts(tree, "NazProstr"), QStringList{u"Tatra"_s});
    EXPECT_EQ(ListColumnTexts(tree, "varZT_RegZn"), QStringList{u"1A2 3456"_s});
    EXPECT_EQ(ListColumnTexts(tree, "varZT_Vin"), QStringList{u"TNT815"_s});
    EXPECT_EQ(ListColumnTexts(tree, "varZT_Majetek"), QStringList{u"PKW"_s});

    // From the search page the condition alone decides.
    auto* searched = OpenList<CRsAnZdrojeProstrZajTech, CZdrojeProstrZajTechList>(
        kTplZdrojeProstrZajTechList, CZdrojeProstrZajTechList::kOverviewZajTech);
    ASSERT_TRUE(searched);
    EXPECT_EQ(ListColumnTexts(searched, "NazProstr").size(), 4);
}

// Resource 12 is the only one with exchange or expiry parameters. The first list gives it two
// rows, one per parameter; the second gives it one row with both notes side by side in columns of
// their own.
TEST_P(MeansOverviewListViewTest, TheExchangeListsShowARowPerExchangeParameterOrPerResourceThatHasOne)
{
    auto* rows = OpenList<CRsAnZdrojeProstr, CZdrojeProstrObmenyParList>(kTplZdrojeProstrObmenyParList);
    ASSERT_TRUE(rows) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(rows->GetColumnCaptions().mid(0, 5),
              (QStringList{u"Ident.zdr."_s, u"Název zdroje"_s, u"Parametr"_s, u"Hodnota"_s, u"Poznámka"_s}));
    EXPECT_EQ(rows->GetColumnCaptions().size(), 24);
    // Ordered by name, date value and note.
    EXPECT_EQ(ListColumnTexts(rows, "AnZdrojePar.Pozn"), (QStringList{u"násady"_s, u"lak"_s}));
    // Both rows repeat P3 with the same name, so it is the date that puts "násady" (2026-01-15)
    // before "lak" (2027-03-01).
    EXPECT_EQ(ListColumnTexts(rows, "IdeAnZdroje"), (QStringList{u"P3"_s, u"P3"_s}));

    auto* columns = OpenList<CRsAnZdrojeProstrObmenyPar, CZdrojeProstrObmenyParSlList>(kTplZdrojeProstrObmenyParSlList);
    ASSERT_TRUE(columns) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(columns->GetColumnCaptions().size(), 27);
    EXPECT_EQ(ListColumnTexts(columns, "IdeAnZdroje"), QStringList{u"P3"_s});
    EXPECT_EQ(ListColumnTexts(columns, "varOP_ObmenaOd_Pozn"), QStringList{u"násady"_s});
    EXPECT_EQ(ListColumnTexts(columns, "varOP_ExpirDo_Pozn"), QStringList{u"lak"_s});
}

TEST_P(MeansOverviewListViewTest, NoOverviewOffersNewDeleteMemoryOrWord)
{
    // A stored resource is put in place, so that kCmdAddFromStored cannot be disabled merely
    // because nothing is stored.
    Param().SetMemoryZdrojeProstr(12);
    std::vector<CZyrListView*> lists = {
        OpenList<CRsAnZdrojeProstrZajTech, CZdrojeProstrZajTechList>(kTplZdrojeProstrZajTechList),
        OpenList<CRsAnZdrojeProstr, CZdrojeProstrObmenyParList>(kTplZdrojeProstrObmenyParList),
        OpenList<CRsAnZdrojeProstrObmenyPar, CZdrojeProstrObmenyParSlList>(kTplZdrojeProstrObmenyParSlList)};
    for (CZyrListView* list : lists) {
        // The null check must precede the trace line, which already dereferences the list.
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        SCOPED_TRACE(list->metaObject()->className());
        list->LoadAllRows();
        // With a row selected, a disabled delete or store command cannot be put down to a missing
        // selection.
        list->SelectRow(0);
        for (const int command : {kCmdNew, kCmdDelete, kCmdStoreRecord, kCmdAddFromStored, kCmdExportWord})
            EXPECT_FALSE(Enabled(*list, command)) << command;
    }
}

// Tests written with TEST_P run only once their suite is instantiated.
ZYR_INSTANTIATE_DATABASE_TESTS(MeansOverviewListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
