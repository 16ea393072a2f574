/*
 * Opens the pages of one seeded means resource on a test database and drives them by commands,
 * clicks and typed text. The fixture writes a unit, a catalogue item, resource 10 and two
 * pictures, and OpenPage then shows that resource with the own node current. Results are read from
 * three places: the controls, the recorded message boxes in m_boxes and the stored rows. Pages
 * live in m_frames and keep what they read, so a test that changes rows by SQL clears the frames
 * before it opens a page to see the change. Message texts pile up across commands, so they are
 * cleared between checks that expect an exact text.
 */
#include "codelists/RsObr.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/ui/testkit/ListRows.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/PngBytes.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/means/ZdrojeObrListCtrl.h"
#include "registers/resources/view/means/ZdrojeParList.h"
#include "registers/resources/view/means/ZdrojeProstrObrForm.h"
#include "registers/resources/view/means/ZdrojeProstrParForm.h"
#include "registers/resources/view/means/ZdrojeProstrPopisForm.h"
#include "registers/resources/view/tests/RecordedOpens.h"

#include <QPushButton>
#include <functional>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using P = CZdrojeProstrPageForm;
using O = CZdrojeProstrObrForm;
using R = CZdrojeProstrParForm;

// Guid looked up through TypeKey to get the parent key (nTypuVys) for the extra kind 'Barva'. A
// type row placed under that parent is enough for the parameter page to offer it as a kind.
constexpr char kResourceParametersRoot[] = "FDCD6BAE-B44A-4743-A7A2-4E9CBF939675";

// A means resource of blankets from the catalogue.
class ZdrojeProstrPagesViewTest : public EntityBaseTest
{
protected:
    // The rows build on each other: unit 5, then item 20 measured in it, then resource 10 pointing
    // at the item. Pictures 60 and 61 stand apart, with no image and not yet linked to the
    // resource.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A return or skip inside the base SetUp leaves only that function, so the state has to be
        // asked again here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString type = QString::number(TypeKey(CRsProstr::kDefaultTypeGuid));
        // The type key is put in for %2 by replace, which does nothing in statements without that
        // marker. Then arg fills each %1 with the node, also where a statement holds it twice, as
        // the insert of the two pictures does.
        for (
            const QString& sql : {
                u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'ks', 'N')"_s,
                u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nTypuProstr, nMJ) VALUES "
                "(20, 'G-P-20', %1, 'Deka', %2, 5)"_s,
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                "PoznAnZdroje, nProstr, JeObr) VALUES (10, 'G-A-10', %1, 1, 'P1', 'Deky sklad', 'Ve skladu', 20, 'N')"_s,
                u"INSERT INTO Obr (nObr, gObr, nUzlu, NazObr, IdeObr) VALUES (60, 'G-O-60', %1, 'Foto', 'O1'), "
                "(61, 'G-O-61', %1, 'Náčrt', 'O2')"_s,
            })
            Db().ExecuteSQL(QString(sql).replace(u"%2"_s, type).arg(node));
    }
    // The update goes straight to the table, past the caches of Param(), so they are reloaded
    // afterwards. This helper doesn't close pages; a caller that may have one open clears m_frames
    // first.
    void SetDesignation(int designation)
    {
        Db().ExecuteSQL(u"UPDATE Uzle SET KodUrceniTpkv = %1 WHERE nUzlu = %2"_s.arg(designation).arg(m_nOwnNode));
        Param().LoadCaches();
    }
    // The current node is set anew on each call, whatever an earlier step left there. The result
    // is null when the page can't be opened, so callers assert it and print the recorded boxes as
    // the reason. After m_frames.clear() a test must take a new pointer from here.
    template <typename Form> Form* OpenPage(int templateId)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsAnZdrojeProstr>(m_frames, new Form, templateId, u"AnZdroje.nAnZdroje = 10"_s);
    }
    // The picture of the catalogue as list 1172 hands it back.
    static std::unique_ptr<CRsObr> Picture(long key)
    {
        auto picture = std::make_unique<CRsObr>();
        picture->InitializeWithoutLookups();
        picture->SetKeyFilter(key);
        // ASSERT_TRUE can't be used in a function that returns a value, so a failed open is only
        // noted and the record is still returned. The key filter has to be set before this call,
        // otherwise it wouldn't limit what is read.
        EXPECT_TRUE(picture->Open());
        return picture;
    }
    static QString Text(CZyrRecordView* form, int id)
    {
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        return edit ? edit->GetText() : u"<none>"_s;
    }
    // Asks isHidden, not isVisible, because isVisible is also false while a parent window isn't on
    // screen. A control the form doesn't have counts as not shown.
    static bool Shown(CZyrRecordView* form, int id)
    {
        QWidget* control = form->GetControl(id);
        return control && !control->isHidden();
    }
};

// Designations 4 and 5 are expected to swap the head's pair of fields, 0 to keep the common one.
// For 4 the page shows "P1" and "Ve skladu"; for 0 it shows "Deky sklad" and "P1".
TEST_P(ZdrojeProstrPagesViewTest, TheHeadShowsIdentAndNoteOnAZukaNodeAndNameAndIdentElsewhere)
{
    const struct
    {
        int designation;
        bool zuka;
    } cases[] = {{0, false}, {4, true}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designation);
        // An open page keeps the node table read as it was.
        m_frames.clear();
        // The designation must be in place before the page opens, as the choice of fields is
        // checked on a freshly opened page.
        SetDesignation(c.designation);
        auto* page = OpenPage<CZdrojeProstrPopisForm>(kTplZdrojeProstrPopisForm);
        ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Shown(page, kNazAnZdroje), !c.zuka);
        EXPECT_EQ(Shown(page, kIdeAnZdroje), !c.zuka);
        EXPECT_EQ(Shown(page, kIdeAnZdrojeZuka), c.zuka);
        EXPECT_EQ(Shown(page, kPoznAnZdrojeZdrojeProstrPage), c.zuka);
        // The identifier has a control of its own in each layout, so the same "P1" is looked for
        // under a different id.
        EXPECT_EQ(Text(page, c.zuka ? kIdeAnZdrojeZuka : kIdeAnZdroje), u"P1"_s);
        EXPECT_EQ(Text(page, c.zuka ? kPoznAnZdrojeZdrojeProstrPage : kNazAnZdroje),
                  c.zuka ? u"Ve skladu"_s : u"Deky sklad"_s);
        EXPECT_EQ(Text(page, kNazProstr), u"Deka"_s);
        EXPECT_EQ(Text(page, kIdeMJ), u"ks"_s);
        // The page describes an existing resource, so it must offer neither adding nor deleting,
        // whatever the designation.
        EXPECT_FALSE(page->CanAddNew());
        EXPECT_FALSE(page->CanDelete());
    }
}

// The head's button, clicked as a user clicks it, opens the catalogue item's form once on every
// page; a resource without an item opens nothing.
TEST_P(ZdrojeProstrPagesViewTest, TheHeadsMoreAboutButtonOpensTheCatalogueItemOnceOnEveryPage)
{
    const struct
    {
        const char* name;
        const char* item; // the resource's catalogue item
        // The pages are different classes, so each opener returns the common base P, which is all
        // that the loop needs to reach the button.
        std::function<P*()> open;
        std::vector<int> opened;
    } cases[] = {
        {"description",
         "20",
         [this] { return OpenPage<CZdrojeProstrPopisForm>(kTplZdrojeProstrPopisForm); },
         {kTplProstrForm}},
        {"parameters", "20", [this] { return OpenPage<R>(kTplZdrojeProstrParForm); }, {kTplProstrForm}},
        {"pictures", "20", [this] { return OpenPage<O>(kTplZdrojeProstrObrForm); }, {kTplProstrForm}},
        {"no item", "NULL", [this] { return OpenPage<R>(kTplZdrojeProstrParForm); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_frames.clear();
        // The item is spliced in as SQL text: "20" becomes a number and "NULL" a real null, not a
        // string. The update comes before the page opens, so that the page reads the changed
        // resource.
        Db().ExecuteSQL(u"UPDATE AnZdroje SET nProstr = %1 WHERE nAnZdroje = 10"_s.arg(QString::fromLatin1(c.item)));
        P* page = c.open();
        ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
        auto* button = dynamic_cast<QPushButton*>(page->GetControl(kProstrVice));
        ASSERT_TRUE(button);
        // Created right before the click, so what it holds comes from the click alone. Comparing
        // the whole list of template ids catches a second opening as well as a wrong one.
        COpenRecorder recorder;
        button->click();
        const std::vector<int> opened = recorder.TemplateIds();
        EXPECT_EQ(opened, c.opened);
    }
}

// The picture pickers offer the pictures of the resource's node, also when the page was opened from another node.
TEST_P(ZdrojeProstrPagesViewTest, ThePicturePickersOpenTheListInTheResourcesNode)
{
    // OpenPage makes the own node current in both passes. In the second pass the resource belongs
    // to the other node, so the two differ and a picker that used the current node would fail.
    for (const long node : {m_nOwnNode, m_nOtherNode}) {
        m_frames.clear();
        Db().ExecuteSQL(u"UPDATE AnZdroje SET nUzlu = %1 WHERE nAnZdroje = 10"_s.arg(node));
        auto* page = OpenPage<O>(kTplZdrojeProstrObrForm);
        ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
        for (const int picker : {kPickNazObr2, kPickIdeObr2}) {
            SCOPED_TRACE(std::to_string(node) + " " + std::to_string(picker));
            // A new recorder for each picker keeps the counts apart. The size is asserted before
            // the first entry is read, since indexing an empty vector is undefined.
            COpenRecorder recorder;
            ZyrSendCommand(page, picker);
            ASSERT_EQ(recorder.m_opened.size(), 1u);
            EXPECT_TRUE(recorder.m_opened[0].Pick());
            EXPECT_EQ(recorder.m_opened[0].context.CurNode, node);
        }
    }
}

// The seeded resource has no description document, so the first save has to create one and link
// it. The join through nDocPopAnZdroje returns resource 10 only if both have happened.
TEST_P(ZdrojeProstrPagesViewTest, TheDescriptionIsSavedIntoANewDocumentAndShownAgain)
{
    auto* page = OpenPage<CZdrojeProstrPopisForm>(kTplZdrojeProstrPopisForm);
    ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
    auto* text = dynamic_cast<CZyrRichEditCtrl*>(page->GetControl(kTextZdrojeProstrPopis));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->toPlainText().isEmpty());
    ZyrSendCommand(page, kCmdBeginEdit);
    // setPlainText works whatever the record's state is, so the edit state is asserted first;
    // otherwise a refused edit would show up only later as a missing row.
    ASSERT_EQ(page->GetState(), CZyrRecordView::kEdit);
    text->setPlainText(u"Deky jsou suché, dvě poškozené"_s);
    ZyrSendCommand(page, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT a.nAnZdroje FROM AnZdroje a JOIN Doc d ON d.nDoc = a.nDocPopAnZdroje"_s),
              QStringList{u"10"_s});
    // The text is read back through a second page with its own control, so the comparison doesn't
    // rest on what the first page still holds in memory.
    auto* again = OpenPage<CZdrojeProstrPopisForm>(kTplZdrojeProstrPopisForm);
    ASSERT_TRUE(again) << m_boxes.m_texts.join(u'|').toStdString();
    auto* shown = dynamic_cast<CZyrRichEditCtrl*>(again->GetControl(kTextZdrojeProstrPopis));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->toPlainText(), u"Deky jsou suché, dvě poškozené"_s);
}

TEST_P(ZdrojeProstrPagesViewTest, APickedPictureIsShownAtOnceAndTheResourceFlagFollowsItsPictures)
{
    // Gives picture 60 an image and leaves 61 without one. The later steps rely on this
    // difference: 61 is refused at saving and 60 is accepted.
    CRsObr stored;
    stored.InitializeWithoutLookups();
    stored.SetKeyFilter(60);
    ASSERT_TRUE(stored.Open());
    stored.Edit();
    stored.m_DataObr.SetData(PngBytes());
    ASSERT_TRUE(stored.Update());
    stored.Close();

    auto* page = OpenPage<O>(kTplZdrojeProstrObrForm);
    ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_TRUE(Shown(page, kIdeAnZdrojeZuka)) << "ident and note on every node";
    EXPECT_FALSE(Shown(page, kNazAnZdroje));
    ASSERT_TRUE(ZyrSendCommand(page, kNovyObrazek));
    // An identifier alone is refused.
    ::Type(*page, kIdeObr2, u"O1"_s);
    ZyrSendCommand(page, kCmdSave);
    // The refused save must leave the new record open, because the following picks go into it
    // without another kNovyObrazek command.
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název obrázku\" není vyplněné !"_s});
    m_boxes.m_texts.clear();
    auto* view = dynamic_cast<CZyrPictureView*>(page->GetControl(kObrazek2));
    ASSERT_TRUE(view);
    // A named picture without its image is refused until its own form has loaded one.
    auto sketch = Picture(61);
    page->ExchangeSingleControl(kPickNazObr2, sketch.get(), false, nullptr);
    EXPECT_EQ(Text(page, kNazObr2), u"Náčrt"_s);
    ZyrSendCommand(page, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Před uložením vložte další obrázek funkcí o obrázku více !"_s});
    m_boxes.m_texts.clear();
    // This pick replaces the sketch in the same unsaved record. The texts are checked before the
    // save, so they come from the pick and not from a reload.
    auto photo = Picture(60);
    page->ExchangeSingleControl(kPickNazObr2, photo.get(), false, nullptr);
    EXPECT_EQ(Text(page, kNazObr2), u"Foto"_s);
    EXPECT_FALSE(view->GetImage().isNull()) << "shown at once";
    ZyrSendCommand(page, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // Exactly one row is expected, so neither of the two refused saves may have stored anything.
    // JeObr goes from the seeded 'N' to 'A'.
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, nObr, KodAnZdrojeStru FROM AnZdrojeStru"_s), QStringList{u"10|60|1"_s});
    EXPECT_EQ(Rows(u"SELECT JeObr FROM AnZdroje WHERE nAnZdroje = 10"_s), QStringList{u"A"_s});

    // Counted after the save: a further item without picture keeps the flag, none with one drops it.
    Db().ExecuteSQL(u"INSERT INTO AnZdrojeStru (nAnZdrojeStru, gAnZdrojeStru, nUzlu, nAnZdroje, KodAnZdrojeStru, "
                    "PorAnZdrojeStru) VALUES (90, 'G-AS-90', %1, 10, 1, 0)"_s.arg(m_nOwnNode));
    // Row 90 was inserted by SQL, so no save of the page has run for it; the hook is called
    // directly to make the page work out the flag again.
    page->OnAfterSave();
    EXPECT_EQ(Rows(u"SELECT JeObr FROM AnZdroje WHERE nAnZdroje = 10"_s), QStringList{u"A"_s});
    // Open pages and rows keep what they read as it was.
    sketch.reset();
    photo.reset();
    m_frames.clear();
    // Removes the row with picture 60 and leaves row 90, which has no picture. One item remains
    // but no picture does, so the flag must fall to 'N': it depends on pictures, not on the number
    // of rows.
    Db().ExecuteSQL(u"DELETE FROM AnZdrojeStru WHERE nObr IS NOT NULL"_s);
    page = OpenPage<O>(kTplZdrojeProstrObrForm);
    ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
    page->OnAfterSave();
    EXPECT_EQ(Rows(u"SELECT JeObr FROM AnZdroje WHERE nAnZdroje = 10"_s), QStringList{u"N"_s});
}

TEST_P(ZdrojeProstrPagesViewTest, AParameterValueIsStoredInTheColumnOfItsKind)
{
    const QString root = QString::number(TypeKey(QString::fromLatin1(kResourceParametersRoot)));
    Db().ExecuteSQL(
        u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu) VALUES (903, 'G-T-903', %1, 'Barva')"_s.arg(root));
    auto* page = OpenPage<R>(kTplZdrojeProstrParForm);
    ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
    // With no parameter stored, the delete command has nothing to work on and must answer with a
    // message only.
    ZyrSendCommand(page, kSmazatParametr);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"V parametrech není zadán žádný parametr!"_s});
    m_boxes.m_texts.clear();
    // A value needs its kind.
    ASSERT_TRUE(ZyrSendCommand(page, kNovyParametr));
    ::Type(*page, kHodnPar, u"modrá"_s);
    ZyrSendCommand(page, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Parametr\" není vyplněné !"_s});
    m_boxes.m_texts.clear();
    // Drops the refused new record, so that the page isn't left in the middle of an edit when the
    // loop closes it.
    ZyrSendCommand(page, kCmdCancel);
    // Each row names a kind and the one column that its value must land in. Typing "3" for the
    // first kind gives "3|<NULL>|<NULL>|0": the number is filled, text and yes/no are null, and
    // the last figure says only whether a date is set.
    const struct
    {
        const char* kind;
        QString typed;
        QString stored; // number|text|yes/no|date set
    } cases[] = {
        {"Počet klíčů", u"3"_s, u"3|<NULL>|<NULL>|0"_s},
        {"V evidenci ode dne", u"01.02.2024"_s, u"<NULL>|<NULL>|<NULL>|1"_s},
        {"Je v celním skladu", u"A"_s, u"<NULL>|<NULL>|A|0"_s},
        {"Barva", u"modrá"_s, u"<NULL>|modrá|<NULL>|0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        m_frames.clear();
        // Removes the row of the previous case, so that the query below returns just the one
        // stored in this pass.
        Db().ExecuteSQL(u"DELETE FROM AnZdrojePar"_s);
        page = OpenPage<R>(kTplZdrojeProstrParForm);
        ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_TRUE(ZyrSendCommand(page, kNovyParametr));
        auto* kind = dynamic_cast<CZyrComboBox*>(page->GetControl(kNazTypuPar));
        ASSERT_TRUE(kind);
        kind->SelectString(QString::fromUtf8(c.kind));
        // Confirms that the kind really is in the list. Without this a missing kind would surface
        // only as a puzzling result of the save.
        ASSERT_EQ(kind->currentText(), QString::fromUtf8(c.kind));
        ::Type(*page, kHodnPar, c.typed);
        ZyrSendCommand(page, kCmdSave);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        m_boxes.m_texts.clear();
        EXPECT_EQ(Rows(u"SELECT CAST(HodnParNum AS INTEGER), HodnParText, HodnParLog, "
                       "CASE WHEN HodnParDat IS NULL THEN 0 ELSE 1 END FROM AnZdrojePar WHERE nAnZdroje = 10"_s),
                  QStringList{c.stored});
    }
    // Another kind for a stored value leaves nothing of the former value behind.
    ZyrSendCommand(page, kCmdBeginEdit);
    // The page still shows the last case, 'Barva' with the text "modrá". After the change to a
    // number kind HodnParText must be null again and HodnParNum must hold 4.
    UserTypes(page, kNazTypuPar, u"Počet klíčů"_s);
    ::Type(*page, kHodnPar, u"4"_s);
    ZyrSendCommand(page, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT CAST(HodnParNum AS INTEGER), HodnParText, HodnParLog, "
                   "CASE WHEN HodnParDat IS NULL THEN 0 ELSE 1 END FROM AnZdrojePar WHERE nAnZdroje = 10"_s),
              QStringList{u"4|<NULL>|<NULL>|0"_s});
}

// The page driven as a user drives it: "Nový parametr" clicked, a kind chosen, the value typed, Save; then
// another kind and its value; then a value typed alone. Each save stores what the page shows, in the
// column of the shown kind only, and the list shows that value.
TEST_P(ZdrojeProstrPagesViewTest, AParameterTypedOnThePageIsStoredWithItsKindAndItsValueOnly)
{
    auto* page = OpenPage<R>(kTplZdrojeProstrParForm);
    ASSERT_TRUE(page) << m_boxes.m_texts.join(u'|').toStdString();
    auto* button = dynamic_cast<QPushButton*>(page->GetControl(kNovyParametr));
    ASSERT_TRUE(button);
    button->click();
    // The steps build on each other and on the click above: the first fills the new record, the
    // other two change the stored one. Their order therefore can't be changed.
    const struct
    {
        const char* step;
        QString kind; // empty: the kind stays
        QString typed;
        QString stored; // kind|number|text|yes/no|date
        QString listed;
    } steps[] = {
        {"new", u"Počet klíčů"_s, u"101"_s, u"Počet klíčů|101|<NULL>|<NULL>|<NULL>"_s, u"Počet klíčů|101"_s},
        {"another kind", u"V evidenci ode dne"_s, u"01.03.2025"_s,
         u"V evidenci ode dne|<NULL>|<NULL>|<NULL>|2025-03-01 00:00:00"_s, u"V evidenci ode dne|1.3.2025"_s},
        {"the value alone", QString(), u"02.04.2025"_s,
         u"V evidenci ode dne|<NULL>|<NULL>|<NULL>|2025-04-02 00:00:00"_s, u"V evidenci ode dne|2.4.2025"_s},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        // An empty kind skips the choice, so the third step types a value alone and the date kind
        // of the second step must stay in force.
        if (!step.kind.isEmpty())
            UserTypes(page, kNazTypuPar, step.kind);
        UserTypes(page, kHodnPar, step.typed);
        m_boxes.m_texts.clear();
        ZyrSendCommand(page, kCmdSave);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        // The next step starts from this browse state and sends no kCmdBeginEdit, so the typing
        // itself has to start the edit.
        EXPECT_EQ(page->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(Rows(u"SELECT t.NazTypu, CAST(p.HodnParNum AS INTEGER), p.HodnParText, p.HodnParLog, "
                       "p.HodnParDat "
                       "FROM AnZdrojePar p JOIN Typy t ON t.nTypu = p.nTypuPar WHERE p.nAnZdroje = 10"_s),
                  QStringList{step.stored});
        // The list has its own way of writing a date: "01.03.2025" typed on the page is stored as
        // 2025-03-01 and listed as "1.3.2025".
        EXPECT_EQ(ListRowTexts(page->GetParameterList(), {u"NazTypu"_s, u"varHodnPar"_s}), QStringList{step.listed});
    }
    // Three saves leave one row, which shows that the second and third changed the first parameter
    // instead of adding others.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdrojePar"_s), QStringList{u"1"_s});
    // Saves a picture of the page's window only when the variable names a folder. The outcome of
    // the save isn't checked, so it can't affect the test.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        page->window()->grab().save(folder + u"/1516-parameters.png"_s);
}

// Tests written with TEST_P run only for a suite that is instantiated, so this line is what makes
// those above run.
ZYR_INSTANTIATE_DATABASE_TESTS(ZdrojeProstrPagesViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
