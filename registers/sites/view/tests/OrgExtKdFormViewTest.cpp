/*
 * Checks the organisation form, its add form and its flag sub-forms: what they show, which views
 * they open, and what a save writes or refuses. SetUp writes one organisation with contacts,
 * persons and map objects, and m_recorder catches the opens so that a test can inspect template,
 * filter and context. Tests open a form, send commands and type into fields, then compare
 * controls, recorded opens, message texts and SQL results. Recorded opens and messages pile up, so
 * they are cleared where a case has to count them anew.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/QelClientVersion.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgExtKdForm.h"
#include "registers/organisations/view/addressbook/OrgExtPredForms.h"
#include "registers/organisations/view/testkit/OpenedForms.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The firemen (1) with a main telephone and e-mail, two first contact persons and a map object
// without coordinates; a building whose address and map object a search may pick.
class OrgExtKdFormViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        // The required-field messages name the captions of the registers' string tables.
        static const bool registered = [] {
            // The static initialiser runs this once per process, however many tests use the
            // fixture, so the registers are not registered a second time.
            QelRegisterPersonsRegister();
            QelRegisterOrganisationsRegister();
            return true;
        }();
        EntityBaseTest::SetUp();
        if (!registered || IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // Map object 5 has JeXY 'N' and 6 has 'A': the tests use the first as the one without
        // coordinates and the second as the one with them. The organisation starts with 5, so a
        // pick that brings 6 is a visible change.
        Db().ExecuteSQL(
            u"INSERT INTO Shp (nShp, gShp, nUzlu, IdeShp, NazShp, JeXY) VALUES "
            "(5, 'G-S-5', %1, 'S-5', 'Bod bez', 'N'), (6, 'G-S-6', %1, 'S-6', 'Zbrojnice bod', 'A')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, IdeOrg, NazOrg, nShp) VALUES "
                        "(1, 'G-O-1', %1, 'HZS', 'Hasiči', 5)"_s.arg(node));
        // QString::arg replaces the lowest numbered place marker wherever it occurs, so the chain
        // fills %1 with the node, then %2 with the telephone type and %3 with the e-mail type. The
        // order of the calls must follow the numbers.
        Db().ExecuteSQL(
            u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nTypuSpoje, KodSpoje, JeHlavni) VALUES "
            "(1, 'G-K-1', %1, 1, %2, '950111222', 'A'), (2, 'G-K-2', %1, 1, %3, 'hasici@kolin.cz', 'A')"_s.arg(node)
                .arg(TypeKey(CRsSpoje::kTelefonGuid))
                .arg(TypeKey(CRsSpoje::kEmailGuid)));
        // Person 8 is written before 7, both with OrgKontakt '1', so that the order of writing and
        // the order of keys disagree and a test can tell which of them the form goes by. Nobody
        // has '2', which leaves the second contact empty.
        Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni, Jmeno, OrgKontakt) VALUES "
                        "(8, 'G-P-8', %1, 1, 'Veselý', 'Petr', '1'), (7, 'G-P-7', %1, 1, 'Novák', 'Jan', '1'), "
                        "(9, 'G-P-9', %1, 1, 'Malá', 'Eva', '3')"_s.arg(node));
        // Address 20 hangs on building 2 alone. The organisation is written without an address, so
        // one seen on its form must have been typed or picked.
        Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
                        "(20, 'G-A-20', %1, 'Kolín', '28002', 'Polní 5')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy, nShp) VALUES "
                        "(2, 'G-B-2', %1, 'Zbrojnice', 20, 6)"_s.arg(node));
        Param().SetCurNode(m_nOwnNode);
        // Reached only when the base set-up went through; after a skip the optional stays empty
        // and the reset in TearDown does nothing.
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The recorder goes before the base class tears down, because it was installed over a
        // document manager of the fixture.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }

    // Form class and template id have to match, and the defaults cover only the plain form: a
    // caller that names another class, such as COrgExtKdFormAdd, must pass its template too. The
    // tests check the result for null before using it.
    template <typename Form = COrgExtKdForm> Form* Open(const QString& filter, int templateId = kTplOrgExtKdForm)
    {
        return OpenInFrame<CRsOrg>(m_frames, new Form, templateId, filter);
    }
    static QString Text(CZyrRecordView* form, int id)
    {
        // The marker keeps an absent control apart from an empty field, which some tests expect as
        // QString().
        auto* edit = dynamic_cast<CZyrEdit*>(form->GetControl(id));
        return edit ? edit->text() : u"<none>"_s;
    }
    // The buildings that the condition of an address search selects, by key.
    QStringList Buildings(const QString& condition)
    {
        // The recorded filter is run as real SQL instead of being compared as text, so its wording
        // may change while its meaning is tested. The join brings in Adresy for conditions on
        // street and town, and the fixed order makes the result comparable.
        return Rows(u"SELECT Budovy.nBudovy FROM Budovy LEFT OUTER JOIN Adresy ON Budovy.nAdresy = Adresy.nAdresy "
                    "WHERE "_s +
                    condition + u" ORDER BY Budovy.nBudovy"_s);
    }
    // Shown on its tab page: not hidden by the form.
    static bool Shown(CZyrRecordView* form, int id)
    {
        // Testing isVisible would not do: it is false for a control on a tab page that is not in
        // front. isHidden ignores hidden parents, and an absent control counts as not shown.
        QWidget* control = form->GetControl(id);
        return control && !control->isHidden();
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// One form passes through three stages: what it shows at first, what saving a new name leaves
// alone, and what a refresh brings in from rows written meanwhile.
TEST_P(OrgExtKdFormViewTest, TheFormShowsTheMainContactsAndTheContactPersonsReadOnly)
{
    COrgExtKdForm* form = Open(u"Org.nOrg = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(form, kNazOrg), u"Hasiči"_s);
    EXPECT_EQ(Text(form, kTelefon), u"950111222"_s);
    EXPECT_EQ(Text(form, kEmailOrgExtKd), u"hasici@kolin.cz"_s);
    EXPECT_EQ(Text(form, kFax), QString());
    // Of two first contact persons the one with the lower key.
    EXPECT_TRUE(Text(form, kKontakt1).contains(u"Novák"_s)) << Text(form, kKontakt1).toStdString();
    // No person has OrgKontakt '2' yet; the one added further down fills this field.
    EXPECT_EQ(Text(form, kKontakt2), QString());
    EXPECT_TRUE(Text(form, kKontakt3).contains(u"Malá"_s));
    // Pictures are made only when the variable names a folder. One file is written per tab page,
    // numbered from 0, and nothing is checked on them.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
        auto* tabs = form->GetTabs();
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // The page number goes into the literal alone, since the member call binds tighter
            // than the plus, so a percent sign in the folder name is left as it is.
            form->window()->grab().save(folder + u"/1232-%1.png"_s.arg(page));
        }
    }

    // A changed name is saved; the details stay as they were.
    ZyrSendCommand(form, kCmdBeginEdit);
    ::Type(*form, kNazOrg, u"Hasiči Kolín"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Rows(u"SELECT NazOrg FROM Org WHERE nOrg = 1"_s), QStringList{u"Hasiči Kolín"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
    // The counts 2 and 3 are the fixture's: the telephone, e-mail and contact persons on the form
    // are display only, and saving the name must neither add nor drop any.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby"_s), QStringList{u"3"_s});

    // Contacts and persons changed in their own views (on the form's connection) show when the form
    // refreshes.
    CZyrDatabase* database = form->GetRecordset()->GetDatabase();
    database->ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni, Jmeno, OrgKontakt) VALUES "
                         "(10, 'G-P-10', %1, 1, 'Dvořák', 'Karel', '2')"_s.arg(m_nOwnNode));
    // Contact 3 belongs to the organisation and must turn up as its fax. Contact 4 has no
    // organisation, only person 10, so its number can reach the form only as part of that person's
    // text in the second contact field.
    database->ExecuteSQL(
        u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nOsoby, nTypuSpoje, KodSpoje, JeHlavni) VALUES "
        "(3, 'G-K-3', %1, 1, NULL, %2, '950111333', 'A'), (4, 'G-K-4', %1, NULL, 10, %3, '603000000', 'A')"_s
            .arg(m_nOwnNode)
            .arg(TypeKey(CRsSpoje::kFaxGuid))
            .arg(TypeKey(CRsSpoje::kMobilGuid)));
    ZyrSendCommand(form, kCmdRefresh);
    EXPECT_EQ(Text(form, kFax), u"950111333"_s);
    EXPECT_TRUE(Text(form, kKontakt2).contains(u"Dvořák"_s)) << Text(form, kKontakt2).toStdString();
    EXPECT_TRUE(Text(form, kKontakt2).contains(u"603000000"_s)) << Text(form, kKontakt2).toStdString();
}

TEST_P(OrgExtKdFormViewTest, ANewOrganisationIsSavedBeforeItsContactsOpenAndNotWithoutAName)
{
    // Key 0 matches no row, the only organisation being 1. Whether the form is then already in the
    // new state is left open: the command below is sent only when it is needed.
    auto* form = Open<COrgExtKdFormAdd>(u"Org.nOrg = 0"_s, kTplOrgExtKdFormAdd);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    if (form->GetState() != CZyrRecordView::kNew)
        ZyrSendCommand(form, kCmdNew);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);

    // The views that need a key do nothing on an unsaved organisation, nor do they save it.
    for (const int command : {kZdrojeSil, kSmlouvy, kPodrizenaPracoviste, kBudovyVlastni, kBudovyUziva})
        ZyrSendCommand(form, command);
    // Silence is part of the rule: an attempt to save would have complained about the empty name,
    // as the next command does.
    EXPECT_TRUE(m_recorder->m_opened.empty());
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();

    // Unlike the five commands above, this one first tries to save. Without a name the save is
    // refused, so nothing opens and the count stays at the fixture's one organisation.
    ZyrSendCommand(form, kSpojeniOrgExtKd);
    EXPECT_TRUE(m_recorder->m_opened.empty());
    EXPECT_TRUE(m_boxes.m_texts.join(u'|').contains(u"Pole \"Název\" není vyplněné !"_s))
        << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org"_s), QStringList{u"1"_s});

    ::Type(*form, kNazOrg, u"Záchranka"_s);
    // The same command again, now with a name: one command both stores the organisation and opens
    // its contacts.
    ZyrSendCommand(form, kSpojeniOrgExtKd);
    const QStringList saved = Rows(u"SELECT nOrg FROM Org WHERE NazOrg = 'Záchranka'"_s);
    // Guards the use of saved[0] below: exactly one row must have been stored.
    ASSERT_EQ(saved.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(m_recorder->m_opened.size(), 1u);
    EXPECT_EQ(m_recorder->m_opened[0].templateId, kTplSpojeOrgFormList);
    // The key made by the save has to reach the opened view through its context.
    EXPECT_EQ(m_recorder->m_opened[0].context.CurOrg, saved[0].toLong());
    // The read-only details wrote nothing.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby"_s), QStringList{u"3"_s});

    // Stored, the same views open for it.
    m_recorder->m_opened.clear();
    ZyrSendCommand(form, kZdrojeSil);
    ZyrSendCommand(form, kBudovyVlastni);
    ASSERT_EQ(m_recorder->m_opened.size(), 2u);
    EXPECT_EQ(m_recorder->m_opened[1].templateId, kTplBudovyList);
    // The buildings list is told its organisation through this parameter, which must hold the new
    // key and not the fixture's 1.
    EXPECT_EQ(Param().GetCurOrgMaj(), saved[0].toLong());
}

TEST_P(OrgExtKdFormViewTest, TheAddressSearchAsksForBuildingsByItsFieldsAndAPickFillsTheAddressAndMapObject)
{
    COrgExtKdForm* form = Open(u"Org.nOrg = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // In the street typed next, the semicolon separates alternatives, so a match on Polní is
    // enough to find building 2. The apostrophe is there because the filter is run as SQL below:
    // it must arrive as part of a literal and not end it.
    ZyrSendCommand(form, kCmdBeginEdit);
    ::Type(*form, kUlice, u"Polní;Lu'ční"_s);
    ::Type(*form, kMisto, u"Kolín"_s);
    ZyrSendCommand(form, kHledatAdresu);
    ASSERT_EQ(m_recorder->m_opened.size(), 1u);
    EXPECT_EQ(m_recorder->m_opened[0].templateId, kTplBudovyList);
    // The list has to be opened for picking, as the form waits for a building to be handed back.
    EXPECT_TRUE(m_recorder->m_opened[0].Pick());
    EXPECT_EQ(m_recorder->m_opened[0].Sort(), u"Budovy.NazBudovy"_s);
    EXPECT_EQ(Buildings(m_recorder->m_opened[0].Filter()), QStringList{u"2"_s});

    // Stands in for the user's choice in the list: building 2, read by its own recordset, is
    // handed back under the id of the command that asked for it.
    CRsBudovy picked;
    picked.Initialize();
    picked.SetKeyFilter(2);
    ASSERT_TRUE(picked.Open());
    EXPECT_TRUE(form->ExchangeSingleControl(kHledatAdresu, &picked, false, nullptr));
    // The picked address replaces the typed search text, the postcode comes with it, and the map
    // object changes from 5 to the building's 6.
    EXPECT_EQ(Text(form, kUlice), u"Polní 5"_s);
    EXPECT_EQ(Text(form, kPSC), u"28002"_s);
    EXPECT_EQ(Text(form, kMisto), u"Kolín"_s);
    EXPECT_EQ(Text(form, kNazShp), u"Zbrojnice bod"_s);
    EXPECT_EQ(Text(form, kIdeShp), u"S-6"_s);
}

TEST_P(OrgExtKdFormViewTest, TypedWildcardsInTheAddressSearchMatchOnlyThemselves)
{
    const QString node = QString::number(m_nOwnNode);
    // The addresses come in pairs that differ only where a wildcard would match: taken as LIKE
    // patterns, 50% would also find Sleva 505, and a_b would also find Dvůr axb.
    Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
                    "(21, 'G-A-21', %1, 'Kolín', '28002', 'Sleva 50%'), (22, 'G-A-22', %1, 'Kolín', '28002', "
                    "'Sleva 505'), (23, 'G-A-23', %1, 'Kolín', '28002', 'Dvůr a_b'), (24, 'G-A-24', %1, 'Kolín', "
                    "'28002', 'Dvůr axb')"_s.arg(node));
    Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy) VALUES "
                    "(21, 'G-B-21', %1, 'Sklad 21', 21), (22, 'G-B-22', %1, 'Sklad 22', 22), "
                    "(23, 'G-B-23', %1, 'Sklad 23', 23), (24, 'G-B-24', %1, 'Sklad 24', 24)"_s.arg(node));
    COrgExtKdForm* form = Open(u"Org.nOrg = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ZyrSendCommand(form, kCmdBeginEdit);
    // The third case joins two alternatives, each with its own wildcard character. The last looks
    // inside a word: olní finds Polní 5, so the text is sought anywhere in the street.
    const struct
    {
        QString street;
        QStringList buildings;
    } cases[] = {
        {u"50%"_s, {u"21"_s}},
        {u"a_b"_s, {u"23"_s}},
        {u"50%;a_b"_s, {u"21"_s, u"23"_s}},
        {u"olní"_s, {u"2"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.street.toStdString());
        // Makes entry 0 the search of this case, and the size check below a count of one search.
        m_recorder->m_opened.clear();
        ::Type(*form, kUlice, c.street);
        ZyrSendCommand(form, kHledatAdresu);
        ASSERT_EQ(m_recorder->m_opened.size(), 1u);
        EXPECT_EQ(Buildings(m_recorder->m_opened[0].Filter()), c.buildings);
    }
}

TEST_P(OrgExtKdFormViewTest, ShowInMapWarnsWithoutMapObjectOrCoordinatesAndElseAsksForTheOrganisationsObject)
{
    const struct
    {
        // The value goes into the UPDATE as text, so that NULL can stand beside the numbers. A
        // case has either a box or a filter, and a null box selects the branch that expects an
        // open.
        const char* shp;
        const char* box;
        const char* filter;
    } cases[] = {
        {"NULL", "Nebyl zadán název mapového objektu!", nullptr},
        {"5", "Mapový objekt nemá souřadnice!", nullptr},
        {"6", nullptr, "Org.nShp = 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shp);
        m_boxes.m_texts.clear();
        m_recorder->m_opened.clear();
        // The form of the case before reads no more.
        m_frames.clear();
        // The row is changed before the form opens, so the form reads the map object of this case.
        Db().ExecuteSQL(u"UPDATE Org SET nShp = %1 WHERE nOrg = 1"_s.arg(QString::fromLatin1(c.shp)));
        COrgExtKdForm* form = Open(u"Org.nOrg = 1"_s);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ZyrSendCommand(form, kCmdShowInMap);
        if (c.box) {
            EXPECT_EQ(m_boxes.m_texts, QStringList{QString::fromUtf8(c.box)});
            EXPECT_TRUE(m_recorder->m_opened.empty());
        } else {
            ASSERT_EQ(m_recorder->m_opened.size(), 1u) << m_boxes.m_texts.join(u'|').toStdString();
            // For this open the recorder's templateId holds a command id. The 6 in the filter is
            // the map object that the UPDATE put on the organisation.
            EXPECT_EQ(m_recorder->m_opened[0].templateId, kCmdShowDataInMap);
            EXPECT_EQ(m_recorder->m_opened[0].Filter(), QString::fromLatin1(c.filter));
        }
    }
}

// Each of the three flags stands for a group of controls that appear or vanish together. From the
// empty edition to PKLT the economic group gives way to the education group; TPKV keeps the
// economic one and drops the region fields.
TEST_P(OrgExtKdFormViewTest, TheEditionDecidesWhichFlagsAndRegionFieldsTheFormShows)
{
    const struct
    {
        const char* edition;
        bool economic;
        bool education;
        bool region;
    } cases[] = {
        {"", true, false, true},
        {"PKLT", false, true, true},
        {"TPKV", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        // Replaced before Open, so that the form of this case is opened under this edition.
        m_shell.m_pEdition = std::make_unique<CQelClientVersion>(QString::fromLatin1(c.edition));
        COrgExtKdForm* form = Open(u"Org.nOrg = 1"_s);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        for (const int id : {kJeSubjHM, kJeVlastVle, kPredmetyND, kPredmetyOchr})
            EXPECT_EQ(Shown(form, id), c.economic) << id;
        for (const int id : {kJePrimRiz, kJeUrcVzdZar, kNodeList})
            EXPECT_EQ(Shown(form, id), c.education) << id;
        for (const int id : {kOrpControl, kNazCzNuts, kAttach})
            EXPECT_EQ(Shown(form, id), c.region) << id;
    }
}

// The test has two halves: first the main form's commands must ask for the right sub-forms, then
// each sub-form is opened directly and must write its flag into the existing row.
TEST_P(OrgExtKdFormViewTest, EachSubFormEditsTheFlagsOfTheSameOrganisation)
{
    const struct
    {
        int command;
        int templateId;
    } commands[] = {
        {kPredmetyND, kTplOrgExtPredNDForm},
        {kPredmetyMD, kTplOrgExtPredMDForm},
        {kPredmetyOchr, kTplOrgExtPredOchrForm},
    };
    COrgExtKdForm* form = Open(u"Org.nOrg = 1"_s);
    ASSERT_TRUE(form);
    for (const auto& c : commands)
        ZyrSendCommand(form, c.command);
    // Guards the indexed access that follows. The entries are expected in the order in which the
    // commands were sent.
    ASSERT_EQ(m_recorder->m_opened.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_recorder->m_opened[i].templateId, commands[i].templateId);
        // Only the end of the filter is fixed: it must compare with key 1, however the column is
        // written.
        EXPECT_TRUE(m_recorder->m_opened[i].Filter().endsWith(u"=1"_s))
            << m_recorder->m_opened[i].Filter().toStdString();
    }

    const struct
    {
        CZyrRecordView* form;
        int templateId;
        int check;
        const char* column;
    } forms[] = {
        {new COrgExtPredNDForm, kTplOrgExtPredNDForm, kJePredNDVyvozMZHP, "JePredNDVyvozMZHP"},
        {new COrgExtPredMDForm, kTplOrgExtPredMDForm, kJePredMDVyroba, "JePredMDVyroba"},
        {new COrgExtPredOchrForm, kTplOrgExtPredOchrForm, kJePredOchrPohotZas, "JePredOchrPohotZas"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.column);
        auto* sub = OpenInFrame<CRsOrg>(m_frames, f.form, f.templateId, u"nOrg=1"_s);
        ASSERT_TRUE(sub) << m_boxes.m_texts.join(u'|').toStdString();
        ZyrSendCommand(sub, kCmdBeginEdit);
        auto* check = dynamic_cast<CZyrButton*>(sub->GetControl(f.check));
        ASSERT_TRUE(check);
        check->setChecked(true);
        ZyrSendCommand(sub, kCmdSave);
        // A checked box is stored as 'A'. A column name cannot be passed as an SQL value, so it is
        // put into the text of the query.
        EXPECT_EQ(Rows(u"SELECT %1 FROM Org WHERE nOrg = 1"_s.arg(QString::fromLatin1(f.column))), QStringList{u"A"_s})
            << m_boxes.m_texts.join(u'|').toStdString();
    }
    // Three saves and still one organisation: the sub-forms changed the row and added none.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org"_s), QStringList{u"1"_s});
}

// The map object is another node's: its form opens in that node.
TEST_P(OrgExtKdFormViewTest, TheMapObjectsMoreButtonOpensItsFormInItsNodeAndNothingWithoutIt)
{
    // Moved before the form opens, so the form reads the object with the foreign node, while the
    // organisation itself stays in the own node.
    Db().ExecuteSQL(u"UPDATE Shp SET nUzlu = %1 WHERE nShp = 5"_s.arg(m_nOtherNode));
    COrgExtKdForm* form = Open(u"Org.nOrg = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(Text(form, kNazShp), u"Bod bez"_s);
    // As a local of the test body it is made after m_recorder and destroyed before TearDown resets
    // that one, so the two are undone in reverse order.
    COpenRecorder recorder;
    auto* button = qobject_cast<QPushButton*>(form->GetControl(kShpVice));
    ASSERT_NE(button, nullptr);
    button->click();
    // The node expected is the map object's, so a button that passed the organisation's node would
    // fail here. The row is the pointer held by the form's own recordset.
    EXPECT_EQ(LinkedOpens(recorder),
              (std::vector<SLinkedOpen>{
                  {kTplShpForm, kShpVice, static_cast<CRsOrg*>(form->GetRecordset())->m_pShp.get(), m_nOtherNode}}));

    ::Type(*form, kNazShp, QString());
    recorder.m_opened.clear();
    button->click();
    EXPECT_TRUE(recorder.m_opened.empty());
}

// Two users on one organisation: what this save changes is compared with what the form read, nothing else, and a
// refused save writes nothing and leaves the typing to be saved again.
TEST_P(OrgExtKdFormViewTest, OfTwoUsersOnOneOrganisationDifferentFieldsBothStayAndARefusedSaveWritesNothing)
{
    Db().ExecuteSQL(u"UPDATE Org SET Ico = '11111111', Dic = 'CZ11111111' WHERE nOrg = 1"_s);
    // The addresses member is the number of rows in Adresy after the first save. The 1 is the
    // fixture's address 20, so in the last case an address written ahead of the refused
    // organisation row would show as 2.
    const struct
    {
        const char* title;
        QString theirs; // the other user's change, saved after this form read the row
        int field;      // what this user types
        QString typed;
        bool refused;
        QString stored; // Ico|Dic|Misto of the organisation's address
        QString addresses;
    } cases[] = {
        {"another field", u"Dic = 'CZ22222222'"_s, kIco, u"33333333"_s, false, u"33333333|CZ22222222|<NULL>"_s, u"1"_s},
        {"the same field", u"Ico = '22222222'"_s, kIco, u"33333333"_s, true, u"22222222|CZ11111111|<NULL>"_s, u"1"_s},
        {"the same field and a new address", u"Ico = '22222222'"_s, kMisto, u"Kolín"_s, true,
         u"22222222|CZ11111111|<NULL>"_s, u"1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Undoes what the case before stored, such as the Ico 33333333, so that each form starts
        // from the same row.
        Db().ExecuteSQL(u"UPDATE Org SET Ico = '11111111', Dic = 'CZ11111111', nAdresy = NULL WHERE nOrg = 1"_s);
        m_boxes.m_texts.clear();
        // The answer given to the question that a refused save asks. The second half of the loop
        // relies on No, which keeps the typing in the form.
        m_boxes.m_answer = EZyrAnswer::No;
        COrgExtKdForm* form = Open(u"Org.nOrg = 1"_s);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ZyrSendCommand(form, kCmdBeginEdit);
        ::Type(*form, c.field, c.typed);
        if (c.refused)
            ::Type(*form, kIco, u"33333333"_s);
        // The order matters: the form has read the row and holds unsaved typing before the other
        // connection writes. Written earlier, the change would be part of what the form read, and
        // there would be no conflict.
        OtherConnection()->ExecuteSQL(u"UPDATE Org SET %1 WHERE nOrg = 1"_s.arg(c.theirs));
        ZyrSendCommand(form, kCmdSave);
        // The outer join keeps an organisation without an address in the result, with <NULL> for
        // the town.
        const QString organisation = u"SELECT Org.Ico, Org.Dic, Adresy.Misto FROM Org LEFT OUTER JOIN Adresy "
                                     "ON Org.nAdresy = Adresy.nAdresy WHERE Org.nOrg = 1"_s;
        EXPECT_EQ(Rows(organisation), QStringList{c.stored}) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Adresy"_s), QStringList{c.addresses});
        // In the first case this user changed Ico and the other one Dic. Both new values must be
        // in the row, so the save may not write back the old Dic it had read.
        if (!c.refused) {
            EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
            EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(m_boxes.m_texts.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
        // Only the field both changed is named (by its caption where the table has one).
        EXPECT_TRUE(QRegularExpression(u"^Pole '(IČO|Ico)' tohoto záznamu mezitím změnil uživatel"_s)
                        .match(m_boxes.m_texts.front())
                        .hasMatch())
            << m_boxes.m_texts.front().toStdString();
        // After "Ne" the typing stays and can be saved again, now against the other user's row.
        EXPECT_EQ(form->GetState(), CZyrRecordView::kEdit);
        EXPECT_EQ(Text(form, c.field), c.typed);
        EXPECT_TRUE(form->IsCommandEnabled(kCmdSave));
        m_boxes.m_texts.clear();
        // The retry is compared with the row as the other user left it, so 33333333 now goes over
        // 22222222 without a message.
        ZyrSendCommand(form, kCmdSave);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse);
        // Neither user changed Dic in the refused cases, so it keeps its first value. Only the
        // case that typed a town ends with one; the other still has no address.
        EXPECT_EQ(Rows(organisation),
                  QStringList{u"33333333|CZ11111111|"_s + (c.field == kMisto ? c.typed : u"<NULL>"_s)});
    }
}

// Gives the tests above the database parameters they run with.
ZYR_INSTANTIATE_DATABASE_TESTS(OrgExtKdFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
