/*
 * Tests the chapters that show or link organisations, their units and their contacts. Kinds 51, 5
 * and 6 keep their links as KpData rows, while kinds 1 and 2 work on the organisation of the
 * chapter's processor. Edits in a chapter may reach beyond it into Org, Adresy, OrgStrukt and
 * Spoje, so the tests read those tables back. Ownership by node runs through several of them:
 * organisation 10 with processor 30 belongs to the own node and can be changed, organisation 11
 * with processor 31 belongs to another node and is locked.
 */
#include "plan/forms/view/KpObjOrgForms.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "plan/RsKpObj.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class KpObjOrgFormsTest : public KpObjFormTest
{
protected:
    // Replaces the organisation list: it reads the organisation by key and passes it to the form
    // under kPickOrg. False means that it was not found or not accepted.
    bool PickOrg(CKpObjDeclForm* form, long key)
    {
        CRsOrg picked;
        picked.InitializeWithoutLookups();
        picked.SetKeyFilter(key);
        return picked.Open() && !picked.IsEOF() && form->ExchangeSingleControl(kPickOrg, &picked, false, nullptr);
    }
    // Anything but an enabled, writable line edit counts as read only, including a control that
    // does not exist. Expecting false thus also proves that the field is there.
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
    COpenRecorder recorder;
    // The recorder lives until the end of the test. It must be empty now and hold one entry after
    // the second kOrgVice, when an organisation is linked.
    ZyrSendCommand(form, kOrgVice);
    EXPECT_TRUE(recorder.m_opened.empty());

    // A chapter saved without a linked organisation gets no linked row.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"0"_s});
    // Organisation 10 is the own node's and 11 another node's. Both can be linked; the difference
    // shows only once the row is saved. The second round needs no kCmdBeginEdit, since kCmdNewRow
    // starts the edit by itself.
    for (const long organisation : {10L, 11L}) {
        ZyrSendCommand(form, kCmdNewRow);
        EXPECT_FALSE(IsReadOnly(form, kNazOrg));
        ASSERT_TRUE(PickOrg(form, organisation));
        // Gives order 1 to organisation 10 and order 2 to organisation 11.
        UserTypes(form, kCtrlOrder, QString::number(organisation - 9));
        ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    }
    EXPECT_EQ(Rows(u"SELECT nOrg, PorCisKpData FROM KpData WHERE nKpObj = %1 ORDER BY nOrg"_s.arg(chapter)),
              (QStringList{u"10|1"_s, u"11|2"_s}));
    // The row of the other node's organisation is the current one: its fields are read only.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazOrg)), u"Město"_s);
    EXPECT_TRUE(IsReadOnly(form, kNazOrg));
    EXPECT_TRUE(IsReadOnly(form, kCtrlOrder));
    ZyrSendCommand(form, kOrgVice);
    ASSERT_EQ(recorder.m_opened.size(), 1U);
    // Another node's organisation is opened in kTplOrgExtForm.
    EXPECT_EQ(recorder.m_opened.front().templateId, kTplOrgExtForm);

    // The chapter's linked rows go with it.
    m_frames.clear();
    CRsKpObj chapters;
    chapters.Initialize();
    chapters.SetKeyFilter(chapter);
    ASSERT_TRUE(chapters.Open() && !chapters.IsEOF());
    // Goes through the recordset, so that deleting the chapter takes its two linked rows along.
    // The organisations themselves are not checked here.
    chapters.Delete();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"0"_s});
}

TEST_P(KpObjOrgFormsTest, TheProcessorDataChapterSavesAChangedIcoIntoTheOrganisationAndLocksAnotherNodesOrganisation)
{
    const long chapter = AddChapter(1);
    CKpObjDeclForm* form = Open(chapter, 1);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjUdajeZpracForm"_s);
    // No organisation was picked: this one comes from processor 30 of the chapter.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazOrg)), u"Krajský úřad"_s);
    // The name is locked even for the own node, while the IČO below can be typed once editing has
    // begun.
    EXPECT_TRUE(IsReadOnly(form, kNazOrg));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    EXPECT_FALSE(IsReadOnly(form, kIco));
    UserTypes(form, kIco, u"12345678"_s);
    UserTypes(form, kDic, u"CZ12345678"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // The typed numbers end up in the organisation's own row, not in the chapter, which keeps
    // pointing to its processor.
    EXPECT_EQ(Rows(u"SELECT Ico, Dic FROM Org WHERE nOrg = 10"_s), QStringList{u"12345678|CZ12345678"_s});
    EXPECT_EQ(Column(chapter, u"nZpr"_s), u"30"_s);

    // A processor of another node: its organisation's fields cannot be typed into.
    m_frames.clear();
    const long foreign = AddChapter(1);
    // The chapter's processor and the one in the context have to agree, hence 31 here and again in
    // the call of Open.
    Exec(u"UPDATE KpObj SET nZpr = 31 WHERE nKpObj = %1"_s.arg(foreign));
    CKpObjDeclForm* other = Open(foreign, 1, 31);
    ASSERT_NE(other, nullptr);
    // The result is not checked, because the fields must be locked whether or not the edit starts.
    ZyrSendCommand(other, kCmdBeginEdit);
    for (const int id : {kIco, kDic, kUlice})
        EXPECT_TRUE(IsReadOnly(other, id)) << id;
}

TEST_P(KpObjOrgFormsTest, TheOrganisationDataChapterWritesTheLinkedOrganisationAndAddsANewName)
{
    const long chapter = AddChapter(5);
    CKpObjDeclForm* form = Open(chapter, 5);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjUdajeOrgForm"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));

    // A picked organisation's changed IČO and place go into its rows.
    ZyrSendCommand(form, kCmdNewRow);
    ASSERT_TRUE(PickOrg(form, 10));
    // The pick has filled in the stored number 111, so the text typed next is a change of existing
    // data and not a first entry.
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIco)), u"111"_s);
    UserTypes(form, kIco, u"87654321"_s);
    UserTypes(form, kMisto, u"Brno"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nOrg FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"10"_s});
    // One save reaches two tables: the IČO is kept in Org, the place in the address that Org
    // points to.
    EXPECT_EQ(Rows(u"SELECT Org.Ico, Adresy.Misto FROM Org JOIN Adresy ON Adresy.nAdresy = Org.nAdresy "
                   "WHERE Org.nOrg = 10"_s),
              QStringList{u"87654321|Brno"_s});

    // A new row without a name is refused with the field's caption.
    ZyrSendCommand(form, kCmdNewRow);
    // The IČO gives the new row some content, so it is a row with data that lacks its name, not an
    // untouched one.
    UserTypes(form, kIco, u"5"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    // value(0) reads the first message and gives an empty text if there was none, so the check
    // fails plainly instead of reading past the end.
    EXPECT_EQ(m_boxes.m_texts.value(0), u"Pole \"Název\" není vyplněné !"_s);
    // The one row is that of organisation 10 from before; the refused row left no trace.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"1"_s});

    // A name not yet in the register adds the organisation with its data.
    UserTypes(form, kNazOrg, u"Nová firma"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    // The IČO "5" was typed before the refusal and is stored now, so the refused save kept the
    // row's contents on the form. The organisation is found through the chapter's link, which
    // proves that it was both added and linked.
    EXPECT_EQ(Rows(u"SELECT Org.Ico FROM KpData JOIN Org ON Org.nOrg = KpData.nOrg WHERE KpData.nKpObj = %1 "
                   "AND Org.NazOrg = 'Nová firma'"_s.arg(chapter)),
              QStringList{u"5"_s});
    // The new row must not write into the organisation linked before it: number 10 keeps the IČO
    // from the first save.
    EXPECT_EQ(Rows(u"SELECT Ico FROM Org WHERE nOrg = 10"_s), QStringList{u"87654321"_s});
}

TEST_P(KpObjOrgFormsTest, TheStructureChapterTakesAPickedUnitsOrganisationAndHangsANewUnitUnderTheRoot)
{
    // A small tree for organisation 10: unit 40 has no parent and is the root, unit 41 hangs below
    // it.
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, IdeOrgStrukt, "
         "WbsOrgStrukt) VALUES (40, 'G-OS-40', %1, 10, NULL, 'Krajský úřad', 'KU', '1'), "
         "(41, 'G-OS-41', %1, 10, 40, 'Odbor krizový', 'K1', '1.1')"_s.arg(m_nOwnNode));
    const long chapter = AddChapter(6);
    CKpObjDeclForm* form = Open(chapter, 6);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjOrgStruktForm"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));

    ZyrSendCommand(form, kCmdNewRow);
    CRsOrgStrukt picked;
    picked.InitializeWithoutLookups();
    picked.SetKeyFilter(41);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    // Picking the unit is enough; the organisation's name is filled in from it.
    ASSERT_TRUE(form->ExchangeSingleControl(kPickOrgStrukt, &picked, false, nullptr));
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazOrg)), u"Krajský úřad"_s);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazOrgStrukt)), u"Odbor krizový"_s);
    UserTypes(form, kCtrlOrder, u"1"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt, PorCisKpData FROM KpData WHERE nKpObj = %1"_s.arg(chapter)),
              QStringList{u"41|1"_s});

    // A unit name typed under the organisation is a new unit below the organisation's root.
    ZyrSendCommand(form, kCmdNewRow);
    // The organisation comes first, because a typed unit name needs one under which the unit can
    // be created.
    ASSERT_TRUE(PickOrg(form, 10));
    UserTypes(form, kNazOrgStrukt, u"Nový odbor"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    // The new unit's parent is 40, the root, and not 41, which the previous row had picked.
    EXPECT_EQ(Rows(u"SELECT OrgStrukt.nOrg, OrgStrukt.nOrgStruktVys FROM KpData JOIN OrgStrukt ON "
                   "OrgStrukt.nOrgStrukt = KpData.nOrgStrukt WHERE KpData.nKpObj = %1 AND "
                   "OrgStrukt.NazOrgStrukt = 'Nový odbor'"_s.arg(chapter)),
              QStringList{u"10|40"_s});
    // One row for the picked unit and one for the new unit; the second save did not replace the
    // first.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"2"_s});
}

TEST_P(KpObjOrgFormsTest, TheProcessorContactsChapterAddsAContactOfTheOrganisationOnlyForAProcessorOfTheOwnNode)
{
    const long chapter = AddChapter(2);
    CKpObjDeclForm* form = Open(chapter, 2);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjSpojeZpracForm"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // Starts an empty contact, into which the number and the description are then typed.
    ZyrSendCommand(form, kNoveSpojeni);
    UserTypes(form, kKodSpoje, u"777 123 456"_s);
    UserTypes(form, kPopisSpoje, u"Dispečink"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    // The organisation was not entered anywhere; 10 comes from the chapter's processor. The row is
    // looked up by its number because its key is given on saving.
    EXPECT_EQ(Rows(u"SELECT nOrg, KodSpoje, PopisSpoje FROM Spoje WHERE KodSpoje = '777 123 456'"_s),
              QStringList{u"10|777 123 456|Dispečink"_s});

    // The other node's processor: nothing may be changed, and "Nové spojení" starts nothing.
    m_frames.clear();
    const long foreign = AddChapter(2);
    Exec(u"UPDATE KpObj SET nZpr = 31 WHERE nKpObj = %1"_s.arg(foreign));
    CKpObjDeclForm* other = Open(foreign, 2, 31);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->IsEditable());
    // Sent although the form is not editable, to show that the command itself is turned down: the
    // form stays in browsing and organisation 11 gets no contact.
    ZyrSendCommand(other, kNoveSpojeni);
    EXPECT_EQ(other->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje WHERE nOrg = 11"_s), QStringList{u"0"_s});
}

// Tests written with TEST_P run only once their suite is instantiated, so this line has to stay
// for them to run at all.
ZYR_INSTANTIATE_DATABASE_TESTS(KpObjOrgFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
