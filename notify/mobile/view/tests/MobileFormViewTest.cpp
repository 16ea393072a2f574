/*
 * Drives the form of one mobile resource against a database: refused saves, the owner taken from a
 * picked person, the lookup of a unit, the subordinate forces and the edition that hides some
 * switches. Tests of a new resource open the add form and send the New command; the others open
 * resource 10, which the base class stores. SetUp adds a force and a position to it. Results are
 * read from the controls, from the collected messages and from the tables.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "notify/mobile/view/MobileControlIds.h"
#include "notify/mobile/view/ZdrojeMobilForm.h"
#include "notify/mobile/view/tests/MobileTestSupport.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojeStru.h"
#include "registers/resources/view/forces/MobilSilyList.h"

#include <QTabWidget>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using F = CZdrojeMobilForm;

// The force "Velitel hlídky" (20, "S1") of Jan Novák in organisation "Hasiči", executive and managing.
class MobileFormViewTest : public MobileViewTest
{
protected:
    void SetUp() override
    {
        MobileViewTest::SetUp();
        // The base may have skipped the test or failed, and then there is no database to insert
        // into.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The force is of kind 0, so counts limited to kind 4 don't include it.
        Sql(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrg, nOsoby, "
            "JeVyk, JeRid) VALUES (20, 'G-A-20', #, 0, 'S1', 'Velitel hlídky', 1, 2, 'A', 'A')"_s);
        // Marked as the last position of resource 10; its time is what the form is expected to
        // show.
        Sql(u"INSERT INTO ShpZdroje (nShpZdroje, gShpZdroje, nUzlu, nAnZdroje, DatPozice, JePosledni, X, Y) VALUES "
            "(100, 'G-SZ-100', #, 10, {ts '2026-12-02 08:30:00'}, 'A', 14.5, 50.1)"_s);
    }
    template <typename Form> Form* Open(const QString& filter, int templateId)
    {
        // The node is set before the form is created, since the form opens its record during
        // OpenInFrame.
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsAnZdrojeMobily>(m_frames, new Form, templateId, filter);
    }
    static QString Text(CZyrRecordView* form, int id) { return ZyrGetWindowText(form->GetControl(id)); }
    static void SetText(CZyrRecordView* form, int id, const QString& text)
    {
        ZyrSetWindowText(form->GetControl(id), text);
    }
    // A grab of the form's page, for looking at.
    static void Grab(CZyrRecordView* form, int page, const QString& name)
    {
        // A form without tabs has just one page, so the page number is then ignored.
        if (QTabWidget* tabs = form->GetTabs())
            tabs->setCurrentIndex(page);
        // Lets the switched page be laid out and painted before the picture is taken.
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            form->window()->grab().save(folder + u"/"_s + name + u".png"_s);
    }
};

// Types too little in seven ways and expects the first message to name the field that is missing.
// A part of the owner makes other parts required: a first name alone asks for the organisation, a
// function within an organisation asks for the unit, and a first name within an organisation asks
// for the surname. A person's identifier without an organisation asks for the surname straight
// away, and a force's identifier asks for the force's name.
TEST_P(MobileFormViewTest, SavingIsRefusedInTheOrderOfTheChecksEachNamingItsCaption)
{
    struct Case
    {
        std::vector<std::pair<int, QString>> typed;
        QString message;
    };
    const QString name = u"Hlídka 9"_s;
    const QString imei = u"IMEI-9"_s;
    const std::vector<Case> cases = {
        {{}, u"Pole \"Název mob. zdroje\" není vyplněné !"_s},
        {{{kNazAnZdroje, name}}, u"Pole \"Ident./IMEI\" není vyplněné !"_s},
        {{{kNazAnZdroje, name}, {kIdeAnZdroje, imei}, {kJmenoMob, u"Jan"_s}},
         u"Pole \"Název organizace\" není vyplněné !"_s},
        {{{kNazAnZdroje, name}, {kIdeAnZdroje, imei}, {kNazOrgMob, u"Hasiči"_s}, {kNazFunkceMob, u"Velitel"_s}},
         u"Pole \"Název org.jedn.\" není vyplněné !"_s},
        {{{kNazAnZdroje, name}, {kIdeAnZdroje, imei}, {kNazOrgMob, u"Hasiči"_s}, {kJmenoMob, u"Jan"_s}},
         u"Pole \"Příjmení\" není vyplněné !"_s},
        {{{kNazAnZdroje, name}, {kIdeAnZdroje, imei}, {kIdeOsobyMob, u"OS-9"_s}},
         u"Pole \"Příjmení\" není vyplněné !"_s},
        {{{kNazAnZdroje, name}, {kIdeAnZdroje, imei}, {kIdeSily, u"S1"_s}}, u"Pole \"Název zdr.\" není vyplněné !"_s},
    };
    // A fresh form for each case, so that nothing typed in the previous one can satisfy a check.
    for (const Case& c : cases) {
        F* form = Open<CZdrojeMobilFormAdd>(QString(), kTplZdrojeMobilFormAdd);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ZyrSendCommand(form, kCmdNew);
        m_boxes.m_texts.clear();
        for (const auto& [id, text] : c.typed)
            SetText(form, id, text);
        ZyrSendCommand(form, kCmdSave);
        // Only the first message is compared, as it shows which check came first. With no message
        // value(0) is empty and the case fails.
        EXPECT_EQ(m_boxes.m_texts.value(0), c.message) << m_boxes.m_texts.join(u'|').toStdString();
        // The one resource of kind 4 is the stored resource 10, so a count of 1 proves that
        // nothing was added.
        EXPECT_EQ(Query(u"SELECT COUNT(*) FROM AnZdroje WHERE KodTypu = 4"_s), QStringList{u"1"_s})
            << c.message.toStdString();
        // Drops the form before the next case opens its own.
        m_frames.clear();
    }
    // The name and the identifier alone are enough.
    F* form = Open<CZdrojeMobilFormAdd>(QString(), kTplZdrojeMobilFormAdd);
    ASSERT_TRUE(form);
    ZyrSendCommand(form, kCmdNew);
    m_boxes.m_texts.clear();
    TypeAndCommit(*form, kNazAnZdroje, name);
    TypeAndCommit(*form, kIdeAnZdroje, imei);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // Without an owner the keys of the organisation and the person are stored as null, not as
    // zero.
    EXPECT_EQ(Query(u"SELECT KodTypu, nOrg, nOsoby FROM AnZdroje WHERE IdeAnZdroje = 'IMEI-9'"_s),
              QStringList{u"4|<NULL>|<NULL>"_s});
}

// Picks person 2 as the list of the surname field would and checks that the whole owner follows:
// first in the controls, then in the stored keys. Afterwards a different organisation must empty
// what depended on the old one.
TEST_P(MobileFormViewTest, APickedPersonFillsTheOwnersFunctionAndUnit)
{
    F* form = Open<CZdrojeMobilFormAdd>(QString(), kTplZdrojeMobilFormAdd);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ZyrSendCommand(form, kCmdNew);
    auto* resource = static_cast<CRsAnZdroje*>(form->GetRecordset());
    auto* surname = dynamic_cast<CPrijmeniFunkceEd*>(form->GetControl(kPrijmeniMob));
    ASSERT_TRUE(surname);
    // The person as the picker's list reads it, with its functions.
    CRsOsoby picked;
    picked.Initialize();
    picked.m_pOrg->SetUsed();
    // The surname field prepares the recordset itself and must do so before Open, so that the
    // functions are read along with the person.
    surname->PrepareLookupSet(&picked);
    picked.SetKeyFilter(2);
    ASSERT_TRUE(picked.Open());
    // Called with bSave false, which moves the values from the picked person into the form.
    form->ExchangeSingleControl(kPickPrijmeniMob, &picked, false, resource->m_pOsoby);
    QStringList shown;
    for (const int id : {kNazOrgMob, kIdeOsobyMob, kPrijmeniMob, kJmenoMob, kNazFunkceMob, kNazOrgStruktMob})
        shown << Text(form, id);
    EXPECT_EQ(shown, (QStringList{u"Hasiči"_s, u"OS2"_s, u"Novák"_s, u"Jan"_s, u"Velitel"_s, u"Směna A"_s}));
    TypeAndCommit(*form, kNazAnZdroje, u"Hlídka 9"_s);
    TypeAndCommit(*form, kIdeAnZdroje, u"IMEI-9"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // Only the name and the identifier were typed; organisation 1, unit 5, function 6 and person 2
    // all come from the pick.
    EXPECT_EQ(Query(u"SELECT nOrg, nOrgStrukt, nFunkce, nOsoby FROM AnZdroje WHERE IdeAnZdroje = 'IMEI-9'"_s),
              QStringList{u"1|5|6|2"_s});

    // Another organisation lets go of the owner under it.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    auto* organisation = dynamic_cast<CZyrEdit*>(form->GetControl(kNazOrgMob));
    ASSERT_TRUE(organisation);
    organisation->setText(u"Záchranáři"_s);
    // setText does not emit textEdited, which Qt keeps for changes made by the user, so the signal
    // is sent by hand to stand for typing.
    Q_EMIT organisation->textEdited(organisation->text());
    for (const int id : {kNazOrgStruktMob, kNazFunkceMob, kPrijmeniMob, kJmenoMob, kIdeOsobyMob})
        EXPECT_EQ(Text(form, id), QString()) << id;
}

TEST_P(MobileFormViewTest, AUnitIsLookedUpAmongTheSuperiorUnitsOfTheOrganisationTyped)
{
    F* form = Open<CZdrojeMobilFormAdd>(QString(), kTplZdrojeMobilFormAdd);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ZyrSendCommand(form, kCmdNew);
    auto* organisation = dynamic_cast<CZyrEdit*>(form->GetControl(kNazOrgMob));
    auto* unit = dynamic_cast<CZyrBoundEdit*>(form->GetControl(kNazOrgStruktMob));
    ASSERT_TRUE(organisation && unit);
    // The text is set without an edit signal: the condition is built from what the field holds at
    // the moment it is asked.
    organisation->setText(u"Hasiči"_s);
    const QString named = organisation->GetQueryCondition();
    // Every string contains the empty one, so without this the first check on the unit's condition
    // could pass with nothing in it.
    ASSERT_FALSE(named.isEmpty());
    const QString condition = unit->GetQueryCondition();
    EXPECT_TRUE(condition.contains(named)) << condition.toStdString();
    // Besides the organisation, the condition keeps only units that have a value in nOrgStruktVys.
    EXPECT_TRUE(condition.contains(u"nOrgStruktVys IS NOT NULL"_s)) << condition.toStdString();
}

// Follows one force through the form: picked into a new row, saved, listed and finally replaced by
// another new row. Along the way the force's flags may be shown but not changed.
TEST_P(MobileFormViewTest, ASubordinateForceIsAddedListedAndShownReadOnly)
{
    F* form = Open<CZdrojeMobilForm>(u"AnZdroje.nAnZdroje = 10"_s, kTplZdrojeMobilForm);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // The position stored in SetUp, written the Czech way without leading zeros in the day and the
    // hour.
    EXPECT_EQ(Text(form, kDatPozice), u"2.12.2026 8:30:00"_s);
    Grab(form, 0, u"1508-identifikace"_s);
    ZyrSendCommand(form, kNovaSila);
    CRsAnZdrojeSily force;
    force.Initialize();
    force.SetKeyFilter(20);
    ASSERT_TRUE(force.Open() && !force.IsEOF());
    // The force goes into the lower resource of the edited structure row, not into the mobile
    // resource itself.
    EXPECT_TRUE(form->ExchangeSingleControl(kPickIdeSily, &force, false, form->GetForceRow()->m_pAnZdrojeNiz));
    QStringList shown;
    for (const int id : {kIdeSily, kNazSilyZdr, kNazOrg, kPrijmeni, kJmeno, kIdeOsoby})
        shown << Text(form, id);
    EXPECT_EQ(shown, (QStringList{u"S1"_s, u"Velitel hlídky"_s, u"Hasiči"_s, u"Novák"_s, u"Jan"_s, u"OS2"_s}));
    auto* executive = dynamic_cast<CZyrButton*>(form->GetControl(kJeVyk));
    ASSERT_TRUE(executive);
    EXPECT_TRUE(executive->isChecked());
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // The saved row links resource 10 as the superior one with force 20.
    EXPECT_EQ(Query(u"SELECT nAnZdrojeVys, nAnZdroje, KodAnZdrojeStru FROM AnZdrojeStru"_s), QStringList{u"10|20|0"_s});
    // Saving the link must leave the force's own flags as they were.
    EXPECT_EQ(Query(u"SELECT JeVyk, JeRid FROM AnZdroje WHERE nAnZdroje = 20"_s), QStringList{u"A|A"_s});
    EXPECT_EQ(Rows(form->GetForceList(), {"NazAnZdroje", "IdeAnZdroje", "Prijmeni", "JeVyk"}),
              QStringList{u"Velitel hlídky|S1|Novák|A"_s});
    // A click on the read-only check box changes nothing.
    ZyrSendCommand(form, kCmdBeginEdit);
    executive->click();
    EXPECT_TRUE(executive->isChecked());
    Grab(form, 1, u"1508-sily"_s);
    // A new force row empties the force's data and its flags but keeps the identifier and name fields.
    ZyrSendCommand(form, kNovaSila);
    EXPECT_FALSE(executive->isChecked());
    EXPECT_EQ(Text(form, kNazOrg), QString());
    EXPECT_EQ(Text(form, kPrijmeni), QString());
}

TEST_P(MobileFormViewTest, ABasicEditionHidesTheSwitchesAndKeepsTheirStoredValues)
{
    // Set before the form is opened, so that the controls are already arranged for this edition.
    m_shell.m_pEdition = std::make_unique<CTestProductVersion>(u"ZAKLAD"_s);
    F* form = Open<CZdrojeMobilForm>(u"AnZdroje.nAnZdroje = 10"_s, kTplZdrojeMobilForm);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // isVisibleTo asks whether the control would show within the form, so the answer doesn't
    // depend on the form itself being on screen.
    for (const int id : {kKodMobEmailVyr, kZaslatKody, kJeEmail, kMobil, kJeEmailVyr, kJeMobilVyr, kMobRez})
        EXPECT_FALSE(form->GetControl(id)->isVisibleTo(form)) << id;
    EXPECT_TRUE(form->GetControl(kKodObdobi)->isVisibleTo(form));
    EXPECT_TRUE(form->GetControl(kKodMobEmail)->isVisibleTo(form));
    Grab(form, 0, u"1508-zaklad"_s);
    ZyrSendCommand(form, kCmdBeginEdit);
    SetText(form, kKodMobSpoje, u"+420600999999"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // Only the connection has changed. The five switches keep the mix of A and N they had, so a
    // hidden control must not be saved as an empty one.
    EXPECT_EQ(Query(u"SELECT KodMobSpoje, JeEmail, JeMobil, JeEmailVyr, JeMobilVyr, JeVzdAkt FROM AnZdroje WHERE "
                    "nAnZdroje = 10"_s),
              QStringList{u"+420600999999|A|N|A|N|A"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(MobileFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
