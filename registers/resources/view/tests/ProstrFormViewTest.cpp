/*
 * Drives the catalogue item's form on a seeded database: its tabs, saving, pickers, parameter
 * memory and set elements. SetUp stores three items with their parameters, and OpenForm and
 * OpenNew give the tests a form on a stored item or in the new state. An item's form also edits
 * one parameter, one picture and one set element in controls of its own, and much of the testing
 * concerns when those rows are stored, refused or left out. Results are read from the controls,
 * from the messages in m_boxes and by SQL from the tables.
 */
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsObr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/FillsItsTabPage.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/PngBytes.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrObr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrForm.h"
#include "registers/resources/view/catalogue/ProstrParList.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <utility>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The units "ks" and "bal", the blanket with two parameters and the client authority's tent, a
// picture and a CND entry.
class ProstrFormViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        m_nType = TypeKey(CRsProstr::kDefaultTypeGuid);
        const QString type = QString::number(m_nType);
        // The parameter kinds come from the database, and the first one is taken for all seeded
        // parameters. Its key must be copied before Close, and an empty branch stops the set-up
        // here, since the rows below could not be linked to a kind.
        CRsTypyPar parameterTypes;
        parameterTypes.Initialize();
        ASSERT_TRUE(parameterTypes.Open());
        ASSERT_FALSE(parameterTypes.IsEOF());
        const QString parameterType = QString::number(parameterTypes.m_nTypu);
        parameterTypes.Close();
        // Plain replace is used for all three markers because the statements hold different sets
        // of them, and replace simply does nothing where a marker does not occur. Items 20 and 22
        // share the value 'vlněná' with the same kind, which the copying test needs for its
        // refused row; item 21 is the one with JeTpkv 'A'.
        for (const QString& sql : {
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N'), "
                 "(6, 'G-MJ-6', %1, 'bal', 'N')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ, JeTpkv) VALUES "
                 "(20, 'G-P-20', %1, 'Deka', %2, 5, 'N'), (21, 'G-P-21', %1, 'Stan', %2, 6, 'A'), "
                 "(22, 'G-P-22', %1, 'Lano', %2, 5, 'N')"_s,
                 u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParText) VALUES "
                 "(30, 'G-PP-30', %1, 20, %3, 'modrá'), (31, 'G-PP-31', %1, 20, %3, 'vlněná'), "
                 "(32, 'G-PP-32', %1, 22, %3, 'vlněná')"_s,
                 u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr, IdeObr) VALUES (50, 'G-O-50', %1, 'Balík', 'B1')"_s,
                 u"INSERT INTO Nd (nNd, gNd, nUzlu, IdeNd, NazNd, JeZruseno) VALUES "
                 "(60, 'G-N-60', %1, 'N1', 'Přikrývky', 'N')"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%1"_s, node).replace(u"%2"_s, type).replace(u"%3"_s, parameterType));
    }
    CProstrForm* OpenForm(long item)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsProstr>(m_frames, new CProstrForm, kTplProstrForm, u"Prostr.nProstr = %1"_s.arg(item));
    }
    // The filter "1 = 0" matches no row, so the form opens without a record. New is sent only if
    // the form has not entered that state by itself. Null means either that the form did not open
    // or that it is not in the new state, so one ASSERT_TRUE in the caller covers both.
    CProstrForm* OpenNew()
    {
        Param().SetCurNode(m_nOwnNode);
        auto* form = OpenInFrame<CRsProstr>(m_frames, new CProstrFormAdd, kTplProstrFormAdd, u"1 = 0"_s);
        if (form && form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        return form && form->GetState() == CZyrRecordView::kNew ? form : nullptr;
    }
    // Writes to the control directly, without the keystrokes that UserTypes imitates. A control
    // that is neither an edit nor a combo is passed over without a failure.
    static void SetText(CZyrRecordView* form, int id, const QString& text)
    {
        QWidget* control = form->GetControl(id);
        if (auto* edit = dynamic_cast<CZyrEdit*>(control))
            edit->setText(text);
        else if (auto* combo = dynamic_cast<CZyrComboBox*>(control)) {
            // As the user chooses the item.
            const int index = combo->findText(text);
            // findText gives -1 for a text the combo does not have, and that index leaves the
            // combo with nothing chosen. Qt emits activated only for a choice made by the user,
            // not for setCurrentIndex, so it is emitted by hand; otherwise the form would not hear
            // of the choice.
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        }
    }
    // Key of the items' default kind, looked up in SetUp. One test also uses it as a parameter's
    // kind, because it lies outside the branch the parameter combo offers.
    long m_nType = 0;
};

TEST_P(ProstrFormViewTest, EachTabOfTheFormCanBeLookedAt)
{
    auto* form = OpenForm(20);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    QTabWidget* tabs = form->GetTabs();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->count(), 7) << "the page of the period unit is never built";
    // The two parameters of item 20, 'modrá' and 'vlněná'.
    EXPECT_EQ(form->GetParameterList()->GetRowCount(), 2);
    // With this variable set, a picture of each tab is saved into that folder as template id,
    // "-tab" and the page index from 0. The folder must exist, as saving does not create it.
    // Without the variable the loop still switches through all the pages.
    const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        // Lets the newly shown page be laid out and painted before the window is grabbed.
        QApplication::processEvents();
        if (!folder.isEmpty())
            form->window()->grab().save(folder + u"/%1-tab%2.png"_s.arg(kTplProstrForm).arg(page));
    }
    // The other pages size the tabs; the description takes its page whole.
    EXPECT_TRUE(FillsItsTabPage(form, kPopisProstr));
}

TEST_P(ProstrFormViewTest, ANewItemIsSavedWithItsUnitParameterPictureAndSetElement)
{
    auto* form = OpenNew();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    SetText(form, kNazProstr, u"Souprava první pomoci"_s);
    SetText(form, kIdeMJ, u"ks"_s);
    // The parameter gets a value but no kind, so the save must name the kind's field. The next two
    // steps do the same for the set element and the picture: a row begun in one control is not
    // complete. Each step empties its control again first, so that a single row is at fault at a
    // time and the message is unambiguous.
    SetText(form, kNazTypuPar, QString());
    SetText(form, kHodnPar, u"červená"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Parametr\" není vyplněné !"_s});
    m_boxes.m_texts.clear();
    SetText(form, kHodnPar, QString());
    SetText(form, kMnoPrvku, u"3"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název prvku soupravy\" není vyplněné !"_s});
    m_boxes.m_texts.clear();
    SetText(form, kMnoPrvku, QString());
    SetText(form, kIdeObr2, u"B1"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název obrázku\" není vyplněné !"_s});
    m_boxes.m_texts.clear();
    // The three are the items from SetUp: the refused saves must not have stored the item without
    // its rows.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Prostr"_s), QStringList{u"3"_s}) << "nothing saved yet";

    // A further picture is picked with its bytes, as its own form stored them.
    CRsObr stored;
    // The seeded picture row has no bytes, so they are written here through the recordset, and a
    // second recordset reads the row afresh for the pick.
    stored.InitializeWithoutLookups();
    stored.SetKeyFilter(50);
    ASSERT_TRUE(stored.Open());
    stored.Edit();
    stored.m_DataObr.SetData(PngBytes());
    ASSERT_TRUE(stored.Update());
    stored.Close();
    CRsObr picture;
    picture.InitializeWithoutLookups();
    picture.SetKeyFilter(50);
    ASSERT_TRUE(picture.Open());
    // Hands the picked row to the form's current picture row, which fills the name that the last
    // refused save asked for.
    form->ExchangeSingleControl(kPickNazObr2, &picture, false, form->GetPictureRow()->m_pObr);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazObr2)), u"Balík"_s);
    SetText(form, kNazPrvku, u"Lano"_s);
    SetText(form, kMnoPrvku, u"3"_s);
    SetText(form, kIdeMJPrvku, u"ks"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList item = Rows(u"SELECT p.nProstr, m.IdeMJ FROM Prostr p JOIN MJ m ON m.nMJ = p.nMJ "
                                  "WHERE p.NazProstr = 'Souprava první pomoci'"_s);
    ASSERT_EQ(item.size(), 1);
    // Rows joins the columns with a bar, so section 0 is the new item's key and the rest its unit.
    const QString key = item.first().section(u'|', 0, 0);
    EXPECT_EQ(item.first().section(u'|', 1), u"ks"_s);
    EXPECT_EQ(Rows(u"SELECT nObr FROM ProstrObr WHERE nProstr = %1"_s.arg(key)), QStringList{u"50"_s});
    // In ProstrSoupr the set stands in nProstrVys and the element in nProstr. The typed "Lano"
    // must therefore arrive as key 22, with the amount 3 shown to five decimals.
    EXPECT_EQ(Rows(u"SELECT nProstr, Mno FROM ProstrSoupr WHERE nProstrVys = %1"_s.arg(key)),
              QStringList{u"22|3.00000"_s});
}

// A new item typed with its name and unit only: its parameter, picture and set element rows stay
// untouched on the form and nothing of them is stored.
TEST_P(ProstrFormViewTest, ANewItemWithNothingInItsRowControlsStoresNoEmptyRows)
{
    auto* form = OpenNew();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    UserTypes(form, kNazProstr, u"Přikrývka"_s);
    UserTypes(form, kIdeMJ, u"ks"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList item = Rows(u"SELECT nProstr FROM Prostr WHERE NazProstr = 'Přikrývka'"_s);
    ASSERT_EQ(item.size(), 1);
    // The third query differs in its column: the new item would be the set there and not the
    // element, so it is looked for in nProstrVys.
    for (const QString& rows : {u"SELECT nProstrPar FROM ProstrPar WHERE nProstr = %1"_s,
                                u"SELECT nProstrObr FROM ProstrObr WHERE nProstr = %1"_s,
                                u"SELECT nProstrSoupr FROM ProstrSoupr WHERE nProstrVys = %1"_s}) {
        SCOPED_TRACE(rows.toStdString());
        EXPECT_EQ(Rows(rows.arg(item.first())), QStringList());
    }
}

TEST_P(ProstrFormViewTest, TheMainAndTheHandlingUnitOfAnItemAreSavedApart)
{
    auto* form = OpenForm(22);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // The handling unit starts empty, so the value found after the save can only come from this
    // edit.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeMJMan)), QString());
    ZyrSendCommand(form, kCmdBeginEdit);
    SetText(form, kIdeMJ, u"bal"_s);
    SetText(form, kIdeMJMan, u"ks"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // The two units are given different values, "bal" (6) and "ks" (5), so controls that wrote
    // into each other's column would be noticed. The third unit column was not touched and must
    // stay NULL.
    EXPECT_EQ(Rows(u"SELECT nMJ, nMJMan, nMJPom FROM Prostr WHERE nProstr = 22"_s), QStringList{u"6|5|<NULL>"_s});
}

TEST_P(ProstrFormViewTest, AnItemOfTheClientAuthorityKeepsItsIdentifyingFields)
{
    auto* tpkv = OpenForm(21);
    ASSERT_TRUE(tpkv) << m_boxes.m_texts.join(u'|').toStdString();
    ZyrSendCommand(tpkv, kCmdBeginEdit);
    // Checked only after editing has begun, when a disabled control means that the item itself is
    // locked. The user's code being enabled below shows that the form really is in editing.
    for (const int id : {kNazProstr, kIdeMJ, kKodSkp, kIdeNd, kJeZruseno})
        EXPECT_FALSE(tpkv->GetControl(id)->isEnabled()) << id;
    EXPECT_TRUE(tpkv->GetControl(kUzivKod)->isEnabled());
    CRsNd entry;
    entry.InitializeWithoutLookups();
    entry.SetKeyFilter(60);
    ASSERT_TRUE(entry.Open());
    auto* item = static_cast<CRsProstr*>(tpkv->GetRecordset());
    // Disabled controls do not stop a pick, which reaches the form by another way. The form has to
    // refuse it for this item, and the same entry offered to item 20 below must be taken over.
    tpkv->ExchangeSingleControl(kPickNd, &entry, false, item->m_pNd);
    EXPECT_EQ(ZyrGetWindowText(tpkv->GetControl(kIdeNd)), QString()) << "a picked CND changes nothing";

    auto* own = OpenForm(20);
    ASSERT_TRUE(own);
    ZyrSendCommand(own, kCmdBeginEdit);
    EXPECT_TRUE(own->GetControl(kNazProstr)->isEnabled());
    own->ExchangeSingleControl(kPickNd, &entry, false, static_cast<CRsProstr*>(own->GetRecordset())->m_pNd);
    EXPECT_EQ(ZyrGetWindowText(own->GetControl(kIdeNd)), u"N1"_s);
    EXPECT_EQ(ZyrGetWindowText(own->GetControl(kNazNd)), u"Přikrývky"_s);
}

TEST_P(ProstrFormViewTest, EachPickerOpensItsFieldsListToPickFrom)
{
    auto* form = OpenForm(20);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    const std::pair<int, int> cases[] = {
        {kPickNd, kTplNdList},
        {kPickCzCpa, kTplCzCpaList},
        {kPickNomen, kTplNomenList},
        {kPickPrvku, kTplProstrList},
    };
    for (const auto& [picker, list] : cases) {
        // A new recorder in each turn, so that the ids compared are those of this picker alone:
        // exactly one list, opened to pick from.
        SCOPED_TRACE(picker);
        COpenRecorder recorder;
        ZyrSendCommand(form, picker);
        ASSERT_EQ(recorder.TemplateIds(), std::vector<int>{list});
        EXPECT_TRUE(recorder.Last().Pick());
    }
}

TEST_P(ProstrFormViewTest, ParametersFromMemoryAreCopiedRowByRowAndTheResourcesOfTheItemOpen)
{
    // Cleared at the start, so the 20 read below can come only from the command.
    Param().SetMemoryProstrPar(0);
    auto* source = OpenForm(20);
    ASSERT_TRUE(source) << m_boxes.m_texts.join(u'|').toStdString();
    ZyrSendCommand(source, kParametryDoPameti);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Parametry prostředku byly přidány do paměti (2)."_s});
    // The memory holds the key of the source item, not its parameters; the 2 in the message is
    // their number. The rows themselves are read when they are copied.
    EXPECT_EQ(Param().GetMemoryProstrPar(), 20);

    COpenRecorder recorder;
    ZyrSendCommand(source, kZdrojeSil);
    ASSERT_EQ(recorder.m_opened.size(), 1u);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplZdrojeProstrList);
    // The list of resources gets the item through the context, so it must carry the key of the
    // form's own item.
    EXPECT_EQ(recorder.m_opened[0].context.CurProstr, 20);

    // "Lano" has "vlněná" already: that row is refused, the user goes on, "modrá" is copied.
    auto* target = OpenForm(22);
    ASSERT_TRUE(target);
    m_boxes.m_texts.clear();
    // One answer serves both questions: whether to take the parameters over, and whether to go on
    // after the refused row.
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(target, kParametryZPameti);
    // Asserted before the elements are read by index. The least that can come is the first
    // question, the refusal with its question, and the closing count.
    ASSERT_GE(m_boxes.m_texts.size(), 3) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(m_boxes.m_texts.first(), u"Přejete si převzít parametry prostředku z paměti ?"_s);
    EXPECT_TRUE(m_boxes.m_texts[1].endsWith(u"\n\nPřejete si pokračovat v kopírování parametrů ?"_s))
        << m_boxes.m_texts[1].toStdString();
    // Of the two source rows one is counted: 'vlněná' was refused and 'modrá' was copied. Item 22
    // then has two parameters, its own and the copied one.
    EXPECT_EQ(m_boxes.m_texts.last(), u"Počet zkopírovaných parametrů: 1"_s);
    EXPECT_EQ(Rows(u"SELECT HodnParText FROM ProstrPar WHERE nProstr = 22 ORDER BY HodnParText"_s),
              (QStringList{u"modrá"_s, u"vlněná"_s}));

    m_boxes.m_texts.clear();
    // While a record is being edited the copying must stop at once with a message, before any
    // question is asked.
    ZyrSendCommand(target, kCmdBeginEdit);
    ZyrSendCommand(target, kParametryZPameti);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Před přidáním parametrů prostředků z paměti je nutné záznam uložit !"_s});
    // Set back to 0, so the parameters do not keep pointing at this test's item.
    Param().SetMemoryProstrPar(0);
}

// A parameter chosen and valued on a new item's page shows as it was chosen once the item is saved, and can be
// changed and saved again.
TEST_P(ProstrFormViewTest, ANewItemsParameterShowsItsTypeAfterTheSave)
{
    auto* form = OpenNew();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    UserTypes(form, kNazProstr, u"Vak"_s);
    UserTypes(form, kIdeMJ, u"ks"_s);
    form->GetTabs()->setCurrentIndex(CProstrForm::kTabParametry);
    QApplication::processEvents();
    auto* type = dynamic_cast<CZyrComboBox*>(form->GetControl(kNazTypuPar));
    ASSERT_TRUE(type);
    // The last item of the combo is chosen, and more than one is required so that this is a real
    // choice and not the only item there is.
    ASSERT_GT(type->count(), 1);
    const QString chosen = type->itemText(type->count() - 1);
    UserChooses(form, kNazTypuPar, chosen);
    UserTypes(form, kHodnPar, u"zelená"_s);
    ZyrSendCommand(form, kCmdSave);
    // The browse state proves that the save went through; the messages are printed if it did not.
    // The kind and the value must then show as they were entered, although the form has changed
    // from a new record to a stored one.
    ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(type->currentText(), chosen);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kHodnPar)), u"zelená"_s);
    // Typed straight into the shown record, without a command to begin editing. The query at the
    // end must find one row with the new value, so the second save has to change the parameter and
    // not add another.
    UserTypes(form, kHodnPar, u"žlutá"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT t.NazTypu, p.HodnParText FROM ProstrPar p JOIN Typy t ON t.nTypu = p.nTypuPar JOIN "
                   "Prostr i ON i.nProstr = p.nProstr WHERE i.NazProstr = 'Vak'"_s),
              QStringList{chosen + u"|žlutá"_s});
}

// A stored parameter whose value the user empties keeps the kind the user left alone, the kind the combo offers and
// one it cannot show (a kind of another branch, as a transfer may bring).
TEST_P(ProstrFormViewTest, AParametersValueEmptiedKeepsItsKind)
{
    Db().ExecuteSQL(u"INSERT INTO ProstrPar (nProstrPar, gProstrPar, nUzlu, nProstr, nTypuPar, HodnParText, Pozn) "
                    "VALUES (33, 'G-PP-33', %1, 22, %2, 'bílá', 'praná')"_s.arg(m_nOwnNode)
                        .arg(m_nType));
    // Taken before the loop as the state to be kept. Row 32 has a kind the combo offers and row 33
    // the kind in m_nType, which it does not, so emptying either value must leave both pairs of
    // keys as they are.
    const QStringList kinds = Rows(u"SELECT nProstrPar, nTypuPar FROM ProstrPar WHERE nProstr = 22 ORDER BY 1"_s);
    ASSERT_EQ(kinds.size(), 2);
    for (const QString& value : {u"vlněná"_s, u"bílá"_s}) {
        auto* form = OpenForm(22);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        form->GetTabs()->setCurrentIndex(CProstrForm::kTabParametry);
        // The order of the list is not assumed: rows are selected one by one until the value
        // control shows the wanted text. If none does, the loop ends on the last row and the
        // ASSERT after it stops the test before a wrong row is emptied.
        for (int row = 0; row < form->GetParameterList()->GetRowCount(); ++row) {
            form->GetParameterList()->SelectRow(row);
            QApplication::processEvents();
            if (ZyrGetWindowText(form->GetControl(kHodnPar)) == value)
                break;
        }
        ASSERT_EQ(ZyrGetWindowText(form->GetControl(kHodnPar)), value);
        UserTypes(form, kHodnPar, QString());
        ZyrSendCommand(form, kCmdSave);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Rows(u"SELECT nProstrPar, nTypuPar FROM ProstrPar WHERE nProstr = 22 ORDER BY 1"_s), kinds)
            << value.toStdString();
        // Holds whether the emptied value is stored as NULL or as an empty text, since neither
        // equals the old value.
        EXPECT_EQ(Rows(u"SELECT HodnParText FROM ProstrPar WHERE nProstr = 22 AND HodnParText = '%1'"_s.arg(value)),
                  QStringList{})
            << value.toStdString();
        // Closes the form, so the next turn reads the item anew from the database.
        m_frames.clear();
    }
}

// A set element typed by its name as a user types it brings the unit of its catalogue row, which the user cannot
// type: the set saves with the element; a name the catalogue lacks brings no unit, and the save says so.
TEST_P(ProstrFormViewTest, ASetElementTypedByItsNameBringsItsUnit)
{
    // The sets themselves are given the unit "ks" in each case. "Stan" with "bal" therefore shows
    // that the unit comes from the element's row and is not copied from the set.
    const struct
    {
        const char* element;
        const char* unit; // shown once the name is left
        QString refusal;  // empty: saved
    } cases[] = {
        {"Lano", "ks", QString()},
        {"Stan", "bal", QString()},
        {"Žebřík", "", u"Pole \"MJ\" není vyplněné !"_s},
    };
    // Items in use, as the catalogue offers them.
    Db().ExecuteSQL(u"UPDATE Prostr SET JeZruseno = 'N'"_s);
    int typed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        auto* form = OpenNew();
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        m_boxes.m_texts.clear();
        // The counter gives each turn its own name, "Souprava 1" to "Souprava 3", so the query
        // below finds only the set of this turn.
        const QString name = u"Souprava %1"_s.arg(++typed);
        UserTypes(form, kNazProstr, name);
        UserTypes(form, kIdeMJ, u"ks"_s);
        auto* tabs = form->GetTabs();
        ASSERT_TRUE(tabs);
        tabs->setCurrentIndex(CProstrForm::kTabSoupravy);
        QApplication::processEvents();
        UserTypes(form, kNazPrvku, QString::fromUtf8(c.element));
        UserTypes(form, kMnoPrvku, u"2"_s);
        // Read after the amount has been typed, that is, once the user has left the name field and
        // the unit had its chance to be filled in.
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeMJPrvku)), QString::fromUtf8(c.unit));
        ZyrSendCommand(form, kCmdSave);
        const QStringList stored = Rows(u"SELECT s.Mno, m.IdeMJ FROM ProstrSoupr s JOIN Prostr p ON p.nProstr = "
                                        "s.nProstrVys JOIN Prostr e ON e.nProstr = s.nProstr JOIN MJ m ON m.nMJ = "
                                        "e.nMJ WHERE p.NazProstr = '"_s +
                                        name + u"'"_s);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
            EXPECT_EQ(stored, QStringList{u"2.00000|"_s + QString::fromUtf8(c.unit)});
        } else {
            // Only the first message is compared, so further ones do not matter. The form must
            // stay in the new state with the user's input, and the query finds nothing because no
            // set of that name was stored.
            ASSERT_FALSE(m_boxes.m_texts.isEmpty());
            EXPECT_EQ(m_boxes.m_texts.first(), c.refusal) << m_boxes.m_texts.join(u'|').toStdString();
            EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
            EXPECT_EQ(stored, QStringList());
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProstrFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
