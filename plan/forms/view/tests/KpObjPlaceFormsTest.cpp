/*
 * Checks how register records picked into chapter forms become KpData rows, and what the forms
 * then allow and open. The fixture stores one record of the own node and one of the other node in
 * each register, and the tests hand them to a form through its picker, as if chosen from the list.
 * Workplaces, buildings and contracts share one table-driven test, in which the other node's row
 * is closed to changes. Drawings have their own test, because their row stays editable and their
 * button leads to the map.
 */
#include "plan/forms/view/KpObjPlaceForms.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ZakrModes.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Of each register one record of the own node (key 300) and one of the other node (key 301).
class KpObjPlaceFormsTest : public KpObjFormTest
{
protected:
    // The base set-up has to run first. A skip or a fatal failure in it ends only the base method,
    // so it is asked for here before any SQL runs.
    void SetUp() override
    {
        KpObjFormTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto& [table, column, own, other] : {std::tuple{"Pracov", "NazPracov", "Dispečink", "Cizí dílna"},
                                                        std::tuple{"Budovy", "NazBudovy", "Radnice", "Cizí škola"},
                                                        std::tuple{"Smlouvy", "IdeSmlouvy", "S-2024/1", "S-2024/9"}}) {
            // The two-argument arg() fills %1 and %2 in one pass, and each later arg() takes the
            // lowest number left. For Pracov this gives INSERT INTO Pracov (nPracov, gPracov,
            // nUzlu, NazPracov) with the keys 'G-Pracov-300' and 'G-Pracov-301'. The names go
            // through fromUtf8 because they hold Czech letters.
            const QString t = QString::fromLatin1(table);
            Exec(u"INSERT INTO %1 (n%1, g%1, nUzlu, %2) VALUES (300, 'G-%1-300', %3, '%4'), (301, 'G-%1-301', %5, "
                 "'%6')"_s.arg(t, QString::fromLatin1(column))
                     .arg(m_nOwnNode)
                     .arg(QString::fromUtf8(own))
                     .arg(m_nOtherNode)
                     .arg(QString::fromUtf8(other)));
        }
        // Drawing 301 lies on map background 401 (the maps module's table, not in this program).
        Exec(u"INSERT INTO MapZakr (nMapZakr, gMapZakr, nUzlu, IdeZakr, NazZakr, Pozn, nMapPodkl) VALUES (300, "
             "'G-MZ-300', %1, 'Z1', 'Záplavové území', 'Stoletá voda', NULL), (301, 'G-MZ-301', %2, 'Z9', 'Cizí "
             "zákres', "
             "'Jinde', 401)"_s.arg(m_nOwnNode)
                 .arg(m_nOtherNode));
    }

    // Stands in for the user's choice in the list: loads the one record by its key and passes it
    // to the form under the picker's id. A key that finds no record gives false before the form is
    // touched, so callers can assert on the result.
    template <class Rs> bool Pick(CKpObjDeclForm* form, int picker, long key)
    {
        Rs picked;
        picked.Initialize();
        picked.SetKeyFilter(key);
        return picked.Open() && !picked.IsEOF() && form->ExchangeSingleControl(picker, &picked, false, nullptr);
    }

    // True also covers an id without a QLineEdit behind it; false proves that the edit exists, is
    // enabled and takes typing.
    static bool IsReadOnly(CKpObjDeclForm* form, int id)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return !edit || edit->isReadOnly() || !edit->isEnabled();
    }

    // Picks the own and then the other node's record into new rows, saving after each.
    template <class Rs> void LinkBoth(CKpObjDeclForm* form, int picker, int name)
    {
        // Editing is begun once; the second round goes on from the first save with kCmdNewRow
        // alone. The order of the keys matters to the caller: 300 becomes the first row, and 301,
        // added last, is the current one when the read-only checks run.
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        for (const long key : {300L, 301L}) {
            ZyrSendCommand(form, kCmdNewRow);
            // A new row is open for typing before the pick, in both rounds, so a closed edit later
            // on comes from the record that was linked.
            EXPECT_FALSE(IsReadOnly(form, name));
            ASSERT_TRUE(Pick<Rs>(form, picker, key));
            ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
        }
    }
};

// The forms differ in their ids and register but follow the same steps, so one loop serves them
// all, with a new chapter for each kind.
TEST_P(KpObjPlaceFormsTest, WorkplacesBuildingsAndContractsAreLinkedInOrderAndAnotherNodesRowIsReadOnly)
{
    struct Case
    {
        // The column is the key column of KpData that the form fills, and templateId is what the
        // button in "more" must open once a row is there.
        long kind;
        const char* column;
        int name;
        int picker;
        int more;
        int templateId;
        QString ownName;
    };
    const Case cases[] = {
        {38, "nPracov", kNazPracov, kPickPracov, kPracovVice, kTplPracovForm, u"Dispečink"_s},
        {39, "nBudovy", kNazBudovy, kPickBudovy, kBudovaVice, kTplBudovyForm, u"Radnice"_s},
        {40, "nSmlouvy", kIdeSmlouvy, kPickSmlouvy, kSmlouvaVice, kTplSmlouvyForm, u"S-2024/1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_frames.clear();
        const long chapter = AddChapter(c.kind);
        CKpObjDeclForm* form = Open(chapter, c.kind);
        ASSERT_NE(form, nullptr);
        Grab(form, QelKpKindFormClass(c.kind));
        // The chapter has no rows yet, so the button has no record to show and must open nothing.
        EXPECT_TRUE(KpOpenedBy(form, c.more).empty());
        // The record set's type is a template argument and cannot be stored in the table, hence
        // the switch.
        switch (c.kind) {
        case 38:
            LinkBoth<CRsPracov>(form, c.picker, c.name);
            break;
        case 39:
            LinkBoth<CRsBudovy>(form, c.picker, c.name);
            break;
        default:
            LinkBoth<CRsSmlouvy>(form, c.picker, c.name);
            break;
        }
        // Each string is the linked key and the row's order: the first pick gives 300|1, the
        // second 301|2.
        EXPECT_EQ(Rows(u"SELECT %1, PorCisKpData FROM KpData WHERE nKpObj = %2 ORDER BY PorCisKpData"_s
                           .arg(QString::fromLatin1(c.column))
                           .arg(chapter)),
                  (QStringList{u"300|1"_s, u"301|2"_s}));
        // The other node's row, the current one, cannot be changed.
        EXPECT_NE(ZyrGetWindowText(form->GetControl(c.name)), c.ownName);
        // The order number is closed together with the name: the whole row is protected, not just
        // the text that came from the register.
        EXPECT_TRUE(IsReadOnly(form, c.name));
        EXPECT_TRUE(IsReadOnly(form, kCtrlOrder));
        // A row that cannot be changed can still be looked at: the button opens exactly one form.
        const auto opened = KpOpenedBy(form, c.more);
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened.front().id, c.templateId);
    }
}

// Uses drawing 301 of the other node throughout, as it is the one with a map background and also
// the one that could have been closed to changes.
TEST_P(KpObjPlaceFormsTest, APickedDrawingFillsNameIdentifierAndNoteStaysEditableAndIsShownInTheMapAfterASave)
{
    const long chapter = AddChapter(33);
    CKpObjDeclForm* form = Open(chapter, 33);
    ASSERT_NE(form, nullptr);
    // No drawing yet: the map is not asked.
    EXPECT_TRUE(KpOpenedBy(form, kZakresVMape).empty());
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ZyrSendCommand(form, kCmdNewRow);
    ASSERT_TRUE(Pick<CRsMapZakr>(form, kPickNazZakr, 301));
    Grab(form, u"CKpObjMapZakrForm"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazZakr)), u"Cizí zákres"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeZakr)), u"Z9"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kCtrlPozn)), u"Jinde"_s);
    // The new row is saved before the map is asked for its drawing.
    const auto opened = KpOpenedBy(form, kZakresVMape);
    // The test sends no kCmdSave, so the browse state and the stored key 301 are the work of the
    // map command.
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nMapZakr FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"301"_s});
    ASSERT_EQ(opened.size(), 1U);
    // What opens is known by a command id here, not by a template id as with the registers above.
    EXPECT_EQ(opened.front().id, kCmdShowDataInMap);
    EXPECT_EQ(Param().GetZakrId(), 301);
    // The wizard opens on the drawing over the drawing's map background.
    EXPECT_EQ(Param().GetZakrMode(), kZakrModeDrawing);
    // 401 is the nMapPodkl that SetUp gave drawing 301; drawing 300 has NULL there.
    EXPECT_EQ(Param().GetZakrGroup(), 401);
    // Another node's drawing stays editable.
    ZyrSendCommand(form, kCmdBeginEdit);
    EXPECT_FALSE(IsReadOnly(form, kNazZakr));
    // Linking the drawing and editing the chapter again must leave the register's own name as it
    // was.
    EXPECT_EQ(Rows(u"SELECT NazZakr FROM MapZakr WHERE nMapZakr = 301"_s), QStringList{u"Cizí zákres"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjPlaceFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
