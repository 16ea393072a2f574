/*
 * Drives the map object wizard through its command against a database and checks what it lists,
 * accepts and answers. The fixture fills the tables with objects of two kinds in two nodes; a test
 * then hands Run the steps that play the user's part on the shown wizard while Execute waits. The
 * steps report through captured variables, and the command's getters are read after Run has
 * returned. Message boxes are collected in m_boxes, so a refusal can be checked by its text.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "mapengine/view/layers/MapObject.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/objects/ShpList.h"
#include "maps/view/tests/QelZyrMapViewTest.h"
#include "maps/view/wizards/TrWizMapShp.h"
#include "maps/view/wizards/WizMapShp.h"
#include "product/core/ids/QelControlIds.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Points of the own node: "STUDNA" without a coordinate flag, "Studánka" without coordinates,
// "Studna u lesa" with them; the segment "Studna potok"; the other node's point "Studna cizí".
class MapShpWizardTest : public QelZyrMapViewTest
{
protected:
    void SetUp() override
    {
        QelZyrMapViewTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be checked here before rows are written.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO ShpSkup (nShpSkup, gShpSkup, nUzlu, NazShpSkup) VALUES (1, 'G-K-1', #, 'Vodní zdroje')"_s
                 .replace(u'#', QString::number(m_nOwnNode)));
        // The placeholders become node numbers, # the own and @ the other, so neither character
        // may appear in the data. Rows are there to be left out by some criterion: 4 by its kind,
        // 5 by its node, 2 by its missing group, 3 by its coordinates.
        Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, nShpSkup, KodMapObj, NazShp, IdeShp, Pozn, JeXY) VALUES "
             "(1, 'G-S-1', #, 1, 0, 'STUDNA', 'B-001', 'Obecní', NULL), "
             "(2, 'G-S-2', #, NULL, 0, 'Studánka', 'A-002', NULL, 'N'), "
             "(3, 'G-S-3', #, 1, 0, 'Studna u lesa', 'XB-003', 'Hájovna', 'A'), "
             "(4, 'G-S-4', #, NULL, 1, 'Studna potok', 'B-004', NULL, NULL), "
             "(5, 'G-S-5', @, NULL, 0, 'Studna cizí', 'B-005', NULL, NULL)"_s.replace(u'#', QString::number(m_nOwnNode))
                 .replace(u'@', QString::number(m_nOtherNode)));
    }

    // What a user does in the wizard before it is closed.
    using Steps = std::function<void(CWizMapShp&)>;

    // Runs the command of the kind; the steps drive the shown wizard, which is cancelled when they
    // leave it open.
    bool Run(CTrWizMapShp& command, long kind, const Steps& steps)
    {
        command.SetObjectKind(kind);
        // Execute blocks until the wizard closes, so the steps have to be queued before it. The
        // zero timer fires once the wizard's own event loop runs, when it is the active modal
        // widget.
        QTimer::singleShot(0, CaseObject(), [steps] {
            auto* sheet = dynamic_cast<CWizMapShp*>(QApplication::activeModalWidget());
            if (!sheet) {
                ADD_FAILURE() << "no wizard shown";
                return;
            }
            steps(*sheet);
            // An ASSERT in the steps returns from the steps alone, so control still arrives here.
            // Without the cancel, Execute would go on waiting for a wizard nobody closes.
            if (sheet->isVisible())
                sheet->reject();
        });
        return command.Execute();
    }

    static void Press(CWizMapShp& sheet, int button) { ZyrSendCommand(&sheet, button); }
    // A button is offered when it is both shown and enabled; one that doesn't exist counts as not
    // offered.
    static bool Offered(CWizMapShp& sheet, int button)
    {
        const QWidget* control = ZyrFindControl(&sheet, button);
        return control && control->isVisible() && control->isEnabled();
    }
    static void Type(CZyrPropertyPageEx& page, int id, const QString& text)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(&page, id)))
            edit->setText(text);
    }
    // The mode chosen on the first page and Next.
    static void Choose(CWizMapShp& sheet, int mode)
    {
        // The ids of the radio buttons follow one another, so mode 2 is kFirstMode + 2.
        qobject_cast<QRadioButton*>(ZyrFindControl(&sheet.m_sel, kFirstMode + mode))->setChecked(true);
        Press(sheet, kCmdWizNext);
    }
    // The keys come in the order of the rows, so comparing them checks the sorting as well as the
    // content.
    static QList<long> Keys(CWizMapShp& sheet)
    {
        QList<long> keys;
        CShpList* list = sheet.m_list.GetList();
        for (int row = 0; row < list->GetRowCount(); ++row)
            keys << list->GetRowKey(row);
        return keys;
    }
};

// The search modes list this node's objects of the kind that match the criteria, mode 1 only those
// without coordinates; a chosen row is the answer, with the name read from the database.
TEST_P(MapShpWizardTest, TheSearchListsThisNodesObjectsOfTheKindThatMatch)
{
    // Empty criteria restrict nothing, and NULL in JeXY counts like 'N', so mode 1 gives 1 and 2
    // but not 3, which has 'A'. Names and notes match whatever their case: "studn" finds 1 and 3,
    // while "Studánka" has another letter after "Stud". The ident matches from its start: "B"
    // finds B-001 and passes over XB-003.
    const struct
    {
        int mode;
        QString name = {};
        QString ident = {};
        QString note = {};
        // An index in the group combo box, not a group key: 0 leaves the group open.
        int group = 0;
        QList<long> keys;
    } cases[] = {
        {.mode = 1, .keys = {1, 2}},
        {.mode = 2, .keys = {1, 2, 3}},
        {.mode = 3, .name = u"studn"_s, .keys = {1, 3}},
        {.mode = 2, .ident = u"B"_s, .keys = {1}},
        {.mode = 2, .note = u"hájOVNA"_s, .keys = {3}},
        {.mode = 1, .name = u"STUDNA"_s, .keys = {1}},
        {.mode = 3, .group = 1, .keys = {1, 3}},
    };
    for (const auto& c : cases) {
        QList<long> listed;
        CTrWizMapShp command(static_cast<QWidget*>(nullptr));
        // The steps end on the list with no row chosen, so Run cancels the wizard and Execute
        // returns false.
        EXPECT_FALSE(Run(command, 0, [&](CWizMapShp& sheet) {
            Choose(sheet, c.mode);
            ASSERT_EQ(sheet.GetActivePage(), &sheet.m_query);
            // The kind comes from SetObjectKind and can't be changed on the page.
            EXPECT_FALSE(ZyrFindControl(&sheet.m_query, kKodMapObj)->isEnabled());
            Type(sheet.m_query, kNazShp, c.name);
            Type(sheet.m_query, kIdeShp, c.ident);
            Type(sheet.m_query, kPozn, c.note);
            qobject_cast<QComboBox*>(ZyrFindControl(&sheet.m_query, kNazShpSkup))->setCurrentIndex(c.group);
            Press(sheet, kCmdWizNext);
            ASSERT_EQ(sheet.GetActivePage(), &sheet.m_list);
            listed = Keys(sheet);
            EXPECT_FALSE(Offered(sheet, kCmdWizFinish));
        })) << "cancelled";
        EXPECT_EQ(listed, c.keys) << c.mode << " " << c.name.toStdString() << c.ident.toStdString()
                                  << m_boxes.m_texts.join(u"|"_s).toStdString();
    }

    // A chosen row is the answer: its key and name, overwriting only in mode 2; going back from the
    // list and forward again clears the choice.
    const struct
    {
        int mode;
        int row;
        long key;
        QString name;
        bool overwrite;
    } answers[] = {
        {1, 1, 2, u"Studánka"_s, false},
        {2, 2, 3, u"Studna u lesa"_s, true},
        {3, 0, 1, u"STUDNA"_s, false},
    };
    // No criteria are typed here, so the rows count within the full list of the mode: row 1 of {1,
    // 2} is key 2, row 2 of {1, 2, 3} is key 3.
    for (const auto& a : answers) {
        CTrWizMapShp command(static_cast<QWidget*>(nullptr));
        EXPECT_TRUE(Run(command, 0, [&](CWizMapShp& sheet) {
            Choose(sheet, a.mode);
            Press(sheet, kCmdWizNext);
            sheet.m_list.GetList()->SelectRow(a.row);
            EXPECT_EQ(sheet.m_list.GetChosenKey(), a.key);
            EXPECT_TRUE(Offered(sheet, kCmdWizFinish));
            Press(sheet, kCmdWizBack);
            Press(sheet, kCmdWizNext);
            // Key 0 means that no row is chosen, and Finish goes away with the choice.
            EXPECT_EQ(sheet.m_list.GetChosenKey(), 0);
            EXPECT_FALSE(Offered(sheet, kCmdWizFinish));
            sheet.m_list.GetList()->SelectRow(a.row);
            Press(sheet, kCmdWizFinish);
        })) << a.mode;
        EXPECT_FALSE(command.IsNewObject());
        EXPECT_EQ(command.IsOverwrite(), a.overwrite);
        EXPECT_EQ(command.GetExistingShp(), a.key);
        EXPECT_EQ(command.GetObjectName(), a.name);
    }
}

// A new object needs a name that this node has not given to an object of the kind.
TEST_P(MapShpWizardTest, ANewNameMustBeFreeForTheKindInThisNode)
{
    // "STUDNA" is taken for kind 0 by object 1 but free for kind 1. "Studna cizí" exists in the
    // other node alone. The name with an apostrophe has to get through the check for a free name
    // intact.
    const struct
    {
        long kind;
        QString name;
        bool accepted;
    } cases[] = {
        {0, u"Nová studna"_s, true}, {0, u"STUDNA"_s, false}, {1, u"STUDNA"_s, true},
        {0, u"Studna cizí"_s, true}, {0, u"O'Brien"_s, true},
    };
    for (const auto& c : cases) {
        m_boxes.m_texts.clear();
        CTrWizMapShp command(static_cast<QWidget*>(nullptr));
        const bool ok = Run(command, c.kind, [&](CWizMapShp& sheet) {
            // No mode is chosen here: the first page starts on the new object, so Next leads
            // straight to m_add.
            Press(sheet, kCmdWizNext);
            ASSERT_EQ(sheet.GetActivePage(), &sheet.m_add);
            Type(sheet.m_add, kNazShp, c.name);
            Press(sheet, kCmdWizFinish);
        });
        EXPECT_EQ(ok, c.accepted) << c.name.toStdString();
        // These hold after a refusal too: the wizard stays open, Run cancels it, and the command
        // still has the typed name although Execute returned false.
        EXPECT_TRUE(command.IsNewObject());
        EXPECT_FALSE(command.IsOverwrite());
        EXPECT_EQ(command.GetExistingShp(), kPseudoNullLong);
        EXPECT_EQ(command.GetObjectName(), c.name);
        if (!c.accepted) {
            // value(0) gives an empty string when no box was shown, so the check then fails
            // instead of reading past the list.
            EXPECT_TRUE(m_boxes.m_texts.value(0).endsWith(
                u"Název mapového objektu 'STUDNA' již existuje, zvolte prosím jiný název !"_s))
                << m_boxes.m_texts.join(u'|').toStdString();
        }
    }

    // An empty name is refused on the page.
    m_boxes.m_texts.clear();
    CTrWizMapShp command(static_cast<QWidget*>(nullptr));
    EXPECT_FALSE(Run(command, 0, [&](CWizMapShp& sheet) {
        Press(sheet, kCmdWizNext);
        Press(sheet, kCmdWizFinish);
        // The refused Finish leaves the wizard open for another try; Run then cancels it.
        EXPECT_TRUE(sheet.isVisible());
    }));
    EXPECT_EQ(m_boxes.m_texts.value(0), u"Pole \"Název mapového objektu\" není vyplněné !"_s)
        << m_boxes.m_texts.join(u'|').toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(MapShpWizardTest);

} // namespace ZYR_UNITY_ID
} // namespace
