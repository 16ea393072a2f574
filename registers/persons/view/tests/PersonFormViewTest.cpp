/*
 * Drives the person form as a user would and checks what reaches the database. Tests seed rows
 * with SQL, open a new or stored person, type into controls and send commands, then compare the
 * form's state, the messages shown and the rows stored. A save that succeeds brings the form to
 * kBrowse, while a refused one leaves it in an editing state, so the state is checked beside the
 * rows. Messages pile up in m_boxes.m_texts, so a test clears them just before the step whose
 * messages it judges. Some rows come ready with the fixture, such as organisation 10, person 30
 * and function 40, and tests rely on their keys.
 */
#include "registers/persons/view/testkit/PersonFormViewTest.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/contacts/SpojeList.h"
#include "registers/organisations/view/testkit/OpenedForms.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyForm.h"
#include "registers/persons/view/functions/OsobyFunkceList.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Follows one save through the tables it writes: the person, two addresses, a contact and a
// function link. The organisation, unit and function are seeded first because the form has to find
// them by the names typed, and a unit or function the register lacks is refused.
TEST_P(PersonFormViewTest, ANewPersonIsSavedWithOrganisationAddressesContactAndFunction)
{
    // Keys 31 to 34 are given explicitly so that the seeded rows can point at one another.
    Db().ExecuteSQL(
        u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (31, 'O31', 'Obecní úřad Lhota', %1)"_s.arg(m_nOwnNode));
    // Unit 33 hangs under 32, whose parent is NULL and which is thus the root. The form refuses
    // the root as a unit of a function, so the test types the name of the unit below it.
    Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, nUzlu) VALUES "
                    "(32, 'S32', 31, NULL, 'Struktura organizace', %1), (33, 'S33', 31, 32, 'Kancelář starosty', "
                    "%1)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, PorFunkce, nOrgStrukt, nUzlu) VALUES "
                    "(34, 'F34', 'Tajemnice', 1, 33, %1)"_s.arg(m_nOwnNode));
    COsobyForm* form = OpenNew();
    // A null form ends the test here, since the steps below dereference it.
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    ::Type(*form, kNazOrg, u"Obecní úřad Lhota"_s);
    ::Type(*form, kTitulPred, u"Ing."_s);
    ::Type(*form, kJmeno, u"Marie"_s);
    ::Type(*form, kPrijmeni, u"Svobodová"_s);
    ::Type(*form, kTitulZa, u"Ph.D."_s);
    ::Type(*form, kUliceTrv, u"Hlavní 1"_s);
    ::Type(*form, kPscTrv, u"25101"_s);
    ::Type(*form, kMistoTrv, u"Lhota"_s);
    ::Type(*form, kUlicePrech, u"Dlouhá 5"_s);
    ::Type(*form, kMistoPrech, u"Praha"_s);
    ::Type(*form, kKodSpoje, u"603111222"_s);
    ::Type(*form, kPopisSpoje, u"mobil"_s);
    ::Type(*form, kNazOrgStrukt, u"Kancelář starosty"_s);
    ::Type(*form, kNazFunkce, u"Tajemnice"_s);
    Check(form, kFunkceJeHlavni);
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    // Asserted rather than expected: the queries below look for rows that exist only after a
    // successful save. The collected messages are printed to show why a save was refused.
    ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();

    const QStringList person =
        Rows(u"SELECT nOsoby, TitulPred, Jmeno, Prijmeni, TitulZa FROM Osoby WHERE Prijmeni = 'Svobodová'"_s);
    ASSERT_EQ(person.size(), 1);
    // Rows joins the columns with a bar, so a row such as 7|Ing.|Marie|Svobodová|Ph.D. gives the
    // key 7 in section 0 and the names from section 1 on. The size is asserted first because
    // person[0] would be out of range on an empty list.
    const QString key = person[0].section(u'|', 0, 0);
    EXPECT_EQ(person[0].section(u'|', 1), u"Ing.|Marie|Svobodová|Ph.D."_s);
    // The two addresses are read through different links, nAdresyTrv and nAdresyPrech, and hold
    // different streets, so addresses swapped at the save would fail here and below.
    EXPECT_EQ(Rows(u"SELECT a.Ulice, a.PSC, a.Misto FROM Osoby o JOIN Adresy a ON a.nAdresy = o.nAdresyTrv "
                   "WHERE o.nOsoby = "_s +
                   key),
              QStringList{u"Hlavní 1|25101|Lhota"_s});
    // No postcode was typed for this address, so the query leaves it out.
    EXPECT_EQ(Rows(u"SELECT a.Ulice, a.Misto FROM Osoby o JOIN Adresy a ON a.nAdresy = o.nAdresyPrech "
                   "WHERE o.nOsoby = "_s +
                   key),
              QStringList{u"Dlouhá 5|Praha"_s});
    EXPECT_EQ(Rows(u"SELECT o.NazOrg FROM Osoby p JOIN Org o ON o.nOrg = p.nOrg WHERE p.nOsoby = "_s + key),
              QStringList{u"Obecní úřad Lhota"_s});
    EXPECT_EQ(Rows(u"SELECT KodSpoje, PopisSpoje FROM Spoje WHERE nOsoby = "_s + key),
              QStringList{u"603111222|mobil"_s});
    // The inner joins climb from the link to the function, its unit, the parent unit and the
    // organisation. One missing link gives an empty result, not a partial row. The closing A comes
    // from the checked box of the main function.
    EXPECT_EQ(Rows(u"SELECT f.NazFunkce, s.NazOrgStrukt, v.NazOrgStrukt, o.NazOrg, x.JeHlavni FROM OsobyFunkce x "
                   "JOIN Funkce f ON f.nFunkce = x.nFunkce JOIN OrgStrukt s ON s.nOrgStrukt = f.nOrgStrukt "
                   "JOIN OrgStrukt v ON v.nOrgStrukt = s.nOrgStruktVys JOIN Org o ON o.nOrg = s.nOrg "
                   "WHERE x.nOsoby = "_s +
                   key),
              QStringList{u"Tajemnice|Kancelář starosty|Struktura organizace|Obecní úřad Lhota|A"_s});
    // The lists of the same open form must show the new rows after the save, without the person
    // being opened again.
    EXPECT_EQ(Cells(*form->GetContactsList(), {u"KodSpoje"_s}), QStringList{u"603111222"_s});
    EXPECT_EQ(Cells(*form->GetFunctionsList(), {u"NazFunkce"_s}), QStringList{u"Tajemnice"_s});
}

// The identifier typed for a new person is another person's: the save is refused. Another user stores a person
// meanwhile, on the key the refused save had taken. The user mends the identifier and saves again: the person is
// stored, on a key free then.
TEST_P(PersonFormViewTest, ARefusedNewPersonSavesOnceTheIdentifierIsMendedBesideAnotherUsersPerson)
{
    Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (31, 'O31', 'Hasiči', %1)"_s.arg(m_nOwnNode));
    // COALESCE gives key 1 on an empty table. If the highest key is 30, next is 31 and goes to the
    // person who already holds W-9. The refused save then takes 32, which is next + 1 below.
    const long next = Rows(u"SELECT COALESCE(MAX(nOsoby), 0) + 1 FROM Osoby"_s).value(0).toLong();
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, IdeOsoby, nOrg, nUzlu) VALUES "
                    "(%1, 'P-W9', 'Stará', 'W-9', 31, %2)"_s.arg(next)
                        .arg(m_nOwnNode));
    COsobyForm* form = OpenNew();
    ASSERT_NE(form, nullptr);
    ::Type(*form, kNazOrg, u"Hasiči"_s);
    ::Type(*form, kPrijmeni, u"Nová"_s);
    ::Type(*form, kIdeOsoby, u"W-9"_s);
    ZyrSendCommand(form, kCmdSave);
    // Only kBrowse is ruled out: what matters is that the form still edits and can be saved again.
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    EXPECT_TRUE(Boxes().contains(u"Záznam nebyl uložen, protože je nepovoleně duplicitní !"_s))
        << Boxes().toStdString();
    // Inserted past the form, as another user's save would be, and only after the refusal. Had the
    // row been there earlier, the form would have picked a higher key and no clash could arise.
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, IdeOsoby, nOrg, nUzlu) VALUES "
                    "(%1, 'P-X1', 'Jiná', 'X-1', 31, %2)"_s.arg(next + 1)
                        .arg(m_nOwnNode));
    // The refusal's message would otherwise still be in the list and fail the check for no
    // messages after the second save.
    m_boxes.m_texts.clear();
    ::Type(*form, kIdeOsoby, u"Q-1"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
    EXPECT_EQ(Boxes(), QString());
    // Ordered by the identifier, so the result does not depend on the key the form settled on. All
    // three persons must be there, with W-9 still belonging to Stará.
    EXPECT_EQ(Rows(u"SELECT IdeOsoby, Prijmeni FROM Osoby WHERE nOrg = 31 ORDER BY IdeOsoby"_s),
              QStringList({u"Q-1|Nová"_s, u"W-9|Stará"_s, u"X-1|Jiná"_s}));
}

// The user walks a new person's fields with Tab and the mouse: each name of its code list, left with Tab, links its
// row and lets the next letters land where the user went; the save creates no organisation, unit or function.
TEST_P(PersonFormViewTest, NamesOfTheCodeListsLeftWithTabLinkTheirRowsAndCreateNothing)
{
    Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (11, 'O11', 'Hasiči', %1)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, nUzlu) VALUES "
                    "(22, 'S22', 11, NULL, 'Stanice', %1), (23, 'S23', 11, 22, 'Sklad', %1)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, PorFunkce, nOrgStrukt, nUzlu) VALUES "
                    "(41, 'F41', 'Skladník', 1, 23, %1)"_s.arg(m_nOwnNode));
    // Gives one row of three counts, such as 2|4|2, so a single comparison shows whether the save
    // added to one of the code lists.
    const QString counts = u"SELECT (SELECT COUNT(*) FROM Org), (SELECT COUNT(*) FROM OrgStrukt), "
                           "(SELECT COUNT(*) FROM Funkce)"_s;
    const QStringList before = Rows(counts);
    COsobyForm* form = OpenNew();
    ASSERT_NE(form, nullptr);
    QWidget* frame = form->window();
    frame->activateWindow();
    // Without an active window no widget need hold the keyboard focus, and focusWidget() could
    // return null to the typing below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // The click puts the focus in the field, but the keys go to whichever widget holds the focus,
    // as on a real keyboard. A focus that sprang back to an earlier field would thus send the text
    // there. After Tab the focus must have left the field.
    const auto typeAndTab = [&](int id, const QString& text) {
        QTest::mouseClick(form->GetControl(id), Qt::LeftButton);
        TypeKeys(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), form->GetControl(id)) << id;
    };
    typeAndTab(kNazOrg, u"Hasiči"_s);
    typeAndTab(kJmeno, u"Eva"_s);
    typeAndTab(kPrijmeni, u"Malá"_s);
    // The unit and function fields are on the page with index 1. A control on a hidden page cannot
    // take the focus, so the page is turned before they are clicked.
    form->findChild<QTabWidget*>()->setCurrentIndex(1);
    typeAndTab(kNazOrgStrukt, u"Sklad"_s);
    typeAndTab(kNazFunkce, u"Skladník"_s);
    // Read before the save: if leaving the organisation had pulled the focus back, the letters of
    // Eva would stand in the organisation's field instead of their own.
    EXPECT_EQ(Text(form, kNazOrg), u"Hasiči"_s);
    EXPECT_EQ(Text(form, kJmeno), u"Eva"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
    EXPECT_EQ(Boxes(), QString());
    // The links are checked by the keys 11 and 41 and not by names, because a second Hasiči or
    // Skladník created by the save would carry the same name under another key.
    EXPECT_EQ(Rows(u"SELECT p.Jmeno, p.Prijmeni, p.nOrg, f.nFunkce FROM Osoby p "
                   "JOIN OsobyFunkce f ON f.nOsoby = p.nOsoby WHERE p.Prijmeni = 'Malá'"_s),
              QStringList{u"Eva|Malá|11|41"_s});
    EXPECT_EQ(Rows(counts), before) << "no organisation, unit or function is created";
}

// One choice in the combo has two effects: the address stores the key of the municipality, and the
// district and region fields fill from the two CzNuts rows that the municipality refers to.
TEST_P(PersonFormViewTest, TheChosenMunicipalityWithExtendedPowersIsStoredAndShowsItsDistrictAndRegion)
{
    Db().ExecuteSQL(u"INSERT INTO CzNuts (nCzNuts, gCzNuts, KodCzNuts, NazCzNuts, nUzlu) VALUES "
                    "(1, 'N1', 'CZ020', 'Středočeský kraj', %1), (2, 'N2', 'CZ0204', 'Kolín', %1)"_s.arg(m_nOwnNode));
    // Both municipalities refer to row 1 as their region and row 2 as their district. Kolín is the
    // name of a district and of municipality 4, so the stored key 3 is what proves that the right
    // municipality was taken.
    Db().ExecuteSQL(u"INSERT INTO Orp (nOrp, gOrp, NazOrp, nCzNuts3Kraj, nCzNuts4Okres, nUzlu) VALUES "
                    "(3, 'G-ORP-3', 'Český Brod', 1, 2, %1), (4, 'G-ORP-4', 'Kolín', 1, 2, %1)"_s.arg(m_nOwnNode));
    // Cleared before the form opens, because opening it is itself expected to raise no message.
    m_boxes.m_texts.clear();
    COsobyForm* form = OpenNew();
    ASSERT_NE(form, nullptr);
    // The municipality lists come from their own table, not from the person's query.
    EXPECT_EQ(Boxes(), QString());
    auto* orp = dynamic_cast<CZyrComboBox*>(form->GetControl(kNazOrpTrv));
    ASSERT_NE(orp, nullptr);
    // findText returns -1 for a missing text, so the index is asserted before it is used.
    const int brod = orp->findText(u"Český Brod"_s);
    ASSERT_GE(brod, 0);
    ::Type(*form, kNazOrg, u"Krajský úřad"_s);
    ::Type(*form, kPrijmeni, u"Dvořák"_s);
    ::Type(*form, kMistoTrv, u"Český Brod"_s);
    orp->setCurrentIndex(brod);
    // Qt sends activated only when the user picks an item, not on setCurrentIndex. It is emitted
    // by hand so that whatever the form does on a user's choice takes place here too.
    emit orp->activated(brod);
    ZyrSendCommand(form, kCmdSave);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
    EXPECT_EQ(
        Rows(u"SELECT a.nOrp FROM Osoby o JOIN Adresy a ON a.nAdresy = o.nAdresyTrv WHERE o.Prijmeni = 'Dvořák'"_s),
        QStringList{u"3"_s});
    EXPECT_EQ(Text(form, kNazOrpTrv), u"Český Brod"_s);
    EXPECT_EQ(Text(form, kOkresTrv), u"Kolín"_s);
    EXPECT_EQ(Text(form, kKrajTrv), u"Středočeský kraj"_s);
    // A second form loads the person from the database, so the values it shows cannot be left over
    // from the controls of the first.
    COsobyForm* again = OpenPerson(u"Osoby.Prijmeni = 'Dvořák'"_s);
    ASSERT_NE(again, nullptr);
    // Opened again, the person shows the same.
    EXPECT_EQ(Text(again, kNazOrpTrv), u"Český Brod"_s);
    EXPECT_EQ(Text(again, kOkresTrv), u"Kolín"_s);
    EXPECT_EQ(Text(again, kKrajTrv), u"Středočeský kraj"_s);
}

// The type stored with a contact must be the one the combo shows, whether the user chose it or
// left it alone. The expected type is therefore read from the combo and not written into the
// cases.
TEST_P(PersonFormViewTest, AContactTypedOnTheFormIsSavedWithTheTypeItsComboShows)
{
    struct Case
    {
        const char* name;
        bool newPerson;
        bool chooseMail;
    };
    const Case cases[] = {
        {"a further contact of a person, its type chosen", false, true},
        {"a further contact of a person, the type as shown", false, false},
        {"a new person's first contact, its type chosen", true, true},
    };
    // Numbers the contacts, so the cases type 603111221, 603111222 and 603111223. The query by
    // KodSpoje then finds only the contact of the case at hand.
    int typed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COsobyForm* form = c.newPerson ? OpenNew() : OpenPerson(u"Osoby.nOsoby = 30"_s);
        ASSERT_NE(form, nullptr);
        const QString number = u"60311122%1"_s.arg(++typed);
        if (c.newPerson) {
            ::Type(*form, kNazOrg, u"Krajský úřad"_s);
            ::Type(*form, kPrijmeni, u"Svobodová"_s);
        } else {
            // Person 30 already has a contact in the row controls, so a new row is started first;
            // otherwise the number would be typed over the stored contact. A new person has none,
            // and its number is typed straight away.
            ASSERT_TRUE(ZyrSendCommand(form, kNoveSpojeni));
        }
        auto* type = dynamic_cast<CZyrComboBox*>(form->GetControl(kTypSpoje));
        ASSERT_NE(type, nullptr);
        if (c.chooseMail) {
            // MatchFixedString compares the whole text without regard to case, so E-mail would be
            // found as well.
            const int mail = type->findText(u"e-mail"_s, Qt::MatchFixedString);
            ASSERT_GE(mail, 0) << type->count();
            // Here activated is not emitted, unlike in the choice of a municipality: the type has
            // to be stored right without that signal.
            type->setCurrentIndex(mail);
        }
        // Taken before the save, so the stored type is compared with what the user saw at that
        // moment. An empty text would make the comparison meaningless, hence the assertion.
        const QString shown = type->currentText();
        ASSERT_FALSE(shown.isEmpty());
        ::Type(*form, kKodSpoje, number);
        EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
        ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
        EXPECT_EQ(Rows(u"SELECT t.NazTypu FROM Spoje s JOIN Typy t ON t.nTypu = s.nTypuSpoje WHERE s.KodSpoje = '"_s +
                       number + u"'"_s),
                  QStringList{shown});
    }
}

// The function row names a unit of the person's organisation and a function of that unit as the register has them:
// a unit or function it lacks, the organisation's root and another organisation's unit are refused by the field's
// name, at the save as when the field is left, and nothing is made.
TEST_P(PersonFormViewTest, TheFunctionRowTakesOnlyAUnitAndFunctionOfTheRegister)
{
    Db().ExecuteSQL(
        u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (11, 'O11', 'Městský úřad', %1)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, nUzlu) VALUES "
                    "(22, 'S22', 11, NULL, 'Rada', %1), (23, 'S23', 11, 22, 'Odbor dopravy', %1)"_s.arg(m_nOwnNode));
    // Org is left out of the counts because an unknown organisation name typed for a new person
    // may add a row there. Units, functions and persons must stay as they were.
    const QString counts = u"SELECT (SELECT COUNT(*) FROM OrgStrukt), (SELECT COUNT(*) FROM Funkce), "
                           "(SELECT COUNT(*) FROM Osoby)"_s;
    // Left or saved, the unit is refused by the label of its field.
    const auto unitNotFound = [](const QString& unit) {
        return u"Název org. jednotky s hodnotou \"%1\" není uveden v číselníku,\nzadejte tuto hodnotu do číselníku "
               "nebo číselník aktualizujte !"_s.arg(unit);
    };
    const QString unitMissing = unitNotFound(u"Vedení"_s);
    const QString functionMissing = u"Název funkce s hodnotou \"starosta\" není uveden v číselníku,\nzadejte "
                                    "tuto hodnotu do číselníku nebo číselník aktualizujte !"_s;
    // With committed the value is checked when its field is left, otherwise at the save. Vedení is
    // not among the units, Úřad is the root, and Odbor dopravy belongs to organisation 11 while
    // the person is of another one. When both unit and function are wrong, as in Vedení with
    // starosta, the unit is reported first.
    const struct
    {
        const char* organisation;
        const char* unit;
        const char* function;
        bool committed;
        QString refused;
    } cases[] = {
        {"Obecní úřad Lhota", "Vedení", "starosta", false, unitMissing},
        {"Krajský úřad", "Vedení", "starosta", false, unitMissing},
        {"Krajský úřad", "Vedení", "", true, unitNotFound(u"Vedení"_s)},
        {"Krajský úřad", "Úřad", "", true, unitNotFound(u"Úřad"_s)},
        {"Krajský úřad", "Odbor dopravy", "", true, unitNotFound(u"Odbor dopravy"_s)},
        {"Krajský úřad", "Odbor dopravy", "Referent", false, unitNotFound(u"Odbor dopravy"_s)},
        {"Krajský úřad", "Odbor krizového řízení", "starosta", false, functionMissing},
        {"Krajský úřad", "Odbor krizového řízení", "starosta", true, functionMissing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "/" + c.function + (c.committed ? " left" : " saved"));
        // Counted anew in each round, so a row added by one case is reported for that case alone.
        const QStringList before = Rows(counts);
        COsobyForm* form = OpenNew();
        ASSERT_NE(form, nullptr);
        ::Type(*form, kNazOrg, QString::fromUtf8(c.organisation));
        ::Type(*form, kPrijmeni, u"Nová"_s);
        // Cleared once the organisation and surname are in, so the first message kept is the first
        // one raised by the unit, the function or the save.
        m_boxes.m_texts.clear();
        if (c.committed) {
            TypeAndCommit(*form, kNazOrgStrukt, QString::fromUtf8(c.unit));
            // An empty function is left untouched, so those cases judge the leaving of the unit
            // field alone.
            if (*c.function)
                TypeAndCommit(*form, kNazFunkce, QString::fromUtf8(c.function));
        } else {
            ::Type(*form, kNazOrgStrukt, QString::fromUtf8(c.unit));
            ::Type(*form, kNazFunkce, QString::fromUtf8(c.function));
            ZyrSendCommand(form, kCmdSave);
            EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
        }
        // value(0) gives an empty string when no message came, so a missing refusal fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(m_boxes.m_texts.value(0), c.refused) << Boxes().toStdString();
        EXPECT_EQ(Rows(counts), before);
    }
    // What the register has is linked.
    m_boxes.m_texts.clear();
    COsobyForm* form = OpenNew();
    ASSERT_NE(form, nullptr);
    ::Type(*form, kNazOrg, u"Krajský úřad"_s);
    ::Type(*form, kPrijmeni, u"Nová"_s);
    ::Type(*form, kNazOrgStrukt, u"Odbor krizového řízení"_s);
    ::Type(*form, kNazFunkce, u"Referent"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
    // Key 40 is the existing Referent of that unit; a function made anew from the typed name would
    // have another key.
    EXPECT_EQ(Rows(u"SELECT f.nFunkce FROM OsobyFunkce f JOIN Osoby o ON o.nOsoby = f.nOsoby WHERE o.Prijmeni = "
                   "'Nová'"_s),
              QStringList{u"40"_s});
}

// Each case leaves one required field unfilled and expects the message to name it, the form to
// keep the typed data and nothing to be stored.
TEST_P(PersonFormViewTest, RequiredFieldsKeepTheFormInEditingWithTheData)
{
    // The fields of a contact or function row are required only once the row is in use. Three
    // spaces count as a contact begun but not filled, the checked main function asks for a unit,
    // and a unit asks for a function.
    const struct
    {
        const char* surname;
        const char* contact;
        const char* unit;
        bool mainFunction;
        const char* message;
    } cases[] = {
        {"", "", "", false, "Pole \"Příjmení\" není vyplněné !"},
        {"Nová", "   ", "", false, "Pole \"Spojení\" není vyplněné !"},
        {"Nová", "", "", true, "Pole \"Název org. jednotky\" není vyplněné !"},
        {"Nová", "", "Odbor krizového řízení", false, "Pole \"Název funkce\" není vyplněné !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        COsobyForm* form = OpenNew();
        ASSERT_NE(form, nullptr);
        // Cleared after opening, so only messages from the typing and the save are searched.
        m_boxes.m_texts.clear();
        ::Type(*form, kNazOrg, u"Krajský úřad"_s);
        ::Type(*form, kJmeno, u"Eva"_s);
        ::Type(*form, kPrijmeni, QString::fromUtf8(c.surname));
        ::Type(*form, kKodSpoje, QString::fromUtf8(c.contact));
        ::Type(*form, kNazOrgStrukt, QString::fromUtf8(c.unit));
        if (c.mainFunction)
            Check(form, kFunkceJeHlavni);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
        // Looks for the message among all that were shown, so further messages beside it do not
        // fail the case.
        EXPECT_TRUE(m_boxes.m_texts.contains(QString::fromUtf8(c.message))) << Boxes().toStdString();
        EXPECT_EQ(Text(form, kJmeno), u"Eva"_s);
        // Every case types Eva as the first name, so this one query would also reveal a person
        // left behind by an earlier case.
        EXPECT_EQ(Rows(u"SELECT nOsoby FROM Osoby WHERE Jmeno = 'Eva'"_s), QStringList{});
    }
    // An empty contact and a function row left empty need nothing.
    COsobyForm* form = OpenNew();
    ASSERT_NE(form, nullptr);
    ::Type(*form, kNazOrg, u"Krajský úřad"_s);
    ::Type(*form, kPrijmeni, u"Nová"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
    // Neither a contact nor a function link may be written for rows left empty.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje s JOIN Osoby o ON o.nOsoby = s.nOsoby WHERE o.Prijmeni = 'Nová'"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OsobyFunkce f JOIN Osoby o ON o.nOsoby = f.nOsoby "
                   "WHERE o.Prijmeni = 'Nová'"_s),
              QStringList{u"0"_s});
}

// The question about a person of the same names comes only when there is another such person: the
// one being saved does not count as its own namesake. The answer then decides whether the save
// goes on.
TEST_P(PersonFormViewTest, ASecondPersonOfTheSameNamesIsSavedOnlyAfterYes)
{
    const QString question = u"Pro dané jméno a příjmení je v databázi již osoba uvedena!\nPřejete si ji přesto "
                             "uložit pod jiným identifikačním číslem ?"_s;
    // Re-saving the only Novák asks nothing.
    COsobyForm* novak = OpenPerson(u"Osoby.nOsoby = 30"_s);
    ASSERT_NE(novak, nullptr);
    ASSERT_TRUE(ZyrSendCommand(novak, kCmdBeginEdit));
    ::Type(*novak, kTitulPred, u"Bc."_s);
    m_boxes.m_texts.clear();
    EXPECT_TRUE(ZyrSendCommand(novak, kCmdSave));
    EXPECT_FALSE(m_boxes.m_texts.contains(question)) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT TitulPred FROM Osoby WHERE nOsoby = 30"_s), QStringList{u"Bc."_s});

    // NOVÁK and jan differ from the stored person only in case and still raise the question. The
    // order matters: No leaves one Jan in organisation 10, then Yes makes it two. With Yes first,
    // the case of No would find two already.
    const struct
    {
        const char* surname;
        const char* firstName;
        EZyrAnswer answer;
        const char* saved;
    } cases[] = {
        {"NOVÁK", "jan", EZyrAnswer::No, "1"},
        {"Novák", "Jan", EZyrAnswer::Yes, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surname);
        COsobyForm* form = OpenNew();
        ASSERT_NE(form, nullptr);
        ::Type(*form, kNazOrg, u"Krajský úřad"_s);
        ::Type(*form, kPrijmeni, QString::fromUtf8(c.surname));
        ::Type(*form, kJmeno, QString::fromUtf8(c.firstName));
        m_boxes.m_texts.clear();
        // Set just before the save, because the box is answered while the command runs.
        m_boxes.m_answer = c.answer;
        ZyrSendCommand(form, kCmdSave);
        // Put back at once, so the boxes of later steps are not answered with this case's Yes or
        // No.
        m_boxes.m_answer = EZyrAnswer::Ok;
        EXPECT_TRUE(m_boxes.m_texts.contains(question)) << Boxes().toStdString();
        EXPECT_EQ(form->GetState(), c.answer == EZyrAnswer::Yes ? CZyrRecordView::kBrowse : CZyrRecordView::kNew);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE nOrg = 10 AND Jmeno = 'Jan'"_s),
                  QStringList{QString::fromUtf8(c.saved)});
    }

    // A name with an apostrophe is compared as a literal.
    for (const char* expected : {"", "asked"}) {
        // The rounds build on each other: the first stores O'Neil and expects no message, the
        // second meets that row and expects exactly the question. No first name is typed, so two
        // missing first names must count as the same.
        COsobyForm* form = OpenNew();
        ASSERT_NE(form, nullptr);
        ::Type(*form, kNazOrg, u"Krajský úřad"_s);
        ::Type(*form, kPrijmeni, u"O'Neil"_s);
        m_boxes.m_texts.clear();
        m_boxes.m_answer = EZyrAnswer::Yes;
        ZyrSendCommand(form, kCmdSave);
        m_boxes.m_answer = EZyrAnswer::Ok;
        EXPECT_EQ(m_boxes.m_texts, *expected ? QStringList{question} : QStringList{});
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
    }
    // The doubled apostrophe is SQL's way of writing one inside a literal. The first name that was
    // not typed is expected as NULL, not as an empty text.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE Prijmeni = 'O''Neil' AND Jmeno IS NULL"_s), QStringList{u"2"_s});
}

TEST_P(PersonFormViewTest, ThePersonsContactsAndFunctionsAreListedOnTheTabsAndTheRowIsInItsControls)
{
    COsobyForm* form = OpenPerson(u"Osoby.nOsoby = 30"_s);
    ASSERT_NE(form, nullptr);
    // The form opens whole on the screen.
    const QSize available = form->screen()->availableGeometry().size();
    // expandedTo takes the larger width and the larger height, so the result equals the available
    // size only if the window exceeds it in neither. A window of 1000 by 1100 on 1920 by 1080
    // gives 1920 by 1100 and fails.
    EXPECT_EQ(available.expandedTo(form->window()->size()), available)
        << form->window()->width() << "x" << form->window()->height();
    EXPECT_FALSE(form->GetScrollArea()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(form->GetScrollArea()->horizontalScrollBar()->isVisible());
    // Grown wider, the organisation takes the gain and pushes its buttons along.
    const QRect organisation = form->GetControl(kNazOrg)->geometry();
    // Both rectangles are copied before the resize, because the checks below measure the change
    // against them.
    const QRect picker = form->GetControl(kPickOrg)->geometry();
    form->window()->resize(form->window()->width() + 40, form->window()->height());
    // The layout may still wait in the event queue after the resize; without this the old geometry
    // could be read.
    QApplication::processEvents();
    EXPECT_EQ(form->GetControl(kNazOrg)->width(), organisation.width() + 40);
    EXPECT_EQ(form->GetControl(kPickOrg)->geometry(), picker.translated(40, 0));
    EXPECT_FALSE(form->GetControl(kNazOrg)->geometry().intersects(form->GetControl(kPickOrg)->geometry()));
    // A picture is saved only if the variable names a folder. When it is unset the string is
    // empty, and the outcome of the test does not depend on it.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u"/1257-wider.png"_s);
    QStringList contacts = Cells(*form->GetContactsList(), {u"KodSpoje"_s, u"JeHlavni"_s});
    // The order of the list is not part of this check. Sorted, the number comes before the mail
    // address, since digits precede letters.
    contacts.sort();
    EXPECT_EQ(contacts, (QStringList{u"222111222|A"_s, u"novak@kraj.cz|N"_s}));
    EXPECT_EQ(Cells(*form->GetFunctionsList(), {u"JeHlavni"_s, u"NazOrgStrukt"_s, u"NazFunkce"_s}),
              QStringList{u"A|Odbor krizového řízení|Referent"_s});
    // -1 means that the list has no such column: the start date of a function is not shown in it.
    EXPECT_EQ(form->GetFunctionsList()->FindColumn(u"DatZacFunkce"_s), -1);
    // Compared with row 0 of the list and not with a fixed number, as either contact may come
    // first. The type is compared with the same row below.
    EXPECT_EQ(Text(form, kKodSpoje),
              form->GetContactsList()->GetCellText(0, form->GetContactsList()->FindColumn(u"KodSpoje"_s)));
    EXPECT_EQ(Text(form, kNazOrgStrukt), u"Odbor krizového řízení"_s);
    const QString shownType =
        form->GetContactsList()->GetCellText(0, form->GetContactsList()->FindColumn(u"NazTypu"_s));
    EXPECT_FALSE(shownType.isEmpty());
    EXPECT_EQ(Text(form, kTypSpoje), shownType);
    EXPECT_EQ(Text(form, kNazFunkce), u"Referent"_s);

    // The function dates stay hidden on the functions page.
    form->GetTabs()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->GetControl(kNazFunkce)->isVisible());
    EXPECT_FALSE(form->GetControl(kDatZacFunkce)->isVisible());
    EXPECT_FALSE(form->GetControl(kDatKonFunkce)->isVisible());
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u"/1257-functions.png"_s);

    // A new function row starts in the row controls.
    EXPECT_TRUE(ZyrSendCommand(form, kNovaFunkce));
    // A row added to a stored person puts the form in kPasted, as opposed to kNew for a person not
    // stored yet. The function's controls are emptied for the new row.
    EXPECT_EQ(form->GetState(), CZyrRecordView::kPasted);
    EXPECT_EQ(Text(form, kNazFunkce), QString());
}

TEST_P(PersonFormViewTest, NoNewContactIsOfferedOnAnotherNodesPerson)
{
    // Person 31 is in organisation 10 and is stored under the other node's number, which is what
    // should switch the new contact off.
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, Jmeno, Prijmeni, nOrg, nUzlu) VALUES (31, 'P31', 'Eva', "
                    "'Cizí', 10, %1)"_s.arg(m_nOtherNode));
    struct CCase
    {
        const char* name;
        long person;
        bool enabled;
    };
    const CCase cases[] = {{"the own node's person", 30, true}, {"another node's person", 31, false}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        COsobyForm* form = OpenPerson(u"Osoby.nOsoby = %1"_s.arg(c.person));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetControl(kNoveSpojeni)->isEnabled(), c.enabled);
        const int contacts = form->GetContactsList()->GetRowCount();
        // Sent even where the button is disabled, so the command itself must refuse and not just
        // the button.
        ZyrSendCommand(form, kNoveSpojeni);
        // Compares two truth values: the form must be in kPasted for the own node's person and
        // must not be for the other.
        EXPECT_EQ(form->GetState() == CZyrRecordView::kPasted, c.enabled);
        // The count stays the same in both cases, because a contact just begun stands in the row
        // controls and joins the list no sooner than at the save.
        EXPECT_EQ(form->GetContactsList()->GetRowCount(), contacts);
        // The first case ends with a contact begun and not saved, so its window is closed before
        // the next person is opened.
        form->window()->close();
    }
}

TEST_P(PersonFormViewTest, OpenedForAnOrganisationTheFormKeepsToIt)
{
    // Set before the form opens, since the form takes its organisation from this context as it
    // starts. The name is then filled in and read-only, and the buttons beside it are hidden.
    Param().SetCurOrg(10);
    COsobyForm* form = OpenNew();
    ASSERT_NE(form, nullptr);
    auto* organisation = dynamic_cast<CZyrEdit*>(form->GetControl(kNazOrg));
    ASSERT_NE(organisation, nullptr);
    EXPECT_EQ(organisation->GetText(), u"Krajský úřad"_s);
    EXPECT_TRUE(organisation->isReadOnly());
    EXPECT_FALSE(form->GetControl(kPickOrg)->isVisible());
    EXPECT_FALSE(form->GetControl(kOrgVice)->isVisible());
    ::Type(*form, kPrijmeni, u"Malá"_s);
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    // No organisation was typed, so the 10 stored here can come only from the context.
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Osoby WHERE Prijmeni = 'Malá'"_s), QStringList{u"10"_s});
}

// An organisation name that no organisation holds, typed into a person's form: a new person's save adds exactly that
// organisation, told so when the field is left, and links the person to it; a stored person's organisation is fixed,
// and the field says so by its name as it is typed into and keeps the stored one. No other organisation changes.
TEST_P(PersonFormViewTest, AnOrganisationNameOfNoOrganisationIsAddedForANewPersonAndFixedForAStoredOne)
{
    // The first name contains apostrophes, so the lookup and the insert must handle them as text.
    // For the stored person the expected link stays Krajský úřad although another name was typed.
    const struct
    {
        const char* name;
        bool stored;
        QString typed;
        QStringList told;
        QStringList links;
    } cases[] = {
        {"a new person",
         false,
         u"Obecní úřad 'Horní' Lhota"_s,
         {ZyrUiFormatString(kStrAddedToCodeList, u"Organizace"_s, u"Obecní úřad 'Horní' Lhota"_s)},
         {u"Obecní úřad 'Horní' Lhota"_s}},
        {"a stored person",
         true,
         u"Hasičský sbor Dolní Lhota"_s,
         {ZyrUiFormatString(kStrFixedAfterSave, u"\"Organizace\""_s)},
         {u"Krajský úřad"_s}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Key and name are taken together, so a renamed organisation would be noticed as well as a
        // deleted one. Read in each round, because the first case adds a row that the second must
        // find unchanged.
        const QStringList organisations = Rows(u"SELECT nOrg, NazOrg FROM Org ORDER BY nOrg"_s);
        COsobyForm* form = test.stored ? OpenPerson(u"Osoby.nOsoby = 30"_s) : OpenNew();
        ASSERT_NE(form, nullptr);
        if (!test.stored)
            ::Type(*form, kPrijmeni, u"Malá"_s);
        auto* field = dynamic_cast<CZyrEdit*>(form->GetControl(kNazOrg));
        ASSERT_NE(field, nullptr);
        m_boxes.m_texts.clear();
        field->setFocus();
        // With the old text selected, the first key replaces it; otherwise the letters would be
        // added to the name already there.
        field->selectAll();
        TypeKeys(field, test.typed);
        ZyrSendCommand(form, kCmdSave);
        // Typing may raise the same message more than once, so the test compares which messages
        // came and not how often.
        m_boxes.m_texts.removeDuplicates();
        EXPECT_EQ(m_boxes.m_texts, test.told);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << Boxes().toStdString();
        const QString person = test.stored ? u"p.nOsoby = 30"_s : u"p.Prijmeni = 'Malá'"_s;
        EXPECT_EQ(Rows(u"SELECT o.NazOrg FROM Osoby p JOIN Org o ON o.nOrg = p.nOrg WHERE "_s + person), test.links);
        const QStringList now = Rows(u"SELECT nOrg, NazOrg FROM Org ORDER BY nOrg"_s);
        // The new person's case must add one row and the stored person's none. Together with the
        // loop below, this proves that the earlier rows are all there with the same names.
        EXPECT_EQ(now.size(), organisations.size() + (test.stored ? 0 : 1));
        for (const QString& organisation : organisations)
            EXPECT_TRUE(now.contains(organisation)) << organisation.toStdString();
    }
}

TEST_P(PersonFormViewTest, TheAddressSearchAndTheClearanceAndQualificationOpenTheirTemplates)
{
    COsobyForm* form = OpenPerson(u"Osoby.nOsoby = 30"_s);
    ASSERT_NE(form, nullptr);
    // Created after the person's form is open, so the records hold just the views that the
    // commands below open.
    COpenRecorder recorder;
    ZyrSendCommand(form, kCmdBeginEdit);
    ::Type(*form, kMistoTrv, u"lhota;praha"_s);
    ::Type(*form, kUlicePrech, u"O'Brienova"_s);
    ZyrSendCommand(form, kHledatTrv);
    ZyrSendCommand(form, kHledatPrech);
    // Zeroed first, so that finding 30 afterwards proves the command set it. The value is read
    // before the next command can change it.
    Param().SetCurOsoby(0);
    ZyrSendCommand(form, kKvalifikace);
    const long person = Param().GetCurOsoby();
    ZyrSendCommand(form, kBezpOpravneni);
    const QStringList picks = OpenedPicks(recorder);
    ASSERT_EQ(picks.size(), 2);
    // Each search asks for buildings sorted by name, with the condition of its own fields.
    // Buildings are a register above this one: the table they stand in is enough here.
    Db().ExecuteSQL(
        u"CREATE TABLE Budovy (nBudovy INTEGER, gBudovy VARCHAR(36), NazBudovy VARCHAR(50), nAdresy INTEGER)"_s);
    // Town and street, parted by a bar, for buildings 40, 41 and 42. The towns typed as
    // lhota;praha match 40 and 41, so the semicolon separates alternatives and case is ignored.
    // The street of the other address, O'Brienova, matches 41 alone.
    const QStringList addresses = {u"Lhota|Hlavní"_s, u"Praha|O'Brienova"_s, u"Brno|Lhotecká"_s};
    for (int i = 0; i < addresses.size(); ++i) {
        const QString n = QString::number(40 + i);
        // Town and street go in as complete SQL literals, because the apostrophe in O'Brienova
        // would otherwise end the text early.
        Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, Misto, Ulice) VALUES (%1, 'G-A-%1', %2, %3)"_s.arg(
            n, SqlTextLiteral(addresses[i].section(u'|', 0, 0)), SqlTextLiteral(addresses[i].section(u'|', 1, 1))));
        Db().ExecuteSQL(
            u"INSERT INTO Budovy (nBudovy, gBudovy, NazBudovy, nAdresy) VALUES (%1, 'G-B-%1', 'B%1', %1)"_s.arg(n));
    }
    const struct
    {
        QString source;
        QStringList buildings;
    } searches[] = {{u"9020"_s, {u"40"_s, u"41"_s}}, {u"9021"_s, {u"41"_s}}};
    for (int i = 0; i < 2; ++i) {
        // A recorded pick has four parts: the template, the source, the condition and the sort
        // order. A bar inside the condition would yield more parts and fail the count.
        const QStringList pick = picks[i].split(u'|');
        ASSERT_EQ(pick.size(), 4);
        EXPECT_EQ(pick[0], QString::number(kTplBudovyList));
        EXPECT_EQ(pick[1], searches[i].source);
        EXPECT_EQ(pick[3], u"Budovy.NazBudovy"_s);
        // The condition is run against the seeded rows and not compared as text, so its wording
        // may change as long as it finds the same buildings. The join provides both tables that it
        // may refer to.
        EXPECT_EQ(Rows(u"SELECT Budovy.nBudovy FROM Budovy LEFT OUTER JOIN Adresy ON Budovy.nAdresy = "
                       "Adresy.nAdresy WHERE "_s +
                       pick[2] + u" ORDER BY Budovy.nBudovy"_s),
                  searches[i].buildings);
    }
    // The order is that of the commands: two address searches at 0 and 1, then the qualification
    // at 2 and the clearance at 3.
    ASSERT_EQ(recorder.m_opened.size(), 4u);
    EXPECT_EQ(recorder.m_opened[2].templateId, kTplPopOsobyKvalForm);
    EXPECT_EQ(person, 30) << "the qualification is of the form's person";
    EXPECT_EQ(recorder.m_opened[3].templateId, kTplOsobyBezpForm);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit) << "an edited person is not saved";
}

TEST_P(PersonFormViewTest, TheOrganisationStructureAndForceResourceCommandsOpenTheirViewsWithTheirContext)
{
    // Volný holds no function: the structure opens with the context organisation as it was.
    Db().ExecuteSQL(
        u"INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, nOrg, nUzlu) VALUES (32, 'P32', 'Volný', 10, %1)"_s.arg(
            m_nOwnNode));
    // A command passes on at most one context: the structure organisation 10, the forces function
    // 40 or person 30, and the rest stays 0. The commands save the edited person before opening
    // their view, except the one for the organisation, which leaves the form in kEdit.
    const struct
    {
        const char* what;
        long person;
        int command;
        int opened;
        long org;
        long contextPerson;
        long contextFunction;
        bool saves;
    } cases[] = {
        {"structure of the unit's organisation", 30, kOrgStruktVice, kTplOrgStruktTreeOrg, 10, 0, 0, true},
        {"structure without a function", 32, kOrgStruktVice, kTplOrgStruktTreeOrg, 0, 0, 0, true},
        {"forces of the function", 30, kZdrojeSil, kTplZdrojeSilyList, 0, 0, 40, true},
        {"forces of the person", 30, kOdstranitSily, kTplZdrojeSilyList, 0, 30, 0, true},
        {"the organisation", 30, kOrgVice, kTplOrgExtForm, 0, 0, 0, false},
    };
    COpenRecorder recorder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The view opened last would have reset the context the form passed on.
        Param().SetCurOrg(0);
        COsobyForm* form = OpenPerson(u"Osoby.nOsoby = %1"_s.arg(c.person));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        // The position of the case becomes the typed title, so it differs in every round. In the
        // last case 4 is typed and not saved, and the title stored by the case before, 3, cannot
        // be mistaken for it.
        const QString title = QString::number(&c - cases);
        ::Type(*form, kTitulPred, title);
        // Zeroed right before the command, after the form has opened, so the values read below are
        // those that the command passed on.
        Param().SetCurOsoby(0);
        Param().SetCurFunkce(0);
        recorder.m_opened.clear();
        ZyrSendCommand(form, c.command);
        // The comparison is with a list of one pair, so it also fails if the command opens a
        // second view or none.
        EXPECT_EQ(OpenedOrgs(recorder), (std::vector<std::pair<int, long>>{{c.opened, c.org}}));
        EXPECT_EQ(Param().GetCurOsoby(), c.contextPerson);
        EXPECT_EQ(Param().GetCurFunkce(), c.contextFunction);
        EXPECT_EQ(form->GetState(), c.saves ? CZyrRecordView::kBrowse : CZyrRecordView::kEdit);
        // True only if the title of this round is in the database, which must agree with whether
        // the command saves.
        EXPECT_EQ(Rows(u"SELECT TitulPred FROM Osoby WHERE nOsoby = %1"_s.arg(c.person)) == QStringList{title},
                  c.saves);
        // The unit's organisation is the form's from then on.
        EXPECT_EQ(form->GetControl(kPickOrg)->isVisible(), c.org == 0);
    }

    // Without a function row there is no function to show the forces of.
    Param().SetCurOrg(0);
    COsobyForm* form = OpenNew();
    ASSERT_NE(form, nullptr);
    ::Type(*form, kNazOrg, u"Krajský úřad"_s);
    ::Type(*form, kPrijmeni, u"Bez funkce"_s);
    recorder.m_opened.clear();
    ZyrSendCommand(form, kZdrojeSil);
    EXPECT_TRUE(recorder.m_opened.empty());
    // The person is stored although no view opened: the save comes first, and only then does the
    // missing function stop the command.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE Prijmeni = 'Bez funkce'"_s), QStringList{u"1"_s});
}

// Opens the same person under both editions and compares which controls can be seen.
TEST_P(PersonFormViewTest, TheClientAuthoritysEditionHidesClearanceCovidRoomMunicipalitiesAndRaDevi)
{
    // These controls are visible without the TPKV edition and hidden with it, as the comparison
    // with !tpkv below shows. The second list holds controls hidden in both.
    const int tpkvOnly[] = {kBezpOpravneni, kJeCovidPass, kPoznCovidPass, kMistnostZkpn, kNazOrpTrv,  kNazOrpPrech,
                            kOkresTrv,      kKrajTrv,     kDetach,        kKrajPrech,    kKodBezpProv};
    const int hidden[] = {kJeVojak, kVojenskeUdaje, kPocetDeti, kPohlavi};
    for (const bool tpkv : {false, true}) {
        SCOPED_TRACE(tpkv);
        // The edition is replaced before the form opens, so that the form is built under the
        // edition being tested.
        m_shell.m_pEdition = std::make_unique<CTestProductVersion>(tpkv ? u"TPKV"_s : QString());
        COsobyForm* form = OpenPerson(u"Osoby.nOsoby = 30"_s);
        ASSERT_NE(form, nullptr);
        for (const int id : tpkvOnly)
            EXPECT_EQ(form->GetControl(id)->isVisible(), !tpkv) << id;
        for (const int id : hidden)
            EXPECT_FALSE(form->GetControl(id)->isVisible()) << id;
        // These two must stay visible in both editions, which guards against hiding too much.
        EXPECT_TRUE(form->GetControl(kKvalifikace)->isVisible());
        EXPECT_TRUE(form->GetControl(kMistnost)->isVisible());
    }
}

// A new person's unit typed by its name is the unit of the person's organisation of that name, right under the root
// or deeper, and its function is linked with it; a unit only another organisation has is refused by the field's name.
// Nothing is created.
TEST_P(PersonFormViewTest, ATypedUnitOfThePersonsOrganisationIsLinkedAtAnyDepth)
{
    for (const QString& sql : {
             // Unit 26 hangs under 21 and 27 under 26, which gives organisation 10 units at
             // growing depth. Unit 25 belongs to organisation 11 and is the one to be refused.
             u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (11, 'O11', 'Hasiči', %1)"_s,
             u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, nUzlu) VALUES "
             "(24, 'S24', 11, NULL, 'Sbor', %1), (25, 'S25', 11, 24, 'Výjezd', %1), "
             "(26, 'S26', 10, 21, 'Oddělení', %1), (27, 'S27', 10, 26, 'Skupina', %1)"_s,
             u"INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, PorFunkce, nOrgStrukt, nUzlu) VALUES "
             "(41, 'F41', 'Velitel', 1, 25, %1), (42, 'F42', 'Vedoucí', 1, 26, %1), (43, 'F43', 'Technik', 1, 27, "
             "%1)"_s,
         })
        Db().ExecuteSQL(sql.arg(m_nOwnNode));
    const QString counts = u"SELECT (SELECT COUNT(*) FROM OrgStrukt), (SELECT COUNT(*) FROM Funkce)"_s;
    const QStringList stored = Rows(counts);
    // An empty refused text marks a case that must succeed, and linked then holds the key of the
    // expected function. For Výjezd the list is empty, as nothing may be linked.
    const struct
    {
        const char* unit;
        const char* function;
        const char* surname;
        QString refused;
        QStringList linked;
    } cases[] = {
        {"Odbor krizového řízení", "Referent", "První", {}, {u"40"_s}},
        {"Oddělení", "Vedoucí", "Druhá", {}, {u"42"_s}},
        {"Skupina", "Technik", "Třetí", {}, {u"43"_s}},
        {"Výjezd",
         "Velitel",
         "Čtvrtý",
         u"Název org. jednotky s hodnotou \"Výjezd\" není uveden v číselníku,\nzadejte tuto hodnotu do číselníku nebo "
         "číselník aktualizujte !"_s,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        COsobyForm* form = OpenNew();
        ASSERT_NE(form, nullptr);
        ::Type(*form, kNazOrg, u"Krajský úřad"_s);
        ::Type(*form, kPrijmeni, QString::fromUtf8(c.surname));
        ::Type(*form, kNazOrgStrukt, QString::fromUtf8(c.unit));
        ::Type(*form, kNazFunkce, QString::fromUtf8(c.function));
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        // value(0) is an empty string when no message came, so this one comparison covers the
        // silent cases and the refusal alike.
        EXPECT_EQ(m_boxes.m_texts.value(0), c.refused) << Boxes().toStdString();
        EXPECT_EQ(form->GetState(), c.refused.isEmpty() ? CZyrRecordView::kBrowse : CZyrRecordView::kNew);
        // The surname differs in each case, so the query finds only the function linked in this
        // round.
        EXPECT_EQ(Rows(u"SELECT f.nFunkce FROM OsobyFunkce f JOIN Osoby o ON o.nOsoby = f.nOsoby WHERE o.Prijmeni = "
                       "'%1'"_s.arg(QString::fromUtf8(c.surname))),
                  c.linked);
        // Compared with the counts taken before the first case, since none of the cases may add a
        // unit or function.
        EXPECT_EQ(Rows(counts), stored);
    }
}

// Tests written with TEST_P run only for the parameters they are instantiated with, so without
// this line none of the cases above would run.
ZYR_INSTANTIATE_DATABASE_TESTS(PersonFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
