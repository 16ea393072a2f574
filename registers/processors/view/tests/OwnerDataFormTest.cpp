/*
 * Checks the forms that edit a solver and a processor, among them the identification form with its
 * embedded list of contacts. SetUp seeds one organisation with its people and contacts and points
 * the context at solver 40 and processor 30. Open passes no filter, so a form finds its row
 * through that context, and a test needing another processor changes the context first. The tests
 * then type into the line edits, send commands and compare the message boxes, the form's state and
 * the stored rows.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/contacts/SpojeList.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/OrgForm.h"
#include "registers/processors/view/ProcessorsControlIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"
#include "registers/processors/view/ResForm.h"
#include "registers/processors/view/ZpridentForm.h"

#include <QApplication>
#include <QLineEdit>
#include <utility>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// An office with its main contacts and two contact persons, one of them with a main mobile; a
// processor and a solver of it, the context's, and a processor without an organisation.
class OwnerDataFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // The base SetUp may have skipped or failed the test, and its return does not stop this
        // function.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The statements run in the order listed, so organisation 10 exists before the solver, the
        // processor and the people that refer to it.
        for (
            const QString& sql : {
                u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (10, 'O10', 'Krajský úřad', %1)"_s,
                u"UPDATE Org SET Ico = '70888337', Dic = 'CZ70888337' WHERE nOrg = 10"_s,
                u"INSERT INTO Res (nRes, gRes, nOrg, NazRes, IdeRadyLevy, IdeRadyMaxZnaku, nUzlu) "
                "VALUES (40, 'R40', 10, 'Krizový štáb', 'KS', 8, %1)"_s,
                u"INSERT INTO Zpr (nZpr, gZpr, nOrg, NazZpr, IdeRadyLevy, IdeRadyMaxZnaku, nUzlu) VALUES "
                "(30, 'Z30', 10, 'Odbor krizového řízení', 'KR', 8, %1), (31, 'Z31', NULL, 'Odbor dopravy', NULL, NULL, %1)"_s,
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Jmeno, Prijmeni, OrgKontakt) VALUES "
                "(50, 'P50', %1, 10, 'Jan', 'Novák', '1'), (51, 'P51', %1, 10, 'Eva', 'Malá', '2')"_s,
            })
            Db().ExecuteSQL(sql.arg(m_nOwnNode));
        // Contacts 1 to 3 belong to the organisation, 4 and 5 to person 50, and 6 to person 51.
        // None belongs to a processor, which lets later tests count a processor's contacts from
        // zero.
        const struct
        {
            int key;
            const char* owner;
            int ownerKey;
            // Identifies the contact type by its GUID; TypeKey turns it into the key that
            // nTypuSpoje stores, so no type key is written into the test.
            const QString& kind;
            const char* code;
        } contacts[] = {
            {1, "nOrg", 10, CRsSpoje::kTelefonGuid, "222111222"},
            {2, "nOrg", 10, CRsSpoje::kEmailGuid, "kr@example.cz"},
            {3, "nOrg", 10, CRsSpoje::kWebGuid, "www.kr.cz"},
            {4, "nOsoby", 50, CRsSpoje::kMobilGuid, "603111222"},
            {5, "nOsoby", 50, CRsSpoje::kTelefonGuid, "222111001"},
            {6, "nOsoby", 51, CRsSpoje::kTelefonGuid, "222111002"},
        };
        // The owner column is filled in first as %1, so one statement serves both kinds of owner.
        // The first case becomes an insert with nOrg = 10 and gSpoje 'G-S-1', since %2 is replaced
        // in both its places.
        for (const auto& c : contacts)
            Db().ExecuteSQL(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, %1, nTypuSpoje, KodSpoje, JeHlavni) "
                            "VALUES (%2, 'G-S-%2', %3, %4, %5, '%6', 'A')"_s.arg(QLatin1String(c.owner))
                                .arg(c.key)
                                .arg(m_nOwnNode)
                                .arg(c.ownerKey)
                                .arg(TypeKey(c.kind))
                                .arg(QLatin1String(c.code)));
        // The forms take the row to show from these keys. A test that opens a form for another
        // processor, or opens several, sets the key again before Open.
        Param().SetCurRes(40);
        Param().SetCurZpr(30);
    }
    // The context node is the processor's, as the views opening these forms set it.
    template <typename Form, typename Rs> Form* Open()
    {
        Param().SetCurNode(m_nOwnNode);
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        // The request is left at its defaults and the template id is 0, so nothing here selects a
        // row; that is left to the context.
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), 0));
        auto* form = new Form;
        // Rs has to be the recordset class the form works with, because a form casts its recordset
        // back to it. Null is returned when the view does not open.
        if (!document->OpenFormView(form, frame.get(), std::make_unique<Rs>()))
            return nullptr;
        frame->resize(frame->sizeHint());
        frame->show();
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + u"/%1.png"_s.arg(form->GetTemplateId()));
        return form;
    }
    // Gives null when the control does not exist or is not a line edit, so an id of another kind
    // of control cannot be used with it.
    static QLineEdit* Edit(CZyrRecordView* form, int id) { return dynamic_cast<QLineEdit*>(form->GetControl(id)); }
    // The contact numbers the form's embedded list shows, sorted.
    static QStringList ListedContacts(CZpridentForm* form)
    {
        CSpojeList* list = form->GetContactsList();
        QStringList codes;
        // A placeholder entry makes a comparison with expected contacts fail with a readable text
        // instead of crashing on the missing list.
        if (!list)
            return {u"<no list>"_s};
        // The rows are loaded before they are counted, so the loop covers the whole list.
        list->LoadAllRows();
        for (int row = 0; row < list->GetRowCount(); ++row)
            codes << list->GetCellText(row, list->FindColumn(u"KodSpoje"_s));
        // The list's own order is not under test, so the expected values are written in sorted
        // order.
        codes.sort();
        return codes;
    }
};

TEST_P(OwnerDataFormTest, TheFormShowsTheContextSolverWithItsOrganisation)
{
    // The form is given no key, so these values also prove that it found solver 40 through the
    // context and the organisation through the solver's nOrg.
    CResForm* form = Open<CResForm, CRsRes>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Edit(form, kNazOrg)->text(), u"Krajský úřad"_s);
    EXPECT_EQ(Edit(form, kNazRes)->text(), u"Krizový štáb"_s);
    EXPECT_EQ(Edit(form, kIdeRadyLevy)->text(), u"KS"_s);
    EXPECT_EQ(Edit(form, kIdeRadyMaxZnaku)->text(), u"8"_s);
}

TEST_P(OwnerDataFormTest, TheSaveRefusesAnEmptyNameAndALengthOutsideThreeToFifteen)
{
    // The lengths are tried on both sides of each limit: 2 and 16 are refused, 3 and 15 are saved.
    // An empty length is allowed and stored as NULL, while an empty name is refused although its
    // length of 5 is valid.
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
        // Earlier cases may have left messages, and the comparison below expects exactly one.
        m_boxes.m_texts.clear();
        CResForm* form = Open<CResForm, CRsRes>();
        ASSERT_NE(form, nullptr);
        ZyrSendCommand(form, kCmdBeginEdit);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
        Edit(form, kNazRes)->setText(c.name);
        Edit(form, kIdeRadyMaxZnaku)->setText(c.length);
        ZyrSendCommand(form, kCmdSave);
        if (c.message.isEmpty()) {
            EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
            EXPECT_EQ(Rows(u"SELECT IdeRadyMaxZnaku FROM Res WHERE nRes = 40"_s), QStringList{c.stored})
                << c.length.toStdString();
        } else {
            EXPECT_EQ(m_boxes.m_texts, QStringList{c.message}) << c.length.toStdString();
            EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
            // A refused save leaves the form in edit, so the edit is dropped before the next case
            // opens the same solver.
            ZyrSendCommand(form, kCmdCancel);
        }
    }
    // The accepted cases stored this name, and the last case with its empty name must not have
    // replaced it.
    EXPECT_EQ(Rows(u"SELECT NazRes FROM Res WHERE nRes = 40"_s), QStringList{u"Štáb"_s});
}

// A field another user saved after the form read the row refuses the save, naming the field as the form shows it.
TEST_P(OwnerDataFormTest, ASaveAfterAnotherUsersSaveNamesTheFieldByItsCaption)
{
    CResForm* form = Open<CResForm, CRsRes>();
    ASSERT_NE(form, nullptr);
    ZyrSendCommand(form, kCmdBeginEdit);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    Edit(form, kNazRes)->setText(u"Můj štáb"_s);
    // Written past the form, directly to the database, while the edit is open. The form still
    // holds the old name as the value it read, which is how the save can notice the conflict.
    Db().ExecuteSQL(u"UPDATE Res SET NazRes = 'Jejich štáb' WHERE nRes = 40"_s);
    ZyrSendCommand(form, kCmdSave);
    ASSERT_EQ(m_boxes.m_texts.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
    // Only the beginning is compared, up to the point where the message goes on to the user.
    EXPECT_TRUE(m_boxes.m_texts.front().startsWith(u"Pole 'Název řešitele' tohoto záznamu mezitím změnil uživatel"_s))
        << m_boxes.m_texts.front().toStdString();
    // The refused save must leave the other user's value in place, not the text typed here.
    EXPECT_EQ(Rows(u"SELECT NazRes FROM Res WHERE nRes = 40"_s), QStringList{u"Jejich štáb"_s});
}

TEST_P(OwnerDataFormTest, TheProcessorFormShowsItsOrganisationWithMainContactsAndContactPersons)
{
    COrgForm* form = Open<COrgForm, CRsZpr>();
    ASSERT_NE(form, nullptr);
    // The contact fields come from the contacts seeded in SetUp. Person 50 shows the mobile before
    // the phone, although both are main contacts; the fax and the third contact person have no row
    // and stay empty.
    const struct
    {
        int id;
        QString shown;
    } fields[] = {
        {kNazOrg, u"Krajský úřad"_s},
        {kNazZpr, u"Odbor krizového řízení"_s},
        {kIdeRadyLevy, u"KR"_s},
        {kIco, u"70888337"_s},
        {kDic, u"CZ70888337"_s},
        {kTelefon, u"222111222"_s},
        {kFax, QString()},
        {kEmailOrgExtKd, u"kr@example.cz"_s},
        {kWeb, u"www.kr.cz"_s},
        {kKontakt1, u"Jan Novák, 603111222, 222111001"_s},
        {kKontakt2, u"Eva Malá, 222111002"_s},
        {kKontakt3, QString()},
    };
    for (const auto& f : fields) {
        QLineEdit* edit = Edit(form, f.id);
        ASSERT_NE(edit, nullptr) << f.id;
        EXPECT_EQ(edit->text(), f.shown) << f.id;
        // The fields of the organisation and its contacts must be read-only. The processor's own
        // name and prefix are exempt from the check, because they may be edited.
        EXPECT_TRUE(edit->isReadOnly() || f.id == kNazZpr || f.id == kIdeRadyLevy) << f.id;
    }
}

TEST_P(OwnerDataFormTest, TheProcessorFormRefusesAnEmptyNameAndKeepsItsOrganisationAsItIs)
{
    COrgForm* form = Open<COrgForm, CRsZpr>();
    ASSERT_NE(form, nullptr);
    // One edit goes through two refusals before it succeeds: an empty name, then a length of 16.
    // The typed name has to survive the second refusal, because it is not typed again before the
    // final save.
    ZyrSendCommand(form, kCmdBeginEdit);
    Edit(form, kNazZpr)->setText(QString());
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název zpracovatele\" není vyplněné !"_s});
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
    Edit(form, kNazZpr)->setText(u"Odbor bezpečnosti"_s);
    Edit(form, kIdeRadyMaxZnaku)->setText(u"16"_s);
    // Emptied before each further save, so the message of the previous attempt cannot satisfy the
    // next check.
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Vložte prosím celé číslo mezi 3 a 15."_s});
    Edit(form, kIdeRadyMaxZnaku)->setText(u"15"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT NazZpr, IdeRadyMaxZnaku FROM Zpr WHERE nZpr = 30"_s),
              QStringList{u"Odbor bezpečnosti|15"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje"_s), QStringList{u"6"_s}) << "the shown contacts are not written";
    // Org holds a single row in this test, so the whole table is compared to show that saving the
    // processor did not write its organisation.
    EXPECT_EQ(Rows(u"SELECT NazOrg, Ico FROM Org"_s), QStringList{u"Krajský úřad|70888337"_s});
}

TEST_P(OwnerDataFormTest, TheOrganisationButtonOpensNothingWithoutAnOrganisation)
{
    // Processor 31 has NULL in nOrg. It must be made current before the form opens, since the form
    // reads the context while opening.
    Param().SetCurZpr(31);
    COrgForm* form = Open<COrgForm, CRsZpr>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Edit(form, kNazOrg)->text(), QString());
    // Created after the form has opened, so it holds only what the button opens.
    COpenRecorder recorder;
    ZyrSendCommand(form, kOrgVice);
    EXPECT_TRUE(recorder.m_opened.empty());
}

TEST_P(OwnerDataFormTest, TheTerritorialAuthorityButtonOpensTheAuthorityNotTheProcessorsOrganisation)
{
    Db().ExecuteSQL(
        u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (11, 'O11', 'Magistrát', %1)"_s.arg(m_nOwnNode));
    // The authority is organisation 11 and the processor's own organisation stays 10, so the name
    // in the filter shows which of the two links the button followed.
    Db().ExecuteSQL(u"UPDATE Zpr SET nUsuOrg = 11 WHERE nZpr = 30"_s);
    // An opened value of 0 marks the case in which nothing may open: processor 31 has no
    // authority.
    const struct
    {
        long processor;
        int opened;
        const char* name; // what the opened form's filter finds the row by
    } cases[] = {{30, kTplOrgExtForm, "Magistrát"}, {31, 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.processor);
        Param().SetCurZpr(c.processor);
        CZpridentForm* form = Open<CZpridentForm, CRsZpr>();
        ASSERT_NE(form, nullptr);
        // A new recorder for each case, gone at the end of the loop body, so opens are not carried
        // over.
        COpenRecorder recorder;
        ZyrSendCommand(form, kUsuOrgVice);
        if (!c.opened) {
            EXPECT_TRUE(recorder.m_opened.empty()) << "a processor without an authority opens nothing";
            continue;
        }
        ASSERT_EQ(recorder.m_opened.size(), 1u);
        EXPECT_EQ(recorder.m_opened[0].templateId, c.opened);
        EXPECT_TRUE(recorder.m_opened[0].Filter().contains(QString::fromUtf8(c.name)))
            << recorder.m_opened[0].Filter().toStdString();
    }
}

TEST_P(OwnerDataFormTest, TheIdentificationFormTakesAPickedPersonWithHisOrganisation)
{
    // The picked person belongs to organisation 11, not to the processor's organisation 10. Only
    // so can the test see the organisation change together with the person.
    Db().ExecuteSQL(
        u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (11, 'O11', 'Magistrát', %1)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Jmeno, Prijmeni, IdeOsoby) VALUES "
                    "(52, 'P52', %1, 11, 'Petr', 'Dvořák', 'MAG-7')"_s.arg(m_nOwnNode));
    CZpridentForm* form = Open<CZpridentForm, CRsZpr>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Edit(form, kNazOrg)->text(), u"Krajský úřad"_s);
    EXPECT_EQ(Edit(form, kNazZpr)->text(), u"Odbor krizového řízení"_s);
    // The organisation and the identifier come with the picked person; neither is typed.
    EXPECT_TRUE(Edit(form, kNazOrg)->isReadOnly());
    EXPECT_TRUE(Edit(form, kIdeOsoby)->isReadOnly());
    // The persons list as the picker shows it.
    CRsOsoby picked(&ZyrDb());
    picked.Initialize();
    // The organisation has to be switched on before Open, so that the picked row brings it along.
    picked.m_pOrg->SetUsed();
    // Narrows the list to person 52, which puts the recordset on the row a user would have picked.
    picked.SetKeyFilter(52);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    // The cast holds because Open was called with CRsZpr as the recordset class.
    auto* processor = static_cast<CRsZpr*>(form->GetRecordset());
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // Takes the place of the picker by handing over its current row directly: the picked person is
    // the value, and the processor's responsible person is the lookup being filled. The form must
    // already be in edit.
    form->ExchangeSingleControl(kPickOsoby, &picked, false, processor->m_pOsobyOdp);
    EXPECT_EQ(Edit(form, kPrijmeni)->text(), u"Dvořák"_s);
    EXPECT_EQ(Edit(form, kJmeno)->text(), u"Petr"_s);
    EXPECT_EQ(Edit(form, kIdeOsoby)->text(), u"MAG-7"_s);
    EXPECT_EQ(Edit(form, kNazOrg)->text(), u"Magistrát"_s);
    // The picker's list has closed by the time the form is saved.
    picked.Close();
    // With the picked recordset closed, the save can rely only on what the form took over during
    // the exchange.
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // Both links have changed: the responsible person from NULL to 52 and the organisation from 10
    // to 11.
    EXPECT_EQ(Rows(u"SELECT nOsobyOdp, nOrg FROM Zpr WHERE nZpr = 30"_s), QStringList{u"52|11"_s});
    // Two people from SetUp and the one added here; a fourth would mean that the save created a
    // new person instead of linking the picked one.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby"_s), QStringList{u"3"_s});
}

TEST_P(OwnerDataFormTest, TheIdentificationFormAddsATypedContactOnlyWhenItHoldsText)
{
    // A contact counts as filled when either its number or its note holds text; with both empty no
    // row may be added. The empty field of an added contact is stored as NULL, not as an empty
    // string.
    const struct
    {
        QString code;
        QString note;
        QStringList added; // the processor's contacts after the save
    } cases[] = {
        {QString(), QString(), {}},
        {u"222333444"_s, QString(), {u"222333444|<NULL>"_s}},
        {QString(), u"Dispečink"_s, {u"<NULL>|Dispečink"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + c.note.toStdString());
        // The forms of the previous case are closed before their contact is deleted beneath them.
        m_frames.clear();
        Db().ExecuteSQL(u"DELETE FROM Spoje WHERE nZpr = 30"_s);
        // Each form takes the context processor over once.
        Param().SetCurZpr(30);
        CZpridentForm* form = Open<CZpridentForm, CRsZpr>();
        ASSERT_NE(form, nullptr);
        ZyrSendCommand(form, kCmdBeginEdit);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
        // Typed in each case, so the save has a change to write even when the contact is empty,
        // and the processor's own data is seen to be stored either way.
        Edit(form, kNazPrac)->setText(u"Operační středisko"_s);
        Edit(form, kKodSpoje)->setText(c.code);
        Edit(form, kPopisSpoje)->setText(c.note);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Rows(u"SELECT NazPrac FROM Zpr WHERE nZpr = 30"_s), QStringList{u"Operační středisko"_s});
        EXPECT_EQ(Rows(u"SELECT KodSpoje, PopisSpoje FROM Spoje WHERE nZpr = 30"_s), c.added);
        if (!c.added.isEmpty()) {
            // No type is chosen in the test, so the phone type found here must have been set by
            // the form.
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje WHERE nZpr = 30 AND nTypuSpoje = %1"_s.arg(
                          TypeKey(CRsSpoje::kTelefonGuid))),
                      QStringList{u"1"_s})
                << "the default type";
        }
        // The embedded list has to show the added contact without the form being reopened.
        EXPECT_EQ(ListedContacts(form).size(), c.added.size());
        // Saved again without reopening, the form writes the contact it shows, not a second one.
        ZyrSendCommand(form, kCmdBeginEdit);
        Edit(form, kNazPrac)->setText(u"Dispečerské středisko"_s);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Rows(u"SELECT NazPrac FROM Zpr WHERE nZpr = 30"_s), QStringList{u"Dispečerské středisko"_s});
        EXPECT_EQ(Rows(u"SELECT KodSpoje, PopisSpoje FROM Spoje WHERE nZpr = 30"_s), c.added);
    }
    // The contacts of the organisation and its people have no processor; all six must remain,
    // neither taken over nor deleted.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje WHERE nZpr IS NULL"_s), QStringList{u"6"_s});
}

TEST_P(OwnerDataFormTest, TheIdentificationFormListsTheProcessorsContactsAndAddsANewOneThroughTheList)
{
    // One contact for each processor, both of the phone type. The one of processor 31 must stay
    // out of the list, which shows that the list is limited to the current processor.
    Db().ExecuteSQL(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nZpr, nTypuSpoje, KodSpoje) VALUES "
                    "(20, 'G-S-20', %1, 30, %2, '222000111'), (21, 'G-S-21', %1, 31, %2, '222000999')"_s.arg(m_nOwnNode)
                        .arg(TypeKey(CRsSpoje::kTelefonGuid)));
    CZpridentForm* form = Open<CZpridentForm, CRsZpr>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ListedContacts(form), QStringList{u"222000111"_s}) << "only the processor's own contacts";
    EXPECT_EQ(Edit(form, kKodSpoje)->text(), u"222000111"_s) << "the current row in its controls";

    // The command is sent while the form is browsing, so it has to start the edit itself and empty
    // the contact fields that still show the first row.
    ASSERT_TRUE(ZyrSendCommand(form, kNoveSpojeni));
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_EQ(Edit(form, kKodSpoje)->text(), QString());
    Edit(form, kKodSpoje)->setText(u"603444555"_s);
    Edit(form, kPopisSpoje)->setText(u"Služební mobil"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // The old contact must keep its number and its empty note: the typed values belong to the new
    // row, not to the one shown before the command.
    EXPECT_EQ(Rows(u"SELECT KodSpoje, PopisSpoje FROM Spoje WHERE nZpr = 30 ORDER BY KodSpoje"_s),
              (QStringList{u"222000111|<NULL>"_s, u"603444555|Služební mobil"_s}));
    // Read from the same list as before, which must have been refreshed after the save.
    EXPECT_EQ(ListedContacts(form), (QStringList{u"222000111"_s, u"603444555"_s}));
}

TEST_P(OwnerDataFormTest, TheIdentificationFormRequiresTheNameAndASurnameForAFirstName)
{
    // The second case has a valid name, so its refusal can come only from the first name typed
    // without a surname.
    const struct
    {
        QString name;
        QString firstName;
        QString message;
    } cases[] = {
        {QString(), QString(), u"Pole \"Název zpracovatele\" není vyplněné !"_s},
        {u"Odbor bezpečnosti"_s, u"Jan"_s, u"Pole \"Příjmení\" není vyplněné !"_s},
    };
    for (const auto& c : cases) {
        m_boxes.m_texts.clear();
        // Set before each opening, because a form uses up the context key when it takes the
        // processor over.
        Param().SetCurZpr(30);
        CZpridentForm* form = Open<CZpridentForm, CRsZpr>();
        ASSERT_NE(form, nullptr);
        ZyrSendCommand(form, kCmdBeginEdit);
        Edit(form, kNazZpr)->setText(c.name);
        Edit(form, kJmeno)->setText(c.firstName);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.message});
        EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
        // Leaves the edit that the refused save kept open, so the next case starts from the stored
        // values.
        ZyrSendCommand(form, kCmdCancel);
    }
    // After both refusals the row is as seeded: the valid name of the second case was not stored,
    // and no responsible person was linked.
    EXPECT_EQ(Rows(u"SELECT NazZpr, nOsobyOdp FROM Zpr WHERE nZpr = 30"_s),
              QStringList{u"Odbor krizového řízení|<NULL>"_s});
}

// Supplies the databases the parameterised tests run on; without it none of the cases above would
// run.
ZYR_INSTANTIATE_DATABASE_TESTS(OwnerDataFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
