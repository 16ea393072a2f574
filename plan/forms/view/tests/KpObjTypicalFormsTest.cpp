/*
 * Works the forms of the typical plan chapters by kind number: each test adds a chapter, opens it
 * through OpenKind, types or clicks as a user would, and reads the stored columns back. Expected
 * type keys are looked up by guid with TypeKey, as the numeric keys belong to the database at
 * hand. One test needs a chapter that points at a type which does not exist, and CForeignKeysOff
 * lets it be inserted. Two tests look at the forms themselves: one at the way from kind to form
 * class, without a database, and one at the layout when the window is widened.
 */
#include "plan/forms/view/KpObjTypicalForms.h"

#include "codelists/RsTpOpa.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/ui/testkit/UserTyping.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using C = CKpObjTpKsCharForm;

// The database's foreign-key checks off for the life of the scope.
class CForeignKeysOff
{
public:
    // The checks go off on construction and come back in the destructor, also when a failed
    // assertion leaves the scope early. The object keeps a reference, so the database has to
    // outlive it.
    CForeignKeysOff(CDatabase& db, bool sqlite) : m_db(db), m_bSqlite(sqlite) { Switch(false); }
    ~CForeignKeysOff() { Switch(true); }
    // A copy would switch the checks back on when it is destroyed, while the original scope is
    // still relying on their being off.
    CForeignKeysOff(const CForeignKeysOff&) = delete;
    CForeignKeysOff& operator=(const CForeignKeysOff&) = delete;

private:
    // SQLite has a switch for foreign keys, which has no effect inside an open transaction.
    // PostgreSQL has none, so the session takes the replica role, in which the triggers that
    // enforce foreign keys do not fire. Both settings belong to the connection, so other
    // connections keep their checks.
    void Switch(bool on)
    {
        if (m_bSqlite)
            m_db.ExecuteSQL(on ? u"PRAGMA foreign_keys = ON"_s : u"PRAGMA foreign_keys = OFF"_s);
        else
            m_db.ExecuteSQL(on ? u"SET session_replication_role = DEFAULT"_s
                               : u"SET session_replication_role = replica"_s);
    }
    CDatabase& m_db;
    // Chooses the statement in both directions, so the value given at construction also decides
    // how the checks are restored.
    bool m_bSqlite;
};

class KpObjTypicalFormsTest : public KpObjFormTest
{
protected:
    // Checks the dialog and the kind without stopping and returns the form even when it is null,
    // so the caller has to assert on the result. The dialog is passed separately because it shows
    // which form was chosen for the kind.
    CKpObjDeclForm* OpenKind(long chapter, long kind, int dialog)
    {
        CKpObjDeclForm* form = Open(chapter, kind);
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_EQ(form->GetTemplateId(), dialog);
            EXPECT_EQ(form->GetKind(), kind);
        }
        return form;
    }
    // Gives the numeric key as text, ready to be compared with a row or put into SQL. A guid that
    // is not in Typy gives an empty string, not "<NULL>", so it cannot be mistaken for an empty
    // column.
    QString TypeKey(const char* guid)
    {
        const QStringList rows = Rows(u"SELECT nTypu FROM Typy WHERE gTypu = '%1'"_s.arg(QLatin1String(guid)));
        return rows.isEmpty() ? QString() : rows.first();
    }
    // A control that is absent or is not a rich text control gives "<no text>", so it cannot pass
    // for a control whose text is empty.
    static QString Text(CKpObjDeclForm* form, int id)
    {
        auto* text = dynamic_cast<CZyrRichEditCtrl*>(form->GetControl(id));
        return text ? text->toPlainText() : u"<no text>"_s;
    }
    QString Errors() const { return m_boxes.m_texts.join(u'|'); }
};

// Each kind goes through a whole cycle: choose, write a note, save, check the columns and the
// document, then open the chapter again and read the note. The note contains the kind number, so a
// text left over from another chapter would not match.
TEST_P(KpObjTypicalFormsTest, TheCodeAndTextFormsSaveTheirChoicesAndTheirTextIntoTheChaptersOwnDocument)
{
    // The table is built inside the test because TypeKey needs the open database. Where a form has
    // two choices, columns names both and stored joins their values with "|", as Rows does:
    // "Char001, Char002" goes with "Hejtman|HZS kraje". Kind 18 has no choice to type, keeps its
    // type column null and links its text through nDocPopKpOb instead of nDocPopKpObZa.
    const struct
    {
        long kind;
        int dialog;
        std::vector<std::pair<int, QString>> typed;
        int text;
        const char* document;
        QString columns;
        QString stored;
    } cases[] = {
        {23,
         8243,
         {{kCtrlType, u"02.Povodně velkého rozsahu"_s}},
         kCtrlTextAfter,
         "nDocPopKpObZa",
         u"nTypuKpObj"_s,
         TypeKey("7E7097BA-EE83-5059-BA2C-184CA507715D")},
        {17,
         8244,
         {{kCtrlType, u"Nárůst migrace velkého rozsahu"_s}},
         kCtrlTextAfter,
         "nDocPopKpObZa",
         u"nTypuKpObj"_s,
         TypeKey("0E5746D8-6C77-5AB5-9155-D37FE6BB7A72")},
        {19,
         8240,
         {{7418, u"plošný"_s}, {7403, u"značné"_s}},
         kCtrlTextAfter,
         "nDocPopKpObZa",
         u"nTypuKpObj, nTypuKpObj2"_s,
         TypeKey("CA31091F-B5CF-5E4E-B37E-D1C2D0409E24") + u'|' + TypeKey("D82A56DA-EE58-51F4-B05E-A318E8CCFFDF")},
        {21,
         8242,
         {{7830, u"Hejtman"_s}, {7972, u"HZS kraje"_s}},
         kCtrlTextAfter,
         "nDocPopKpObZa",
         u"Char001, Char002"_s,
         u"Hejtman|HZS kraje"_s},
        {4,
         8232,
         {{kNazTypuKrizStavu, u"Nouzový stav"_s}},
         kCtrlText,
         "nDocPopKpObZa",
         u"nTypuKrizStavu"_s,
         TypeKey("51746C48-7065-5301-A2C3-8BD94DB95A16")},
        {18, 8241, {}, kServerLabel, "nDocPopKpOb", u"nTypuKpObj"_s, u"<NULL>"_s},
    };
    // The number of rows and the latest change stamp of the code list are taken before any form is
    // opened. An inserted, deleted or freshly stamped row would make the comparison at the end
    // fail.
    const QString types = Rows(u"SELECT COUNT(*), MAX(w_datupd) FROM Typy"_s).join(u',');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        m_frames.clear();
        const long chapter = AddChapter(c.kind);
        CKpObjDeclForm* form = OpenKind(chapter, c.kind, c.dialog);
        ASSERT_NE(form, nullptr);
        Grab(form, QString::fromLatin1(form->metaObject()->className()) + QString::number(c.kind));
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        for (const auto& [id, text] : c.typed)
            UserTypes(form, id, text);
        const QString note = u"Poznámka ke kapitole %1"_s.arg(c.kind);
        dynamic_cast<CZyrRichEditCtrl*>(form->GetControl(c.text))->setPlainText(note);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Errors().toStdString();
        EXPECT_EQ(Rows(u"SELECT %1 FROM KpObj WHERE nKpObj = %2"_s.arg(c.columns).arg(chapter)), QStringList{c.stored});
        // The text is the chapter's own document, stored as rich text.
        const QStringList document = Rows(u"SELECT d.ExtDoc FROM Doc d JOIN KpObj k ON k.%1 = d.nDoc WHERE k.nKpObj "
                                          "= %2"_s.arg(QLatin1String(c.document))
                                              .arg(chapter));
        // One row means that the chapter's column really points at a document. The content is not
        // compared here, since it is stored as rich text; the reopened form does that below.
        EXPECT_EQ(document.size(), 1);
        // Opened again, the form shows the text as it was typed.
        m_frames.clear();
        form = OpenKind(chapter, c.kind, c.dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Text(form, c.text), note);
    }
    EXPECT_EQ(Rows(u"SELECT COUNT(*), MAX(w_datupd) FROM Typy"_s).join(u','), types)
        << "the code list's rows are only shown";
}

// Both rounds work on the same chapter, so the order counts: the first stores a type, and the
// second must replace it with null and not merely leave an unset column alone. The document column
// has to stay null in both, as no text is ever entered.
TEST_P(KpObjTypicalFormsTest, AChapterSavedWithoutTextMakesNoDocumentAndTheEmptyTypeIsStoredEmpty)
{
    const long chapter = AddChapter(17);
    CKpObjDeclForm* form = OpenKind(chapter, 17, CKpObjTpKsTypForm::kDialog);
    ASSERT_NE(form, nullptr);
    const struct
    {
        QString type;
        QString group;
        QString stored;
    } cases[] = {
        {u"Nárůst migrace velkého rozsahu"_s, u"Narušení vnitřní bezpečnosti státu"_s,
         TypeKey("0E5746D8-6C77-5AB5-9155-D37FE6BB7A72")},
        {QString(), QString(), u"<NULL>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        UserTypes(form, kCtrlType, c.type);
        // The group follows the type as soon as it is typed, before any save, and is emptied again
        // together with the type.
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kCtrlParentType)), c.group);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Errors().toStdString();
        EXPECT_EQ(Rows(u"SELECT nTypuKpObj, nDocPopKpObZa FROM KpObj WHERE nKpObj = %1"_s.arg(chapter)),
                  QStringList{c.stored + u"|<NULL>"_s});
    }
}

// The command searches the plan's other chapters for a type and copies that type's description
// into the text. The cases cover a plan with no usable chapter, a type that is gone from the code
// list, and an untyped chapter that has to be passed over.
TEST_P(KpObjTypicalFormsTest, TheCharacteristicsTakeTheDescriptionOfThePlansFirstTypedOlderChapter)
{
    const QString typed = TypeKey("0E5746D8-6C77-5AB5-9155-D37FE6BB7A72");
    // Gives the type a known description, which is the text expected in the form when the type is
    // found.
    Exec(u"UPDATE Typy SET PopTypu = 'Masový příliv cizinců' WHERE nTypu = %1"_s.arg(typed));
    // In the second case the first chapter already has a type, 99999, so the search stops there
    // and reports that the code list lacks it, although the next chapter has a valid one. In the
    // third case the first chapter's type is null, so the search goes on to the second. A chapter
    // of kind 23 does not count even when it is typed.
    const struct
    {
        const char* name;
        std::vector<std::pair<long, QString>> chapters; // kind and type key of the plan's other chapters
        QString message;
        QString text;
    } cases[] = {
        {"only the current list's chapters", {{23, typed}}, C::kNoTypeInPlan, QString()},
        {"a deleted type", {{17, u"99999"_s}, {17, typed}}, C::kNoTypeInCodes, QString()},
        {"the second chapter typed", {{17, u"NULL"_s}, {17, typed}}, QString(), u"Masový příliv cizinců"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_frames.clear();
        // The search covers the whole plan, so typed chapters left from the round before would be
        // found first and decide the result.
        Exec(u"DELETE FROM KpObj WHERE KodTypuKpObj IN (17, 23)"_s);
        {
            // A type row deleted from the code list after a chapter took it, as a node's transfer may leave it.
            const CForeignKeysOff off(Db(), IsSqlite());
            // The type is passed as SQL text, which is why the word NULL gives an empty column.
            // Only the 99999 row needs the checks off, and they are on again before the chapter
            // under test is added.
            for (const auto& [kind, type] : c.chapters)
                AddChapter(kind, u"nTypuKpObj"_s, type);
        }
        const long chapter = AddChapter(18);
        CKpObjDeclForm* form = OpenKind(chapter, 18, C::kDialog);
        ASSERT_NE(form, nullptr);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdInsertByType);
        EXPECT_EQ(m_boxes.m_texts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(Text(form, kServerLabel), c.text);
        // Nothing is stored until the user saves.
        EXPECT_EQ(Column(chapter, u"nDocPopKpOb"_s), u"<NULL>"_s);
        if (!c.text.isEmpty()) {
            ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
            m_frames.clear();
            form = OpenKind(chapter, 18, C::kDialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(Text(form, kServerLabel), c.text);
        }
    }
}

// Three patterns of clicking run through the flags, so each of the three stored values turns up
// several times and a flag written to a neighbour's column would show.
TEST_P(KpObjTypicalFormsTest, TheProcessorIdentificationChapterStoresItsFourteenFlagsAndOpensTheProcessorsData)
{
    const long chapter = AddChapter(22);
    CKpObjDeclForm* form = OpenKind(chapter, 22, CKpObjTpZpridentForm::kDialog);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjTpZpridentForm"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazZpr)).contains(u"Odbor A"_s), true);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    QStringList columns;
    QStringList expected;
    for (int i = 0; i < CKpObjTpZpridentForm::kFlagCount; ++i) {
        // Builds the column name with the number padded to three digits: i = 0 gives Log001 and i
        // = 9 gives Log010. The flag controls are numbered without gaps from kCtrlFirstFlag, so
        // the same i finds both the control and its column.
        columns << u"Log%1"_s.arg(i + 1, 3, 10, QLatin1Char('0'));
        // Every third flag checked, once clicked; twice clicked it is unchecked.
        auto* flag = dynamic_cast<QAbstractButton*>(form->GetControl(kCtrlFirstFlag + i));
        ASSERT_NE(flag, nullptr) << i;
        const int clicks = i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 0;
        for (int click = 0; click < clicks; ++click)
            flag->click();
        // An untouched flag is stored as null, which differs from the "N" of a flag that was
        // checked and unchecked again. For i = 0, 1 and 2 the expected values are A, N and null.
        expected << (clicks == 1 ? u"A"_s : clicks == 2 ? u"N"_s : u"<NULL>"_s);
    }
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Errors().toStdString();
    EXPECT_EQ(Rows(u"SELECT %1 FROM KpObj WHERE nKpObj = %2"_s.arg(columns.join(u", ")).arg(chapter)),
              QStringList{expected.join(u'|')});

    // Created after the save so that it records just what the button opens.
    COpenRecorder recorder;
    ZyrSendCommand(form, kOrgVice);
    ASSERT_EQ(recorder.m_opened.size(), 1U);
    EXPECT_EQ(recorder.m_opened.front().templateId, kTplZpridentForm);
    EXPECT_EQ(recorder.m_opened.front().context.CurZpr, 30);
}

// The stored rows are compared after every save, so a round also shows that the links made earlier
// kept their flags. A last new row, left without a measure, must not change the number of rows.
TEST_P(KpObjTypicalFormsTest, TheTypicalMeasuresLinkNationalMeasuresEachWithItsOwnStateAndRegionFlags)
{
    using O = CKpObjTpOpaForm;
    Exec(u"INSERT INTO TpOpa (nTpOpa, gTpOpa, nUzlu, IdeTpOpa, NazTpOpa) VALUES (80, 't80', %1, 'T1', 'Varování'), "
         "(81, 't81', %1, 'T2', 'Evakuace')"_s.arg(m_nOwnNode));
    const long chapter = AddChapter(20);
    CKpObjDeclForm* form = OpenKind(chapter, 20, O::kDialog);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjTpOpaForm"_s);

    // "..." lists the whole national list, whatever identifier is typed.
    COpenRecorder recorder;
    // The picker is tried on a new row that is then cancelled, so the rounds below start from a
    // chapter without links.
    ZyrSendCommand(form, kCmdNewRow);
    UserTypes(form, kCtrlIdeTpOpa, u"T"_s);
    ZyrSendCommand(form, kCmdPickTpOpa);
    ASSERT_EQ(recorder.m_opened.size(), 1U);
    EXPECT_EQ(recorder.m_opened.front().templateId, kTplTpOpaList);
    EXPECT_EQ(recorder.m_opened.front().Filter(), QString());
    ZyrSendCommand(form, kCmdCancelEdit);

    // Measure 80 comes twice on purpose: linking it again makes a second row with flags of its own
    // and leaves the first as it was.
    const struct
    {
        long measure;
        bool state;
        bool region;
    } cases[] = {{80, true, false}, {81, false, true}, {80, true, true}};
    QStringList expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.measure);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdNewRow));
        // Stands in for a choice made in the list: a recordset positioned on the measure is handed
        // to the form under the picker button's id, and the form fills in the identifier and the
        // name from it.
        CRsTpOpa picked;
        picked.SetKeyFilter(c.measure);
        ASSERT_TRUE(picked.Open());
        ASSERT_TRUE(form->ExchangeSingleControl(kCmdPickTpOpa, &picked, false, nullptr));
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kCtrlIdeTpOpa)), c.measure == 80 ? u"T1"_s : u"T2"_s);
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kCtrlNazCelkTpOpa)),
                  c.measure == 80 ? u"Varování"_s : u"Evakuace"_s);
        // A flag that should be off is never clicked, so it is expected as null and not as "N".
        // The rounds give 80|A|<NULL>, 81|<NULL>|A and 80|A|A, with the state in Log001 and the
        // region in Log002.
        for (const auto& [id, on] : {std::pair{kCtrlFirstFlag, c.state}, std::pair{kCtrlRegion, c.region}}) {
            if (on)
                dynamic_cast<QAbstractButton*>(form->GetControl(id))->click();
        }
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Errors().toStdString();
        expected
            << u"%1|%2|%3"_s.arg(c.measure).arg(c.state ? u"A"_s : u"<NULL>"_s).arg(c.region ? u"A"_s : u"<NULL>"_s);
        EXPECT_EQ(Rows(u"SELECT nTpOpa, Log001, Log002 FROM KpData WHERE nKpObj = %1 ORDER BY nKpData"_s.arg(chapter)),
                  expected);
    }
    // A new row left without a measure is not written.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdNewRow));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"3"_s});
}

// A plain TEST, since no chapter is opened and no database is needed. It follows the way a form is
// found: kind to class name, name to factory, factory to view. A class that is not registered
// under its name gives an empty factory and stops the test there.
TEST(KpObjTypicalFormKindsTest, TheOverviewDocumentAndTypicalPlanKindsOpenTheFormsOfTheirDialogs)
{
    const struct
    {
        long kind;
        const char* form;
        int dialog;
        bool textParts;
    } cases[] = {
        {4, "CKpObjPopStavForm", 8232, false},    {17, "CKpObjTpKsTypForm", 8244, false},
        {18, "CKpObjTpKsCharForm", 8241, false},  {19, "CKpObjTpKsDopadForm", 8240, false},
        {20, "CKpObjTpOpaForm", 8246, true},      {21, "CKpObjTpKsOdpForm", 8242, false},
        {22, "CKpObjTpZpridentForm", 8247, true}, {23, "CKpObjTpKsTyp2Form", 8243, false},
        {50, "CKpObjDocForm", 8619, false},       {100, "CKpObjTabForm", 8629, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(QelKpKindFormClass(c.kind), QString::fromLatin1(c.form));
        const CZyrViewFactory factory = ZyrFindViewClass(QString::fromLatin1(c.form));
        ASSERT_TRUE(factory);
        // The factory returns a bare pointer, so the view is owned here and freed at the end of
        // each round. The cast below only borrows it.
        std::unique_ptr<CZyrView> view(factory());
        auto* form = dynamic_cast<CKpObjDeclForm*>(view.get());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetKind(), c.kind);
        EXPECT_EQ(form->GetTemplateId(), c.dialog);
        EXPECT_NE(form->GetControl(kCmdComment), nullptr);
        // The two buttons have to be absent, not merely disabled, on the forms marked false,
        // because GetControl is expected to return null for them.
        EXPECT_EQ(form->GetControl(kCmdTextBefore) != nullptr, c.textParts);
        EXPECT_EQ(form->GetControl(kCmdTextAfter) != nullptr, c.textParts);
    }
}

// The text forms hold their fields and text in the box of their dialog, at the first size and
// widened: the box and its text take the whole gain, and every control stays inside the box.
TEST_P(KpObjTypicalFormsTest, TheTextFormsKeepTheirControlsInsideTheirTextBoxWhenWidened)
{
    const struct
    {
        long kind;
        int dialog;
        std::vector<int> fields;
        int text;
    } cases[] = {
        {23, CKpObjTpKsTyp2Form::kDialog, {kCtrlType}, kCtrlTextAfter},
        {17, CKpObjTpKsTypForm::kDialog, {kCtrlType}, kCtrlTextAfter},
        {19, CKpObjTpKsDopadForm::kDialog, {7418, 7403}, kCtrlTextAfter},
        {21, CKpObjTpKsOdpForm::kDialog, {7830, 7972}, kCtrlTextAfter},
        {4, CKpObjPopStavForm::kDialog, {kNazTypuKrizStavu}, kCtrlText},
        {18, C::kDialog, {kCmdInsertByType}, kServerLabel},
    };
    // The steps below are 0, 200 and 600 pixels over the first width, not over the previous step,
    // so each expected size is simply the first size plus the step.
    constexpr int gain = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        m_frames.clear();
        CKpObjDeclForm* form = OpenKind(AddChapter(c.kind), c.kind, c.dialog);
        ASSERT_NE(form, nullptr);
        const auto* box = qobject_cast<const QGroupBox*>(form->GetControl(kPopis));
        const QWidget* text = form->GetControl(c.text);
        ASSERT_TRUE(box && text);
        // Both widths are taken before the first resize and serve as the base for all three steps.
        // The step of 0 checks that the first layout already holds its controls.
        const int boxWidth = box->width();
        const int textWidth = text->width();
        QWidget* frame = form->window();
        const int firstWidth = frame->width();
        for (const int widen : {0, gain, 3 * gain}) {
            SCOPED_TRACE(widen);
            frame->resize(firstWidth + widen, frame->height());
            // The layout reacts to the resize through events, so these must be processed before
            // the sizes are read.
            QApplication::processEvents();
            GrabWindow(*frame, u"typical-text-%1-%2"_s.arg(c.kind).arg(widen));
            EXPECT_EQ(box->width(), boxWidth + widen);
            EXPECT_EQ(text->width(), textWidth + widen);
            // A copy, because the case is const. The text joins the fields so that it goes through
            // the same containment check.
            std::vector<int> controls = c.fields;
            controls.push_back(c.text);
            for (const int id : controls) {
                const QWidget* control = form->GetControl(id);
                ASSERT_TRUE(control) << id;
                EXPECT_TRUE(box->isAncestorOf(control)) << id;
                // The control may sit several parents below the box, so its corner is first mapped
                // into the box's coordinates. The whole rectangle has to fit, so a control that
                // starts inside but runs over the edge fails.
                EXPECT_TRUE(box->rect().contains(QRect(control->mapTo(box, QPoint()), control->size())))
                    << id << " at " << control->mapTo(box, QPoint()).x() << "+" << control->width() << " in "
                    << box->width();
            }
        }
    }
}

// Covers the TEST_P bodies of the fixture above; the plain TEST on the form kinds runs without it.
ZYR_INSTANTIATE_DATABASE_TESTS(KpObjTypicalFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
