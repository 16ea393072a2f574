#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/testkit/OpenedForms.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/NazOrgOsobyList.h"
#include "registers/persons/view/addressbook/OsobyList.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/persons/view/addressbook/OsobyPage.h"
#include "registers/persons/view/addressbook/TrCopyOsoby.h"
#include "registers/persons/view/functions/OsobyFunkceOrgList.h"
#include "registers/persons/view/functions/OsobyOrgStruktList.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two organisations; Novák lives (permanent address) and Malá stays (temporary address) at the
// address of a building of Lhota u O'Neila that has no postcode, Bílý lives elsewhere, Hrubý
// has no address. Novák has three contacts and a main function at a workplace in the building;
// Malá holds two functions, neither of them main.
class PersonListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const long building = TypeKey(CRsAdresy::kBuildingAddressGuid);
        const long person = TypeKey(CRsAdresy::kOrganisationAddressGuid);
        const long phone = TypeKey(CRsSpoje::kTelefonGuid);
        const long mail = TypeKey(CRsSpoje::kEmailGuid);
        const long mobile = TypeKey(CRsSpoje::kMobilGuid);
        for (const QString& sql : {
                 u"INSERT INTO Adresy (nAdresy, gAdresy, nTypuAdresy, Misto, PSC, Ulice, nUzlu) VALUES "
                 "(20, 'A20', %2, 'Lhota u O''Neila', NULL, 'Hlavní 1', %1), "
                 "(21, 'A21', %3, 'Lhota u O''Neila', NULL, 'Hlavní 1', %1), "
                 "(22, 'A22', %3, 'Lhota u O''Neila', NULL, 'Hlavní 1', %1), "
                 "(23, 'A23', %3, 'Lhota u O''Neila', NULL, 'Boční 2', %1), "
                 "(24, 'A24', %3, 'Praha', '11000', 'Úřední 5', %1)"_s.arg(m_nOwnNode)
                     .arg(building)
                     .arg(person),
                 u"INSERT INTO Org (nOrg, gOrg, NazOrg, IdeOrg, nAdresy, nUzlu) VALUES "
                 "(10, 'O10', 'Alfa', 'ALF', 24, %1), (11, 'O11', 'Beta', 'BET', NULL, %1)"_s.arg(m_nOwnNode),
                 u"INSERT INTO Budovy (nBudovy, gBudovy, IdeBudovy, NazBudovy, nAdresy, nUzlu) VALUES "
                 "(80, 'B80', 'B1', 'Radnice', 20, %1)"_s.arg(m_nOwnNode),
                 u"INSERT INTO Pracov (nPracov, gPracov, IdePracov, NazPracov, nBudovy, nUzlu) VALUES "
                 "(90, 'W90', 'P1', 'Podatelna', 80, %1)"_s.arg(m_nOwnNode),
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, NazOrgStrukt, nPracov, nUzlu) VALUES "
                 "(25, 'S25', 10, 'Sekretariát', 90, %1), (26, 'S26', 10, 'Odbor', NULL, %1)"_s.arg(m_nOwnNode),
                 u"INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, nOrgStrukt, nUzlu) VALUES "
                 "(40, 'F40', 'Tajemník', 25, %1), (41, 'F41', 'Referent', 26, %1), "
                 "(42, 'F42', 'Zapisovatel', 26, %1)"_s.arg(m_nOwnNode),
                 u"INSERT INTO Osoby (nOsoby, gOsoby, nTypuOsoby, Jmeno, Prijmeni, IdeOsoby, nOrg, nAdresyTrv, "
                 "nAdresyPrech, nUzlu) VALUES (30, 'P30', %2, 'Jan', 'Novák', '001', 10, 21, NULL, %1), "
                 "(31, 'P31', %2, 'Eva', 'Malá', '002', 10, NULL, 22, %1), "
                 "(32, 'P32', %2, 'Petr', 'Bílý', '001', 11, 23, NULL, %1), "
                 "(33, 'P33', %2, 'Ivo', 'Hrubý', '002', 11, NULL, NULL, %1)"_s.arg(m_nOwnNode)
                     .arg(TypeKey(CRsOsoby::kOsobyTypeGuid)),
                 u"INSERT INTO Spoje (nSpoje, gSpoje, nOsoby, nTypuSpoje, KodSpoje, PorCisSpoje, nUzlu) VALUES "
                 "(60, 'C60', 30, %2, 'novak@alfa.cz', 2, %1), (61, 'C61', 30, %3, '603111222', 3, %1), "
                 "(62, 'C62', 30, %4, '222111222', 1, %1)"_s.arg(m_nOwnNode)
                     .arg(mail)
                     .arg(mobile)
                     .arg(phone),
                 u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nOsoby, nFunkce, JeHlavni, nUzlu) VALUES "
                 "(50, 'OF50', 30, 40, 'A', %1), (51, 'OF51', 31, 41, 'N', %1), "
                 "(52, 'OF52', 31, 42, 'N', %1)"_s.arg(m_nOwnNode),
             })
            Db().ExecuteSQL(sql);
    }
    // The list of the class opened as its template opens it, with the context the caller set.
    template <typename List> List* OpenList(int templateId, const QString& filter = QString())
    {
        auto* list = new List;
        return Open(list, templateId, std::make_unique<CRsOsoby>(), filter) ? list : nullptr;
    }
};

TEST_P(PersonListViewTest, TheAddressBookListsPersonsByOverviewKind)
{
    auto* basic = OpenList<COsobyList>(kTplOsobyList);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(
        Cells(*basic, {u"NazOrg"_s, u"varOsobyFullPrijmeni"_s, u"varOsobaAdresaTrv"_s, u"varOsobaAdresaPrech"_s}),
        (QStringList{u"Alfa|Malá Eva||Lhota u O'Neila, Hlavní 1"_s, u"Alfa|Novák Jan|Lhota u O'Neila, Hlavní 1|"_s,
                     u"Beta|Bílý Petr|Lhota u O'Neila, Boční 2|"_s, u"Beta|Hrubý Ivo||"_s}));

    auto* contacts = OpenList<COsobySpojeList>(kTplOsobySpojeList);
    ASSERT_NE(contacts, nullptr);
    EXPECT_EQ(Cells(*contacts, {u"varOsobyFullPrijmeni"_s, u"PorCisSpoje"_s, u"NazTypu"_s, u"KodSpoje"_s}),
              (QStringList{u"Malá Eva|||"_s, u"Novák Jan|1|Telefon|222111222"_s, u"Novák Jan|2|E-mail|novak@alfa.cz"_s,
                           u"Novák Jan|3|Mobil|603111222"_s, u"Bílý Petr|||"_s, u"Hrubý Ivo|||"_s}));

    auto* functions = OpenList<COsobyFunkceOrgJednList>(kTplOsobyFunkceOrgJednList);
    ASSERT_NE(functions, nullptr);
    EXPECT_EQ(
        Cells(*functions, {u"varOsobyFullPrijmeni"_s, u"NazFunkce"_s, u"NazOrgStrukt"_s, u"Pracov.NazPracov"_s,
                           u"varOrgAdresaPracov"_s, u"varOrgAdresaOrg"_s}),
        (QStringList{u"Malá Eva|Referent|Odbor|||Praha, 11000, Úřední 5"_s,
                     u"Malá Eva|Zapisovatel|Odbor|||Praha, 11000, Úřední 5"_s,
                     u"Novák Jan|Tajemník|Sekretariát|Podatelna|Lhota u O'Neila, Hlavní 1|Praha, 11000, Úřední 5"_s,
                     u"Bílý Petr|||||"_s, u"Hrubý Ivo|||||"_s}));

    auto* buildings = OpenList<COsobyBudList>(kTplOsobyBudList);
    ASSERT_NE(buildings, nullptr);
    EXPECT_EQ(Cells(*buildings, {u"varOsobyFullPrijmeni"_s, u"TrvBud.NazBudovy"_s, u"PrechBud.NazBudovy"_s}),
              (QStringList{u"Malá Eva||Radnice"_s, u"Novák Jan|Radnice|"_s, u"Bílý Petr||"_s, u"Hrubý Ivo||"_s}));
}

TEST_P(PersonListViewTest, ABuildingsAddressSelectsItsResidentsAndWorkersWithinTheNodeAndTheSearch)
{
    // A person of the other node staying at the same address, which the node scope leaves out.
    Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, Misto, Ulice, nUzlu) VALUES "
                    "(27, 'A27', 'Lhota u O''Neila', 'Hlavní 1', %1)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, Jmeno, Prijmeni, nAdresyPrech, nUzlu) VALUES "
                    "(34, 'P34', 'Karel', 'Cizí', 27, %1)"_s.arg(m_nOtherNode));
    const struct
    {
        long kind;
        long address;
        long workplace;
        const char* search;
        QStringList names;
    } cases[] = {
        {kOverviewBasic, 20, 0, "", {u"Malá Eva"_s, u"Novák Jan"_s}},
        {kOverviewBasic, 20, 0, "Osoby.Prijmeni = 'Novák'", {u"Novák Jan"_s}},
        {kOverviewBasic, 23, 0, "", {u"Bílý Petr"_s}},
        {kOverviewBasic, 99, 0, "", {}},
        {kOverviewFunctions, 20, 0, "", {u"Novák Jan"_s}},
        {kOverviewFunctions, 24, 0, "", {u"Malá Eva"_s, u"Malá Eva"_s}},
        {kOverviewFunctions, 0, 90, "", {u"Novák Jan"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.address);
        SCOPED_TRACE(c.search);
        Param().SetCurNode(m_nOwnNode);
        Param().SetOverviewKind(c.kind);
        Param().SetCurBudovyAdresy(c.address);
        Param().SetCurBudovy(c.workplace);
        auto* list = OpenList<COsobyList>(kTplOsobyList, QString::fromUtf8(c.search));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Cells(*list, {u"varOsobyFullPrijmeni"_s}), c.names);
    }
}

TEST_P(PersonListViewTest, TheColumnsFollowTheEditionAndTheComposedNameSortsBySurnameNameAndOrganisation)
{
    const QStringList notTpkv = {u"OrpTrv.NazOrp"_s, u"N4Trv.NazCzNuts"_s, u"N3Prech.NazCzNuts"_s, u"MistnostZkpn"_s,
                                 u"JeCovidPass"_s,   u"JeRaDevi"_s,        u"varKodBezpProv"_s,    u"DatZvlUrcDo"_s};
    for (const char* edition : {"", "TPKV"}) {
        SCOPED_TRACE(edition);
        m_shell.m_pEdition = std::make_unique<CTestProductVersion>(QString::fromLatin1(edition));
        Param().SetCurNode(m_nOwnNode);
        auto* book = OpenList<COsobyList>(kTplOsobyList);
        ASSERT_NE(book, nullptr);
        Param().SetCurOrg(10);
        auto* organisation = OpenList<CNazOrgOsobyList>(kTplNazOrgOsobyList);
        ASSERT_NE(organisation, nullptr);
        for (const QString& column : notTpkv) {
            EXPECT_EQ(book->FindColumn(column) > 0, *edition == 0) << column.toStdString();
            if (column != u"OrpTrv.NazOrp"_s && column != u"N4Trv.NazCzNuts"_s && column != u"N3Prech.NazCzNuts"_s) {
                EXPECT_EQ(organisation->FindColumn(column) > 0, *edition == 0) << column.toStdString();
            }
        }
        EXPECT_GT(book->FindColumn(u"Mistnost"_s), 0);
    }

    // Two persons of one name in two organisations: the name first, then the organisation.
    Db().ExecuteSQL(u"UPDATE Osoby SET Prijmeni = 'Novák', Jmeno = 'Jan' WHERE nOsoby = 33"_s);
    Param().SetCurNode(m_nOwnNode);
    auto* book = OpenList<COsobyList>(kTplOsobyList);
    ASSERT_NE(book, nullptr);
    book->OnColumnClick(book->FindColumn(u"varOsobyFullPrijmeni"_s) - 1);
    auto* menu = book->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (ZyrActionCommandId(action) == kCmdSortBy)
            action->trigger();
    }
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(Cells(*book, {u"varOsobyFullPrijmeni"_s, u"NazOrg"_s}),
              (QStringList{u"Bílý Petr|Beta"_s, u"Malá Eva|Alfa"_s, u"Novák Jan|Alfa"_s, u"Novák Jan|Beta"_s}));
}

TEST_P(PersonListViewTest, AnOrganisationsPersonsComeOnceWithTheMainFunctionOrPerFunctionOfAUnit)
{
    Param().SetCurNode(m_nOwnNode);
    Param().SetCurOrg(10);
    auto* organisation = OpenList<CNazOrgOsobyList>(kTplNazOrgOsobyList);
    ASSERT_NE(organisation, nullptr);
    EXPECT_EQ(Cells(*organisation, {u"varOsobyFullPrijmeni"_s, u"NazOrgStrukt"_s, u"NazFunkce"_s}),
              (QStringList{u"Novák Jan|Sekretariát|Tajemník"_s, u"Malá Eva||"_s}));

    std::vector<std::pair<int, long>> opened;
    {
        COpenRecorder recorder;
        Param().SetCurOrg(0);
        organisation->SetCurrentRow(0);
        ZyrSendCommand(organisation, kCmdNew);
        Param().SetCurOrg(0);
        ZyrSendCommand(organisation, kCmdDetail);
        opened = OpenedOrgs(recorder);
    }
    EXPECT_EQ(opened, (std::vector<std::pair<int, long>>{{kTplOsobyFormAdd, 10}, {kTplOsobyForm, 10}}));

    Param().SetCurNode(m_nOwnNode);
    Param().SetCurOrg(10);
    Param().SetCurOrgStrukt(26);
    auto* unit = OpenList<CNazOrgOsobyList>(kTplNazOrgOsobyList);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(Cells(*unit, {u"varOsobyFullPrijmeni"_s, u"NazFunkce"_s}),
              (QStringList{u"Malá Eva|Referent"_s, u"Malá Eva|Zapisovatel"_s}));
}

TEST_P(PersonListViewTest, ThePersonsOfUnitsAndOfFunctionsListARowPerFunction)
{
    Param().SetCurNode(m_nOwnNode);
    Param().SetOverviewKind(kOverviewContacts);
    auto* units = OpenList<COsobyOrgStruktList>(kTplOsobyOrgStruktList);
    ASSERT_NE(units, nullptr);
    // The contacts overview orders by contact, so a person's functions without contacts come in any order.
    QStringList rows = Cells(*units, {u"varOsobyFullPrijmeni"_s, u"NazFunkce"_s, u"KodSpoje"_s});
    std::sort(rows.begin(), rows.begin() + std::min<qsizetype>(2, rows.size()));
    EXPECT_EQ(rows, (QStringList{u"Malá Eva|Referent|"_s, u"Malá Eva|Zapisovatel|"_s, u"Novák Jan|Tajemník|222111222"_s,
                                 u"Novák Jan|Tajemník|novak@alfa.cz"_s, u"Novák Jan|Tajemník|603111222"_s,
                                 u"Bílý Petr||"_s, u"Hrubý Ivo||"_s}));
    // Its memory commands do nothing.
    Param().SetMemoryOsoby(0);
    units->SetCurrentRow(0);
    ZyrSendCommand(units, kCmdStoreRecord);
    EXPECT_EQ(Param().GetMemoryOsoby(), 0);

    // The assignments of the other node come after those of this one, the persons without any first.
    Db().ExecuteSQL(u"UPDATE OsobyFunkce SET nUzlu = %1 WHERE nOsobyFunkce = 51"_s.arg(m_nOtherNode));
    Param().SetCurNode(m_nOwnNode);
    auto* functions = OpenList<COsobyFunkceOrgList>(kTplOsobyFunkceOrgList);
    ASSERT_NE(functions, nullptr);
    EXPECT_EQ(Cells(*functions, {u"varOsobyFullPrijmeni"_s, u"NazFunkce"_s}),
              (QStringList{u"Bílý Petr|"_s, u"Hrubý Ivo|"_s, u"Malá Eva|Zapisovatel"_s, u"Novák Jan|Tajemník"_s,
                           u"Malá Eva|Referent"_s}));
}

// Answers the copy's wizard when it shows: the organisation and the identifier typed, Finish;
// with a shot file the page is saved there first.
void AnswerCopy(const QString& organisation, const QString& identifier, const QString& shot = QString())
{
    QTimer::singleShot(0, CaseObject(), [=] {
        CZyrPropertySheetEx* sheet = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* shown = dynamic_cast<CZyrPropertySheetEx*>(window); shown && shown->isVisible())
                sheet = shown;
        }
        ASSERT_NE(sheet, nullptr);
        if (!shot.isEmpty())
            sheet->grab().save(shot);
        auto* page = FindChildOfClass<COsobyPage>(sheet);
        ASSERT_NE(page, nullptr);
        qobject_cast<QLineEdit*>(ZyrFindControl(page, kNazOrgNew))->setText(organisation);
        qobject_cast<QLineEdit*>(ZyrFindControl(page, kIdeOsobyNew))->setText(identifier);
        ZyrSendCommand(sheet, kCmdWizFinish);
    });
}

TEST_P(PersonListViewTest, AStoredPersonIsCopiedIntoAnOrganisationWithHisAddressesAndContacts)
{
    Db().ExecuteSQL(u"UPDATE Osoby SET JeRaDevi = 'A', JeStatutar = 'A', OrgKontakt = '1' WHERE nOsoby = 30"_s);
    // A contact of the person that also names his organisation.
    Db().ExecuteSQL(u"UPDATE Spoje SET nOrg = 10 WHERE nSpoje = 60"_s);
    Param().SetMemoryOsoby(0);
    Param().SetCurNode(m_nOwnNode);
    auto* book = OpenList<COsobyList>(kTplOsobyList);
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(book->CanAddFromStored());
    book->SetCurrentRow(book->FindRowByKey(30));
    ZyrSendCommand(book, kCmdStoreRecord);
    EXPECT_EQ(Param().GetMemoryOsoby(), 30);
    EXPECT_TRUE(book->CanAddFromStored());

    const QString grabs = qEnvironmentVariable("QELZYR_GRAB_DIR");
    AnswerCopy(u"Beta"_s, u"007"_s, grabs.isEmpty() ? QString() : grabs + u"/8750.png"_s);
    ZyrSendCommand(book, kCmdAddFromStored);
    const QStringList copy = Rows(u"SELECT nOsoby, nUzlu, IdeOsoby, nOrg, JeRaDevi, JeStatutar, OrgKontakt, "
                                  "nAdresyTrv, nAdresyPrech FROM Osoby WHERE IdeOsoby = '007'"_s);
    ASSERT_EQ(copy.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList columns = copy[0].split(u'|');
    EXPECT_EQ(columns.mid(1, 6),
              (QStringList{QString::number(m_nOwnNode), u"007"_s, u"11"_s, u"N"_s, u"N"_s, u"<NULL>"_s}));
    EXPECT_NE(columns[7], u"21"_s) << "the address is a copy";
    EXPECT_EQ(columns[8], u"<NULL>"_s);
    EXPECT_EQ(Rows(u"SELECT Misto, Ulice FROM Adresy WHERE nAdresy = %1"_s.arg(columns[7])),
              QStringList{u"Lhota u O'Neila|Hlavní 1"_s});
    EXPECT_EQ(Rows(u"SELECT KodSpoje, nOrg FROM Spoje WHERE nOsoby = %1 ORDER BY PorCisSpoje"_s.arg(columns[0])),
              (QStringList{u"222111222|<NULL>"_s, u"novak@alfa.cz|<NULL>"_s, u"603111222|<NULL>"_s}));
    EXPECT_TRUE(Rows(u"SELECT nOsobyFunkce FROM OsobyFunkce WHERE nOsoby = %1"_s.arg(columns[0])).isEmpty());
    EXPECT_GE(book->FindRowByKey(columns[0].toLong()), 0) << "the reloaded list shows the copy";

    // Into his own organisation the functions come along and the marks stay.
    AnswerCopy(u"Alfa"_s, u"008"_s);
    ZyrSendCommand(book, kCmdAddFromStored);
    EXPECT_EQ(Rows(u"SELECT o.JeStatutar, o.OrgKontakt, f.nFunkce, f.JeHlavni FROM Osoby o, OsobyFunkce f "
                   "WHERE o.IdeOsoby = '008' AND f.nOsoby = o.nOsoby"_s),
              QStringList{u"A|1|40|A"_s});

    // A taken identifier stops the copy before anything is written.
    const QStringList before = Rows(u"SELECT COUNT(*) FROM Osoby"_s);
    Product().m_messages.m_messages.clear();
    AnswerCopy(u"Beta"_s, u"001"_s);
    ZyrSendCommand(book, kCmdAddFromStored);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby"_s), before);
    EXPECT_TRUE(Product().m_messages.Texts().contains(
        u"Osoba s identifikátorem '001' již u organizace 'Beta' existuje! (Bílý Petr)"_s))
        << Product().m_messages.Texts().join(u'|').toStdString();
}

// An organisation name that no organisation of this node carries: the wizard says so once and stays on its page with
// the name to correct; the corrected name finishes the copy.
TEST_P(PersonListViewTest, AnUnknownOrganisationOfTheCopyIsCorrectedOnTheWizardsPage)
{
    Param().SetCurNode(m_nOwnNode);
    auto* book = OpenList<COsobyList>(kTplOsobyList);
    ASSERT_NE(book, nullptr);
    book->SetCurrentRow(book->FindRowByKey(30));
    ZyrSendCommand(book, kCmdStoreRecord);
    bool stayed = false;
    QString typed;
    m_boxes.m_texts.clear();
    QTimer::singleShot(0, CaseObject(), [&] {
        CZyrPropertySheetEx* sheet = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* shown = dynamic_cast<CZyrPropertySheetEx*>(window); shown && shown->isVisible())
                sheet = shown;
        }
        ASSERT_NE(sheet, nullptr);
        auto* page = FindChildOfClass<COsobyPage>(sheet);
        ASSERT_NE(page, nullptr);
        auto* organisation = qobject_cast<QLineEdit*>(ZyrFindControl(page, kNazOrgNew));
        organisation->setText(u"Betta"_s);
        qobject_cast<QLineEdit*>(ZyrFindControl(page, kIdeOsobyNew))->setText(u"007"_s);
        ZyrSendCommand(sheet, kCmdWizFinish);
        stayed = sheet->isVisible();
        typed = organisation->text();
        organisation->setText(u"Beta"_s);
        ZyrSendCommand(sheet, kCmdWizFinish);
    });
    ZyrSendCommand(book, kCmdAddFromStored);
    EXPECT_TRUE(stayed) << "the wizard stays on its page";
    EXPECT_EQ(typed, u"Betta"_s) << "with the name to correct";
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Nepodařilo se nalézt organizaci 'Betta'!"_s});
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Osoby WHERE IdeOsoby = '007'"_s), QStringList{u"11"_s})
        << Product().m_messages.Texts().join(u'|').toStdString();
}

TEST_P(PersonListViewTest, AnotherNodesPersonIsCopiedWithTheMunicipalityAndAdministrationOfThisNode)
{
    for (const QString& sql : {
             u"INSERT INTO CzNuts (nCzNuts, gCzNuts, UrovenNuts, KodCzNuts, NazCzNuts, IdeOkresu, nUzlu) VALUES "
             "(80, 'N80', 3, 'CZ010', 'Hlavní město Praha', NULL, %1), (81, 'N81', 4, 'CZ0100', 'Praha', '3100', %1)"_s
                 .arg(m_nOtherNode),
             u"INSERT INTO Orp (nOrp, gOrp, IdeOrp, NazOrp, nCzNuts3Kraj, nCzNuts4Okres, nUzlu) VALUES "
             "(70, 'R70', '1000', 'Praha', 80, 81, %1)"_s.arg(m_nOtherNode),
             u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (12, 'O12', 'KVV Praha', %1)"_s.arg(m_nOtherNode),
             u"INSERT INTO Adresy (nAdresy, gAdresy, Misto, nOrp, nUzlu) VALUES (28, 'A28', 'Praha', 70, %1)"_s.arg(
                 m_nOtherNode),
             u"INSERT INTO OsobyVojak (nOsobyVojak, gOsobyVojak, nOrgUvs, CvoPred, nUzlu) VALUES "
             "(55, 'V55', 12, '111', %1)"_s.arg(m_nOtherNode),
             u"INSERT INTO Osoby (nOsoby, gOsoby, Prijmeni, IdeOsoby, nAdresyTrv, nOsobyVojak, nUzlu) VALUES "
             "(35, 'P35', 'Daleký', '001', 28, 55, %1)"_s.arg(m_nOtherNode),
             u"UPDATE Adresy SET nOrp = 70 WHERE nAdresy = 21"_s,
         })
        Db().ExecuteSQL(sql);
    const auto copy = [&](long person, const QString& identifier) {
        CTrCopyOsoby command(person, nullptr, [&](COsobyPage& page) {
            qobject_cast<QLineEdit*>(ZyrFindControl(&page, kNazOrgNew))->setText(u"Beta"_s);
            qobject_cast<QLineEdit*>(ZyrFindControl(&page, kIdeOsobyNew))->setText(identifier);
            return page.UpdateData(true);
        });
        EXPECT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
        return command.GetNewKey();
    };
    const QString copied = u"SELECT o.nUzlu, r.nUzlu, r.NazOrp, u.nUzlu, u.NazOrg, v.CvoPred FROM Osoby o "
                           "JOIN Adresy a ON a.nAdresy = o.nAdresyTrv JOIN Orp r ON r.nOrp = a.nOrp "
                           "JOIN OsobyVojak v ON v.nOsobyVojak = o.nOsobyVojak JOIN Org u ON u.nOrg = v.nOrgUvs "
                           "WHERE o.nOsoby = %1"_s;
    const QString own = QString::number(m_nOwnNode);
    for (const char* identifier : {"008", "009"}) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(Rows(copied.arg(copy(35, QString::fromLatin1(identifier)))),
                  QStringList{u"%1|%1|Praha|%1|KVV Praha|111"_s.arg(own)});
    }
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Orp WHERE nUzlu = %1"_s.arg(own)), QStringList{u"1"_s})
        << "the second copy found the first one's municipality";
    // The municipality of this node lies in this node's region and district.
    EXPECT_EQ(
        Rows(u"SELECT n.nUzlu, n.UrovenNuts, n.KodCzNuts, n.NazCzNuts, n.IdeOkresu FROM Orp r JOIN CzNuts n ON "
             "n.nCzNuts IN (r.nCzNuts3Kraj, r.nCzNuts4Okres) WHERE r.nUzlu = %1 ORDER BY n.UrovenNuts"_s.arg(own)),
        (QStringList{u"%1|3|CZ010|Hlavní město Praha|<NULL>"_s.arg(own), u"%1|4|CZ0100|Praha|3100"_s.arg(own)}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org WHERE NazOrg = 'KVV Praha'"_s), QStringList{u"2"_s});
    // A person of this node keeps his municipality.
    EXPECT_EQ(Rows(u"SELECT a.nOrp FROM Osoby o JOIN Adresy a ON a.nAdresy = o.nAdresyTrv WHERE o.nOsoby = %1"_s.arg(
                  copy(30, u"010"_s))),
              QStringList{u"70"_s});
}

TEST_P(PersonListViewTest, AnOrganisationPickedForTheCopyProposesItsNextIdentifier)
{
    COsobyPage page;
    CRsOrg picked(&ZyrDb());
    picked.InitializeWithoutLookups();
    picked.SetKeyFilter(11);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    EXPECT_TRUE(page.ExchangeSingleControl(kNazOrgNew, &picked, false, nullptr));
    EXPECT_EQ(qobject_cast<QLineEdit*>(ZyrFindControl(&page, kNazOrgNew))->text(), u"Beta"_s);
    EXPECT_EQ(qobject_cast<QLineEdit*>(ZyrFindControl(&page, kIdeOsobyNew))->text(), u"003"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(PersonListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
