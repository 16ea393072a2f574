/*
 * Checks the list and the entry form of services resources against a seeded database. SetUp writes
 * the types, service, reserve codes and resources and sets the current node; the tests then open a
 * list or a new form in a frame. They drive the form as a user would, by setting controls,
 * emitting the matching signals and sending commands. Results are read from the controls, from the
 * message texts gathered in m_boxes and, after saving, from the AnZdroje table. Because m_boxes
 * keeps collecting, a test that expects a certain message clears it right before the command.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/services/ZdrojeSluzbyForm.h"
#include "registers/resources/view/services/ZdrojeSluzbyList.h"
#include "registers/resources/view/tests/ListColumn.h"
#include "registers/services/RsSluzby.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Identifies the type under which SetUp places both service types: its key becomes their nTypuVys.
constexpr char kServiceTypesRoot[] = "CC93E375-7A76-4B5D-81E9-00E60D382453";

// Two service types, a transport service in hours, a valid and a cancelled reserve code, and two
// services resources, one for the transport service.
class ServicesViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString root = QString::number(TypeKey(QString::fromLatin1(kServiceTypesRoot)));
        // The rows form a chain that the tests follow: resource SL1 names service 1, which has
        // type 901 ("Doprava") and unit 5 ("hod"). SL2 names no service, so its type stays empty.
        // Resource 23 has KodTypu 0 where the other two have 2, and is there to be left out of the
        // list.
        for (const QString& sql : {
                 u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu) VALUES (901, 'G-T-901', %2, 'Doprava'), "
                 "(902, 'G-T-902', %2, 'Ostraha')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (5, 'G-MJ-5', %1, 'hod', 'N')"_s,
                 u"INSERT INTO Sluzby (nSluzby, gSluzby, nUzlu, NazSluzby, nTypuSluzby, nMJ) VALUES "
                 "(1, 'G-S-1', %1, 'Přeprava osob', 901, 5)"_s,
                 u"INSERT INTO UcelUziti (nUcelUziti, gUcelUziti, nUzlu, IdeUcelUziti, NazUcelUziti, JeZruseno) "
                 "VALUES (1, 'G-U-1', %1, 'P1', 'Platný', 'N'), (2, 'G-U-2', %1, 'X9', 'Zrušený', 'A')"_s,
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Dopravce')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSluzby, "
                 "nOrg, MnoDodPoz, MnoDodSml) VALUES (21, 'G-A-21', %1, 2, 'SL1', 'Autobusy', 1, 1, 10, 4), "
                 "(22, 'G-A-22', %1, 2, 'SL2', 'Hlídání', NULL, NULL, NULL, NULL), "
                 "(23, 'G-A-23', %1, 0, 'S1', 'Síla', NULL, 1, NULL, NULL)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%2"_s, root).replace(u"%1"_s, node));
        Param().SetCurNode(m_nOwnNode);
    }

    CZdrojeSluzbyList* OpenList()
    {
        return OpenInFrame<CRsAnZdrojeSluzby>(m_frames, new CZdrojeSluzbyList, kTplZdrojeSluzbyList, QString());
    }
    // The filter asks for key 0, which none of the seeded resources has, so the form starts
    // without an existing record.
    CZdrojeSluzbyForm* OpenNew()
    {
        // Each view resets the context it was opened with.
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsAnZdrojeSluzby>(m_frames, new CZdrojeSluzbyFormAdd, kTplZdrojeSluzbyFormAdd,
                                              u"AnZdroje.nAnZdroje = 0"_s);
    }
    // The cast gives null if the control is of another class, so a changed control type shows up
    // here and not as a wrong text.
    static CZyrEdit* Edit(CZdrojeSluzbyForm* form, int id) { return dynamic_cast<CZyrEdit*>(form->GetControl(id)); }
    static CZyrComboBoxWithN* TypeCombo(CZdrojeSluzbyForm* form)
    {
        return dynamic_cast<CZyrComboBoxWithN*>(form->GetControl(kTypSluzby));
    }
    // Selecting an index in code does not emit activated in Qt, which is kept for a choice by the
    // user. The signal is therefore emitted by hand, after the index is set, so that whatever the
    // form connects to it runs. The name has to be in the combo, as findText gives -1 otherwise.
    static void ChooseType(CZdrojeSluzbyForm* form, const QString& name)
    {
        CZyrComboBoxWithN* type = TypeCombo(form);
        const int index = type->findText(name);
        type->setCurrentIndex(index);
        Q_EMIT type->activated(index);
    }
    // An empty result means that no box has been shown since the last clear, which is how a test
    // expects success.
    QString LastBox() const { return m_boxes.m_texts.isEmpty() ? QString() : m_boxes.m_texts.last(); }
};

TEST_P(ServicesViewTest, TheListShowsTheServicesColumnsAndOpenedForAServiceOnlyItsResources)
{
    CZdrojeSluzbyList* list = OpenList();
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList captions = list->GetColumnCaptions();
    EXPECT_EQ(captions.mid(0, 8),
              (QStringList{u"Ident.zdr."_s, u"Název zdroje"_s, u"Typ služby"_s, u"Název služby"_s, u"Ident. skupiny"_s,
                           u"Název organizace"_s, u"Název org.jedn."_s, u"MJ"_s}));
    EXPECT_EQ(captions.size(), 29);
    EXPECT_EQ(captions.last(), u"Osoba aktualizace"_s);
    // Names and expected heads are paired by position, 29 of each, so a new column needs an entry
    // in both lists and a new count above. The table prefix tells apart columns whose field name
    // repeats, such as Org.NazOrg and OrgZpr.NazOrg.
    EXPECT_EQ(ListColumnHeads(list, {"IdeAnZdroje",
                                     "NazAnZdroje",
                                     "NazTypu",
                                     "NazSluzby",
                                     "IdeSkupiny",
                                     "Org.NazOrg",
                                     "NazOrgStrukt",
                                     "IdeMJ",
                                     "MnoDod",
                                     "MnoDodPoz",
                                     "MnoDodSml",
                                     "MnoDodPoz-MnoDodSml",
                                     "PocetOsobSluzba",
                                     "PocetOsobHome",
                                     "PocetDnuVypadek",
                                     "OrgZpr.NazOrg",
                                     "Prac.IdePracov",
                                     "Prac.NazPracov",
                                     "Prac.MistnostPracov",
                                     "PracBud.IdeBudovy",
                                     "PracBud.NazBudovy",
                                     "NazOrp",
                                     "AdrPrac.Misto",
                                     "IdeSmlouvy",
                                     "IdeCzCpa",
                                     "IdeUcelUziti",
                                     "NazUcelUziti",
                                     "AnZdroje.w_datupd",
                                     "AnZdroje.w_osoupd"}),
              (QStringList{u"Ident.zdr. 65"_s,
                           u"Název zdroje 200"_s,
                           u"Typ služby 100"_s,
                           u"Název služby 100"_s,
                           u"Ident. skupiny 100"_s,
                           u"Název organizace 102"_s,
                           u"Název org.jedn. 100"_s,
                           u"MJ 30"_s,
                           u"Mno k dod. 80"_s,
                           u"Mno dod. pož. 85"_s,
                           u"Mno dod. sml. 81"_s,
                           u"Mno nezaj. 80"_s,
                           u"Mno osob služba 105"_s,
                           u"Mno osob home 105"_s,
                           u"Mno dnů výpadku 105"_s,
                           u"Organizace zpracovatele 150"_s,
                           u"Ident. pracoviště 97"_s,
                           u"Název pracoviště 150"_s,
                           u"Místnost pracoviště 111"_s,
                           u"Ident. budovy 85"_s,
                           u"Název budovy (areálu) 200"_s,
                           u"Obec s r.p. 100"_s,
                           u"Obec 120"_s,
                           u"Číslo smlouvy 130"_s,
                           u"CZ-CPA 100"_s,
                           u"Kód PKW 100"_s,
                           u"Název PKW 300"_s,
                           u"Datum aktualizace 120"_s,
                           u"Osoba aktualizace 120"_s}));
    // A resource without a service comes first; the unsecured quantity is computed.
    EXPECT_EQ(ListColumnTexts(list, "IdeAnZdroje"), (QStringList{u"SL2"_s, u"SL1"_s}));
    // SL2 has no service and so no type, yet it must stay in the list. Its empty text stands
    // first, in line with the row order checked above.
    EXPECT_EQ(ListColumnTexts(list, "NazTypu"), (QStringList{QString(), u"Doprava"_s}));
    // SL1 is the last row, with 10 requested and 4 contracted: 10 - 4 = 6. SL2 has neither
    // quantity.
    EXPECT_EQ(ListColumnTexts(list, "MnoDodPoz-MnoDodSml").last().toDouble(), 6.0);

    // The service is put into the context before the second list is opened, and that list then has
    // to narrow itself to SL1, although no filter is passed.
    Param().SetCurSluzby(1);
    CZdrojeSluzbyList* ofService = OpenList();
    ASSERT_TRUE(ofService);
    EXPECT_EQ(ListColumnTexts(ofService, "IdeAnZdroje"), QStringList{u"SL1"_s});
}

TEST_P(ServicesViewTest, ATypeAndAServiceNameAreGivenTogether)
{
    // The resource name is left empty in these cases. With just one of type and service name
    // given, the message is about the missing partner, so that pair is checked before the resource
    // name. With neither given the pair is accepted, and the resource name is what stops the save.
    const struct
    {
        const char* name;
        QString type;
        QString service;
        QString message;
    } cases[] = {
        {"name without type", QString(), u"Přeprava osob"_s, u"Pole \"Typ služby\" není vyplněné !"_s},
        {"neither, without a resource name", QString(), QString(), u"Pole \"Název zdroje\" není vyplněné !"_s},
        {"type without name", u"Doprava"_s, QString(), u"Pole \"Název služby\" není vyplněné !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZdrojeSluzbyForm* form = OpenNew();
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        if (!c.type.isEmpty())
            ChooseType(form, c.type);
        ::Type(*form, kNazSluzby, c.service);
        // Cleared after the input, so the text read below comes from the save and not from
        // choosing or typing.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(LastBox(), c.message);
        // 23 is the highest key SetUp inserts, so this query finds rows added later; none may
        // exist after a refused save.
        EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnZdroje WHERE nAnZdroje > 23"_s), QStringList());
    }
}

TEST_P(ServicesViewTest, APickedServiceSelectsItsTypeAndUnitAndAnotherTypeEmptiesIt)
{
    CZdrojeSluzbyForm* form = OpenNew();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    auto* resource = static_cast<CRsAnZdroje*>(form->GetRecordset());
    // Plays the part of the picker's result: a recordset opened on service 1, with the key filter
    // set before Open. It lives to the end of the test, because it is handed to both forms, four
    // times in all.
    CRsSluzby picked;
    picked.Initialize();
    picked.SetKeyFilter(1);
    ASSERT_TRUE(picked.Open());
    // Hands the picked service over under the picker's control id. One call must fill the name
    // from the service, the type from 901 and the unit from 5.
    form->ExchangeSingleControl(kPickSluzby, &picked, false, resource->m_pSluzby);
    EXPECT_EQ(Edit(form, kNazSluzby)->GetText(), u"Přeprava osob"_s);
    EXPECT_EQ(TypeCombo(form)->currentText(), u"Doprava"_s);
    EXPECT_EQ(Edit(form, kIdeMJ)->GetText(), u"hod"_s);

    // Without a resource name the save would be refused, as the test of the missing fields shows.
    Edit(form, kNazAnZdroje)->setText(u"Autobusy 2"_s);
    ZyrSendCommand(form, kCmdSave);
    // "1|2" is the picked service followed by KodTypu 2, the same code that the seeded services
    // resources carry.
    EXPECT_EQ(Rows(u"SELECT nSluzby, KodTypu FROM AnZdroje WHERE NazAnZdroje = 'Autobusy 2'"_s), QStringList{u"1|2"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
    // Picking again the service the saved resource names keeps it, in browse and in edit state.
    for (const bool editing : {false, true}) {
        // The first pass runs in the state the save left behind; the second one sends the edit
        // command first.
        if (editing)
            ZyrSendCommand(form, kCmdBeginEdit);
        form->ExchangeSingleControl(kPickSluzby, &picked, false, resource->m_pSluzby);
        EXPECT_EQ(Edit(form, kNazSluzby)->GetText(), u"Přeprava osob"_s) << editing;
        // The key is checked besides the text, since the name control could look right while the
        // record had lost its service.
        EXPECT_EQ(resource->m_pSluzby->GetKey(), 1) << editing;
    }

    CZdrojeSluzbyForm* other = OpenNew();
    ASSERT_TRUE(other);
    auto* service = static_cast<CRsAnZdroje*>(other->GetRecordset())->m_pSluzby.get();
    other->ExchangeSingleControl(kPickSluzby, &picked, false, service);
    // Service 1 belongs to "Doprava", so it cannot stay once "Ostraha" is chosen, and its name has
    // to go. A new form is used here, so no saved resource is involved.
    ChooseType(other, u"Ostraha"_s);
    EXPECT_EQ(Edit(other, kNazSluzby)->GetText(), QString());
}

TEST_P(ServicesViewTest, ACancelledReserveCodeIsRefused)
{
    CZdrojeSluzbyForm* form = OpenNew();
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // The cancelled code comes first and the valid one follows in the same form, which also shows
    // that a refusal does not block the next entry. For P1 the empty text means that no box
    // appears.
    for (const auto& [code, message] : {std::pair{u"X9"_s, u"'X9' je zrušeno !"_s}, std::pair{u"P1"_s, QString()}}) {
        SCOPED_TRACE(code.toStdString());
        CZyrEdit* edit = Edit(form, kIdeUcelUziti);
        edit->setFocus();
        edit->setText(code);
        // Setting the text in code does not emit textEdited in Qt, so the signal is sent by hand
        // to make the change count as typed. The commit follows on the control itself, not on the
        // form.
        Q_EMIT edit->textEdited(code);
        m_boxes.m_texts.clear();
        ZyrSendCommand(edit, kCmdCommit);
        EXPECT_EQ(LastBox(), message);
    }
    // The loop ends with P1, so the name shown must be that of the valid code.
    EXPECT_EQ(Edit(form, kNazUcelUziti)->GetText(), u"Platný"_s);
}

// Parameterized tests do not run until they are instantiated, so this line is what makes the tests
// above execute.
ZYR_INSTANTIATE_DATABASE_TESTS(ServicesViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
