/*
 * Checks three chapter forms that store their settings in the chapter's own KpObj row: the group,
 * the clearance and the name-tag chapter. The name-tag chapter also keeps its lines in KpData,
 * each with a kind, a text, a font and a colour. Its font dialog is replaced by an override that
 * answers at once, so the tests can choose a font, cancel, and see which font the form offered.
 * One test proves that bad input is refused with a single message and stores no line; another
 * follows a line from typing to the database and back into the dialog.
 */
#include "plan/forms/view/KpObjSkupinyForms.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "measures/view/MeasuresControlIds.h"
#include "plan/RsKpData.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/resources/RsSkupiny.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using J = CKpObjJmenovkyForm;

// The name-tag form whose font dialog answers with the font of the test and keeps the one it was shown.
class CJmenovkyWithFont : public CKpObjJmenovkyForm
{
public:
    // The font comes in as the form's proposal and goes out as the answer. The proposal is noted
    // before the decision, so m_shown is right after a cancelled dialog too.
    bool ChooseFont(QFont& font) override
    {
        m_shown = font;
        if (!m_chosen)
            return false;
        font = *m_chosen;
        return true;
    }
    QFont m_shown;
    // Empty means that the user cancels: ChooseFont returns false and leaves the font as it came.
    std::optional<QFont> m_chosen;
};

class KpObjSkupinyFormsTest : public KpObjFormTest
{
protected:
    // Passes the group with this key to the form as if picked from the list; false if there is no
    // such group.
    bool PickGroup(CKpObjDeclForm* form, long key)
    {
        CRsSkupiny picked;
        picked.InitializeWithoutLookups();
        picked.SetKeyFilter(key);
        return picked.Open() && !picked.IsEOF() && form->ExchangeSingleControl(kPickSkupiny, &picked, false, nullptr);
    }
};

// The first save runs without a group and must succeed with nSkupiny left NULL; the second stores
// group 70 in the same chapter.
TEST_P(KpObjSkupinyFormsTest, TheGroupChapterSavesItsGroupAndPartsAndNeedsNoGroup)
{
    const long chapter = AddChapter(46);
    CKpObjDeclForm* form = Open(chapter, 46);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjSkupinyForm"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Column(chapter, u"nSkupiny"_s), u"<NULL>"_s);
    ASSERT_TRUE(PickGroup(form, 70));
    // Log005 is expected to read 'A' after this click, next to the picked group.
    dynamic_cast<QAbstractButton*>(form->GetControl(6648))->click();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nSkupiny, Log005 FROM KpObj WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"70|A"_s});
}

TEST_P(KpObjSkupinyFormsTest, TheClearanceChapterSavesItsSortAndOpensViewsWithTheChapterAlone)
{
    const long chapter = AddChapter(53);
    CKpObjDeclForm* form = Open(chapter, 53);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjOpravneniForm"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    // Saving without a choice leaves NULL and does not turn a missing choice into a number.
    EXPECT_EQ(Column(chapter, u"Int001"_s), u"<NULL>"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // A real click, so that the form learns of the choice the way it would from the user; 2 is
    // then expected in Int001.
    dynamic_cast<CZyrRadio*>(form->GetControl(kGrpDalsi))->click();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Column(chapter, u"Int001"_s), u"2"_s);

    // The comment opens for the chapter, without the chapter's processor.
    COpenRecorder recorder;
    // The recorder already exists here, so it catches what this command opens together with the
    // context handed over.
    ZyrSendCommand(form, kCmdComment);
    ASSERT_EQ(recorder.m_opened.size(), 1U);
    EXPECT_EQ(recorder.m_opened.front().context.CurKpObj, chapter);
    EXPECT_EQ(recorder.m_opened.front().context.CurZpr, 0);
}

// Each row of the table breaks a single rule and meets the others, so exactly one message is
// expected. With "ten columns", for instance, group and font are given and only 10 is beyond the
// upper bound of 9; "no columns" tries 0, just below the lower bound of 1.
TEST_P(KpObjSkupinyFormsTest, TheNameTagChapterRefusesAMissingGroupOrFontAndAColumnCountOutsideOneToNine)
{
    struct Case
    {
        const char* name;
        bool group;
        QString columns;
        bool font;
        QString message;
    };
    const Case cases[] = {
        {"no group", false, u"2"_s, true, u"Pole \"Skupina kriz.řízení\" není vyplněné !"_s},
        {"ten columns", true, u"10"_s, true, u"Vložte prosím celé číslo mezi 1 a 9."_s},
        {"no columns", true, u"0"_s, true, u"Vložte prosím celé číslo mezi 1 a 9."_s},
        {"no font", true, u"3"_s, false, u"Pole \"Písmo\" není vyplněné !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_frames.clear();
        const long chapter = AddChapter(41);
        // The form is built by hand to get the replaced font dialog, so its context is prepared
        // here, before OpenForm.
        PrepareContext(chapter);
        auto* form = new CJmenovkyWithFont;
        // Set in every row, but it counts only when kCmdFont is sent; the row "no font" leaves
        // that command out.
        form->m_chosen = QFont(u"DejaVu Sans"_s, 10);
        ASSERT_NE(OpenForm(form, chapter), nullptr);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        if (c.group) {
            ASSERT_TRUE(PickGroup(form, 70));
        }
        dynamic_cast<QLineEdit*>(form->GetControl(kCtrlColumns))->setText(c.columns);
        ZyrSendCommand(form, kCmdNewRow);
        UserTypes(form, kCtrlKodJmenovky, u"Název skupiny"_s);
        if (c.font)
            ZyrSendCommand(form, kCmdFont);
        // Drops messages from the steps before, so that the list compared below comes from the
        // save alone.
        m_boxes.m_texts.clear();
        // A refusal may show as a failed command or as a form that has not returned to browsing;
        // both pass. The state is read only after the command has run.
        EXPECT_FALSE(ZyrSendCommand(form, kCmdSave) && form->GetState() == CZyrRecordView::kBrowse);
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.message});
        EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
        // The refused save must not have written the line that was typed.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"0"_s});
    }
}

// The steps build on each other: a save without lines, a cancelled dialog, an accepted one, a
// save, and the dialog once more on the stored line. m_chosen stays empty until the middle of the
// test, which makes the first dialog a cancelled one.
TEST_P(KpObjSkupinyFormsTest, TheNameTagLinesKeepKindTextFontAndColourAndTheFontDialogStartsFromTheLine)
{
    const long chapter = AddChapter(41);
    PrepareContext(chapter);
    auto* form = new CJmenovkyWithFont;
    ASSERT_NE(OpenForm(form, chapter), nullptr);
    Grab(form, u"CKpObjJmenovkyForm"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit)) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(PickGroup(form, 70));
    dynamic_cast<QLineEdit*>(form->GetControl(kCtrlColumns))->setText(u"3"_s);
    dynamic_cast<QLineEdit*>(form->GetControl(kSkuList))->setText(u"8,5"_s);
    // A face typed while there is no line must not create one at the save below.
    dynamic_cast<QLineEdit*>(form->GetControl(kCtrlFontName))->setText(u"Arial"_s);
    // Saved without a line, the chapter has none.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"0"_s});

    // A cancelled dialog leaves the face a line without one gets. The character set, which a font does not carry,
    // keeps the new line's Central European one.
    ZyrSendCommand(form, kCmdNewRow);
    UserTypes(form, kCtrlKodJmenovky, u"Jméno a příjmení s tituly"_s);
    UserTypes(form, kIdeSkupinyProstr, u"Vedoucí"_s);
    ZyrSendCommand(form, kCmdFont);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kCtrlFontName)), QString::fromLatin1(J::kDefaultFace));
    // The dialog was offered the same face that the edit shows, so a new line starts from the
    // default and not from an empty font.
    EXPECT_EQ(form->m_shown.family(), QString::fromLatin1(J::kDefaultFace));

    QFont chosen(u"DejaVu Sans"_s);
    // A half point on purpose: the line is expected to hold 16, so the size is rounded on its way
    // to the database.
    chosen.setPointSizeF(15.5);
    chosen.setWeight(QFont::Bold);
    chosen.setItalic(true);
    form->m_chosen = chosen;
    ZyrSendCommand(form, kCmdFont);
    auto* colour = dynamic_cast<QComboBox*>(form->GetControl(kKodBarvy));
    ASSERT_NE(colour, nullptr);
    ASSERT_GT(colour->count(), 2);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices by the user, so the
    // signal is sent by hand afterwards.
    colour->setCurrentIndex(2);
    emit colour->activated(2);
    // Taken from the list itself, so the expected row follows the colour offered at index 2 and no
    // code is fixed in the test.
    const qlonglong colourCode = colour->itemData(2).toLongLong();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    // In order: kind 1 for the chosen text, the typed text, face, size 16 from 15.5, weight 700
    // for bold, italic 1, underline 0, character set 238 as the new line had it, and the colour
    // code.
    EXPECT_EQ(Rows(u"SELECT KodJmenovky, UzivText, FontFaceName, FontSize, FontWeight, FontItalic, FontUnderline, "
                   "FontCharSet, FontKodBarvy FROM KpData WHERE nKpObj = %1"_s.arg(chapter)),
              QStringList{u"1|Vedoucí|DejaVu Sans|16|700|1|0|238|%1"_s.arg(colourCode)});
    // The chapter's own settings from the earlier save are still there: 3 columns, the size with
    // its decimal comma, and group 70.
    EXPECT_EQ(Rows(u"SELECT Int003, Des001, nSkupiny FROM KpObj WHERE nKpObj = %1"_s.arg(chapter)),
              QStringList{u"3|8,5|70"_s});

    // Opened again, the dialog shows the stored line's size; a colour picked there is not the line's.
    ZyrSendCommand(form, kCmdFont);
    // 16 and not the 15.5 of m_chosen: the proposal is built from the stored line, not from the
    // font last picked.
    EXPECT_EQ(form->m_shown.pointSize(), 16);
    EXPECT_EQ(form->m_shown.weight(), QFont::Bold);
    EXPECT_TRUE(form->m_shown.italic());
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjSkupinyFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
