/*
 * Tests the form of chapter kind 27, which links one picture and may give it a size. SetUp stores
 * picture 600 through its recordset; a test then links it, either by handing the record to the
 * form as a picker does or by creating the chapter with nObr already set. The results are read
 * from the form's state, the message texts and the chapter's nObr column.
 */
#include "plan/forms/view/KpObjObrForm.h"

#include "codelists/RsObr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"

#include <QBuffer>
#include <QImage>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The picture 600 "Mapa obce" (identifier "OB1") of the own node, a small JPEG.
class KpObjObrFormTest : public KpObjFormTest
{
protected:
    void SetUp() override
    {
        KpObjFormTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // The buffer writes straight into m_jpeg, so the member holds the encoded picture once
        // save has returned, and SetData below can take it from there.
        QBuffer buffer(&m_jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "JPG"));
        CRsObr picture;
        picture.InitializeWithoutLookups();
        // The recordset only has to be open for AddNew; the filter on key 0 spares it from loading
        // existing pictures.
        picture.SetKeyFilter(0);
        ASSERT_TRUE(picture.Open());
        picture.AddNew();
        picture.m_nObr = 600;
        picture.m_gObr = u"G-OBR-600"_s;
        picture.m_strIdeObr = u"OB1"_s;
        picture.m_strNazObr = u"Mapa obce"_s;
        picture.m_DataObr.SetData(m_jpeg);
        picture.m_nUzlu = m_nOwnNode;
        ASSERT_TRUE(picture.Update());
    }

    // Stands in for the picture list: it opens picture 600 and passes the record to the form under
    // the id of the picker button. False means that the picture was not found or that the form
    // refused it.
    bool Pick(CKpObjDeclForm* form, int picker)
    {
        CRsObr picked;
        picked.InitializeWithoutLookups();
        picked.SetKeyFilter(600);
        return picked.Open() && !picked.IsEOF() && form->ExchangeSingleControl(picker, &picked, false, nullptr);
    }

    QByteArray m_jpeg;
};

TEST_P(KpObjObrFormTest, ThePictureChapterChecksItsSizeOnlyWhenGivenOrResizedAndNeedsAPictureWithNameAndIdentifier)
{
    struct Case
    {
        bool picked;
        bool resize;
        QString size;
        bool saved;
        QString message;
    };
    // An empty size passes while resizing is off and is refused once it is on. A size that is
    // given gets checked either way: 999 is accepted, 1000 is refused even without resizing, and 0
    // is refused too. The message for a bad size names the limit 999.
    const Case cases[] = {
        {true, false, QString(), true, QString()},
        {true, true, QString(), false, u"999"_s},
        {true, true, u"999"_s, true, QString()},
        {true, false, u"1000"_s, false, u"999"_s},
        {true, true, u"0"_s, false, u"999"_s},
        // Without a picture its declared name is refused first.
        {false, false, QString(), false, u"Pole \"Název\" není vyplněné !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.toStdString() + (c.resize ? " resize" : "") + (c.picked ? "" : " no picture"));
        m_frames.clear();
        m_boxes.m_texts.clear();
        const long chapter = AddChapter(27);
        CKpObjDeclForm* form = Open(chapter, 27);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        if (c.picked) {
            // Cases without a size pick by name, the others by identifier, so both pickers are
            // exercised. Either one has to fill both fields.
            ASSERT_TRUE(Pick(form, c.size.isEmpty() ? kPickNazObr : kPickIdeObr));
            EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazObr)), u"Mapa obce"_s);
            EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeObr)), u"OB1"_s);
        }
        if (c.resize)
            dynamic_cast<CZyrButton*>(form->GetControl(kCtrlResize))->click();
        UserTypes(form, kCtrlSize, c.size);
        // Just the third case, 999 with resizing, meets this condition, so the name is used for a
        // single grab.
        if (c.picked && c.saved && !c.size.isEmpty())
            Grab(form, u"CKpObjObrForm"_s);
        // The command's result is left aside; the form's state and the stored nObr decide whether
        // the save went through. After a refusal nObr must still be NULL although a picture had
        // been picked.
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(form->GetState() == CZyrRecordView::kBrowse, c.saved) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Column(chapter, u"nObr"_s), c.saved ? u"600"_s : u"<NULL>"_s);
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(c.message)) << m_boxes.m_texts.join(u'|').toStdString();
        }
    }
}

TEST_P(KpObjObrFormTest, APictureWithoutANodeOpensUnderTheChaptersNode)
{
    // SetUp gave the picture the own node. Without it, the node expected at the end can no longer
    // come from the picture itself.
    Exec(u"UPDATE Obr SET nUzlu = NULL WHERE nObr = 600"_s);
    // The extra arguments set the chapter's nObr to 600, so the form opens with the picture linked
    // and no picker is needed.
    const long chapter = AddChapter(27, u"nObr"_s, u"600"_s);
    CKpObjDeclForm* form = Open(chapter, 27);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeObr)), u"OB1"_s);
    const auto opened = KpOpenedBy(form, kObrVice);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened.front().id, kTplObrForm);
    EXPECT_EQ(opened.front().node, m_nOwnNode);
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjObrFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
