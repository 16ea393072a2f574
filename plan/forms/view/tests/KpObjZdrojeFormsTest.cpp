/*
 * Works the forms of the resource chapters: what their flags, radios and report combo store, and
 * which list each button opens with which filter. Stored values are read back from KpObj, while
 * opened windows are caught by a COpenRecorder, which has to exist before the command is sent. The
 * edits serve two purposes, as fields saved with the chapter and as conditions for the list, so
 * the filters are compared as complete SQL text. The tests on groups and new chapters also check
 * that a refused code leaves the database as it was.
 */
#include "plan/forms/view/KpObjZdrojeForms.h"

#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "plan/documents/view/KodSestavy.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

#include <QGroupBox>
#include <QPushButton>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Adds nothing to the shared fixture, but gives these tests a suite name of their own, which
// TEST_P and the instantiation at the end refer to.
class KpObjZdrojeFormsTest : public KpObjFormTest
{
};

// A control that is absent or of another class gives -1, which equals none of Qt's three check
// states, so a comparison with any of them fails instead of crashing.
Qt::CheckState StateOf(CKpObjDeclForm* form, int id)
{
    auto* box = dynamic_cast<CZyrButton*>(form->GetControl(id));
    return box ? box->checkState() : Qt::CheckState(-1);
}

// One chapter is followed through opening, a save without changes and a save with two changes, so
// each step starts from what the one before it stored.
TEST_P(KpObjZdrojeFormsTest, TheForcesChapterOpensInItsFormWithTheDialogsCaptionsAndKeepsItsFlagsAndGrouping)
{
    // The three flags cover the values the form must tell apart: yes, no and a value it does not
    // know. Int001 stays null, so no radio may be selected when the form opens.
    const long chapter = AddChapter(29, u"Log001, Log002, Log003, Int001"_s, u"'A', 'N', 'X', NULL"_s);
    EXPECT_EQ(QelKpKindFormClass(29), u"CKpObjZdrojeSilyForm"_s);
    CKpObjDeclForm* form = Open(chapter, 29);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetTemplateId(), CKpObjZdrojeSilyForm::kDialog);
    Grab(form, u"KpObjZdrojeSilyForm"_s);

    // The dialog's group boxes, a flag's caption and the buttons.
    auto* parts = dynamic_cast<QGroupBox*>(form->GetControl(kCtrlPartsGroup));
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->title(), u"Které části zdrojů sil a jak je vygenerovat do dokumentu MS Word ?"_s);
    EXPECT_EQ(dynamic_cast<QGroupBox*>(form->GetControl(kCtrlRegisterGroup))->title(), u"Zdroje"_s);
    EXPECT_EQ(dynamic_cast<QGroupBox*>(form->GetControl(kCtrlChapterGroup))->title(), u"Kapitola"_s);
    EXPECT_EQ(dynamic_cast<QAbstractButton*>(form->GetControl(6620))->text(),
              u"Zobrazit požadované množství pro vlastní úkoly ?"_s);
    EXPECT_EQ(dynamic_cast<QAbstractButton*>(form->GetControl(kZdrojeSil))->text(), u"Přehled zdrojů sil ..."_s);
    for (const int id : {kCmdTextBefore, kCmdTextAfter, kCmdComment})
        EXPECT_NE(dynamic_cast<QPushButton*>(form->GetControl(id)), nullptr) << id;

    // "A", "N" and anything else; no grouping chosen.
    EXPECT_EQ(StateOf(form, 6609), Qt::Checked);
    EXPECT_EQ(StateOf(form, 6640), Qt::Unchecked);
    EXPECT_EQ(StateOf(form, 6625), Qt::PartiallyChecked);
    EXPECT_EQ(StateOf(form, 6627), Qt::PartiallyChecked);
    for (const int id : {6765, 6766, 6771})
        EXPECT_FALSE(dynamic_cast<CZyrRadio*>(form->GetControl(id))->isChecked()) << id;

    // Saved untouched: the odd value becomes an empty text, no grouping stays none.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    // The save writes the flags back as the form understood them. "A" and "N" come through
    // unchanged, while "X", shown as partially checked, does not survive.
    EXPECT_EQ(Rows(u"SELECT Log001, Log002, Log003, Int001 FROM KpObj WHERE nKpObj = %1"_s.arg(chapter)),
              (QStringList{u"A|N|<NULL>|<NULL>"_s}));

    // The second grouping, and a flag switched on.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    dynamic_cast<CZyrRadio*>(form->GetControl(6766))->click();
    dynamic_cast<CZyrButton*>(form->GetControl(6620))->click();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Column(chapter, u"Int001"_s), u"1"_s);
    EXPECT_EQ(Column(chapter, u"Log012"_s), u"A"_s);
}

// The chapter's own processor is removed first. The form is then opened with 31, while lists
// opened elsewhere in these tests carry 30, so a stored 31 can only have come from the context
// given here.
TEST_P(KpObjZdrojeFormsTest, AChapterSavedWithoutAProcessorTakesTheContextsProcessor)
{
    const long chapter = AddChapter(29);
    Exec(u"UPDATE KpObj SET nZpr = NULL WHERE nKpObj = %1"_s.arg(chapter));
    CKpObjDeclForm* form = Open(chapter, 29, 31);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Column(chapter, u"nZpr"_s), u"31"_s);
}

TEST_P(KpObjZdrojeFormsTest, EachRadioAndReportChoiceOfTheResourceMembersStoresItsCode)
{
    struct Case
    {
        const char* name;
        long kind;
        // Has two meanings: for an Int001 row it is the id of the radio to click, for a KodSestavy
        // row the code of the report to choose.
        int control;
        const char* column;
        QString stored;
    };
    // Control 6772 appears under two kinds and stores 3 in both. The radios store small numbers of
    // their own, while a report is stored under its code, so 101 goes in and "101" comes out.
    const Case cases[] = {
        {"forces grouped by supplier", 29, 6766, "Int001", u"1"_s},
        {"means by type of means", 30, 6772, "Int001", u"3"_s},
        {"services by type of service", 31, 6772, "Int001", u"3"_s},
        {"forces by group sorted by order in the group", 32, 6783, "Int001", u"3"_s},
        {"services by group sorted by service name", 37, 6782, "Int001", u"2"_s},
        {"forces report summed by organisation", 35, 101, "KodSestavy", u"101"_s},
        {"means report", 36, 200, "KodSestavy", u"200"_s},
        {"services report without a contract", 47, 303, "KodSestavy", u"303"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_frames.clear();
        const long chapter = AddChapter(c.kind);
        CKpObjDeclForm* form = Open(chapter, c.kind);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetKind(), c.kind);
        Grab(form, QString::fromLatin1(QelKpKindFormClass(c.kind).toLatin1()));
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        // A report is chosen in a combo by its text, so the code is first turned into that text.
        // The save has to turn it back into the code.
        if (QString::fromLatin1(c.column) == u"KodSestavy") {
            UserTypes(form, kCtrlId, CKodSestavy::GetText(c.control));
        } else {
            auto* radio = dynamic_cast<CZyrRadio*>(form->GetControl(c.control));
            // Stops the test before the click if the form of this kind has no such radio.
            ASSERT_NE(radio, nullptr);
            radio->click();
        }
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Column(chapter, QString::fromLatin1(c.column)), c.stored);
    }
}

// The command is the same for all kinds, but the kind decides which list opens and which edits
// take part in the filter. An edit left empty adds no condition, so a form with nothing typed
// opens its list unfiltered.
TEST_P(KpObjZdrojeFormsTest, EachOverviewButtonOpensItsListWithTheFilterOfTheMembersEdits)
{
    struct Case
    {
        const char* name;
        long kind;
        std::vector<std::pair<int, QString>> typed;
        int opened;
        QString filter;
    };
    // A group is matched exactly, whereas the other edits search for a part of the text regardless
    // of case.
    const QString group = u"Skupiny.IdeSkupiny = 'SK1'"_s;
    // Typed text is upper-cased, its apostrophes are doubled, and it is put between percent signs:
    // "o'k" becomes '%O''K%' and "úřad" becomes '%ÚŘAD%', accents included. The order of the
    // conditions is fixed by the form and not by the typing: in the forces report the group is
    // typed first, yet the organisation comes first in the filter.
    const Case cases[] = {
        {"forces: none", 29, {}, kTplZdrojeSilyList, QString()},
        {"services: none", 31, {}, kTplZdrojeSluzbyList, QString()},
        {"means: nothing typed", 30, {}, kTplZdrojeProstrList, QString()},
        {"means: the resource code",
         30,
         {{6444, u"ab"_s}},
         kTplZdrojeProstrList,
         u"{fn UCASE(AnZdroje.IdeAnZdroje)} LIKE '%AB%' {escape '\\'}"_s},
        {"means: both, an apostrophe doubled",
         30,
         {{6444, u"ab"_s}, {8096, u"o'k"_s}},
         kTplZdrojeProstrList,
         u"{fn UCASE(AnZdroje.IdeAnZdroje)} LIKE '%AB%' {escape '\\'} AND {fn UCASE(Prostr.UzivRozlis)} LIKE '%O''K%' {escape '\\'}"_s},
        {"forces report: the group alone", 35, {{kIdeSkupiny, u"SK1"_s}}, kTplZdrojeSilyList, group},
        {"forces report: organisation and group",
         35,
         {{kIdeSkupiny, u"SK1"_s}, {7334, u"úřad"_s}},
         kTplZdrojeSilyList,
         u"{fn UCASE(OrgZpr.NazOrg)} LIKE '%ÚŘAD%' {escape '\\'} AND "_s + group},
        {"means report: the organisation",
         36,
         {{7334, u"kraj"_s}},
         kTplZdrojeProstrList,
         u"{fn UCASE(OrgZpr.NazOrg)} LIKE '%KRAJ%' {escape '\\'}"_s},
        {"services report: the group", 47, {{kIdeSkupiny, u"SK1"_s}}, kTplZdrojeSluzbyList, group},
        {"means by purpose: group and code",
         48,
         {{kIdeSkupiny, u"SK1"_s}, {6558, u"p1"_s}},
         kTplZdrojeProstrList,
         group + u" AND {fn UCASE(UcelUziti.IdeUcelUziti)} LIKE '%P1%' {escape '\\'}"_s},
        {"services by purpose: the code",
         49,
         {{6558, u"p2"_s}},
         kTplZdrojeSluzbyList,
         u"{fn UCASE(UcelUziti.IdeUcelUziti)} LIKE '%P2%' {escape '\\'}"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_frames.clear();
        const long chapter = AddChapter(c.kind);
        CKpObjDeclForm* form = Open(chapter, c.kind);
        ASSERT_NE(form, nullptr);
        for (const auto& [id, text] : c.typed) {
            auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
            ASSERT_NE(edit, nullptr) << id;
            // Puts the text straight into the edit instead of typing it as a user, and no save
            // follows: the filter is taken from what the edits show, not from the stored chapter.
            edit->setText(text);
        }
        COpenRecorder recorder;
        ZyrSendCommand(form, kZdrojeSil);
        // The chapter's key closes the expected record, so the list must also be told which
        // chapter it was opened from.
        const std::vector<SKpOpened> expected{{c.opened, c.filter, 30, 0, m_nOwnNode, chapter}};
        EXPECT_EQ(KpOpened(recorder), expected);
    }
}

// The list needs a stored chapter to refer to, so the button saves a new one before it opens
// anything. The good round runs first, and the failing one must then add no row and open no
// window.
TEST_P(KpObjZdrojeFormsTest, AnOverviewOfANewChapterSavesItFirstAndOpensNothingWhenTheSaveFails)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed save" : "saved");
        m_frames.clear();
        const long chapter = AddChapter(35);
        CKpObjDeclForm* form = Open(chapter, 35);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->AddNewRecord());
        // A group that does not exist: the code list refuses it, and with it the save.
        UserTypes(form, kIdeSkupiny, fails ? u"XX"_s : u"SK1"_s);
        COpenRecorder recorder;
        // Counted after the new record was begun and filled in, so the difference measured below
        // is the work of the button alone: one row more after a good save, none after a refused
        // one.
        const long before = Rows(u"SELECT COUNT(*) FROM KpObj"_s).first().toLong();
        ZyrSendCommand(form, kZdrojeSil);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj"_s), QStringList{QString::number(before + (fails ? 0 : 1))});
        ASSERT_EQ(recorder.m_opened.size(), fails ? 0U : 1U) << m_boxes.m_texts.join(u'|').toStdString();
        if (!fails) {
            EXPECT_EQ(recorder.m_opened.front().Filter(), u"Skupiny.IdeSkupiny = 'SK1'"_s);
            // The identifier SK1 was resolved to the group's key 70, and exactly one chapter
            // carries it.
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpObj WHERE nSkupiny = 70"_s), QStringList{u"1"_s});
        }
    }
}

// Follows one chapter from no group, through a picked one, to an attempt at an unknown one. The
// last check is that the picked group is still stored after the refusal.
TEST_P(KpObjZdrojeFormsTest, TheGroupPickerFillsIdentifierAndNameAndTheCodeListRefusesAnUnknownGroup)
{
    const long chapter = AddChapter(32);
    CKpObjDeclForm* form = Open(chapter, 32);
    ASSERT_NE(form, nullptr);
    // "O skupině více" without a group opens nothing.
    COpenRecorder recorder;
    ZyrSendCommand(form, kSkupinaVice);
    EXPECT_TRUE(recorder.m_opened.empty());

    CRsSkupiny picked;
    // Stands in for the user's choice: the recordset is opened on group 70 alone and passed to the
    // form under the picker's id. The test stops if that row is not there, as the form would have
    // nothing to copy.
    picked.InitializeWithoutLookups();
    picked.SetKeyFilter(70);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    ASSERT_TRUE(form->ExchangeSingleControl(kPickSkupiny, &picked, false, nullptr));
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeSkupiny)), u"SK1"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazSkupiny)), u"Štáb"_s);
    // No begin-edit command comes before this save, so taking over the picked group must itself
    // have put the form into editing.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Column(chapter, u"nSkupiny"_s), u"70"_s);

    // With a group, its form opens in the group's node.
    ZyrSendCommand(form, kSkupinaVice);
    // The recorder is the one created at the start, so a count of one also confirms that the first
    // click, without a group, opened nothing.
    ASSERT_EQ(recorder.m_opened.size(), 1U);
    EXPECT_EQ(recorder.m_opened.front().templateId, kTplSkupinyForm);

    // An identifier that names no group is refused when committed, and nothing is added to the groups.
    EXPECT_TRUE(form->NeedsCodeListCheck(kIdeSkupiny));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    UserTypes(form, kIdeSkupiny, u"XX"_s);
    // The name empties as soon as the identifier stops matching, so the old group's name never
    // stands beside an unknown code.
    EXPECT_TRUE(ZyrGetWindowText(form->GetControl(kNazSkupiny)).isEmpty());
    m_boxes.m_texts.clear();
    // The commit goes to the edit itself and not to the form, as it does when a user finishes the
    // field. That is where the code list reports its refusal.
    ZyrSendCommand(form->GetControl(kIdeSkupiny), kCmdCommit);
    EXPECT_FALSE(m_boxes.m_texts.isEmpty());
    // The result is left open on purpose of the checks below: whatever the command returns, no
    // group XX may appear and the chapter must keep group 70.
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Skupiny WHERE IdeSkupiny = 'XX'"_s), QStringList{u"0"_s});
    EXPECT_EQ(Column(chapter, u"nSkupiny"_s), u"70"_s);
}

// With nothing typed the whole code list opens. With "p'1" the text is upper-cased and its
// apostrophe doubled, which gives '%P''1%', a valid SQL literal that still searches for a single
// apostrophe.
TEST_P(KpObjZdrojeFormsTest, ThePurposeOfUsePickerOpensTheCodeListByTheTypedCode)
{
    for (const QString& typed : {QString(), u"p'1"_s}) {
        SCOPED_TRACE(typed.toStdString());
        m_frames.clear();
        const long chapter = AddChapter(49);
        CKpObjDeclForm* form = Open(chapter, 49);
        ASSERT_NE(form, nullptr);
        // Set directly without a commit, so the code list does not get to refuse the incomplete
        // code before the picker is opened.
        dynamic_cast<QLineEdit*>(form->GetControl(kIdeUcelUziti))->setText(typed);
        COpenRecorder recorder;
        ZyrSendCommand(form, kPickUcelUziti);
        const QString filter =
            typed.isEmpty() ? QString() : u"{fn UCASE(UcelUziti.IdeUcelUziti)} LIKE '%P''1%' {escape '\\'}"_s;
        const std::vector<SKpOpened> expected{{kTplUcelUzitiList, filter, 30, 0, m_nOwnNode, chapter}};
        EXPECT_EQ(KpOpened(recorder), expected);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjZdrojeFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
