/*
 * Drives the form of a plan document, for a new record and for an existing one, against a test
 * database. A test opens the form in a frame, types into its fields, saves or deletes, then
 * compares the message boxes recorded in m_boxes and the rows read back by SQL. The cases within a
 * test share one database, so later ones start from what earlier ones stored.
 */
#include "plan/view/KpForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The processor "Odbor A" of the organisation "Město" with its document "Krizový plán" 1.0.
class KpFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so the
        // inserts below have to be held back here.
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (11, 'G-O-11', %1, 'Město')"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(
            u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (30, 'G-Z-30', %1, 11, 'Odbor A')"_s.arg(
                m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp, KodStavuKp) VALUES "
                        "(50, 'G-K-50', %1, 30, 'Krizový plán', '1.0', 0)"_s.arg(m_nOwnNode));
        Param().SetCurNode(m_nOwnNode);
    }
    template <typename Form> CKpForm* Open(const QString& filter)
    {
        // CKpFormAdd opens through its own template and every other form type through kTplKpForm,
        // so the type argument alone picks the template.
        return OpenInFrame<CRsKp>(m_frames, new Form, std::is_same_v<Form, CKpFormAdd> ? kTplKpFormAdd : kTplKpForm,
                                  filter);
    }
    QStringList Rows(const QString& sql) { return QueryRows(Db(), sql); }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
};

TEST_P(KpFormTest, ANewDocumentNeedsItsFieldsAndRefusesAVersionItsProcessorHasAlready)
{
    const struct
    {
        const char* name;
        QString organisation;
        QString processor;
        QString document;
        QString version;
        bool saved;
        QString boxes;
    } cases[] = {
        {"no name", u"Město"_s, u"Odbor A"_s, QString(), u"2.0"_s, false,
         u"Pole \"Název dokumentu krizového plánování\" není vyplněné !"_s},
        {"no version", u"Město"_s, u"Odbor A"_s, u"Plán"_s, QString(), false,
         u"Pole \"Verze dokumentu krizového plánování\" není vyplněné !"_s},
        {"no organisation", QString(), u"Odbor A"_s, u"Plán"_s, u"2.0"_s, false,
         u"Pole \"Název organizace zpracovatele dokumentu\" není vyplněné !"_s},
        {"the name and version of the processor's document", u"Město"_s, u"Odbor A"_s, u"Krizový plán"_s, u"1.0"_s,
         false, u"Záznam nebyl uložen, protože je nepovoleně duplicitní !"_s},
        {"another version", u"Město"_s, u"Odbor A"_s, u"Krizový plán"_s, u"2.0"_s, true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        // The filter matches no row, and the form is expected to start on a new record.
        CKpForm* form = Open<CKpFormAdd>(u"1 = 0"_s);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
        ::Type(*form, kNazOrg, c.organisation);
        ::Type(*form, kNazZpr, c.processor);
        ::Type(*form, kNazKp, c.document);
        ::Type(*form, kIdeVerKp, c.version);
        // The duplicate case repeats processor 30, Krizový plán and 1.0 of row 50 and is refused;
        // the next one differs from it in the version alone and is saved.
        EXPECT_EQ(form->SaveRecord(), c.saved);
        // Only the first line of the boxes counts, and no box at all gives an empty text, which
        // equals the empty string of the saved case.
        EXPECT_EQ(Boxes().section(u'\n', 0, 0), c.boxes);
        // A refused record is still being edited, so the edit is dropped before the next case
        // opens its form.
        if (!c.saved)
            form->CancelEdit(true);
    }
    // The new row carries the existing keys 30 and 11, so the typed names were matched to the rows
    // already there; the refused cases left no row.
    EXPECT_EQ(Rows(u"SELECT Kp.IdeVerKp, Kp.nZpr, Zpr.nOrg FROM Kp JOIN Zpr ON Zpr.nZpr = Kp.nZpr ORDER BY Kp.nKp"_s),
              (QStringList{u"1.0|30|11"_s, u"2.0|30|11"_s}));
}

TEST_P(KpFormTest, AnOrganisationTypedIsFoundOrAddedTheProcessorsNameWrittenAndTheDocumentGoesAlone)
{
    const struct
    {
        const char* name;
        int control;
        QString typed;
        QStringList boxes;
        QStringList processors;
        QStringList organisations;
    } cases[] = {
        {"an organisation not yet known",
         kNazOrg,
         u"Kraj Vysočina"_s,
         {u"Název organizace zpracovatele dokumentu \"Kraj Vysočina\" dosud není uveden v číselníku !"_s},
         {u"30|Odbor A|Kraj Vysočina"_s},
         {u"Město"_s, u"Kraj Vysočina"_s}},
        {"a known organisation", kNazOrg, u"Město"_s, {}, {u"30|Odbor A|Město"_s}, {u"Město"_s, u"Kraj Vysočina"_s}},
        {"the processor's name, written into its row",
         kNazZpr,
         u"Odbor B"_s,
         {},
         {u"30|Odbor B|Město"_s},
         {u"Město"_s, u"Kraj Vysočina"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        // Each case reopens document 50 and sees the previous case's result: the first moves
        // processor 30 to Kraj Vysočina, the second back to Město without a new organisation, and
        // the third renames the processor in place.
        CKpForm* form = Open<CKpForm>(u"Kp.nKp = 50"_s);
        ASSERT_NE(form, nullptr);
        // Typed and left, as the user does: the form starts editing.
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(c.control));
        ASSERT_NE(edit, nullptr);
        edit->clear();
        for (const QChar ch : c.typed) {
            // Key code 0 with the character as text makes the line edit insert it, whatever key
            // would produce it.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
        // The commit command stands for leaving the field, and the box about an unknown
        // organisation is expected here, before the save.
        ZyrSendCommand(edit, kCmdCommit);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
        QStringList firstLines;
        for (const QString& box : m_boxes.m_texts)
            firstLines << box.section(u'\n', 0, 0);
        EXPECT_EQ(firstLines, c.boxes);
        // Emptied so that a failed save reports its own boxes and not those of the commit.
        m_boxes.m_texts.clear();
        EXPECT_TRUE(form->SaveRecord()) << Boxes().toStdString();
        EXPECT_EQ(Rows(u"SELECT Zpr.nZpr, Zpr.NazZpr, Org.NazOrg FROM Zpr JOIN Org ON Org.nOrg = Zpr.nOrg "
                       "ORDER BY Zpr.nZpr"_s),
                  c.processors);
        EXPECT_EQ(Rows(u"SELECT NazOrg FROM Org ORDER BY nOrg"_s), c.organisations);
    }
    EXPECT_EQ(Rows(u"SELECT nZpr FROM Kp"_s), QStringList{u"30"_s});

    // The document goes alone: its processors and organisations stay.
    CKpForm* form = Open<CKpForm>(u"Kp.nKp = 50"_s);
    ASSERT_NE(form, nullptr);
    // Set before the call so that a question put by the deletion is answered with yes.
    m_boxes.m_answer = EZyrAnswer::Yes;
    EXPECT_TRUE(form->DeleteRecord()) << Boxes().toStdString();
    EXPECT_TRUE(Rows(u"SELECT nKp FROM Kp"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Zpr"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org"_s), QStringList{u"2"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
