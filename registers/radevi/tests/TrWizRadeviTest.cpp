/*
 * Runs the whole command against an application database and a personnel view kept in an SQLite
 * file, then compares the stored rows, the protocol and the messages with expected texts. The
 * fixture fills both databases, points the home folder to a temporary one and writes the
 * connection settings. Run sets the answer to the command's question, executes it and keeps the
 * protocol. Tests change the view's table or the settings between runs, so the order of changes
 * and runs inside a test matters. A last test checks the text functions alone, without a database.
 */
#include "registers/radevi/TrWizRadevi.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrStrings.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/util/ZyrProgressCallback.h"
#include "framework/util/ZyrRtfFile.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/radevi/RadeviTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The progress window of a test: nothing shown; Cancel pressed when the test says so.
class CTestProgress : public CZyrProgressCallback
{
public:
    explicit CTestProgress(bool cancel) : m_bCancel(cancel) {}
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return 0; }
    void SetText(const QString&) override {}
    // The answer is the same at each call, so with true the run is cancelled the first time it
    // asks.
    bool TakeCancel() override { return m_bCancel; }
    void SetCancelShown(bool) override {}

private:
    bool m_bCancel;
};

// The command with the protocol's opening recorded instead of a viewer started.
class CTestTrWizRadevi : public CTrWizRadevi
{
public:
    explicit CTestTrWizRadevi(bool cancel = false)
    {
        // The flag is captured by value, because the factory is called when the command runs and
        // the constructor's parameter is gone by then.
        SetProgressFactory([cancel](const QString&, QObject*) { return std::make_unique<CTestProgress>(cancel); });
    }
    // The paths the command wanted to show. It stays empty when a run ends before its protocol is
    // opened, which the preparation test relies on.
    QStringList m_shown;

protected:
    void ShowProtocol(const QString& path) override { m_shown << path; }
};

// The protocol as its paragraphs read, one line each.
QString ProtocolText(const CZyrMessages& messages)
{
    QString text;
    for (qsizetype i = 0; i < messages.GetSize(); ++i) {
        // No line break is written before the first message, so the text that opens a protocol has
        // one break fewer than the same text further down. That is why kNovakLine begins with one
        // break and kSvobodaLine with two.
        if (i > 0 && messages[i].m_nNewParagraph)
            text += u'\n';
        text += messages[i].m_strText;
    }
    return text;
}

// One row of the view, of which a test names just the columns it needs. A column left empty is
// written as NULL by AddViewRow. Kind 2 is the address kind that the command is expected to read.
struct CViewRow
{
    const char* kind = "2";
    const char* firstName = "";
    const char* surname = "";
    const char* number = "";
    const char* street = "";
    const char* houseNumber = "";
    const char* orientation = "";
    const char* postcode = "";
    const char* municipality = "";
    const char* part = "";
    const char* unitName = "";
    const char* unitCode = "";
    const char* function = "";
    const char* line = "";
    const char* workMobile = "";
    const char* privateMobile = "";
    const char* workEmail = "";
    const char* privateEmail = "";
    const char* birth = nullptr;
};

// The application database on both kinds with organisation "PKLT" of the own node (and one of
// the same identifier on another node), the person "Novák Jan, 000123" without an address and a
// person missing from the personnel database; the personnel database is an SQLite file reached
// through the ODBC driver, whose view holds Novák, a new person and a row of another address kind.
class TrWizRadeviTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // The base class may have skipped or failed the test. Nothing is saved in
        // m_savedEnvironment then, so TearDown leaves the environment alone.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_home.isValid());
        // Both variables lead to the temporary folder, so the protocol goes into its Documents
        // folder and not into that of the user who runs the tests. The old values are kept for
        // TearDown.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            m_savedEnvironment.emplace_back(name, qgetenv(name));
            qputenv(name, m_home.path().toLocal8Bit());
        }
        // Both organisations carry the identifier PKLT, but the persons belong to number 10 on
        // node 1. A search by the identifier alone could end at number 11.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES "
             "(10, 'G-ORG-10', 1, 'Úřad', 'PKLT'), (11, 'G-ORG-11', 2, 'Jiný úřad', 'PKLT')"_s);
        // Novák's birth date has a time of day while the view gives the bare date, and the
        // expected protocol names no change for it. Starý is flagged A but has no row in the view,
        // so the run has a flag to turn to N.
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Jmeno, Prijmeni, DatNarozeni, JeRaDevi) "
             "VALUES (30, 'G-P-30', 1, 10, '000123', 'Jan', 'Novák', {ts '1970-05-01 10:30:00'}, 'A'), "
             "(31, 'G-P-31', 1, 10, '000999', 'Petr', 'Starý', NULL, 'A')"_s);

        m_strViewPath = m_home.filePath(u"radevi.sqlite"_s);
        m_view.OpenEx(SqliteConnectString(m_strViewPath));
        QStringList columns;
        // The order is binding: AddViewRow inserts without a column list, so its 22 texts follow
        // this order and the birth date comes as the 23rd value.
        for (const char* column :
             {"ADRESA_TYP", "TITUL_PRED", "JMENO",        "PRIJMENI",     "TITUL_ZA", "OSOBNI_CISLO",
              "ULICE",      "CISLO_POP",  "CISLO_ORIENT", "PSC",          "OBEC",     "CAST_OBCE",
              "POSTA",      "ORGJ_NAZEV", "ORGJ_KOD",     "NAZEV_FUNKCE", "LINKA",    "MOBIL_PRAC",
              "MOBIL_PRIV", "EMAIL_PRAC", "EMAIL_PRIV",   "RODNE_CISLO"})
            columns << QString::fromLatin1(column) + u" varchar(255)"_s;
        m_view.ExecuteSQL(u"CREATE TABLE Zamestnanci (%1, DATUM_NAROZ date)"_s.arg(columns.join(u", "_s)));
        // Later changes are made to the table Zamestnanci; the view shows them to the next run by
        // itself.
        m_view.ExecuteSQL(u"CREATE VIEW QELZYR_OSOBY AS SELECT * FROM Zamestnanci"_s);
        AddViewRow({.firstName = "Jan",
                    .surname = "Novák",
                    .number = "000123",
                    .street = "Dlouhá",
                    .houseNumber = "12",
                    .orientation = "3a",
                    .postcode = "11000",
                    .municipality = "Praha",
                    .part = "Staré Město",
                    .unitName = "Odbor 100",
                    .unitCode = "100",
                    .function = "referent",
                    .workMobile = "603 123 456",
                    .workEmail = "jan.novak@urad.cz",
                    .birth = "1970-05-01"});
        // The same person with another address kind. If this row were read as well, the question
        // would name 3 persons and not 2, and the street could end as Krátká.
        AddViewRow({.kind = "1", .firstName = "Jan", .surname = "Novák", .number = "000123", .street = "Krátká"});
        // Her number is not among the stored persons, so she is inserted. She has private contacts
        // alone, which makes both of them main, and a place without street and postcode, which
        // leaves those two columns NULL.
        AddViewRow({.firstName = "Eva",
                    .surname = "Svoboda",
                    .number = "000456",
                    .municipality = "Brno",
                    .unitName = "Odbor 100",
                    .unitCode = "100",
                    .function = "vedoucí",
                    .line = "12 34",
                    .privateMobile = "777 888 999",
                    .privateEmail = "eva@domov.cz"});
        WriteRadeviSettings({});
    }
    void TearDown() override
    {
        m_view.Close();
        for (const auto& [name, value] : m_savedEnvironment) {
            // A null value means that the variable did not exist before the test, so it is removed
            // and not set to an empty text.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        RegisterRecordsetTest::TearDown();
    }

    void AddViewRow(const CViewRow& r)
    {
        // An empty text is written as NULL. The four columns that CViewRow has no field for,
        // TITUL_PRED, TITUL_ZA, POSTA and RODNE_CISLO, are given as empty texts here and so are
        // NULL in each row.
        QStringList values;
        for (const char* value : {r.kind,
                                  "",
                                  r.firstName,
                                  r.surname,
                                  "",
                                  r.number,
                                  r.street,
                                  r.houseNumber,
                                  r.orientation,
                                  r.postcode,
                                  r.municipality,
                                  r.part,
                                  "",
                                  r.unitName,
                                  r.unitCode,
                                  r.function,
                                  r.line,
                                  r.workMobile,
                                  r.privateMobile,
                                  r.workEmail,
                                  r.privateEmail,
                                  ""})
            values << (*value ? SqlTextLiteral(QString::fromUtf8(value)) : u"NULL"_s);
        values << (r.birth ? u"'%1'"_s.arg(QString::fromLatin1(r.birth)) : u"NULL"_s);
        m_view.ExecuteSQL(u"INSERT INTO Zamestnanci VALUES (%1)"_s.arg(values.join(u", "_s)));
    }

    // The section "RAdevi" of the settings file: the connection to the view's file and the
    // entries given.
    void WriteRadeviSettings(const Entries& entries)
    {
        QFile settings(SettingsPath());
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(settings.readAll());
        settings.close();
        // Everything from the heading on is dropped, so a repeated call replaces the section.
        // Without the heading indexOf gives -1, and left(-1) keeps the whole text. The section has
        // to stay the last one in the file, because whatever follows it would be dropped too.
        text = text.left(text.indexOf(u"[RAdevi]"_s));
        text += u"[RAdevi]\r\n"_s;
        // The usual connection is written only when the test brings no Sql entry of its own, so
        // the section never holds two of them.
        if (std::none_of(entries.begin(), entries.end(), [](const auto& entry) { return entry.first == u"Sql"_s; }))
            text += u"Sql="_s + SqliteOdbcConnectString(m_strViewPath) + u"\r\n"_s;
        for (const auto& [key, value] : entries)
            text += key + u'=' + value + u"\r\n"_s;
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(text.toUtf8());
    }

    // Runs the command answering the question with yes; the protocol it kept.
    bool Run(CTestTrWizRadevi& command, bool yes = true)
    {
        // The answer has to be in place before Execute, which asks the question while it runs. The
        // protocol is taken after a failed run as well.
        Product().m_messages.m_answers = {yes};
        const bool ok = command.Execute();
        m_strProtocol = ProtocolText(command.GetMessages());
        return ok;
    }
    bool Run()
    {
        CTestTrWizRadevi command;
        return Run(command);
    }

    // What the update writes, without the audit columns.
    QStringList Stored()
    {
        QStringList rows;
        rows << Rows(u"SELECT o.nOsoby, o.IdeOsoby, o.Jmeno, o.Prijmeni, o.JeRaDevi, a.Misto, a.Ulice, a.PSC "
                     "FROM Osoby o LEFT OUTER JOIN Adresy a ON a.nAdresy = o.nAdresyTrv ORDER BY o.IdeOsoby"_s);
        rows << Rows(u"SELECT o.IdeOsoby, s.nSpoje, s.nTypuSpoje, s.KodSpoje, s.PopisSpoje, s.PorCisSpoje, s.JeHlavni, "
                     "s.JeAdresyTrv, s.JeKrizovy, s.JeEvak FROM Spoje s JOIN Osoby o ON o.nOsoby = s.nOsoby "
                     "ORDER BY o.IdeOsoby, s.PorCisSpoje"_s);
        rows << Functions();
        rows << Rows(u"SELECT nOrgStrukt, nOrgStruktVys, IdeOrgStrukt, NazOrgStrukt FROM OrgStrukt ORDER BY 1"_s);
        return rows;
    }
    // The inner joins need two levels above the function's unit: the root unit and the one over
    // it. A link whose unit hangs under a missing parent is therefore not in the answer at all.
    // The second column is the link's key, which the callers cut out before comparing with fixed
    // texts.
    QStringList Functions()
    {
        return Rows(
            u"SELECT o.IdeOsoby, l.nOsobyFunkce, f.NazFunkce, u.IdeOrgStrukt, u.NazOrgStrukt, r.IdeOrgStrukt, "
            "r.NazOrgStrukt, t.NazOrgStrukt, l.JeHlavni FROM OsobyFunkce l "
            "JOIN Osoby o ON o.nOsoby = l.nOsoby JOIN Funkce f ON f.nFunkce = l.nFunkce "
            "JOIN OrgStrukt u ON u.nOrgStrukt = f.nOrgStrukt JOIN OrgStrukt r ON r.nOrgStrukt = u.nOrgStruktVys "
            "JOIN OrgStrukt t ON t.nOrgStrukt = r.nOrgStruktVys ORDER BY o.IdeOsoby"_s);
    }
    // Begins with two line breaks because it normally follows a person line. The line of failed
    // persons is expected only when there are some: Totals(2, 1, 1, 0, 1) gives five numbers,
    // Totals(2, 1, 0, 0, 1, 1) gives six.
    QString Totals(int read, int added, int updated, int unchanged, int missing, int failed = 0) const
    {
        QString text = u"\n\nCelkový počet osob z RAdevi:\t\t\t%1\n\nPřidaný počet nových osob:\t\t\t\t%2\n"
                       "Aktualizovaný počet osob:\t\t\t\t%3\nPočet osob beze změny:\t\t\t\t%4"_s.arg(read)
                           .arg(added)
                           .arg(updated)
                           .arg(unchanged);
        if (failed > 0)
            text += u"\nPočet chybných aktualizací:\t\t\t\t%1"_s.arg(failed);
        return text + u"\n\nPočet osob mimo RAdevi:\t\t\t\t%1"_s.arg(missing);
    }
    // The type keys are looked up by guid, so the expected rows do not depend on the numbers a
    // database uses for them.
    QString Mobile() const { return QString::number(TypeKey(CRsSpoje::kMobilGuid)); }
    QString Email() const { return QString::number(TypeKey(CRsSpoje::kEmailGuid)); }
    QString Phone() const { return QString::number(TypeKey(CRsSpoje::kTelefonGuid)); }

    QTemporaryDir m_home;
    std::vector<std::pair<const char*, QByteArray>> m_savedEnvironment;
    QString m_strViewPath;
    CDatabase m_view;
    QString m_strProtocol;
};

// Novák had no address, so place, street and postcode each count as a change. The numbers in
// brackets are the contacts added, one e-mail and one mobile.
const QString kNovakLine = u"\n1. Osoba 'Novák Jan, 000123' : změna v místu adresy, změna v ulici adresy, změna v PSČ "
                           "adresy, doplnění emailů novými (1), doplnění mobilního spojení, protože žádné nebylo (1), "
                           "změna ve funkci."_s;
const QString kSvobodaLine = u"\n\n2. Osoba 'Svoboda Eva, 000456' : byla přidána jako úplně nová."_s;

TEST_P(TrWizRadeviTest, TheFirstRunUpdatesAndInsertsThePersonsAndASecondRunChangesNothing)
{
    CTestTrWizRadevi command;
    ASSERT_TRUE(Run(command)) << Product().m_messages.Texts().join(u'\n').toStdString();
    EXPECT_EQ(Product().m_messages.m_questions,
              QStringList{u"Počet osob nalezených pro aktualizaci v RAdevi: 2\n\nPřejete si pokračovat ?"_s});
    EXPECT_EQ(Product().m_messages.Texts(), QStringList{u"Aktualizace osob z RAdevi byla úspěšně dokončena!"_s});

    // Starý has lost his flag, but his record is still there: a person missing from the view is
    // marked and not deleted.
    EXPECT_EQ(
        Rows(u"SELECT o.IdeOsoby, o.Jmeno, o.Prijmeni, o.JeRaDevi, a.Misto, a.Ulice, a.PSC FROM Osoby o "
             "LEFT OUTER JOIN Adresy a ON a.nAdresy = o.nAdresyTrv ORDER BY o.IdeOsoby"_s),
        (QStringList{u"000123|Jan|Novák|A|Praha - Staré Město|Dlouhá 12/3a|11000"_s,
                     u"000456|Eva|Svoboda|A|Brno|<NULL>|<NULL>"_s, u"000999|Petr|Starý|N|<NULL>|<NULL>|<NULL>"_s}));
    EXPECT_EQ(Rows(u"SELECT o.IdeOsoby, s.nTypuSpoje, s.KodSpoje, s.PopisSpoje, s.PorCisSpoje, s.JeHlavni, "
                   "s.JeAdresyTrv, s.JeKrizovy, s.JeEvak FROM Spoje s JOIN Osoby o ON o.nOsoby = s.nOsoby "
                   "ORDER BY o.IdeOsoby, s.PorCisSpoje"_s),
              (QStringList{u"000123|%1|jan.novak@urad.cz|Email pracovní|1|A|<NULL>|A|A"_s.arg(Email()),
                           u"000123|%1|+420603123456|Mobil pracovní|2|A|<NULL>|A|A"_s.arg(Mobile()),
                           u"000456|%1|+420777888999|Mobil soukromý|1|A|A|A|A"_s.arg(Mobile()),
                           u"000456|%1|eva@domov.cz|Email soukromý|2|A|A|A|A"_s.arg(Email()),
                           u"000456|%1|1234|Linka|3|<NULL>|<NULL>|<NULL>|<NULL>"_s.arg(Phone())}));
    const QString root = u"|100|Odbor 100|RAdevi|struktura|Struktura organizace|A"_s;
    const QStringList functions{u"000123|referent"_s + root, u"000456|vedoucí"_s + root};
    QStringList linked;
    // Fields 0 and 2 onwards are joined, which leaves out field 1, the key of the link:
    // 000123|5|referent|100 would become 000123|referent|100.
    for (const QString& row : Functions())
        linked << row.section(u'|', 0, 0) + u'|' + row.section(u'|', 2);
    EXPECT_EQ(linked, functions);

    EXPECT_EQ(m_strProtocol, kNovakLine + kSvobodaLine + Totals(2, 1, 1, 0, 1));
    ASSERT_EQ(command.m_shown, QStringList{m_home.filePath(u"Documents/Aktualizace osob z RAdevi.rtf"_s)});
    QFile protocol(command.m_shown.value(0));
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    const QByteArray rtf = protocol.readAll();
    CZyrDateTime today;
    today.SetToday();
    EXPECT_TRUE(rtf.contains("Aktualizace osob z RAdevi ze dne:")) << rtf.left(2000).toStdString();
    EXPECT_TRUE(rtf.contains(today.Format(true).toLatin1()));
    // The name goes through RtfText first, since the file holds its texts in RTF notation and not
    // as plain characters.
    EXPECT_TRUE(rtf.contains(RtfText(u"Novák Jan, 000123"_s)));

    // The state after the first run is the measure for the second. That one uses a new command
    // object, so nothing but the stored data can tell it that there is nothing to do.
    const QStringList stored = Stored();
    ASSERT_TRUE(Run()) << Product().m_messages.Texts().join(u'\n').toStdString();
    EXPECT_EQ(Stored(), stored);
    // With no person line the totals open the protocol, so the first of their two leading line
    // breaks is missing and mid(1) drops it from the expected text.
    EXPECT_EQ(m_strProtocol, Totals(2, 0, 0, 2, 1).mid(1)) << "no person line";
}

TEST_P(TrWizRadeviTest, ANameChangeReplacesTheContactsAndTheFunctionAndLogsTheRemovedOnes)
{
    ASSERT_TRUE(Run());
    // The first run gives Novák the contacts and the link that the second has to replace. Their
    // guids are kept, as equal codes would not tell new rows from old ones. Sorting them here
    // matches the order of the deletion log read at the end.
    const QStringList oldContacts = Rows(u"SELECT gSpoje FROM Spoje WHERE nOsoby = 30 ORDER BY gSpoje"_s);
    const QStringList oldLinks = Rows(u"SELECT gOsobyFunkce FROM OsobyFunkce WHERE nOsoby = 30"_s);
    ASSERT_EQ(oldContacts.size(), 2);
    ASSERT_EQ(oldLinks.size(), 1);
    const QStringList unit = Rows(u"SELECT nOrgStrukt FROM OrgStrukt WHERE IdeOrgStrukt = '100'"_s);
    m_view.ExecuteSQL(u"UPDATE Zamestnanci SET PRIJMENI = 'Nováková', NAZEV_FUNKCE = 'vedoucí' "
                      "WHERE OSOBNI_CISLO = '000123'"_s);
    // The new unit name stands in the rows of both persons, yet it is reported for neither of
    // them: the line of Nováková does not mention it, and Svoboda counts as unchanged.
    m_view.ExecuteSQL(u"UPDATE Zamestnanci SET ORGJ_NAZEV = 'Odbor sto' WHERE ORGJ_KOD = '100'"_s);

    ASSERT_TRUE(Run()) << Product().m_messages.Texts().join(u'\n').toStdString();
    EXPECT_EQ(m_strProtocol, u"\n1. Osoba 'Nováková Jan, 000123' : změna v příjmení, nahrazení původních telefonů, "
                             "mobilů a emailů novými, nahrazení původní funkce novou."_s +
                                 Totals(2, 0, 1, 1, 1));
    // The order differs from the first run, where the e-mail had number 1: replaced contacts are
    // written by CreateContacts, mobile first.
    EXPECT_EQ(Rows(u"SELECT KodSpoje, PorCisSpoje FROM Spoje WHERE nOsoby = 30 ORDER BY PorCisSpoje"_s),
              (QStringList{u"+420603123456|1"_s, u"jan.novak@urad.cz|2"_s}));
    EXPECT_TRUE(
        Rows(u"SELECT gSpoje FROM Spoje WHERE nOsoby = 30 AND gSpoje IN ('%1')"_s.arg(oldContacts.join(u"', '"_s)))
            .isEmpty());
    EXPECT_EQ(Rows(u"SELECT l.JeHlavni, f.NazFunkce FROM OsobyFunkce l JOIN Funkce f ON f.nFunkce = l.nFunkce "
                   "WHERE l.nOsoby = 30"_s),
              QStringList{u"A|vedoucí"_s});
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt, NazOrgStrukt FROM OrgStrukt WHERE IdeOrgStrukt = '100'"_s),
              QStringList{unit.value(0) + u"|Odbor sto"_s})
        << "a renamed unit keeps its key";
    // One removed link and two removed contacts, logged by table and guid. This is what lets nodes
    // with copies drop them.
    EXPECT_EQ(Rows(u"SELECT NazTabulky, gDel FROM ZyrDel ORDER BY NazTabulky, gDel"_s),
              (QStringList{u"OsobyFunkce|"_s + oldLinks.value(0), u"Spoje|"_s + oldContacts.value(0),
                           u"Spoje|"_s + oldContacts.value(1)}));
}

TEST_P(TrWizRadeviTest, AFailingPersonIsUndoneAndCountedWhileTheOthersAreCommitted)
{
    // A contact from before the run. The changed surname below makes the command replace the
    // contacts, so this one is already deleted when the first insert fails.
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, PorCisSpoje) VALUES "
         "(70, 'G-S-70', 1, 30, %1, '111', 1)"_s.arg(Phone()));
    m_view.ExecuteSQL(u"UPDATE Zamestnanci SET PRIJMENI = 'Nováková' WHERE OSOBNI_CISLO = '000123'"_s);
    bool ok = false;
    {
        // The first contact written is Novák's new work mobile, after his old contacts went.
        CDbFaultInjection fault(u"INSERT INTO Spoje ("_s, u"23000"_s);
        ok = Run();
        // Without this check a run in which the error never came up would not be told apart from
        // one that handled it.
        EXPECT_TRUE(fault.HasFired());
    }
    ASSERT_TRUE(ok) << Product().m_messages.Texts().join(u'\n').toStdString();
    EXPECT_TRUE(m_strProtocol.startsWith(u"\n1. Osoba 'Nováková Jan, 000123' : chyba při aktualizaci osoby: "_s))
        << m_strProtocol.toStdString();
    // Of 2 persons read, 1 was added, none updated or unchanged and 1 failed. The one outside the
    // personnel database is Starý, so a failed person is not counted among the missing.
    EXPECT_TRUE(m_strProtocol.endsWith(kSvobodaLine + Totals(2, 1, 0, 0, 1, 1))) << m_strProtocol.toStdString();
    // Surname, flag and address are as before the run, although the view has a row with a new
    // surname for him.
    EXPECT_EQ(Rows(u"SELECT Prijmeni, JeRaDevi, nAdresyTrv FROM Osoby WHERE nOsoby = 30"_s),
              QStringList{u"Novák|A|<NULL>"_s});
    // The contact is back under its old key 70, so the deletion itself was undone and not repaired
    // by a new insert.
    EXPECT_EQ(Rows(u"SELECT nSpoje, KodSpoje FROM Spoje WHERE nOsoby = 30"_s), QStringList{u"70|111"_s});
    // The entry in the deletion log has to go together with the deletion. If it stayed, other
    // nodes could drop a contact that still exists here.
    EXPECT_TRUE(Rows(u"SELECT gDel FROM ZyrDel"_s).isEmpty());
    // All three contacts of the next person are there: the injected error hit a single insert and
    // left the recordset usable.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Spoje s JOIN Osoby o ON o.nOsoby = s.nOsoby WHERE o.IdeOsoby = '000456'"_s),
              QStringList{u"3"_s});
}

TEST_P(TrWizRadeviTest, AUnitCreatedForAFailingPersonIsCreatedAgainForTheNextOne)
{
    bool ok = false;
    {
        // Novák's link is written after the root unit, his unit and function were created for him.
        CDbFaultInjection fault(u"INSERT INTO OsobyFunkce ("_s, u"23000"_s);
        ok = Run();
        EXPECT_TRUE(fault.HasFired());
    }
    ASSERT_TRUE(ok) << Product().m_messages.Texts().join(u'\n').toStdString();
    EXPECT_TRUE(m_strProtocol.startsWith(u"\n1. Osoba 'Novák Jan, 000123' : chyba při aktualizaci osoby: "_s))
        << m_strProtocol.toStdString();
    EXPECT_TRUE(m_strProtocol.endsWith(kSvobodaLine + Totals(2, 1, 0, 0, 1, 1))) << m_strProtocol.toStdString();
    // Novák's contacts had been written before his link failed; they are gone because the whole
    // person is undone, not just the last step.
    EXPECT_TRUE(Rows(u"SELECT nSpoje FROM Spoje WHERE nOsoby = 30"_s).isEmpty());
    QStringList linked;
    for (const QString& row : Functions())
        linked << row.section(u'|', 0, 0) + u'|' + row.section(u'|', 2);
    // The root unit created for Novák was undone with him, so its remembered key must not be used
    // for Svoboda. With the old key her unit would hang under a missing parent, and the joins in
    // Functions would give no row.
    EXPECT_EQ(linked, QStringList{u"000456|vedoucí|100|Odbor 100|RAdevi|struktura|Struktura organizace|A"_s});
    // The root was created twice in the run but is stored once, as the first one was undone.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OrgStrukt WHERE IdeOrgStrukt = 'RAdevi'"_s), QStringList{u"1"_s});
}

TEST_P(TrWizRadeviTest, ThePreparationEndsTheCommandBeforeAnyChange)
{
    // The password contains a semicolon, a closing brace and a text that looks like a Database
    // entry. Put into the connect string without quoting, it would end early and name another
    // database.
    const QString typed = u"se;cr}et;Database=/nonexistent"_s;
    // The field asked tells whether the command gets as far as its question; where it does not,
    // yes has no effect. The lower-case login reaches the question with no password in the
    // settings, so only the exact text Ano turns the login on.
    const struct
    {
        const char* name;
        Entries settings;
        bool yes;
        bool cancel;
        QStringList messages;
        bool asked;
    } cases[] = {
        {"the user says no", {}, false, false, {}, true},
        {"a login other than \"Ano\" adds no user", {{u"Login"_s, u"ano"_s}}, false, false, {}, true},
        {"no enciphered password",
         {{u"Login"_s, u"Ano"_s}, {u"UserID"_s, u"radevi"_s}},
         true,
         false,
         {u"[CTrWizRadevi::DoPrepare()]:\nNebylo v *.ini souboru zadáno heslo do RAdevi!"_s},
         false},
        {"a password that cannot be deciphered",
         {{u"Login"_s, u"Ano"_s}, {u"PwdSec"_s, u"ZZZ"_s}},
         true,
         false,
         {u"[CTrWizRadevi::DoPrepare()]:\nNepodařilo se dekódovat heslo 'ZZZ'!"_s},
         false},
        {"an unknown organisation",
         {{u"IdeOrg"_s, u"XYZ"_s}},
         true,
         false,
         {u"Nebyla nalezena organizace s identifikátorem 'XYZ'"_s},
         false},
        {"the user cancels the run",
         {{u"Login"_s, u"Ano"_s}, {u"UserID"_s, u"radevi"_s}, {u"PwdSec"_s, u"ABC"_s}},
         true,
         true,
         {u"Předčasné ukončení uživatelem !"_s},
         true},
    };
    // Only one text can be deciphered; for others the answer is a null string, which leads to the
    // message about the password ZZZ.
    Product().m_decrypt = [&typed](const QString& text) { return text == u"ABC"_s ? typed : QString(); };
    // Taken once before the loop: no case may change anything, so the same state holds for all of
    // them and for the two runs after it.
    const QStringList stored = Stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRadeviSettings(c.settings);
        // Fresh recordings for each case, or the messages and questions of the one before would be
        // counted again.
        Product().m_messages = CRecordingMessages();
        CTestTrWizRadevi command(c.cancel);
        EXPECT_FALSE(Run(command, c.yes));
        EXPECT_EQ(Product().m_messages.Texts(), c.messages);
        EXPECT_EQ(Product().m_messages.m_questions.size(), c.asked ? 1 : 0);
        // This holds for the cancelled run too, where the user had agreed and the work had been
        // allowed to begin.
        EXPECT_EQ(Stored(), stored);
        EXPECT_TRUE(command.m_shown.isEmpty());
    }
    QFile log(Product().LogPath());
    log.open(QIODevice::ReadOnly);
    // The log is searched for a piece of the password, which would be found even if the rest were
    // quoted or cut.
    EXPECT_FALSE(log.readAll().contains("cr}et"));

    // A data source that is not registered is told in the program's words, the driver's text in the details.
    WriteRadeviSettings({{u"Sql"_s, u"DSN=ZyrNoSuchSource"_s}});
    Product().m_messages = CRecordingMessages();
    CTestTrWizRadevi unregistered;
    EXPECT_FALSE(Run(unregistered));
    // Exactly one message, a warning in the program's own words; the details must hold something
    // as well, but the driver's wording is not compared.
    ASSERT_EQ(Product().m_messages.m_messages.size(), 1u);
    EXPECT_EQ(Product().m_messages.m_messages[0].first, EZyrMessage::Warning);
    EXPECT_EQ(Product().m_messages.m_messages[0].second, ZyrFormatString(kStrDataSourceNotFound, QString()));
    EXPECT_FALSE(Product().m_messages.m_details.value(0).isEmpty());
    EXPECT_EQ(Stored(), stored);

    // A documents folder that cannot be made ends the command after the question.
    WriteRadeviSettings({});
    // A plain file takes the place and the name of the folder, so the folder can neither be found
    // nor created.
    ASSERT_TRUE(QDir(m_home.filePath(u"Documents"_s)).removeRecursively());
    QFile blocking(m_home.filePath(u"Documents"_s));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    Product().m_messages = CRecordingMessages();
    CTestTrWizRadevi command;
    EXPECT_FALSE(Run(command));
    EXPECT_EQ(Product().m_messages.m_questions.size(), 1);
    ASSERT_EQ(Product().m_messages.m_messages.size(), 1u);
    EXPECT_EQ(Product().m_messages.m_messages[0].first, EZyrMessage::Warning);
    // The file name is enough to recognise the message about the protocol; its remaining wording
    // is left open.
    EXPECT_TRUE(Product().m_messages.m_messages[0].second.contains(u"Aktualizace osob z RAdevi.rtf"_s))
        << Product().m_messages.m_messages[0].second.toStdString();
    EXPECT_EQ(Stored(), stored);

    // The password that opened the view in the last case is one attribute, masked as a whole.
    const QString sql = SqliteOdbcConnectString(m_strViewPath);
    const QString connect = CTrWizRadevi::LoginConnectString(sql, u"radevi"_s, typed);
    // The mask covers the password up to its real end. If its semicolon ended the entry, the rest
    // would follow the three stars in clear text.
    EXPECT_EQ(MaskConnectStringPasswords(connect), sql + u";UID=radevi;PWD=***"_s);
    // The Database text inside the password is not taken for an entry, so the value is still the
    // path of the view's file.
    EXPECT_EQ(ConnectStringValue(connect, u"Database"_s), m_strViewPath);
}

TEST(RadeviTextsTest, TheRowsTextsAreJoinedAndPreparedAsTheProtocolAndTheContactsNeedThem)
{
    // The slash stands only between two numbers. With the house number missing, the other one
    // follows the street after a blank, and a missing street leaves no blank at the front.
    EXPECT_EQ(JoinStreet(u"Dlouhá"_s, u"12"_s, u"3a"_s), u"Dlouhá 12/3a"_s);
    EXPECT_EQ(JoinStreet(QString(), u"12"_s, u"3a"_s), u"12/3a"_s);
    EXPECT_EQ(JoinStreet(u"Dlouhá"_s, QString(), u"3a"_s), u"Dlouhá 3a"_s);
    EXPECT_EQ(JoinStreet(u"Dlouhá"_s, QString(), QString()), u"Dlouhá"_s);
    EXPECT_EQ(JoinPlace(u"Praha"_s, u"Staré Město"_s), u"Praha - Staré Město"_s);
    EXPECT_EQ(JoinPlace(QString(), u"Staré Město"_s), u"Staré Město"_s);
    EXPECT_EQ(PersonDisplayName(u"Novák"_s, u"Jan"_s, u"Ing."_s, u"Ph.D."_s, u"000123"_s),
              u"Novák Jan, Ing., Ph.D., 000123"_s);
    EXPECT_EQ(PersonDisplayName(QString(), QString(), u"Ing."_s, QString(), u"7"_s), u"Ing., 7"_s);
    // Without name and titles the comma before the number stays, so the protocol line still has a
    // recognisable form.
    EXPECT_EQ(PersonDisplayName(QString(), QString(), QString(), QString(), u"7"_s), u", 7"_s);

    // Each entry gives a text as read, the size and the two results. Blanks are removed in both,
    // but only a mobile gets +420 in front: 603 123 456 becomes +420603123456 as a mobile and
    // 603123456 as a line. A number that already begins with +420 is left as it is, while +42 gets
    // the prefix. With size 6 the number is cut to 603123 and the prefix is not counted in.
    const struct
    {
        const char* read;
        int size;
        const char* mobile;
        const char* line;
    } contacts[] = {
        {"603 123 456", 255, "+420603123456", "603123456"}, {"+420 603 123 456", 255, "+420603123456", "+420603123456"},
        {"00 +420 1", 255, "00+4201", "00+4201"},           {"+42", 255, "+420+42", "+42"},
        {" 603123456789 ", 6, "+420603123", "603123"},
    };
    for (const auto& c : contacts) {
        SCOPED_TRACE(c.read);
        EXPECT_EQ(PrepareMobile(QString::fromUtf8(c.read), c.size), QString::fromUtf8(c.mobile));
        EXPECT_EQ(PrepareLine(QString::fromUtf8(c.read), c.size), QString::fromUtf8(c.line));
    }
    // An e-mail loses the blanks at its ends but keeps the one inside, unlike the phone numbers
    // above.
    EXPECT_EQ(PrepareEmail(u"  jan novak@urad.cz "_s, 255), u"jan novak@urad.cz"_s);
}

// The tests written with TEST_P run only through this line, which supplies the database kinds; the
// plain TEST above does not need it.
ZYR_INSTANTIATE_DATABASE_TESTS(TrWizRadeviTest);

} // namespace ZYR_UNITY_ID
} // namespace
