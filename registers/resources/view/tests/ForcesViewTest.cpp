/*
 * Checks the list of forces and its forms on a small set of organisations, persons and forces with
 * fixed keys. The context keys set through Param() before a list or form opens decide what it
 * shows or starts with, so the tests set them first and then open the view. Saves are checked in
 * the tables as well as in the message boxes, and the opens a list asks for are caught by a
 * recorder. The highest force key seeded is 14, which is how the tests tell a newly saved force
 * from the seeded ones.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/forces/ZdrojeSilyForm.h"
#include "registers/resources/view/forces/ZdrojeSilyList.h"
#include "registers/resources/view/tests/ListColumn.h"
#include "registers/resources/view/tests/RecordedOpens.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// An organisation with a unit under its root and a function there, held by Jan Novák; Eva Malá
// of the same organisation without a function; a group; three forces: Novák's in his function and
// group, Malá's, and one known by its name alone.
class ForcesViewTest : public EntityBaseTest
{
protected:
    // Rows go in from the referenced to the referring: organisations, units, function, persons,
    // the person's function, group, and last the resources that point to them.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči'), "
                        "(2, 'G-O-2', %1, 'Záchranáři')"_s.arg(node));
        // The root unit gets its own statement ahead of unit 6, which names it as its superior
        // (nOrgStruktVys = 5).
        Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, nOrgStruktVys) "
                        "VALUES (5, 'G-OS-5', %1, 1, 'Hasiči', NULL)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, nOrgStruktVys) "
                        "VALUES (6, 'G-OS-6', %1, 1, 'Výjezd', 5)"_s.arg(node));
        // The function hangs on unit 6 and not on the organisation directly; organisation 1 is
        // reached only through that unit.
        Db().ExecuteSQL(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
                        "(7, 'G-F-7', %1, 6, 'Velitel')"_s.arg(node));
        Db().ExecuteSQL(
            u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Jmeno, Prijmeni) VALUES "
            "(2, 'G-P-2', %1, 1, 'OS2', 'Jan', 'Novák'), (3, 'G-P-3', %1, 1, 'OS3', 'Eva', 'Malá')"_s.arg(node));
        // This row makes Novák the holder of function 7. The test that picks him relies on it to
        // get the function and the unit along with the person.
        Db().ExecuteSQL(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
                        "(1, 'G-OF-1', %1, 2, 7)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
                        "(3, 'G-SK-3', %1, 'KS01', 'Povodně')"_s.arg(node));
        // Row 14 has KodTypu 2 while the three forces have 0. It shares organisation 1 and group 3
        // with force 11, so a list of forces narrowed to either of them must still leave it out.
        // Force 11 alone has counts, 5 and 2, for the computed column.
        Db().ExecuteSQL(
            u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrg, nOrgStrukt, "
            "nFunkce, nOsoby, nSkupiny, PorSkupiny, MnoDodPoz, MnoDodSml) VALUES "
            "(11, 'G-A-11', %1, 0, 'S1', 'Velitel výjezdu', 1, 6, 7, 2, 3, 1, 5, 2), "
            "(12, 'G-A-12', %1, 0, 'S2', 'Hasička', 1, NULL, NULL, 3, NULL, NULL, NULL, NULL), "
            "(13, 'G-A-13', %1, 0, 'S3', 'Hlídka', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
            "(14, 'G-A-14', %1, 2, 'SL1', 'Ostraha', 1, NULL, NULL, NULL, 3, NULL, NULL, NULL)"_s.arg(node));
        Param().SetCurNode(m_nOwnNode);
    }

    // The filter is empty, so whatever narrows the list comes from the context keys set before
    // this call.
    CZdrojeSilyList* OpenList()
    {
        return OpenInFrame<CRsAnZdrojeSily>(m_frames, new CZdrojeSilyList, kTplZdrojeSilyList, QString());
    }
    // Form is the class to create, and templateId has to be the template that belongs to it. The
    // result is typed as the base form, so that Edit() and Text() serve both the ordinary and the
    // new-force form.
    template <typename Form> CZdrojeSilyForm* OpenForm(const QString& filter, int templateId)
    {
        return OpenInFrame<CRsAnZdrojeSily>(m_frames, new Form, templateId, filter);
    }
    static CZyrEdit* Edit(CZdrojeSilyForm* form, int id) { return dynamic_cast<CZyrEdit*>(form->GetControl(id)); }
    // A missing control gives "?" and not an empty text; otherwise a check for an emptied field
    // would pass when the field does not exist at all.
    static QString Text(CZdrojeSilyForm* form, int id)
    {
        CZyrEdit* edit = Edit(form, id);
        return edit ? edit->GetText() : u"?"_s;
    }
    QString LastBox() const { return m_boxes.m_texts.isEmpty() ? QString() : m_boxes.m_texts.last(); }
};

TEST_P(ForcesViewTest, TheListShowsItsColumnsInOrderWithTheNodeNameFirstForAllNodes)
{
    CZdrojeSilyList* list = OpenList();
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList captions = list->GetColumnCaptions();
    // Columns 0 to 5 are compared here and 13 to 19 below; together with the total of 32 and the
    // last caption they fix the order without listing everything twice.
    EXPECT_EQ(captions.mid(0, 6), (QStringList{u"Ident.zdr."_s, u"Název zdroje"_s, u"Je výk."_s, u"Je říd."_s,
                                               u"Ident. skupiny"_s, u"Poř."_s}));
    EXPECT_EQ(captions.mid(13, 7), (QStringList{u"Mno akt."_s, u"Mno akt. pož."_s, u"Mno k dod."_s, u"Mno dod. pož."_s,
                                                u"Mno dod. sml."_s, u"Mno nezaj."_s, u"Organizace zpracovatele"_s}));
    EXPECT_EQ(captions.size(), 32);
    EXPECT_EQ(captions.last(), u"Osoba aktualizace"_s);
    // Here the columns are asked for by field name, which ties each heading to the field behind
    // it. The caption checks above would not notice two fields swapped under the same headings.
    EXPECT_EQ(ListColumnHeads(list, {"IdeAnZdroje",
                                     "NazAnZdroje",
                                     "JeVyk",
                                     "JeRid",
                                     "IdeSkupiny",
                                     "PorSkupiny",
                                     "Org.NazOrg",
                                     "NazOrgStrukt",
                                     "NazFunkce",
                                     "varOsobyFullPrijmeni",
                                     "varOsobyFullPrijmeniTitulyZa",
                                     "Osoby.IdeOsoby",
                                     "PoznAnZdroje",
                                     "MnoStav",
                                     "MnoStavPoz",
                                     "MnoDod",
                                     "MnoDodPoz",
                                     "MnoDodSml",
                                     "MnoDodPoz-MnoDodSml",
                                     "OrgZpr.NazOrg",
                                     "Prac.IdePracov",
                                     "Prac.NazPracov",
                                     "Prac.MistnostPracov",
                                     "Prac.JeKrizRiz",
                                     "Prac.JeObnova",
                                     "PracBud.IdeBudovy",
                                     "PracBud.NazBudovy",
                                     "NazOrp",
                                     "AdrPrac.Misto",
                                     "IdeSmlouvy",
                                     "AnZdroje.w_datupd",
                                     "AnZdroje.w_osoupd"}),
              (QStringList{u"Ident.zdr. 65"_s,
                           u"Název zdroje 200"_s,
                           u"Je výk. 50"_s,
                           u"Je říd. 50"_s,
                           u"Ident. skupiny 100"_s,
                           u"Poř. 35"_s,
                           u"Název organizace 102"_s,
                           u"Název org.jedn. 100"_s,
                           u"Název funkce 100"_s,
                           u"Příjmení a jméno 150"_s,
                           u"Příjmení a jméno, tituly 150"_s,
                           u"Ident.os. 80"_s,
                           u"Poznámka ke zdroji síly 150"_s,
                           u"Mno akt. 80"_s,
                           u"Mno akt. pož. 80"_s,
                           u"Mno k dod. 80"_s,
                           u"Mno dod. pož. 85"_s,
                           u"Mno dod. sml. 81"_s,
                           u"Mno nezaj. 80"_s,
                           u"Organizace zpracovatele 150"_s,
                           u"Ident. pracoviště 97"_s,
                           u"Název pracoviště 150"_s,
                           u"Místnost pracoviště 111"_s,
                           u"Pro kriz.řízení ? 88"_s,
                           u"Pro obnovu ? 80"_s,
                           u"Ident. budovy 85"_s,
                           u"Název budovy (areálu) 200"_s,
                           u"Obec s r.p. 100"_s,
                           u"Obec 120"_s,
                           u"Číslo smlouvy 130"_s,
                           u"Datum aktualizace 120"_s,
                           u"Osoba aktualizace 120"_s}));
    // Forces without a group come first; the unsecured count is computed.
    EXPECT_EQ(ListColumnTexts(list, "IdeAnZdroje"), (QStringList{u"S3"_s, u"S2"_s, u"S1"_s}));
    // The rows are in the order S3, S2, S1 checked above. S3 has no person, so its name is blank
    // and not missing from the list.
    EXPECT_EQ(ListColumnTexts(list, "varOsobyFullPrijmeni"), (QStringList{u""_s, u"Malá Eva"_s, u"Novák Jan"_s}));
    // S1 is the last row: 5 in MnoDodPoz minus 2 in MnoDodSml gives 3. Comparing numbers keeps the
    // check independent of how the decimals are written.
    EXPECT_EQ(ListColumnTexts(list, "MnoDodPoz-MnoDodSml").last().toDouble(), 3.0);

    auto* all = new CZdrojeSilyList;
    // Set before the list is opened, as the flag changes which columns it has. The node's name
    // then takes the first place and moves the identifier to the second.
    all->SetAllNodes(true);
    ASSERT_TRUE(OpenInFrame<CRsAnZdrojeSily>(m_frames, all, kTplZdrojeSilyList, QString()));
    EXPECT_EQ(all->GetColumnCaptions().mid(0, 2), (QStringList{u"Název uzlu"_s, u"Ident.zdr."_s}));

    // The general tables offer the filler column and the person's full name besides.
    auto* catalogue = new CZdrojeSilyList;
    // This flag too must precede the opening. The plain list from the start of the test serves as
    // the counterpart: its captions must not contain the filler column.
    catalogue->SetExtraColumnsFlag(true);
    ASSERT_TRUE(OpenInFrame<CRsAnZdrojeSily>(m_frames, catalogue, kTplZdrojeSilyList, QString()));
    const QStringList offered = catalogue->GetColumnCaptions();
    EXPECT_TRUE(offered.contains(u"_Prázdný sloupec"_s)) << offered.join(u'|').toStdString();
    EXPECT_TRUE(offered.contains(u"Jméno a příjmení"_s)) << offered.join(u'|').toStdString();
    EXPECT_FALSE(captions.contains(u"_Prázdný sloupec"_s));
    EXPECT_EQ(ListColumnTexts(catalogue, "varOsobyFull"), (QStringList{u""_s, u"Eva Malá"_s, u"Jan Novák"_s}));
}

TEST_P(ForcesViewTest, OpenedForARecordTheListShowsOnlyItsForces)
{
    // A pointer to the setter lets one loop run through the different kinds of context.
    // Organisation 1 gives two forces because both S1 and S2 carry nOrg 1, while unit, function,
    // person and group each lead to S1 alone. Key 0 means no restriction and brings back all
    // three.
    const struct
    {
        const char* name;
        void (CQelParam::*set)(long);
        long key;
        QStringList idents;
    } cases[] = {
        {"person", &CQelParam::SetCurOsoby, 2, {u"S1"_s}},
        {"function", &CQelParam::SetCurFunkce, 7, {u"S1"_s}},
        {"group", &CQelParam::SetCurSkupiny, 3, {u"S1"_s}},
        {"organisation", &CQelParam::SetCurOrg, 1, {u"S2"_s, u"S1"_s}},
        {"unit", &CQelParam::SetCurOrgStrukt, 6, {u"S1"_s}},
        {"no key", &CQelParam::SetCurOsoby, 0, {u"S3"_s, u"S2"_s, u"S1"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case expects all three forces although the earlier rounds set a person, a
        // function, a group, an organisation and a unit. No key from an earlier round may
        // therefore still narrow the list when it is opened.
        Param().SetCurNode(m_nOwnNode);
        (Param().*c.set)(c.key);
        CZdrojeSilyList* list = OpenList();
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(ListColumnTexts(list, "IdeAnZdroje"), c.idents);
    }
}

TEST_P(ForcesViewTest, ANewForceFromAGroupsListStartsInThatGroup)
{
    COpenRecorder recorder;
    Param().SetCurSkupiny(3);
    CZdrojeSilyList* ofGroup = OpenList();
    ASSERT_TRUE(ofGroup);
    // The context moves to group 9 after the list was opened for group 3. The new force must still
    // get 3, so the list has to keep the group it was opened with and not read the context again
    // at the command.
    Param().SetCurSkupiny(9);
    ZyrSendCommand(ofGroup, kCmdNew);
    Param().SetCurSkupiny(0);
    CZdrojeSilyList* plain = OpenList();
    ASSERT_TRUE(plain);
    // The reverse case: the list was opened without a group, and a group that enters the context
    // later must not slip into its new force.
    Param().SetCurSkupiny(9);
    ZyrSendCommand(plain, kCmdNew);
    // Each pair is the template asked for and the group passed with it, in the order of the two
    // commands.
    EXPECT_EQ(OpenedGroups(recorder),
              (std::vector<std::pair<int, long>>{{kTplZdrojeSilyFormAdd, 3}, {kTplZdrojeSilyFormAdd, 0}}));

    // The new-force form takes the context group as its group.
    for (const long group : {3L, 0L}) {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurSkupiny(group);
        // No seeded force has the key 0, so the filter finds nothing and the form starts on a new
        // record.
        CZdrojeSilyForm* form = OpenForm<CZdrojeSilyFormAdd>(u"AnZdroje.nAnZdroje = 0"_s, kTplZdrojeSilyFormAdd);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        // Group 3 fills in its identifier and name from the seeded row; with 0 both fields stay
        // empty.
        EXPECT_EQ(Text(form, kIdeSkupiny), group ? u"KS01"_s : QString());
        EXPECT_EQ(Text(form, kNazSkupiny), group ? u"Povodně"_s : QString());
    }
}

TEST_P(ForcesViewTest, SavingChecksTheOwnerTheNameAndTheCountsOfOnePerson)
{
    // Only the last case saves a force, and it has to stay last: its row remains in the table, and
    // a refused case after it would find that row where it expects none. The two count cases
    // belong together: 2 is refused once a surname makes the force a single person, but accepted
    // for an organisation alone.
    const struct
    {
        const char* name;
        // Control ids with the text to put in them, typed in the given order.
        std::vector<std::pair<int, QString>> typed;
        QString message; // empty: the force is saved
    } cases[] = {
        {"first name alone", {{kJmeno, u"Jan"_s}}, u"Pole \"Název organizace\" není vyplněné !"_s},
        {"function without unit",
         {{kNazOrg, u"Hasiči"_s}, {kNazFunkce, u"Velitel"_s}},
         u"Pole \"Název org. jednotky\" není vyplněné !"_s},
        {"first name with organisation",
         {{kNazOrg, u"Hasiči"_s}, {kJmeno, u"Jan"_s}},
         u"Pole \"Příjmení\" není vyplněné !"_s},
        {"no owner and no name", {{kMnoStav, u"1"_s}}, u"Pole \"Název zdroje\" není vyplněné !"_s},
        {"one person counted twice",
         {{kNazOrg, u"Hasiči"_s}, {kPrijmeni, u"Nový"_s}, {kMnoStav, u"2"_s}},
         u"Vložte prosím celé číslo mezi 0 a 1."_s},
        {"an organisation counted twice", {{kNazOrg, u"Hasiči"_s}, {kMnoStav, u"2"_s}}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Param().SetCurNode(m_nOwnNode);
        CZdrojeSilyForm* form = OpenForm<CZdrojeSilyFormAdd>(u"AnZdroje.nAnZdroje = 0"_s, kTplZdrojeSilyFormAdd);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        for (const auto& [id, text] : c.typed)
            Edit(form, id)->setText(text);
        // Cleared after the typing, so that the checks below see only what the save itself
        // reports.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        // Keys above 14 can only come from a save in this test. A refused save must show its
        // message and also leave the table unchanged.
        const QStringList saved = Rows(u"SELECT MnoStav FROM AnZdroje WHERE nAnZdroje > 14"_s);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
            ASSERT_EQ(saved.size(), 1);
            EXPECT_EQ(saved.first().toDouble(), 2.0);
        } else {
            EXPECT_EQ(LastBox(), c.message);
            EXPECT_EQ(saved, QStringList());
        }
    }
}

TEST_P(ForcesViewTest, AFunctionTypedWithItsUnitIsAddedUnderThatUnit)
{
    CZdrojeSilyForm* form = OpenForm<CZdrojeSilyFormAdd>(u"AnZdroje.nAnZdroje = 0"_s, kTplZdrojeSilyFormAdd);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // The organisation and the unit exist under these names, but no function Strojník does. The
    // save has to resolve the first two to their keys and create the third.
    Edit(form, kNazOrg)->setText(u"Hasiči"_s);
    Edit(form, kNazOrgStrukt)->setText(u"Výjezd"_s);
    Edit(form, kNazFunkce)->setText(u"Strojník"_s);
    ZyrSendCommand(form, kCmdSave);
    // The inner join returns the force only if it points to an existing function. "1|6|Strojník"
    // stands for organisation 1, unit 6 and the name of the added function.
    EXPECT_EQ(Rows(u"SELECT AnZdroje.nOrg, AnZdroje.nOrgStrukt, Funkce.NazFunkce FROM AnZdroje JOIN Funkce ON "
                   u"Funkce.nFunkce = "
                   "AnZdroje.nFunkce WHERE nAnZdroje > 14"_s),
              QStringList{u"1|6|Strojník"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
    // The function's own row must carry the unit too. A force with the right unit could otherwise
    // hide a function that was added without one.
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt FROM Funkce WHERE NazFunkce = 'Strojník'"_s), QStringList{u"6"_s});
}

TEST_P(ForcesViewTest, APickedPersonBringsTheOwnersAndAnotherOrganisationClearsThem)
{
    // Force 13 has neither an organisation nor a person, so any text that appears in the owner
    // fields below was brought by the pick.
    CZdrojeSilyForm* form = OpenForm<CZdrojeSilyForm>(u"AnZdroje.nAnZdroje = 13"_s, kTplZdrojeSilyForm);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // The form opens on an existing force, so editing is started before the pick changes its
    // fields.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    auto* force = static_cast<CRsAnZdroje*>(form->GetRecordset());
    // The persons as the picker's list reads them, with their functions.
    auto* surname = dynamic_cast<CPrijmeniFunkceEd*>(form->GetControl(kPrijmeni));
    ASSERT_TRUE(surname);
    CRsOsoby picked;
    picked.Initialize();
    picked.m_pOrg->SetUsed();
    // The surname control prepares the set before it is opened, so that the persons are read
    // together with their functions. With the set opened first, the preparation would come too
    // late for its query.
    surname->PrepareLookupSet(&picked);
    picked.SetKeyFilter(2);
    ASSERT_TRUE(picked.Open());
    // Hands the open record of person 2 to the form as if it had been chosen in the picker,
    // without showing the picker.
    form->ExchangeSingleControl(kPickOsoby, &picked, false, force->m_pOsoby);
    EXPECT_EQ(Text(form, kPrijmeni), u"Novák"_s);
    EXPECT_EQ(Text(form, kJmeno), u"Jan"_s);
    EXPECT_EQ(Text(form, kIdeOsoby), u"OS2"_s);
    // The rest follows from the person: Novák holds function 7, which lies in unit 6 of
    // organisation 1, hence Velitel, Výjezd and Hasiči.
    EXPECT_EQ(Text(form, kNazFunkce), u"Velitel"_s);
    EXPECT_EQ(Text(form, kNazOrgStrukt), u"Výjezd"_s);
    EXPECT_EQ(Text(form, kNazOrg), u"Hasiči"_s);

    CZyrEdit* organisation = Edit(form, kNazOrg);
    organisation->setText(u"Záchranáři"_s);
    // In Qt setText() does not emit textEdited, which is reserved for changes made by the user.
    // The signal is therefore sent by hand to make the form react as it would to typing.
    Q_EMIT organisation->textEdited(organisation->text());
    // The unit, the function and the person came with Hasiči and do not fit Záchranáři, so all
    // five fields must be emptied.
    for (const int id : {kNazOrgStrukt, kNazFunkce, kPrijmeni, kJmeno, kIdeOsoby})
        EXPECT_EQ(Text(form, id), QString()) << id;
}

ZYR_INSTANTIATE_DATABASE_TESTS(ForcesViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
