/*
 * Checks the clearance form and the qualification text of a person, both on the screen and in the
 * tables. The clearance cases write level, briefing and special facts straight to the database,
 * open the form and compare which fields are visible, or change the combos and read back what a
 * save stored. The qualification case follows a text into a linked document and out again through
 * a second form. Showing, choosing and opening go through the fixture's helpers, which keep the
 * order of ids and the signals of a user's choice in one place.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyBezpForm.h"
#include "registers/persons/view/addressbook/PopOsobyKvalForm.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using B = COsobyBezpForm;
constexpr auto kDetail = CZyrFrameWnd::kDetailSaveFrame;

// Jan Novák of Krajský úřad, whose clearance each case writes before it opens the form.
class PersonClearanceViewTest : public RegisterViewTest
{
protected:
    // The current node is set here for all cases, before any form opens.
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(
            u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (10, 'O10', 'Krajský úřad', %1)"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, Jmeno, Prijmeni, nOrg, nUzlu) VALUES "
                        "(30, 'P30', 'Jan', 'Novák', 10, %1)"_s.arg(m_nOwnNode));
        Param().SetCurNode(m_nOwnNode);
    }
    B* OpenClearance()
    {
        auto* form = new B;
        return Open(form, kTplOsobyBezpForm, std::make_unique<CRsOsoby>(), u"Osoby.nOsoby = 30"_s) ? form : nullptr;
    }
    // Qt calls a widget visible only if its parents are shown too, so the form must be open on the
    // screen. The result follows the order of this id list, which the expected strings must keep.
    // The level and special facts combos are left out, being expected in every state.
    static QStringList Shown(B* form)
    {
        QStringList shown;
        for (const int id : {kIdeBezpOsv, kDatBezpOsvOd, kDatBezpOsvDo, kKodBezpPouc, kJeBezpPoucEu, kJeBezpPoucNato,
                             kJeBezpOsvCizi, kIdeZvlUrc, kDatZvlUrcOd, kDatZvlUrcDo}) {
            if (QWidget* control = form->GetControl(id); control && control->isVisible())
                shown << QString::number(id);
        }
        return shown;
    }
    // A choice of the user, as the combo's list gives it.
    static void Choose(B* form, int id, const QString& text)
    {
        auto* combo = dynamic_cast<QComboBox*>(form->GetControl(id));
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        // Stops on an unknown text, as index -1 would deselect the combo and the case would go on
        // with no choice made.
        combo->setCurrentIndex(index);
        // Setting the index from code does not emit activated, which Qt keeps for the user's
        // choice, so it is sent by hand.
        combo->activated(index);
    }
};

// The expected numbers are control ids in the order of Shown. Level 0 hides the briefing fields
// even where the briefing is 1, as the second case shows, while the special facts depend on their
// own value. Unset values hide nothing.
TEST_P(PersonClearanceViewTest, TheFieldsShowPerLevelBriefingAndSpecialFacts)
{
    const QString certificate = u"9108|9135|9136|9111|9114"_s;
    const QString briefed = u"9108|9135|9136|9111|9112|9113|9114"_s;
    const QString facts = u"9116|9117|9118"_s;
    const struct
    {
        const char* values; // level, briefing, special facts
        QString shown;
    } cases[] = {
        {"0, 0, 0", QString()},
        {"0, 1, 1", facts},
        {"3, 0, 0", certificate},
        {"3, 1, 0", briefed},
        {"1, 1, 1", briefed + u'|' + facts},
        {"NULL, NULL, NULL", briefed + u'|' + facts},
    };
    // Each case a person of its own, all written before the first form reads them.
    long person = 31;
    // The text of a case fills %3 as three SQL values at once, so its order must match the last
    // three columns. The person's number replaces both places of %1, in the key and in the text
    // key.
    for (const auto& row : cases) {
        Db().ExecuteSQL(
            u"INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, nOrg, nUzlu, KodBezpProv, KodBezpPouc, KodZvlSku) "
            "VALUES (%1, 'P%1', 'Dvořák', 10, %2, %3)"_s.arg(person++)
                .arg(m_nOwnNode)
                .arg(QString::fromLatin1(row.values)));
    }
    // Counting starts again at 31 so that each form opens on the person written for the same case,
    // 31 to 36.
    person = 31;
    for (const auto& row : cases) {
        auto* form = new B;
        ASSERT_TRUE(Open(form, kTplOsobyBezpForm, std::make_unique<CRsOsoby>(), u"Osoby.nOsoby = %1"_s.arg(person++)))
            << row.values;
        EXPECT_EQ(Shown(form).join(u'|'), row.shown) << row.values;
        EXPECT_TRUE(form->GetControl(kKodBezpProv)->isVisible());
        EXPECT_TRUE(form->GetControl(kKodZvlSku)->isVisible());
    }
}

// Starts from a record with every certificate field filled, so that whatever is empty afterwards
// was emptied by the choice of level.
TEST_P(PersonClearanceViewTest, ANewLevelEmptiesTheCertificateAndLevelNeAlsoClearsTheBriefing)
{
    Db().ExecuteSQL(u"UPDATE Osoby SET KodBezpProv = 3, IdeBezpOsv = 'NBÚ-1', DatBezpOsvOd = '2020-01-01 00:00:00', "
                    "DatBezpOsvDo = '2030-01-01 00:00:00', KodBezpPouc = 1, JeBezpPoucEu = 'A', JeBezpPoucNato = 'A', "
                    "JeBezpOsvCizi = 'A', KodZvlSku = 0 WHERE nOsoby = 30"_s);
    B* form = OpenClearance();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, kOsoba), u"Jan Novák"_s);
    EXPECT_EQ(Text(form, kNazOrg), u"Krajský úřad"_s);
    EXPECT_EQ(Text(form, kIdeBezpOsv), u"NBÚ-1"_s);

    ZyrSendCommand(form, kCmdBeginEdit);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    Choose(form, kKodBezpProv, u"Vyhrazené"_s);
    // The certificate fields are emptied at the choice, before any save, and stay visible because
    // the new level still calls for them.
    EXPECT_EQ(Text(form, kIdeBezpOsv), QString());
    EXPECT_EQ(Text(form, kDatBezpOsvOd), QString());
    EXPECT_EQ(Text(form, kDatBezpOsvDo), QString());
    EXPECT_TRUE(form->GetControl(kIdeBezpOsv)->isVisible());
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // The texts and dates must be stored as nulls, while the three flags go back to N.
    EXPECT_EQ(Rows(u"SELECT KodBezpProv, IdeBezpOsv, DatBezpOsvOd, DatBezpOsvDo, JeBezpPoucEu, JeBezpPoucNato, "
                   "JeBezpOsvCizi FROM Osoby"_s),
              QStringList{u"1|<NULL>|<NULL>|<NULL>|N|N|N"_s});

    ZyrSendCommand(form, kCmdBeginEdit);
    // The briefing is set to yes first, so that the 0 stored in the end can come only from
    // choosing the level Ne.
    Choose(form, kKodBezpPouc, u"Ano"_s);
    Choose(form, kKodBezpProv, u"Ne"_s);
    // With special facts at 0 in the seeded record, the level Ne leaves none of the listed fields
    // on the screen.
    EXPECT_EQ(Shown(form), QStringList{});
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT KodBezpProv, KodBezpPouc FROM Osoby"_s), QStringList{u"0|0"_s});
}

TEST_P(PersonClearanceViewTest, TheQualificationIsSavedAsADocumentAndReadBack)
{
    // With an empty filter the form takes its person from the context. No person has key 99, so
    // the opening has to fail.
    Param().SetCurOsoby(99);
    EXPECT_FALSE(Open(new CPopOsobyKvalForm, kTplPopOsobyKvalForm, std::make_unique<CRsOsoby>(), QString(), kDetail))
        << "a context person that is gone opens no form";

    Param().SetCurOsoby(30);
    auto* form = new CPopOsobyKvalForm;
    ASSERT_TRUE(Open(form, kTplPopOsobyKvalForm, std::make_unique<CRsOsoby>(), QString(), kDetail));
    EXPECT_EQ(Text(form, kOsoba), u"Jan Novák"_s);
    EXPECT_EQ(Text(form, kNazOrg), u"Krajský úřad"_s);
    auto* text = dynamic_cast<CZyrRichEditCtrl*>(form->GetControl(kTextPopOsobyKval));
    ASSERT_NE(text, nullptr);
    ZyrSendCommand(form, kCmdBeginEdit);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    // The apostrophe is deliberate: it would break a statement that put the text between quotes
    // unescaped.
    text->setPlainText(u"Krizový manažer, kurz O'Brien"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // The join counts one row only if the person refers to a document that really exists.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby o JOIN Doc d ON d.nDoc = o.nDocPopOsobyKval WHERE o.nOsoby = 30"_s),
              QStringList{u"1"_s});

    // Opened from the person form's filter, the text is read back.
    Param().SetCurOsoby(0);
    // A new form is used, so the text can come only from the database and not from the control it
    // was typed into.
    auto* again = new CPopOsobyKvalForm;
    ASSERT_TRUE(Open(again, kTplPopOsobyKvalForm, std::make_unique<CRsOsoby>(), u"Osoby.nOsoby = 30"_s, kDetail));
    auto* readBack = dynamic_cast<CZyrRichEditCtrl*>(again->GetControl(kTextPopOsobyKval));
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->toPlainText(), u"Krizový manažer, kurz O'Brien"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(PersonClearanceViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
