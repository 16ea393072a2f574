#include "plan/forms/view/KpObjOrgForms.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrBoundEdit.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/testkit/UserTyping.h"
#include "plan/RsKpObj.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "registers/organisations/RsOrg.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using O = CKpObjOrgForm;
using U = CKpObjUdajeZpracForm;
using S = CKpObjSpojeZpracForm;

class KpObjOrgFormsTest : public KpObjFormTest
{
protected:
    bool PickOrg(CKpObjDeclForm* form, long key)
    {
        CRsOrg picked;
        picked.InitializeWithoutLookups();
        picked.SetKeyFilter(key);
        return picked.Open() && !picked.IsEOF() && form->ExchangeSingleControl(O::kCmdPickOrg, &picked, false, nullptr);
    }
    bool IsReadOnly(CKpObjDeclForm* form, int id)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return !edit || edit->isReadOnly() || !edit->isEnabled();
    }
};

TEST_P(KpObjOrgFormsTest, ALinkedOrganisationIsSavedWithTheChapterAndAnotherNodesIsReadOnlyAndGoesWithTheChapter)
{
    const long chapter = AddChapter(51);
    CKpObjDeclForm* form = Open(chapter, 51);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjOrgForm"_s);
    // "O organizace více" without an organisation opens nothing.
    CKpOpenRecorder recorder;
    {
        CRecorderScope scope(recorder);
        ZyrSendCommand(form, O::kCmdOrgVice);
    }
    EXPECT_TRUE(recorder.m_opened.empty());

    // A chapter saved without a linked organisation gets no linked row.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"0"_s});
    for (const long organisation : {10L, 11L}) {
        ZyrSendCommand(form, O::kCmdNewOrg);
        EXPECT_FALSE(IsReadOnly(form, O::kCtrlNazOrg));
        ASSERT_TRUE(PickOrg(form, organisation));
        UserTypes(form, O::kCtrlOrder, QString::number(organisation - 9));
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    }
    EXPECT_EQ(Rows(u"SELECT nOrg, PorCisKpData FROM KpData WHERE nKpObj = %1 ORDER BY nOrg"_s.arg(chapter)),
              (QStringList{u"10|1"_s, u"11|2"_s}));
    // The row of the other node's organisation is the current one: its fields are read only.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(O::kCtrlNazOrg)), u"Město"_s);
    EXPECT_TRUE(IsReadOnly(form, O::kCtrlNazOrg));
    EXPECT_TRUE(IsReadOnly(form, O::kCtrlOrder));
    {
        CRecorderScope scope(recorder);
        ZyrSendCommand(form, O::kCmdOrgVice);
    }
    ASSERT_EQ(recorder.m_opened.size(), 1U);
    EXPECT_EQ(recorder.m_opened.front().id, kTplOrgExtForm);

    // The chapter's linked rows go with it.
    m_frames.clear();
    CRsKpObj chapters;
    chapters.Initialize();
    chapters.SetKeyFilter(chapter);
    ASSERT_TRUE(chapters.Open() && !chapters.IsEOF());
    chapters.Delete();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"0"_s});
}

TEST_P(KpObjOrgFormsTest, TheProcessorDataChapterSavesAChangedIcoIntoTheOrganisationAndLocksAnotherNodesOrganisation)
{
    const long chapter = AddChapter(1);
    CKpObjDeclForm* form = Open(chapter, 1);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjUdajeZpracForm"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(U::kCtrlNazOrg)), u"Krajský úřad"_s);
    EXPECT_TRUE(IsReadOnly(form, U::kCtrlNazOrg));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    EXPECT_FALSE(IsReadOnly(form, U::kCtrlIco));
    UserTypes(form, U::kCtrlIco, u"12345678"_s);
    UserTypes(form, U::kCtrlDic, u"CZ12345678"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT Ico, Dic FROM Org WHERE nOrg = 10"_s), QStringList{u"12345678|CZ12345678"_s});
    EXPECT_EQ(Column(chapter, u"nZpr"_s), u"30"_s);

    // A processor of another node: its organisation's fields cannot be typed into.
    m_frames.clear();
    const long foreign = AddChapter(1);
    Exec(u"UPDATE KpObj SET nZpr = 31 WHERE nKpObj = %1"_s.arg(foreign));
    CKpObjDeclForm* other = Open(foreign, 1, 31);
    ASSERT_NE(other, nullptr);
    ZyrSendCommand(other, kCmdBeginEdit);
    for (const int id : {U::kCtrlIco, U::kCtrlDic, U::kCtrlUlice})
        EXPECT_TRUE(IsReadOnly(other, id)) << id;
}

TEST_P(KpObjOrgFormsTest, TheProcessorContactsChapterAddsAContactOfTheOrganisationOnlyForAProcessorOfTheOwnNode)
{
    const long chapter = AddChapter(2);
    CKpObjDeclForm* form = Open(chapter, 2);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjSpojeZpracForm"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ZyrSendCommand(form, S::kCmdNewContact);
    UserTypes(form, S::kCtrlKodSpoje, u"777 123 456"_s);
    UserTypes(form, S::kCtrlPopisSpoje, u"Dispečink"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nOrg, KodSpoje, PopisSpoje FROM Spoje WHERE KodSpoje = '777 123 456'"_s),
              QStringList{u"10|777 123 456|Dispečink"_s});

    // The other node's processor: nothing may be changed, and "Nové spojení" starts nothing.
    m_frames.clear();
    const long foreign = AddChapter(2);
    Exec(u"UPDATE KpObj SET nZpr = 31 WHERE nKpObj = %1"_s.arg(foreign));
    CKpObjDeclForm* other = Open(foreign, 2, 31);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->IsEditable());
    ZyrSendCommand(other, S::kCmdNewContact);
    EXPECT_EQ(other->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje WHERE nOrg = 11"_s), QStringList{u"0"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjOrgFormsTest);

} // namespace
