#include "plan/forms/view/KpObjFunkceOsoForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Organisation 10 "Krajský úřad" with its root unit 40 and unit 41 "Odbor krizový", whose function 45 "Vedoucí" Jan
// Novák (OS2) holds; Eva Malá (OS3) of the same organisation holds none.
class KpObjFunkceOsoFormTest : public KpObjFormTest
{
protected:
    void SetUp() override
    {
        KpObjFormTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, WbsOrgStrukt) "
             "VALUES (40, 'G-OS-40', %1, 10, NULL, 'Krajský úřad', '1'), "
             "(41, 'G-OS-41', %1, 10, 40, 'Odbor krizový', '1.1')"_s.arg(own));
        Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (45, 'G-F-45', %1, 41, "
             "'Vedoucí')"_s.arg(own));
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Jmeno, Prijmeni) VALUES "
             "(2, 'G-P-2', %1, 10, 'OS2', 'Jan', 'Novák'), (3, 'G-P-3', %1, 10, 'OS3', 'Eva', 'Malá')"_s.arg(own));
        Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
             "(1, 'G-OF-1', %1, 2, 45)"_s.arg(own));
    }
    // The person as the surname's picker reads it, with the functions it holds.
    bool PickPerson(CKpObjDeclForm* form, long key)
    {
        auto* surname = dynamic_cast<CPrijmeniFunkceEd*>(form->GetControl(kPrijmeni));
        if (!surname)
            return false;
        CRsOsoby picked;
        picked.Initialize();
        picked.m_pOrg->SetUsed();
        surname->PrepareLookupSet(&picked);
        picked.SetKeyFilter(key);
        return picked.Open() && !picked.IsEOF() && form->ExchangeSingleControl(kPickOsoby, &picked, false, nullptr);
    }
    QString Text(CKpObjDeclForm* form, int id) { return ZyrGetWindowText(form->GetControl(id)); }
};

TEST_P(KpObjFunkceOsoFormTest, APickedPersonBringsItsFunctionAndATypedSurnameIsANewPersonOfTheOrganisation)
{
    const long chapter = AddChapter(3);
    CKpObjDeclForm* form = Open(chapter, 3);
    ASSERT_NE(form, nullptr);
    Grab(form, u"CKpObjFunkceOsoForm"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));

    // A person who holds a function fills the function, its unit and organisation.
    ZyrSendCommand(form, kCmdNewRow);
    ASSERT_TRUE(PickPerson(form, 2));
    EXPECT_EQ(Text(form, kNazOrg), u"Krajský úřad"_s);
    EXPECT_EQ(Text(form, kNazOrgStrukt), u"Odbor krizový"_s);
    EXPECT_EQ(Text(form, kNazFunkce), u"Vedoucí"_s);
    EXPECT_EQ(Text(form, kIdeOsoby), u"OS2"_s);
    UserTypes(form, kCtrlOrder, u"1"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nFunkce, nOsoby FROM KpData WHERE nKpObj = %1"_s.arg(chapter)), QStringList{u"45|2"_s});

    // A person without a function leaves the function as it was.
    ZyrSendCommand(form, kCmdNewRow);
    ASSERT_TRUE(PickPerson(form, 2));
    ASSERT_TRUE(PickPerson(form, 3));
    EXPECT_EQ(Text(form, kNazFunkce), u"Vedoucí"_s);
    EXPECT_EQ(Text(form, kIdeOsoby), u"OS3"_s);

    // A surname typed in is a new person of the row's organisation.
    UserTypes(form, kPrijmeni, u"Nováček"_s);
    EXPECT_TRUE(Text(form, kIdeOsoby).isEmpty());
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT Osoby.nOrg, KpData.nFunkce FROM KpData JOIN Osoby ON Osoby.nOsoby = KpData.nOsoby "
                   "WHERE KpData.nKpObj = %1 AND Osoby.Prijmeni = 'Nováček'"_s.arg(chapter)),
              QStringList{u"10|45"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjFunkceOsoFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
