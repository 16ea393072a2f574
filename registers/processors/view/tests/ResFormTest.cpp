/*
 * Checks the solver form on one stored solver: what its fields show after opening, and which
 * values a save accepts or refuses. SetUp stores the office and the solver and makes the solver
 * current; Open then shows the form without a filter, so that key decides the row. The save test
 * drives the form by commands and compares messages, state and the stored column, with all its
 * cases working on the same row.
 */
#include "registers/processors/view/ResForm.h"

#include "app/entity/testkit/EntityBaseTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrDocument.h"
#include "framework/ui/ZyrFrameWnd.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// One solver of an office, the context's.
class ResFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (10, 'O10', 'Krajský úřad', %1)"_s,
                 u"INSERT INTO Res (nRes, gRes, nOrg, NazRes, IdeRadyLevy, IdeRadyMaxZnaku, nUzlu) "
                 "VALUES (40, 'R40', 10, 'Krizový štáb', 'KS', 8, %1)"_s,
             })
            Db().ExecuteSQL(sql.arg(m_nOwnNode));
        // Open passes an empty request, so this key is what leads the form to solver 40.
        Param().SetCurRes(40);
    }
    // Gives null when the view does not open, which the tests assert before they touch the form.
    // The frame stays in m_frames after the return, so the form can still be used.
    CResForm* Open()
    {
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), kTplResForm));
        auto* form = new CResForm;
        if (!document->OpenFormView(form, frame.get(), std::make_unique<CRsRes>()))
            return nullptr;
        frame->resize(frame->sizeHint());
        frame->show();
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1.png"_s.arg(kTplResForm));
        return form;
    }
    static QLineEdit* Edit(CResForm* form, int id) { return dynamic_cast<QLineEdit*>(form->GetControl(id)); }
};

TEST_P(ResFormTest, TheFormShowsTheContextSolverWithItsOrganisation)
{
    CResForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Edit(form, CResForm::kNazOrg)->text(), u"Krajský úřad"_s);
    EXPECT_EQ(Edit(form, CResForm::kNazRes)->text(), u"Krizový štáb"_s);
    EXPECT_EQ(Edit(form, CResForm::kIdeRadyLevy)->text(), u"KS"_s);
    EXPECT_EQ(Edit(form, CResForm::kIdeRadyMaxZnaku)->text(), u"8"_s);
}

TEST_P(ResFormTest, TheSaveRefusesAnEmptyNameAndALengthOutsideThreeToFifteen)
{
    // Both limits are inclusive: 2 and 16 are refused, 3 and 15 are stored. An empty length is
    // accepted and stored as NULL, while an empty name is refused even with a valid length of 5.
    const struct
    {
        QString name;
        QString length;
        QString message; // empty: saved
        QString stored;
    } cases[] = {
        {u"Štáb"_s, u"2"_s, u"Vložte prosím celé číslo mezi 3 a 15."_s, u"8"_s},
        {u"Štáb"_s, u"16"_s, u"Vložte prosím celé číslo mezi 3 a 15."_s, u"8"_s},
        {u"Štáb"_s, u"3"_s, QString(), u"3"_s},
        {u"Štáb"_s, u"15"_s, QString(), u"15"_s},
        {u"Štáb"_s, QString(), QString(), u"<NULL>"_s},
        {QString(), u"5"_s, u"Pole \"Název řešitele\" není vyplněné !"_s, QString()},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the comparison below sees only the messages of this save.
        m_boxes.m_texts.clear();
        CResForm* form = Open();
        ASSERT_NE(form, nullptr);
        ZyrSendCommand(form, kCmdBeginEdit);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
        Edit(form, CResForm::kNazRes)->setText(c.name);
        Edit(form, CResForm::kIdeRadyMaxZnaku)->setText(c.length);
        ZyrSendCommand(form, kCmdSave);
        if (c.message.isEmpty()) {
            EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
            EXPECT_EQ(Rows(u"SELECT IdeRadyMaxZnaku FROM Res WHERE nRes = 40"_s), QStringList{c.stored})
                << c.length.toStdString();
        } else {
            EXPECT_EQ(m_boxes.m_texts, QStringList{c.message}) << c.length.toStdString();
            EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
            // A refused save leaves the form in edit; cancelling drops its values before the next
            // case opens the same row.
            ZyrSendCommand(form, kCmdCancel);
        }
    }
    // The accepted cases stored "Štáb", and the last case's empty name must not have replaced it.
    EXPECT_EQ(Rows(u"SELECT NazRes FROM Res WHERE nRes = 40"_s), QStringList{u"Štáb"_s});
}

} // namespace

ZYR_INSTANTIATE_DATABASE_TESTS(ResFormTest);
