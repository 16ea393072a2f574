/*
 * Opens the lists of means resources under different node roles, editions and contexts and checks
 * their columns, rows and enabled commands. SetUp seeds the rows and sets the own node; a test
 * then changes what it needs in Param, the node's designation or the edition, and opens a list
 * afterwards, so the list starts from that state. Copying runs through Param, which remembers the
 * stored resource between commands and lists. Where a dialog is expected or must not appear, a
 * timer queued before the command deals with it.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCommandIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/ResourcesTreeItemIds.h"
#include "registers/resources/view/means/ZdrojeProstrCopyDialog.h"
#include "registers/resources/view/means/ZdrojeProstrList.h"
#include "registers/resources/view/tests/ResourcesListTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two means resources of the catalogue item "Deka" in the unit "ks", one with two parameters and
// an accounting quantity, one of "Lopata", and a force that a means list never shows.
class ZdrojeProstrListViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // The base SetUp may have skipped or failed without leaving this function, and then there
        // is no database to fill.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const long type = TypeKey(CRsProstr::kDefaultTypeGuid);
        // The parameters reuse the key of the item kind; the tests look only at their values.
        const long parameter = type;
        Db().ExecuteSQL(
            u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s.arg(node));
        // The first arg fills every "%1" with the node, the second every "%2" with the kind, so
        // the order of the calls matters.
        Db().ExecuteSQL(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ) VALUES "
                        "(20, 'G-P-20', %1, 'Deka', %2, 5), (21, 'G-P-21', %1, 'Lopata', %2, 5)"_s.arg(node)
                            .arg(type));
        // The rows differ where the tests need it: only resource 10 has a nonzero accounting
        // quantity, 13 belongs to another item, and 12 has type 0, which makes it the force.
        Db().ExecuteSQL(
            u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nProstr, "
            "MnoUct) VALUES (10, 'G-A-10', %1, 1, 'P1', 'Deky sklad', 20, 4), "
            "(11, 'G-A-11', %1, 1, 'P2', 'Deky rezerva', 20, 0), "
            "(12, 'G-A-12', %1, 0, 'S1', 'Velitel', NULL, NULL), "
            "(13, 'G-A-13', %1, 1, 'P3', 'Lopaty', 21, 0)"_s.arg(node));
        Db().ExecuteSQL(
            u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParText) "
            "VALUES (30, 'G-AP-30', %1, 10, %2, 'modrá'), (31, 'G-AP-31', %1, 10, %2, 'vlněná')"_s.arg(node)
                .arg(parameter));
        Param().SetCurNode(m_nOwnNode);
    }
    // The update goes straight to the table, so the caches of Param are loaded again before the
    // node is set; otherwise the next list could still see the old designation.
    void SetDesignation(int designation)
    {
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        Param().LoadCaches();
        Param().SetCurNode(m_nOwnNode);
    }
    // Each list resets the context when it opens: the next one is given its node again.
    template <typename List = CZdrojeProstrList> List* OpenList(long node = 0)
    {
        Param().SetCurNode(node ? node : m_nOwnNode);
        auto* list = OpenInFrame<CRsAnZdrojeProstr>(m_frames, new List, kTplZdrojeProstrList, QString());
        // Brings in the complete result, so comparisons of cells and counts do not depend on how
        // many rows were loaded at first.
        if (list)
            list->LoadAllRows();
        return list;
    }
};

// Asks the list's own update handler, as a menu or toolbar would, without running the command.
bool Enabled(CZyrListView& list, int command)
{
    CZyrCmdUI cmdUI(command);
    list.OnUpdateCommand(cmdUI);
    return cmdUI.IsEnabled();
}

TEST_P(ZdrojeProstrListViewTest, TheBasicOverviewShowsTheColumnsOfTheNodeRole)
{
    const QString common = u"Organizace zpracovatele|Uživ.rozliš.|CZ-CPA|SKP|JKPOV|Kód CND|Název CND"_s;
    const QString ordinary = u"Kód PKW|Název PKW|Voz./zájm.?|Nomenklatura"_s;
    const QString place = u"Ident. budovy|Název budovy (areálu)|Obec s r.p.|Obec"_s;
    // The "%1" marks where designation 5 has four more quantity columns. The inserted text brings
    // its own closing bar, so the empty text for designation 4 leaves no double separator.
    const QString zuka = u"Ident.zdr.|Obchodní název zdroje|Název prostředku|Typ prostředku|Obr.?|Poznámka|"
                         "Organizace OSS|Org. jedn. OSS|Ident. skladu|Název skladu|MJ|Mno účetní|%1"
                         "Skl.plocha[m2]|Ident.zdr. pož.|Mno akt.|Mno počát.|MJ Man|Mno manip.|MJ Pom|Mno pom.|"_s +
                         place + u"|Datum aktualizace|Osoba aktualizace"_s;
    const struct
    {
        int designation;
        bool tpkvEdition;
        QString captions;
    } cases[] = {
        {0, false,
         u"Ident.zdr.|Název zdroje|Obchodní název zdroje|Název prostředku|Typ prostředku|"
         "Poznámka ke zdroji věcného prostředku|Ident. skupiny|Název organizace|Název org.jedn.|Ident. skladu|"
         "Název skladu|MJ|Mno akt.|MJ Man|Mno manip.|MJ Pom|Mno pom.|"_s +
             place +
             u"|Mno akt. pož.|Mno k dod.|Mno dod. pož.|Mno dod. sml.|Mno nezaj.|Skl.plocha[m2]|Šarže|"
             "Číslo smlouvy|"_s +
             common + u'|' + ordinary + u"|Datum aktualizace|Osoba aktualizace"_s},
        {0, true,
         u"Ident.zdr.|Název zdroje|Název prostředku|Typ prostředku|Ident. skupiny|Název organizace|"
         "Název org.jedn.|Ident. skladu|Název skladu|MJ|Mno účetní|"_s +
             place + u"|Skl.plocha[m2]|Šarže|Číslo smlouvy|"_s + common + u'|' + ordinary +
             u"|Datum aktualizace|Osoba aktualizace"_s},
        {2, false,
         u"Ident.zdr.|Název zdroje|Obchodní název zdroje|Podpol.|Partie|Šarže|Umístění|Nomenklatura|"
         "Název prostředku|MJ|Cena / MJ|Mno účetní|Typ prostředku|Název organizace|Název org.jedn.|"
         "Číslo smlouvy|"_s +
             common + u"|Datum aktualizace|Osoba aktualizace"_s},
        {4, false, zuka.arg(QString())},
        {5, false, zuka.arg(u"Mno z příkazů|Mno Npřík|Mno Vpřík|Mno OSS|"_s)},
    };
    for (const auto& c : cases) {
        // Edition and designation both decide the columns, so they are set before a new list is
        // opened for the case. Designation 0 is tried in both editions, with different columns
        // expected.
        m_shell.m_pEdition = std::make_unique<CTestProductVersion>(c.tpkvEdition ? u"TPKV"_s : QString());
        SetDesignation(c.designation);
        auto* list = OpenList();
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Captions(*list).join(u'|'), c.captions) << c.designation << " " << c.tpkvEdition;
        EXPECT_EQ(list->GetColumnWidthByName(u"IdeAnZdroje"_s), 110);
        EXPECT_EQ(Cells(*list, {"IdeAnZdroje", "NazProstr"}), (QStringList{u"P1|Deka"_s, u"P2|Deka"_s, u"P3|Lopata"_s}))
            << "the means resources of the node, and no force";
    }
}

TEST_P(ZdrojeProstrListViewTest, TheParameterOverviewListsEachParameterAndOffersNeitherNewNorDelete)
{
    auto* list = OpenList<CZdrojeProstrParList>();
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    // Captions four to seven, where the parameter columns follow the name of the item.
    EXPECT_EQ(Captions(*list).mid(3, 4),
              (QStringList{u"Název prostředku"_s, u"Parametr"_s, u"Hodnota"_s, u"Poznámka"_s}));
    QStringList rows = Cells(*list, {"IdeAnZdroje", "varHodnPar"});
    // Sorted because the order of the two parameters of P1 is not part of the check. P1 appears
    // once per parameter, while P2 and P3 have none and still keep one row with an empty value.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"P1|modrá"_s, u"P1|vlněná"_s, u"P2|"_s, u"P3|"_s}));
    // With a row selected, a disabled Delete cannot be blamed on a missing selection; the basic
    // list below enables both commands in the same situation.
    list->SelectRow(0);
    EXPECT_FALSE(Enabled(*list, kCmdNew));
    EXPECT_FALSE(Enabled(*list, kCmdDelete));
    EXPECT_FALSE(m_frames.back()->m_bWordExport) << "the catalogue document belongs to the basic overview";

    auto* basic = OpenList();
    ASSERT_TRUE(basic);
    basic->SelectRow(0);
    EXPECT_TRUE(Enabled(*basic, kCmdNew));
    EXPECT_TRUE(Enabled(*basic, kCmdDelete));
    EXPECT_TRUE(m_frames.back()->m_bWordExport);
    EXPECT_EQ(m_frames.back()->m_strWordText, u"Vytvořit dokument katalog"_s);
}

TEST_P(ZdrojeProstrListViewTest, AResourceGoesIntoMemoryOnlyInAListOfTheOwnNodeAndThenCanBePasted)
{
    // The memory belongs to Param and not to a list, so the test empties it at the start and again
    // at the end.
    Param().SetMemoryZdrojeProstr(0);
    auto* list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_FALSE(Enabled(*list, kCmdAddFromStored)) << "nothing in memory yet";
    list->SelectRow(0);
    ASSERT_TRUE(Enabled(*list, kCmdStoreRecord));
    ZyrSendCommand(list, kCmdStoreRecord);
    EXPECT_EQ(Param().GetMemoryZdrojeProstr(), 10);
    EXPECT_TRUE(Enabled(*list, kCmdAddFromStored));
    // The copy dialog proposes the next identifier; "Ano" copies, and the list shows the copy.
    QStringList proposed;
    // Queued first, because sending the paste command does not return until the modal dialog is
    // answered.
    QTimer::singleShot(0, CaseObject(), [&] {
        auto* dialog = dynamic_cast<CZdrojeProstrCopyDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        for (const int id : {kNovyIdeAnZdroje, kNovyNazAnZdroje})
            proposed << dialog->findChild<QLineEdit*>(QString::number(id))->text();
        dialog->findChild<QPushButton*>(QString::number(kCmdOk))->click();
    });
    ZyrSendCommand(list, kCmdAddFromStored);
    // With P1 to P3 taken, the next identifier is 4, padded to three digits, and the proposed name
    // is that of the source followed by the new identifier.
    EXPECT_EQ(proposed, (QStringList{u"P004"_s, u"Deky sklad - P004"_s}));
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_TRUE(Cells(*list, {"IdeAnZdroje"}).contains(u"P004"_s));
    EXPECT_EQ(Rows(u"SELECT NazAnZdroje FROM AnZdroje WHERE IdeAnZdroje = 'P004'"_s).value(0), u"Deky sklad - P004"_s);
    // The source has 4, and the copy must not take it over. A NULL would pass as well, since its
    // text does not convert to a number and gives 0.0.
    EXPECT_EQ(Rows(u"SELECT MnoUct FROM AnZdroje WHERE IdeAnZdroje = 'P004'"_s).value(0).toDouble(), 0.0);

    // The memory still holds resource 10, so it is the foreign node that disables the paste here.
    auto* other = OpenList(m_nOtherNode);
    ASSERT_TRUE(other);
    EXPECT_FALSE(Enabled(*other, kCmdAddFromStored));
    EXPECT_FALSE(Enabled(*other, kCmdStoreRecord));
    Param().SetMemoryZdrojeProstr(0);
}

// In a logistics node the paste asks nothing and the copy has no name.
TEST_P(ZdrojeProstrListViewTest, ALogisticsListCopiesWithoutTheDialogAndWithoutAName)
{
    SetDesignation(4);
    Param().SetMemoryZdrojeProstr(10);
    auto* list = OpenList();
    ASSERT_TRUE(list);
    bool asked = false;
    // If a dialog did come up, this notes it and closes it, so the test fails on the check below
    // instead of waiting for an answer.
    QTimer::singleShot(0, CaseObject(), [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    ZyrSendCommand(list, kCmdAddFromStored);
    EXPECT_FALSE(asked);
    // The single entry proves two things: the copy exists, and its name is NULL, which Rows prints
    // as <NULL>. An absent row would give an empty list.
    EXPECT_EQ(Rows(u"SELECT NazAnZdroje FROM AnZdroje WHERE IdeAnZdroje = 'P004'"_s), QStringList{u"<NULL>"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
    Param().SetMemoryZdrojeProstr(0);
}

TEST_P(ZdrojeProstrListViewTest, TheContextItemNarrowsTheListAndTheAccountingSwitchTogglesItsCondition)
{
    // Items P1 and P2 are of item 20, while P3 is of item 21 and drops out. The list uses up this
    // context when it opens, so the next one shows all three resources again.
    Param().SetCurProstr(20);
    auto* item = OpenList();
    ASSERT_TRUE(item);
    EXPECT_EQ(Cells(*item, {"IdeAnZdroje"}), (QStringList{u"P1"_s, u"P2"_s}));

    m_shell.m_pEdition = std::make_unique<CTestProductVersion>(u"TPKV"_s);
    // Set before the list opens, because the list has to know that it was opened from this tree
    // item.
    Param().SetMainTreeItem(kItemZdrojeVecnychProstredku);
    auto* list = OpenList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->IsOpenedFromTreeItem());
    ZyrSendCommand(list, kCmdShowAccountingRowsOnly);
    // The switch changes the condition of the list, so its rows are loaded again before they are
    // compared. Only P1, with quantity 4, remains; P2 and P3 have 0.
    list->LoadAllRows();
    EXPECT_EQ(Cells(*list, {"IdeAnZdroje"}), (QStringList{u"P1"_s}));
    ZyrSendCommand(list, kCmdShowAllRows);
    list->LoadAllRows();
    EXPECT_EQ(Cells(*list, {"IdeAnZdroje"}).size(), 3);

    // The same kind of list opened under the catalogue item serves as the counterexample.
    Param().SetMainTreeItem(kItemKatalogVecnychProstredku);
    auto* elsewhere = OpenList();
    ASSERT_TRUE(elsewhere);
    EXPECT_FALSE(elsewhere->IsOpenedFromTreeItem()) << "only the tree's means items offer the switch";
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZdrojeProstrListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
