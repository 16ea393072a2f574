#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ListViewEx.h"
#include "framework/util/ZyrProgressCallback.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyControlIds.h"
#include "notify/view/messages/TrWizZpr.h"
#include "notify/view/messages/WizZpr.h"
#include "notify/view/messages/WizZprSearch.h"
#include "product/core/KodEnums.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelMultiLineEdit.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsSkupiny.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Each list asked for as "template|filter|sort".
QStringList Picked(const COpenRecorder& recorder)
{
    QStringList picked;
    for (const COpenRecorder::SOpened& open : recorder.m_opened)
        picked << u"%1|%2|%3"_s.arg(open.templateId).arg(open.Filter(), open.Sort());
    return picked;
}

// The progress of the queuing: a cancel request once the given number of addressees is done, never without one.
class CCancelAfter : public CZyrProgressCallback
{
public:
    explicit CCancelAfter(int nSteps) : m_nSteps(nSteps) {}
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return m_nDone++; }
    void SetText(const QString&) override {}
    bool TakeCancel() override { return m_nSteps >= 0 && m_nDone + 1 >= m_nSteps; }
    void SetCancelShown(bool) override {}

private:
    int m_nSteps;
    int m_nDone = 0;
};

// A look at the wizard's page when a folder for the grabs is given.
void Grab(QWidget& sheet, int page)
{
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        sheet.grab().save(folder + u"/%1.png"_s.arg(page));
}

QString Repeated(const char* piece, int count)
{
    return QString::fromLatin1(piece).repeated(count);
}

TEST(MessageSplitTest, AFullPartEndsAfterItsLastBlankButTheFirstAndTheRestKeepsALeadingBlank)
{
    const QString hundredAndFifty = Repeated("a", 100) + u" "_s + Repeated("b", 49);
    const struct
    {
        const char* name;
        QString text;
        QList<qsizetype> lengths;
    } cases[] = {
        {"empty", QString(), {}},
        {"short", u"Poplach 10"_s, {10}},
        {"no blank", Repeated("x", 320), {150, 150, 20}},
        {"exactly 150 with a blank", hundredAndFifty, {101, 49}},
        {"only a leading blank", u" "_s + Repeated("y", 150), {150, 1}},
        {"blank at the cut", Repeated("z", 149) + u" "_s + Repeated("w", 5), {150, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList parts = CTrWizZpr::SplitText(c.text);
        QList<qsizetype> lengths;
        for (const QString& part : parts)
            lengths << part.size();
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_EQ(parts.join(QString()), c.text) << "nothing is lost or added";
    }
    EXPECT_EQ(CTrWizZpr::SplitText(u" "_s + Repeated("y", 150)).at(1), u"y"_s);
}

// Messages queued by the command on the test database: the wizard's answer given, the progress window faked.
class MessageQueueTest : public EntityBaseTest
{
protected:
    bool Queue(const SZprInput& input, int cancelAfter = -1)
    {
        CTrWizZpr command(&ZyrDb());
        command.SetWizard([input](SZprInput& answer) {
            answer = input;
            return true;
        });
        command.SetProgressFactory([cancelAfter] { return std::make_unique<CCancelAfter>(cancelAfter); });
        return command.Execute();
    }
    QStringList Rows()
    {
        return QueryRows(Db(),
                         u"SELECT nZpravyOde, TypZpravy, KodSpoje, Adresat, IdeOsobyAdr, NazOrgAdr, "
                         "LENGTH(TextZpravy), PocetChybMax, Potvrdit, MultiMno, MultiPor, nZpravyMulti, MultiRef, "
                         "StavZpravy FROM ZpravyOde ORDER BY nZpravyOde"_s);
    }
};

TEST_P(MessageQueueTest, EachAddresseeGetsItsPartsInOrderGroupedUnderItsFirstPartsKey)
{
    Param().SetCurNode(m_nOwnNode);
    const CZpravyOde sms{.type = u"SMS"_s, .contact = u"+420123456"_s, .addressee = u"Novák"_s, .person = u"P1"_s};
    const CZpravyOde mail{.type = u"E-MAIL"_s, .contact = u"a@b.cz"_s, .organisation = u"Alfa"_s};
    ASSERT_TRUE(Queue({.addressees = {sms}, .text = u"Poplach 10"_s}));
    EXPECT_EQ(m_boxes.m_texts, QStringList{ZyrUiString(kStrQueued)});
    QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 1);
    const long first = rows[0].section(u'|', 0, 0).toLong();
    EXPECT_EQ(rows[0], u"%1|1|+420123456|Novák|P1|<NULL>|10|1|A|1|1|%1|%2|0"_s.arg(first).arg(first % 256));

    Db().ExecuteSQL(u"DELETE FROM ZpravyOde"_s);
    m_boxes.m_texts.clear();
    ASSERT_TRUE(Queue({.addressees = {sms, mail}, .text = Repeated("x", 320), .confirm = u"N"_s}));
    rows = Rows();
    ASSERT_EQ(rows.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QStringList cells = rows[i].split(u'|');
        const long groupKey = rows[i < 3 ? 0 : 3].section(u'|', 0, 0).toLong();
        EXPECT_EQ(cells[1], i < 3 ? u"1"_s : u"0"_s);
        EXPECT_EQ(cells[6], QString::number(i % 3 == 2 ? 20 : 150));
        EXPECT_EQ(cells[8], u"N"_s);
        EXPECT_EQ(cells[9], u"3"_s);
        EXPECT_EQ(cells[10], QString::number(i % 3 + 1));
        EXPECT_EQ(cells[11], QString::number(groupKey));
        EXPECT_EQ(cells[12], QString::number(groupKey % 256));
    }
}

TEST_P(MessageQueueTest, NothingQueuedGivesTheWarningsAloneAndACancelUndoesTheWholeRun)
{
    Param().SetCurNode(m_nOwnNode);
    const CZpravyOde sms{.type = u"SMS"_s, .contact = u"123"_s};
    const struct
    {
        const char* name;
        SZprInput input;
        int cancelAfter;
        QStringList boxes;
    } cases[] = {
        {"no addressee",
         {.text = u"Text"_s},
         -1,
         {u"Nejsou uvedení žádní adresáti zprávy !\n\nZpráva nebude odeslána."_s}},
        {"no text",
         {.addressees = {sms, sms}},
         -1,
         {u"Není uveden žádný text zprávy !\n\nZpráva nebude odeslána."_s,
          u"Není uveden žádný text zprávy !\n\nZpráva nebude odeslána."_s}},
        {"cancel at the second of five",
         {.addressees = {sms, sms, sms, sms, sms}, .text = u"Text"_s},
         2,
         {u"Předčasné ukončení !"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        EXPECT_FALSE(Queue(c.input, c.cancelAfter));
        EXPECT_EQ(m_boxes.m_texts, c.boxes);
        EXPECT_TRUE(Rows().isEmpty());
    }
}

// The wizard's pages as the dispatcher goes through them.
class MessageWizardTest : public EntityBaseTest
{
protected:
    static void Type(CWizZprAdresat& page, const QString& type, const QString& contact, const QString& addressee)
    {
        page.Type()->setCurrentIndex(page.Type()->findText(type));
        page.Field(kKodSpoje)->setText(contact);
        emit page.Field(kKodSpoje)->textEdited(contact);
        page.Field(kAdresat)->setText(addressee);
        emit page.Field(kAdresat)->textEdited(addressee);
    }
};

TEST_P(MessageWizardTest, TheTextAndTheTypedAddresseesAreConfirmedAsTheyWillBeQueued)
{
    CWizZpr wizard;
    wizard.AddPages();
    wizard.resize(640, 480);
    wizard.Start();
    EXPECT_FALSE(wizard.IsCommandEnabled(kCmdWizNext)) << "no text, no way on";
    wizard.m_pageText.TextEdit()->setPlainText(u"Dostavte se\r\nihned"_s);
    EXPECT_TRUE(wizard.IsCommandEnabled(kCmdWizNext));
    Grab(wizard, CWizZprText::kTemplate);
    ZyrSendCommand(&wizard, kCmdWizNext);
    CWizZprAdresat& addressees = wizard.m_pageAdresat;
    ASSERT_EQ(wizard.GetActivePage(), &addressees);
    EXPECT_FALSE(wizard.IsCommandEnabled(kCmdWizNext)) << "no addressee yet";

    Type(addressees, u"SMS"_s, u"+420 123-456"_s, u"Novák"_s);
    EXPECT_TRUE(addressees.Button(kUlozitAdresata)->isEnabled());
    ZyrSendCommand(&addressees, kUlozitAdresata);
    ZyrSendCommand(&addressees, kNovyAdresat);
    Type(addressees, u"FAX"_s, u"(02) 555 12"_s, u"Úřad"_s);
    ZyrSendCommand(&addressees, kUlozitAdresata);
    ZyrSendCommand(&addressees, kNovyAdresat);
    Type(addressees, u"E-MAIL"_s, u"Novak (Praha)@x.cz"_s, u"Novák"_s);
    ZyrSendCommand(&addressees, kUlozitAdresata);
    // Found contacts: one found twice is listed once, the same number as a voice call is listed, a long name is cut.
    addressees.AddAddressee(u"SMS"_s, u"00420 777-888"_s, u"Jiný"_s, QString(), QString());
    addressees.AddAddressee(u"SMS"_s, u"00420777888"_s, u"Jiný"_s, QString(), QString());
    addressees.AddAddressee(u"HLAS"_s, u"00420 777 888"_s, Repeated("n", 300), u"P7"_s, u"Beta"_s);
    ASSERT_EQ(addressees.GetRowCount(), 5);
    EXPECT_EQ(addressees.GetCellText(1, 2), u"+420 123-456"_s) << "typed by hand, kept as typed";
    EXPECT_EQ(addressees.GetCellText(4, 2), u"00420777888"_s);
    EXPECT_EQ(addressees.GetCellText(5, 3).size(), 250);
    // The typed e-mail address shows whole in the list's contact column at its first width.
    const QFontMetrics metrics = addressees.GetList()->fontMetrics();
    EXPECT_LE(metrics.horizontalAdvance(u"Novak (Praha)@x.cz"_s) + 8,
              addressees.GetList()->horizontalHeader()->sectionSize(1));
    Grab(wizard, CWizZprAdresat::kTemplate);

    ZyrSendCommand(&wizard, kCmdWizNext);
    CWizZprConfirm& confirm = wizard.m_pageConfirm;
    ASSERT_EQ(wizard.GetActivePage(), &confirm);
    EXPECT_EQ(confirm.GetText(), u"Dostavte se ihned"_s);
    Grab(wizard, CWizZprConfirm::kTemplate);
    // Back, the fax deleted, forward again: it is gone from the confirmation.
    ZyrSendCommand(&wizard, kCmdWizBack);
    addressees.SelectRow(1);
    ZyrSendCommand(&addressees, kSmazatAdresata);
    ZyrSendCommand(&wizard, kCmdWizNext);
    ASSERT_EQ(wizard.GetActivePage(), &confirm);
    confirm.Confirm()->setChecked(false);
    SZprInput input;
    confirm.Take(input);
    QStringList taken;
    for (const CZpravyOde& a : input.addressees)
        taken << QStringList{a.type, a.contact, a.addressee.left(5), a.person, a.organisation}.join(u'|');
    EXPECT_EQ(taken, (QStringList{u"SMS|+420123456|Novák||"_s, u"E-MAIL|Novak (Praha)@x.cz|Novák||"_s,
                                  u"SMS|00420777888|Jiný||"_s, u"HLAS|00420777888|nnnnn|P7|Beta"_s}));
    EXPECT_EQ(input.text, u"Dostavte se ihned"_s);
    EXPECT_EQ(input.confirm, u"N"_s);
}

// Organisations "Alfa" and "O'Neil" of the own node and "Cizí" of the other node, with their mobile and e-mail
// contacts; a person's mobile contact without organisation.
class AddresseeSearchTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString mobile = QString::number(TypeKey(CTypZpravy::GetContactTypeGuid(1)));
        const QString email = QString::number(TypeKey(CTypZpravy::GetContactTypeGuid(0)));
        for (QString sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-O-10', #, 'Alfa', 'A'), "
                 "(11, 'G-O-11', #, 'O''Neil', 'O'), (12, 'G-O-12', @, 'Cizí', 'C')"_s,
                 u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (20, 'G-S-20', #, 'Novák')"_s,
                 u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nOsoby, nTypuSpoje, KodSpoje, PopisSpoje, "
                 "PorCisSpoje) VALUES (1, 'G-1', #, 10, NULL, M, '+420 111', 'Alfa dispečink', 2), "
                 "(2, 'G-2', #, 11, NULL, M, '222', 'O''Neil mobil', 1), "
                 "(3, 'G-3', #, 10, NULL, E, 'alfa.x.cz', 'Alfa pošta', 3), "
                 "(4, 'G-4', @, 12, NULL, M, '333', 'Cizí mobil', 4), "
                 "(5, 'G-5', #, NULL, 20, M, '444', 'Novák mobil', 5)"_s,
             })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode))
                                .replace(u'@', QString::number(m_nOtherNode))
                                .replace(u" M,"_s, u" "_s + mobile + u","_s)
                                .replace(u" E,"_s, u" "_s + email + u","_s));
        Param().SetCurNode(m_nOwnNode);
    }
    static QStringList Listed(const CWizZprAdresat& page)
    {
        QStringList rows;
        for (int row = 1; row <= page.GetRowCount(); ++row)
            rows << QStringList{page.GetCellText(row, 1), page.GetCellText(row, 2), page.GetCellText(row, 3),
                                page.GetCellText(row, 5)}
                        .join(u'|');
        return rows;
    }
};

TEST_P(AddresseeSearchTest, TheOrganisationSearchFindsTheContactsOfItsCriteriaOnceEach)
{
    const struct
    {
        const char* name;
        bool allNodes;
        QString organisation;
        bool email;
        QStringList rows;
    } cases[] = {
        {"default criteria",
         false,
         QString(),
         false,
         {u"SMS|222|O'Neil mobil|O'Neil"_s, u"SMS|+420111|Alfa dispečink|Alfa"_s}},
        {"every node",
         true,
         QString(),
         false,
         {u"SMS|222|O'Neil mobil|O'Neil"_s, u"SMS|+420111|Alfa dispečink|Alfa"_s, u"SMS|333|Cizí mobil|Cizí"_s}},
        {"a name with an apostrophe", false, u"'Nei"_s, false, {u"SMS|222|O'Neil mobil|O'Neil"_s}},
        {"two types",
         false,
         u"Alfa"_s,
         true,
         {u"SMS|+420111|Alfa dispečink|Alfa"_s, u"E-MAIL|alfa.x.cz|Alfa pošta|Alfa"_s}},
        {"nothing", false, u"Beta"_s, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWizZpr wizard;
        wizard.AddPages();
        wizard.Start();
        wizard.m_pageText.TextEdit()->setPlainText(u"Text"_s);
        ZyrSendCommand(&wizard, kCmdWizNext);
        CWizZprOrgQ& search = wizard.m_pageOrgQ;
        if (c.allNodes)
            search.Node()->setCurrentIndex(0);
        search.Field(kNazOrg)->setText(c.organisation);
        search.Check(kJeEmail)->setChecked(c.email);
        m_boxes.m_texts.clear();
        m_boxes.m_answer = EZyrAnswer::Yes;
        search.FindContacts();
        // Found again: nothing is added twice.
        search.FindContacts();
        EXPECT_EQ(Listed(wizard.m_pageAdresat), c.rows);
        EXPECT_EQ(m_boxes.m_texts.size(), 2);
        if (c.rows.isEmpty())
            EXPECT_EQ(m_boxes.m_texts.value(0), u"Pro zadaná kritéria nebylo nalezeno žádné spojení !"_s);
        else
            EXPECT_EQ(m_boxes.m_texts.value(0),
                      u"Počet nalezených spojení: %1\n\nPřejete si je vybrat pro vyrozumění ?"_s.arg(c.rows.size()));
    }
}

TEST_P(AddresseeSearchTest, ASearchNeedsAContactTypeAndGoesBackToTheAddressees)
{
    CWizZpr wizard;
    wizard.AddPages();
    wizard.Start();
    wizard.m_pageText.TextEdit()->setPlainText(u"Text"_s);
    ZyrSendCommand(&wizard, kCmdWizNext);
    ZyrSendCommand(&wizard.m_pageAdresat, kVybratOrganizace);
    ASSERT_EQ(wizard.GetActivePage(), &wizard.m_pageOrgQ);
    Grab(wizard, CWizZprOrgQ::kTemplate);
    wizard.m_pageOrgQ.Check(kMobil)->setChecked(false);
    m_boxes.m_texts.clear();
    ZyrSendCommand(&wizard, kCmdWizNext);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Je nutné vybrat některý z typu spojení !"_s});
    EXPECT_EQ(wizard.GetActivePage(), &wizard.m_pageOrgQ);
    wizard.m_pageOrgQ.Check(kMobil)->setChecked(true);
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(&wizard, kCmdWizNext);
    EXPECT_EQ(wizard.GetActivePage(), &wizard.m_pageAdresat);
    EXPECT_EQ(wizard.m_pageAdresat.GetRowCount(), 2);
}

// Beside the organisations: persons of "Alfa" with functions in its units "1" and "1.1" and a person of "O'Neil";
// the crisis group "SK1" whose resources are Dvořák, Černá, O'Neil and the workplace "Sklad", and a resource of
// Alfa that names Černá (it does not make Alfa's own contacts members).
class MemberSearchTest : public AddresseeSearchTest
{
protected:
    void SetUp() override
    {
        AddresseeSearchTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString mobile = QString::number(TypeKey(CTypZpravy::GetContactTypeGuid(1)));
        for (
            QString sql : {
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, Jmeno, IdeOsoby, nOrg) VALUES "
                "(21, 'G-S-21', #, 'Dvořák', 'Petr', 'P21', 10), (22, 'G-S-22', #, 'Černá', NULL, 'P22', 10), "
                "(23, 'G-S-23', #, 'O''Hara', 'Ann', 'P23', 11)"_s,
                u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt, "
                "nOrgStruktVys) VALUES (30, 'G-U-30', #, 10, 'Vedení', '1', NULL), "
                "(31, 'G-U-31', #, 10, 'Odbor', '1.1', 30), (32, 'G-U-32', #, 10, 'Sklad', '2', NULL)"_s,
                u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, NazFunkce, nOrgStrukt) VALUES "
                "(40, 'G-F-40', #, 'Referent', 31), (41, 'G-F-41', #, 'Vedoucí', 30), (42, 'G-F-42', #, 'Skladník', 32)"_s,
                u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
                "(45, 'G-OF-45', #, 21, 40), (46, 'G-OF-46', #, 22, 41)"_s,
                u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (70, 'G-W-70', #, 'Sklad')"_s,
                u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
                "(50, 'G-K-50', #, 'SK1', 'Štáb'), (51, 'G-K-51', #, 'SK2', 'Jiná')"_s,
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nOsoby, nOrg, nPracov, "
                "nSkupiny, PorSkupiny) VALUES (60, 'G-Z-60', #, 0, 'Z60', 21, NULL, NULL, 50, 2), "
                "(61, 'G-Z-61', #, 0, 'Z61', NULL, 11, NULL, 50, 1), (62, 'G-Z-62', #, 0, 'Z62', 22, 10, NULL, 50, 4), "
                "(63, 'G-Z-63', #, 0, 'Z63', NULL, NULL, 70, 50, 3)"_s,
                u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nOsoby, nPracov, nTypuSpoje, KodSpoje, PopisSpoje, "
                "PorCisSpoje) VALUES (6, 'G-6', #, NULL, 21, NULL, M, '555', 'Dvořák mobil', 6), "
                "(7, 'G-7', #, NULL, 22, NULL, M, '666', 'Černá mobil', 7), "
                "(8, 'G-8', #, NULL, 23, NULL, M, '777', 'O''Hara mobil', 8), "
                "(9, 'G-9', #, NULL, NULL, 70, M, '888', 'Sklad mobil', 9)"_s,
            })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)).replace(u" M,"_s, u" "_s + mobile + u","_s));
    }
    // The wizard on its addressee page.
    void Start(CWizZpr& wizard)
    {
        wizard.AddPages();
        wizard.Start();
        wizard.m_pageText.TextEdit()->setPlainText(u"Text"_s);
        ZyrSendCommand(&wizard, kCmdWizNext);
        m_boxes.m_answer = EZyrAnswer::Yes;
    }
};

TEST_P(MemberSearchTest, ThePersonSearchFindsByOrganisationUnitAndSurname)
{
    const struct
    {
        const char* name;
        QString organisation;
        long unit;
        bool subunits;
        QString surname;
        QStringList rows;
    } cases[] = {
        {"default criteria",
         QString(),
         0,
         false,
         QString(),
         {u"SMS|444|Novák|"_s, u"SMS|555|Dvořák Petr|Alfa"_s, u"SMS|666|Černá|Alfa"_s, u"SMS|777|O'Hara Ann|O'Neil"_s}},
        {"a surname in lower case", QString(), 0, false, u"dvořák"_s, {u"SMS|555|Dvořák Petr|Alfa"_s}},
        {"a surname with an apostrophe", QString(), 0, false, u"o'h"_s, {u"SMS|777|O'Hara Ann|O'Neil"_s}},
        {"an organisation name",
         u"lf"_s,
         0,
         false,
         QString(),
         {u"SMS|555|Dvořák Petr|Alfa"_s, u"SMS|666|Černá|Alfa"_s}},
        {"a unit alone", QString(), 30, false, QString(), {u"SMS|666|Černá|Alfa"_s}},
        {"a unit with its subordinate units",
         QString(),
         30,
         true,
         QString(),
         {u"SMS|555|Dvořák Petr|Alfa"_s, u"SMS|666|Černá|Alfa"_s}},
        {"a unit without persons", QString(), 32, true, QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWizZpr wizard;
        Start(wizard);
        CWizZprOsobyQ& search = wizard.m_pageOsobyQ;
        // The subunits start without a value, which shows and counts as unticked.
        EXPECT_EQ(search.Subunits()->checkState(), Qt::Unchecked);
        search.Field(kNazOrg)->setText(c.organisation);
        if (c.unit > 0) {
            CRsOrgStrukt unit(nullptr);
            unit.Initialize();
            unit.m_pOrg->SetUsed();
            unit.SetKeyFilter(c.unit);
            ASSERT_TRUE(unit.Open());
            search.ExchangeSingleControl(kPickOrgStrukt, &unit, false, nullptr);
            EXPECT_EQ(search.Field(kNazOrg)->text(), u"Alfa"_s);
        }
        if (c.subunits)
            search.Subunits()->click();
        search.Field(kPrijmeni)->setText(c.surname);
        m_boxes.m_texts.clear();
        search.FindContacts();
        EXPECT_EQ(Listed(wizard.m_pageAdresat), c.rows);
    }
}

TEST_P(MemberSearchTest, TheGroupSearchFindsTheMembersOfExactlyThatGroup)
{
    const struct
    {
        const char* name;
        QString ident;
        QString groupName;
        QStringList rows;
    } cases[] = {
        {"the identifier",
         u"SK1"_s,
         QString(),
         {u"SMS|555|Dvořák Petr|Alfa"_s, u"SMS|666|Černá|Alfa"_s, u"SMS|888|Sklad|"_s,
          u"SMS|222|O'Neil mobil|O'Neil"_s}},
        {"the name",
         QString(),
         u"Štáb"_s,
         {u"SMS|555|Dvořák Petr|Alfa"_s, u"SMS|666|Černá|Alfa"_s, u"SMS|888|Sklad|"_s,
          u"SMS|222|O'Neil mobil|O'Neil"_s}},
        {"a part of the identifier", u"SK"_s, QString(), {}},
        {"a group without members", u"SK2"_s, QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWizZpr wizard;
        Start(wizard);
        CWizZprSkrQ& search = wizard.m_pageSkrQ;
        search.Field(kIdeSkupiny)->setText(c.ident);
        search.Field(kNazSkupiny)->setText(c.groupName);
        search.FindContacts();
        search.FindContacts();
        EXPECT_EQ(Listed(wizard.m_pageAdresat), c.rows);
    }
}

TEST_P(MemberSearchTest, ThePickersOpenTheirListsFilteredAndFillThePage)
{
    COpenRecorder recorder;
    CWizZpr wizard;
    Start(wizard);
    ZyrSendCommand(&wizard.m_pageAdresat, kVybratOsoby);
    ASSERT_EQ(wizard.GetActivePage(), &wizard.m_pageOsobyQ);
    Grab(wizard, CWizZprOsobyQ::kTemplate);
    CWizZprOsobyQ& persons = wizard.m_pageOsobyQ;
    persons.Field(kNazOrg)->setText(u"O'N"_s);
    ZyrSendCommand(&persons, kPickOrg);
    ZyrSendCommand(&persons, kPickOrgStrukt);
    const QString node = QString::number(m_nOwnNode);
    EXPECT_EQ(
        Picked(recorder),
        (QStringList{
            u"1234|Org.nUzlu = %1 AND Org.NazOrg LIKE '%O''N%' {escape '\\'}|Org.NazOrg"_s.arg(node),
            u"1250|Org.nUzlu = %1 AND Org.NazOrg LIKE '%O''N%' {escape '\\'} AND OrgStrukt.nOrgStruktVys IS NOT NULL|"_s
                .arg(node)}));
    // Another organisation drops the unit picked before.
    CRsOrgStrukt unit(nullptr);
    unit.Initialize();
    unit.m_pOrg->SetUsed();
    unit.SetKeyFilter(31);
    ASSERT_TRUE(unit.Open());
    persons.ExchangeSingleControl(kPickOrgStrukt, &unit, false, nullptr);
    EXPECT_EQ(persons.Field(kNazOrgStrukt)->text(), u"Odbor"_s);
    EXPECT_EQ(persons.GetUnitOutline(), u"1.1"_s);
    QLineEdit* organisation = persons.Field(kNazOrg);
    organisation->setText(u"Alf"_s);
    Q_EMIT organisation->textEdited(organisation->text());
    EXPECT_TRUE(persons.Field(kNazOrgStrukt)->text().isEmpty());
    EXPECT_TRUE(persons.GetUnitOutline().isEmpty());

    ZyrSendCommand(&wizard, kCmdWizBack);
    ZyrSendCommand(&wizard.m_pageAdresat, kVybratSkupinu);
    ASSERT_EQ(wizard.GetActivePage(), &wizard.m_pageSkrQ);
    Grab(wizard, CWizZprSkrQ::kTemplate);
    CWizZprSkrQ& groups = wizard.m_pageSkrQ;
    recorder.m_opened.clear();
    groups.Field(kIdeSkupiny)->setText(u"SK"_s);
    ZyrSendCommand(&groups, kPickSkupiny);
    groups.Node()->setCurrentIndex(0);
    groups.Field(kNazSkupiny)->setText(u"táb"_s);
    ZyrSendCommand(&groups, kPickByName);
    EXPECT_EQ(
        Picked(recorder),
        (QStringList{
            u"1347|Skupiny.nUzlu = %1 AND Skupiny.IdeSkupiny LIKE 'SK%' {escape '\\'}|Skupiny.IdeSkupiny"_s.arg(node),
            u"1347|Skupiny.NazSkupiny LIKE '%táb%' {escape '\\'}|Skupiny.NazSkupiny"_s}));
    CRsSkupiny group(nullptr);
    group.InitializeWithoutLookups();
    group.SetKeyFilter(50);
    ASSERT_TRUE(group.Open());
    groups.ExchangeSingleControl(kPickByName, &group, false, nullptr);
    EXPECT_EQ(groups.Field(kIdeSkupiny)->text(), u"SK1"_s);
    EXPECT_EQ(groups.Field(kNazSkupiny)->text(), u"Štáb"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(MessageQueueTest);
ZYR_INSTANTIATE_DATABASE_TESTS(AddresseeSearchTest);
ZYR_INSTANTIATE_DATABASE_TESTS(MemberSearchTest);
ZYR_INSTANTIATE_DATABASE_TESTS(MessageWizardTest);

} // namespace ZYR_UNITY_ID
} // namespace
