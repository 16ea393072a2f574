/*
 * Drives the forms of chapter kinds 42, 54, 55 and 56 as a user would and checks the outcome in
 * the database. Kind 42 opens a list of typical measures, and its filter is built from the texts
 * typed into the form; the other three store a measure group by name. Both tests follow one path:
 * AddChapter makes the row, Open shows it, UserTypes and ZyrSendCommand change it, and Column or
 * Rows read back what was stored. The rows from SetUp are shared, so the expected keys and names
 * have to change together with those inserts.
 */
#include "plan/forms/view/KpObjNsrkForms.h"

#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Typical measures 1 to 3 with their notes and groups, the measure groups 50 "Ochrana obyvatel" and 51 "Zásobování".
class KpObjNsrkFormsTest : public KpObjFormTest
{
protected:
    void SetUp() override
    {
        KpObjFormTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the inserts would run against a database that was skipped or not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Measures 2 and 3 share a note and measures 1 and 2 share a group, so it takes both
        // conditions to single out measure 2. The doubled quote stores "Obec's plán", the one note
        // that contains the typed text "c's".
        Exec(u"INSERT INTO TpOpa (nTpOpa, gTpOpa, IdeTpOpa, NazTpOpa, ToPozn, SkupTpOpa) VALUES "
             "(1, 'G-T-1', 'T1', 'Evakuace', 'Obec''s plán', 'Ochrana'), "
             "(2, 'G-T-2', 'T2', 'Ubytování', 'Krajský plán', 'Ochrana'), "
             "(3, 'G-T-3', 'T3', 'Výdej', 'Krajský plán', 'Zásobování')"_s);
        Exec(u"INSERT INTO AnPrjSkup (nAnPrjSkup, gAnPrjSkup, nUzlu, NazAnPrjSkup) VALUES (50, 'G-S-50', %1, "
             "'Ochrana obyvatel'), (51, 'G-S-51', %1, 'Zásobování')"_s.arg(m_nOwnNode));
    }
};

TEST_P(KpObjNsrkFormsTest, TheTypicalMeasureListOpensWithTheNoteConditionBeforeTheGroupConditionOfTheTypedTexts)
{
    struct Case
    {
        QString note;
        QString group;
        QString filter;
        QStringList rows;
    };
    // The note condition comes first, and an empty text adds no condition. "Kraj" alone would give
    // measures 2 and 3, "Ochr" alone 1 and 2, together just 2. In "c's" the quote is doubled
    // inside the filter. The order of the cases matters too: the note of the last one is what the
    // check after the loop expects to be stored.
    const Case cases[] = {
        {QString(), QString(), QString(), {u"1"_s, u"2"_s, u"3"_s}},
        {QString(), u"Zásob"_s, u"TpOpa.SkupTpOpa LIKE '%Zásob%' {escape '\\'}"_s, {u"3"_s}},
        {u"Kraj"_s,
         u"Ochr"_s,
         u"TpOpa.ToPozn LIKE '%Kraj%' {escape '\\'} AND TpOpa.SkupTpOpa LIKE '%Ochr%' {escape '\\'}"_s,
         {u"2"_s}},
        {u"c's"_s, QString(), u"TpOpa.ToPozn LIKE '%c''s%' {escape '\\'}"_s, {u"1"_s}},
    };
    const long chapter = AddChapter(42);
    CKpObjDeclForm* form = Open(chapter, 42);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjTpOpaAllForm"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        // One form serves the whole loop, so each round begins a new edit and ends it with a save.
        // Typing an empty text clears what the round before left, as the last case shows: its
        // filter no longer mentions the group "Ochr".
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        UserTypes(form, kPozn, c.note);
        UserTypes(form, kCtrlSkup, c.group);
        const auto opened = KpOpenedBy(form, kCmdList);
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened.front().id, kTplTpOpaList);
        EXPECT_EQ(opened.front().filter, c.filter);
        // The filter is also run as SQL, which proves that it is valid and picks the right rows.
        // An empty filter would leave WHERE without a condition, hence 1 = 1.
        const QString where = c.filter.isEmpty() ? u"1 = 1"_s : c.filter;
        EXPECT_EQ(Rows(u"SELECT nTpOpa FROM TpOpa WHERE %1 ORDER BY nTpOpa"_s.arg(where)), c.rows);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    }
    // The note is stored as typed, with a single quote; the doubling belongs to the filter alone.
    EXPECT_EQ(Column(chapter, u"Char001"_s), u"c's"_s);
}

TEST_P(KpObjNsrkFormsTest, TheSelectionChaptersRefuseASaveWithoutAGroupAndStoreItsNameAndTheOverviewsWidths)
{
    for (const long kind : {56L, 54L, 55L}) {
        SCOPED_TRACE(kind);
        m_frames.clear();
        // Messages of the previous kind must go, or the check for "Skupina opatření" could pass on
        // an old text.
        m_boxes.m_texts.clear();
        const long chapter = AddChapter(kind);
        CKpObjDeclForm* form = Open(chapter, kind);
        ASSERT_NE(form, nullptr);
        if (kind == 55)
            Grab(form, u"CKpObjPrnsrkForm"_s);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        UserTypes(form, kProvadi, u"Hasiči"_s);
        // A refused save may still report the command as handled, so the expectation fails only if
        // the command succeeds and the form is back in browsing as well.
        EXPECT_FALSE(ZyrSendCommand(form, kCmdSave) && form->GetState() == CZyrRecordView::kBrowse);
        ASSERT_FALSE(m_boxes.m_texts.isEmpty());
        EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"Skupina opatření"_s))
            << m_boxes.m_texts.join(u'|').toStdString();
        // The refusal wrote nothing, not even the text already typed into kProvadi. The form keeps
        // that text, so adding the group is enough for the second save to store
        // "Zásobování|Hasiči".
        EXPECT_EQ(Column(chapter, u"Char001"_s), u"<NULL>"_s);
        UserTypes(form, kNazAnPrjSkup, u"Zásobování"_s);
        if (kind == 55) {
            UserTypes(form, kCtrlWidthNcrs, u"25"_s);
        }
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        EXPECT_EQ(Rows(u"SELECT Char003, Char001 FROM KpObj WHERE nKpObj = %1"_s.arg(chapter)),
                  QStringList{u"Zásobování|Hasiči"_s});
        if (kind == 55) {
            // An empty width is no width.
            EXPECT_EQ(Rows(u"SELECT Int001, Int002 FROM KpObj WHERE nKpObj = %1"_s.arg(chapter)),
                      QStringList{u"25|<NULL>"_s});
        }
    }
    // The group is kept by name: renaming it leaves the chapters as they were.
    Exec(u"UPDATE AnPrjSkup SET NazAnPrjSkup = 'Zásoby' WHERE nAnPrjSkup = 51"_s);
    // DISTINCT folds the three chapters into one row, so a single "Zásobování" shows that none of
    // them took over the new name.
    EXPECT_EQ(Rows(u"SELECT DISTINCT Char003 FROM KpObj WHERE KodTypuKpObj IN (54, 55, 56)"_s),
              QStringList{u"Zásobování"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjNsrkFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
