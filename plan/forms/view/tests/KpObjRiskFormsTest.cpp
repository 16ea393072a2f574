/*
 * Checks the chapter forms for consequences, causes and places of origin, whose records carry a
 * description kept as a separate document. The fixture writes three documents and then three
 * records that point to them by key. The test picks each record into a new row, compares the
 * description shown with the document's text, saves, and reads the link back from KpData. It then
 * begins editing again to see that the row is still open and that its button leads to the right
 * form.
 */
#include "plan/forms/view/KpObjRiskForms.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelControlIds.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/places/RsRizMista.h"
#include "risk/view/RiskTemplateIds.h"

#include <QTextEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A consequence, a cause and a place of origin (key 400 each, of the other node) with their descriptions 500 to 502 (of
// the own node).
class KpObjRiskFormsTest : public KpObjFormTest
{
protected:
    // The keys tie the two halves together: texts[i] becomes document 500 + i, so 500 belongs to
    // the consequence, 501 to the cause and 502 to the place of origin. A change in the order of
    // the texts has to be made in the inserts and in the test's table too.
    void SetUp() override
    {
        KpObjFormTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Stored as the documents store text, in the one-byte code page: plain letters read the same.
        const char* texts[] = {"Skoda na majetku", "Privalovy dest", "Soutok rek"};
        for (int i = 0; i < 3; ++i) {
            CRsDoc document;
            document.InitializeWithoutLookups();
            // The set is opened only to add to it; the documents made here have keys from 500 up,
            // so a filter on key 0 meets none of them.
            document.SetKeyFilter(0);
            ASSERT_TRUE(document.Open());
            document.AddNew();
            document.m_nDoc = 500 + i;
            document.m_gDoc = u"G-DOC-%1"_s.arg(500 + i);
            document.m_nUzlu = m_nOwnNode;
            // The bytes are stored as they are, with no conversion, which is why the texts keep to
            // letters without accents.
            document.m_DataDoc.SetData(QByteArray(texts[i]));
            ASSERT_TRUE(document.Update());
        }
        const QString other = QString::number(m_nOtherNode);
        Exec(u"INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku, nDocPopDusledku) VALUES (400, "
             "'G-DU-400', %1, 'Škody', 500)"_s.arg(other));
        Exec(u"INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny, nDocPopPriciny) VALUES (400, 'G-PR-400', "
             "%1, 'Srážky', 501)"_s.arg(other));
        Exec(u"INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista, nDocPopRizMista) VALUES (400, "
             "'G-RM-400', %1, 'Soutok', 502)"_s.arg(other));
    }

    // All three records have key 400 in their own tables, so the record set's type alone decides
    // which one is picked. False means that the record was not found or that the form did not take
    // it.
    template <class Rs> bool Pick(CKpObjDeclForm* form, int picker)
    {
        Rs picked;
        picked.InitializeWithoutLookups();
        picked.SetKeyFilter(400);
        return picked.Open() && !picked.IsEOF() && form->ExchangeSingleControl(picker, &picked, false, nullptr);
    }
};

// Doc holds the three documents of SetUp through all rounds. A copy made while linking or saving
// would raise the count to four, so the count is compared in every round.
TEST_P(KpObjRiskFormsTest, APickedRecordShowsItsDescriptionReadOnlyAndIsLinkedWithItsStoredDocument)
{
    struct Case
    {
        // The description's control has a different id in each form, so it is part of the table,
        // as are the text and the template expected for it.
        long kind;
        int name;
        int picker;
        int more;
        int description;
        const char* column;
        QString text;
        int templateId;
    };
    const Case cases[] = {
        {26, kNazDusledku, kCmdPickDusledky, kCmdDusledkyVice, kCtrlPopis, "nDusledku", u"Skoda na majetku"_s,
         kTplDusledkyForm},
        {25, kNazPriciny, kCmdPickPriciny, kPricinyMore, kCtrlPopisKpObjPriciny, "nPriciny", u"Privalovy dest"_s,
         kTplPricinyForm},
        {24, kNazRizMista, kPickRizMista, kCmdRizMistaVice, kCtrlPopisKpObjRizMista, "nRizMista", u"Soutok rek"_s,
         kTplRizMistaForm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_frames.clear();
        const long chapter = AddChapter(c.kind);
        CKpObjDeclForm* form = Open(chapter, c.kind);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        ZyrSendCommand(form, kCmdNewRow);
        // Kept outside the switch so that one assertion after it covers all three record types.
        bool picked = false;
        switch (c.kind) {
        case 26:
            picked = Pick<CRsDusledky>(form, c.picker);
            break;
        case 25:
            picked = Pick<CRsPriciny>(form, c.picker);
            break;
        default:
            picked = Pick<CRsRizMista>(form, c.picker);
            break;
        }
        ASSERT_TRUE(picked);
        if (c.kind == 26)
            Grab(form, u"CKpObjDusledkyForm"_s);
        auto* description = dynamic_cast<QTextEdit*>(form->GetControl(c.description));
        ASSERT_NE(description, nullptr);
        // The description belongs to the register's record and is only shown here, even while the
        // row itself is being edited.
        EXPECT_TRUE(description->isReadOnly());
        // Trimmed, so that white space around the text does not count; the text itself must match
        // in full.
        EXPECT_EQ(description->toPlainText().trimmed(), c.text);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
        // The row stores the record's key 400, not the key of its document, which stays with the
        // record.
        EXPECT_EQ(Rows(u"SELECT %1 FROM KpData WHERE nKpObj = %2"_s.arg(QString::fromLatin1(c.column)).arg(chapter)),
                  QStringList{u"400"_s});
        // The record's description stays the one document it was.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Doc"_s), QStringList{u"3"_s});
        // The row of another node's record stays editable.
        ZyrSendCommand(form, kCmdBeginEdit);
        // Unlike the rows of kinds 38, 39 and 40 in KpObjPlaceFormsTest, a link to the other
        // node's record does not close the name here.
        auto* name = dynamic_cast<QLineEdit*>(form->GetControl(c.name));
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->isReadOnly());
        // The row is in edit mode again at this point, and the button still has to open exactly
        // one form.
        const auto opened = KpOpenedBy(form, c.more);
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened.front().id, c.templateId);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjRiskFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
