/*
 * Opens the mobile resource's form on a seeded database, sends it the mail commands and checks
 * what leaves the program: the received message, the question shown after it, the link for the
 * desktop and the check copy for Word. SetUp adds its rows to those of MobileViewTest and installs
 * the decrypting function. A sending test then appends the account to the settings, gives resource
 * 10 a fresh address and only then opens the form. Received mail is looked up by address and
 * subject in the test server's folder. The event sheet is answered by a runner, which the tests
 * that set one clear at their end.
 */
#include "framework/document/ZyrDocContent.h"
#include "framework/document/ZyrDocxReader.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/TestTools.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/util/TextHelpers.h"
#include "notify/mobile/view/KuNazAnPrj.h"
#include "notify/mobile/view/MobileControlIds.h"
#include "notify/mobile/view/TrKuMailTasks.h"
#include "notify/mobile/view/ZdrojeMobilForm.h"
#include "notify/mobile/view/tests/MobileTestSupport.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/resources/RsAnZdroje.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include <QUrlQuery>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Each list asked for as "template|filter|sort|pick or nothing".
QStringList Picked(const COpenRecorder& recorder)
{
    QStringList picked;
    // Filter and sort go in with one arg call, so text in the filter that looks like a placeholder
    // is not replaced by the sort. The "%" of a LIKE pattern stays as it is, since no digit
    // follows it.
    for (const COpenRecorder::SOpened& open : recorder.m_opened)
        picked << u"%1|%2|%3|%4"_s.arg(open.templateId)
                      .arg(open.Filter(), open.Sort())
                      .arg(open.Pick() ? u"pick"_s : QString());
    return picked;
}

using F = CZdrojeMobilForm;

// The two values that the decrypting function of SetUp knows: the first yields the test server's
// password, the second a password the server refuses.
const QString kEnciphered = u"ZASIFROVANO=="_s;
const QString kWrongEnciphered = u"JINE=="_s;

// The test mail server that the test script started: "port|mail folder|CA file|user|password".
struct STestSmtp
{
    quint16 port = 0;
    QString mailFolder;
    QString caFile;
    QString user;
    QString password;

    // An unset variable splits into one empty part, so it gives nullopt just as a malformed value
    // does. A "|" inside a field makes a sixth part and is refused too, so no field may hold one.
    static std::optional<STestSmtp> FromEnvironment()
    {
        const QStringList parts = qEnvironmentVariable("QELZYR_TEST_SMTP").split(u'|');
        if (parts.size() != 5)
            return std::nullopt;
        // A port that is no number from 0 to 65535 becomes 0 here and is not refused.
        return STestSmtp{.port = parts[0].toUShort(),
                         .mailFolder = parts[1],
                         .caFile = parts[2],
                         .user = parts[3],
                         .password = parts[4]};
    }
    // The raw message received for the address with the subject, empty when none is.
    QByteArray MailTo(const QString& address, const QString& subject) const
    {
        // The line ends belong to the searched text: without them a subject that merely begins
        // with the wanted one would match as well.
        const QString to = u"To: <"_s + address + u">\r\n"_s;
        const QString about = u"Subject: "_s + subject + u"\r\n"_s;
        // The folder is read anew at each call, so mail that arrived since the last call is found.
        // The first file that matches both lines wins, which is why the callers need an address of
        // their own.
        for (const QFileInfo& file : QDir(mailFolder).entryInfoList({u"*.eml"_s}, QDir::Files)) {
            QFile mail(file.filePath());
            if (mail.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = mail.readAll();
                // The comparison needs text because the subjects hold Czech letters, while the
                // caller gets the untouched bytes.
                const QString text = ToWideCp1250(bytes);
                if (text.contains(to) && text.contains(about))
                    return bytes;
            }
        }
        return {};
    }
};

// Takes the links the form hands to the desktop.
class CMailtoHandler : public QObject
{
    Q_OBJECT

public:
    // The links in the order they came, so a test can check both their number and their content.
    QList<QUrl> m_urls;

public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot
    // taking one QUrl, and a new name must be changed there too.
    void Open(const QUrl& url) { m_urls << url; }
};

// Two activation codes of the own node whose texts hold "*", "#" and "%", one of the other node; the forces "Alfa
// četa" (with Jan Novák, his function, unit and organisation) and "Beta četa" (nobody, no tasks) under the mobile
// resource; the simulated event "E1" with the procedure "Odčerpání", whose open task "U1" is planned for Alfa beside
// a fulfilled task and one outside the network's order.
class MobileMailTest : public MobileViewTest
{
protected:
    void SetUp() override
    {
        // The base rows come first, because the statements below refer to the organisation 1, the
        // units, the function 6, the person 2 and the mobile resource 10.
        MobileViewTest::SetUp();
        // A skip or a fatal failure in the base only ends the base's SetUp, so it has to be asked
        // for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows follow the rows they refer to. Events 40 and 42 share the identifier E1 and differ
        // in KodReseni, so a search that ignores the kind could find the wrong one. Task 51 has
        // KodStavu 1 and task 52 has PorPrjHrany 0; both are planned for Alfa like task 50, so
        // their absence from the mail shows that they are filtered out. Beta's link has the lower
        // key, yet the mail lists Alfa first, so the link's key does not give the order.
        for (const QString& statement : {
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOrg, "
                 "nOrgStrukt, nFunkce, nOsoby) VALUES (20, 'G-A-20', #, 0, 'S1', 'Alfa četa', 1, 5, 6, 2), "
                 "(21, 'G-A-21', #, 0, 'S2', 'Beta četa', NULL, NULL, NULL, NULL)"_s,
                 u"INSERT INTO AnZdrojeStru (nAnZdrojeStru, gAnZdrojeStru, nUzlu, nAnZdrojeVys, nAnZdroje, "
                 "KodAnZdrojeStru) VALUES (30, 'G-ST-30', #, 10, 21, 0), (31, 'G-ST-31', #, 10, 20, 0)"_s,
                 u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, KodReseni, DatZac) VALUES "
                 "(40, 'G-AP-40', #, 'E1', 'Povodeň', 0, {ts '2026-03-02 08:00:00'}), "
                 "(41, 'G-AP-41', #, 'P1', 'Odčerpání', NULL, NULL), "
                 "(42, 'G-AP-42', #, 'E1', 'Skutečná povodeň', 1, {ts '2026-03-02 08:00:00'}), "
                 "(43, 'G-AP-43', #, 'R7', 'Požár', 1, NULL)"_s,
                 u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, KodHrany, nAnPrj, IdeAnHrany, NazAnHrany, "
                 "PorPrjHrany, KodStavu) VALUES (50, 'G-H-50', #, 0, 41, 'U1', 'Čerpat vodu', 1, 0), "
                 "(51, 'G-H-51', #, 0, 41, 'U2', 'Hotovo', 2, 1), (52, 'G-H-52', #, 0, 41, 'U0', 'Síť', 0, 0)"_s,
                 u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, Mno, "
                 "KodAnHranyPoz) VALUES (60, 'G-P-60', #, 50, 20, '1', 1), (61, 'G-P-61', #, 51, 20, '1', 1), "
                 "(62, 'G-P-62', #, 52, 20, '1', 1)"_s,
                 u"INSERT INTO AnVystHrany (nAnVystHrany, gAnVystHrany, nUzlu, nAnPrjHlv, nAnHrany, CasZac, CasKon, "
                 "WBSKod) VALUES (70, 'G-V-70', #, 40, 50, 3600, 9000, '1'), (71, 'G-V-71', #, 40, 51, 0, 60, '1'), "
                 "(72, 'G-V-72', #, 40, 52, 0, 60, '1')"_s,
             })
            Sql(statement);
        // Written apart: "#" stands for the node in the other statements.
        Db().ExecuteSQL(
            u"INSERT INTO VzdKod (nVzdKod, gVzdKod, nUzlu, KodVzdKod, IdeVzdKod, NazVzdKod, TextZpravy) VALUES "
            "(1, 'G-K-1', %1, 1, '0*1', 'Evakuace #1', 'Odjezd 100% * hned'), (2, 'G-K-2', %1, 0, '002', 'Svolání', "
            "NULL), (3, 'G-K-3', %2, 0, '001', 'Cizí', 'x')"_s.arg(m_nOwnNode)
                .arg(m_nOtherNode));
        m_smtp = STestSmtp::FromEnvironment();
        const QString password = m_smtp ? m_smtp->password : QString();
        // The password is captured by value, since the function is called long after this local
        // has gone. Without a test server it is empty, which does not matter to the tests that
        // send nothing.
        Product().m_decrypt = [password](const QString& text) {
            if (text == kEnciphered)
                return password;
            return text == kWrongEnciphered ? u"spatne-heslo"_s : QString();
        };
    }
    // The account of the settings file on the test server; the password as the installation enciphered it.
    void WriteAccount(const STestSmtp& smtp, const QString& enciphered = kEnciphered)
    {
        // The section is appended, so the settings already in the file stay. The file closes when
        // this function returns, which puts the account on disk before a form is opened.
        QFile settings(SettingsPath());
        ASSERT_TRUE(settings.open(QIODevice::Append));
        // The leading line break starts the section on a line of its own even if the file does not
        // end with one. User, password and CA file go in with one arg call, so a "%" and digit in
        // one of them is not filled with the next.
        settings.write(u"\r\n[Smtp]\r\nHost=localhost\r\nPort=%1\r\nUser=%2\r\nPasswordSec=%3\r\n"
                       "SenderName=Operační středisko\r\nSenderMail=os@zyr.example\r\nCaFile=%4\r\n"_s.arg(smtp.port)
                           .arg(smtp.user, enciphered, smtp.caFile)
                           .toUtf8());
    }
    // A recipient of this run alone: the server keeps the mails of every test.
    QString UniqueAddress()
    {
        // Process, time and counter together keep addresses apart between parallel runs, later
        // runs and calls within the same millisecond.
        static int counter = 0;
        const QString address = u"hlidka.%1.%2.%3@example.cz"_s.arg(QCoreApplication::applicationPid())
                                    .arg(QDateTime::currentMSecsSinceEpoch())
                                    .arg(++counter);
        // The address is stored with resource 10, so this has to run before the form that should
        // use it is opened.
        Sql(u"UPDATE AnZdroje SET KodMobEmail = '%1' WHERE nAnZdroje = 10"_s.arg(address));
        return address;
    }
    F* OpenForm()
    {
        // The current node is set before each opening, since an earlier step may have moved it.
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsAnZdrojeMobily>(m_frames, new F, kTplZdrojeMobilForm, u"AnZdroje.nAnZdroje = 10"_s);
    }
    // The body lines of the received mail, which ends with an empty line.
    static QStringList Body(const QByteArray& mail)
    {
        // Headers end at the first empty line; a message without one has no body and gives an
        // empty list.
        const qsizetype end = mail.indexOf("\r\n\r\n");
        if (end < 0)
            return {};
        QString body = ToWideCp1250(mail.mid(end + 4));
        // One closing pair of line ends is cut, so "a", "b" and an empty line give two lines. Left
        // in place, the split would add two empty strings and no expected body would match.
        if (body.endsWith(u"\r\n\r\n"_s))
            body.chop(4);
        return body.split(u"\r\n"_s);
    }
    // A reference to the product's own list, so clearing it here resets what the next command is
    // measured by.
    QStringList& Questions() { return Product().m_messages.m_questions; }

    // Empty when the environment names no server; the sending tests check it before they use it,
    // the others run without it.
    std::optional<STestSmtp> m_smtp;
};

TEST_P(MobileMailTest, TheCodesAndTheTasksArriveWithTheirLinesAndNoCredentialIsLogged)
{
    if (!m_smtp)
        ZYR_MISSING_TOOL("QELZYR_TEST_SMTP names no test mail server (scripts/test.sh starts one)");
    WriteAccount(*m_smtp);
    // The event is chosen on the page as the user types it.
    CTrKuMailTasks::Runner answer = [](CKuNazAnPrjSheet& sheet) {
        // The sheet is started before its controls are touched, and the runner's result stands for
        // the user's way of closing it.
        sheet.Start();
        // With a folder given, a picture of the page is kept as it looks before anything is typed.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            sheet.grab().save(folder + u"/8268.png"_s);
        sheet.m_page.IdentifierEdit()->setText(u"E1"_s);
        ZyrSendCommand(&sheet, kCmdWizFinish);
        return sheet.GetResult();
    };
    CTrKuMailTasks::SetRunner(answer);
    // In the codes mail "*" separates the fields and "#" ends the line, so both get a "%" before
    // them inside a text: "0*1" becomes "0%*1" and "Evakuace #1" becomes "Evakuace %#1". The
    // single "%" of "100%" stays as it is. KodVzdKod 1 is written as R and 0 as V, a NULL text
    // leaves an empty field, and the code of the other node is missing.
    const struct
    {
        const char* name;
        int command;
        // The task's times are seconds after the event's start: 08:00 plus 3600 gives 9:00:00,
        // plus 9000 gives 10:30:00, and the difference of 5400 is the "1h 30m". Beta has no task
        // and still gets its own block.
        QStringList body;
        // The subject is also the search key, so a wrong one shows up as an empty body.
        QString subject;
    } cases[] = {
        {"codes",
         kZaslatKody,
         {u"*V*002*Svolání**#"_s, u"*R*0%*1*Evakuace %#1*Odjezd 100% %* hned*#"_s},
         u"*QEL*K: aktivační kódy"_s},
        {"tasks",
         kZaslatUkoly,
         {u"/*** Úkoly pro zdroje sil podřízených mobilnímu zdroji: ***/"_s,
          u"Hlídka 1 (+420600100200)"_s,
          QString(),
          u"/*** Krizová situace: ***/"_s,
          u"Povodeň (E1)"_s,
          u"/* simulovaná */"_s,
          QString(),
          u"/** Zdroj 1: **/"_s,
          u"Alfa četa (S1)"_s,
          u"Novák Jan (OS2)"_s,
          u"Velitel"_s,
          u"Směna A"_s,
          u"Hasiči"_s,
          QString(),
          u"/* Úkoly: */"_s,
          u"1. Čerpat vodu (U1)"_s,
          u"V postupu: Odčerpání"_s,
          u"(od: 2.3.2026 9:00:00 do: 2.3.2026 10:30:00; 1h 30m)"_s,
          QString(),
          u"/** Zdroj 2: **/"_s,
          u"Beta četa (S2)"_s,
          QString(),
          u"/* Úkoly: */"_s,
          u"Bez úkolu."_s},
         u"QELZYR: úkoly podřízených zdrojů"_s},
    };
    // Both commands send to the same address, and only the subject tells their mails apart.
    const QString address = UniqueAddress();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of one below covers this command alone.
        Questions().clear();
        F* form = OpenForm();
        ASSERT_NE(form, nullptr);
        ZyrSendCommand(form, c.command);
        // The mail is looked for as soon as the command returns, without waiting, so the command
        // must not return before the server has the message.
        const QByteArray mail = m_smtp->MailTo(address, c.subject);
        EXPECT_EQ(Body(mail), c.body);
        // Asserted before the first question is read, because indexing an empty list would crash
        // the test.
        ASSERT_EQ(Questions().size(), 1) << Product().m_messages.Texts().join(u'|').toStdString();
        EXPECT_TRUE(Questions()[0].startsWith(u"Byl zaslán email"_s)) << Questions()[0].toStdString();
        EXPECT_TRUE(Questions()[0].endsWith(u"\n"_s + address +
                                            u"\n\nPřejete si zobrazit kontrolní opis emailu v MS Word ?"_s));
    }
    CTrKuMailTasks::SetRunner({});
    // A log that cannot be opened counts as empty. Neither the plain password nor its enciphered
    // form from the settings may appear in it.
    QFile log(Product().LogPath());
    const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    EXPECT_FALSE(logged.contains(m_smtp->password));
    EXPECT_FALSE(logged.contains(kEnciphered));
}

TEST_P(MobileMailTest, AFailedSendingNamesThePortAndYesWritesTheCheckCopy)
{
    if (!m_smtp)
        ZYR_MISSING_TOOL("QELZYR_TEST_SMTP names no test mail server (scripts/test.sh starts one)");
    // Everything but the password is right, so the server is reached and the sending fails at the
    // login.
    WriteAccount(*m_smtp, kWrongEnciphered);
    const QString address = UniqueAddress();
    QStringList handed;
    // The opener takes the path instead of starting Word and reports success. It holds a reference
    // to the local list, so it is taken out again right after the command.
    GetWord().SetOpener([&handed](const QString& path) {
        handed << path;
        return true;
    });
    F* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // The answer must be waiting before the command runs, because the question is asked inside it.
    Product().m_messages.m_answers = {true};
    ZyrSendCommand(form, kZaslatKody);
    GetWord().SetOpener({});
    EXPECT_TRUE(m_smtp->MailTo(address, u"*QEL*K: aktivační kódy"_s).isEmpty());
    ASSERT_EQ(Questions().size(), 1);
    const QString question = Questions()[0];
    EXPECT_TRUE(question.startsWith(u"Chyba: "_s)) << question.toStdString();
    // Only the port is filled in by arg; the address is joined on afterwards, so its characters
    // are not read as placeholders.
    EXPECT_TRUE(question.contains(
        u"\nSMTP port: %1\n\nNepodařilo se zaslat email s aktivačními kódy na adresu:\n"_s.arg(m_smtp->port) + address +
        u"\n\nPřejete si zobrazit kontrolní opis emailu v MS Word ?"_s))
        << question.toStdString();
    // The user sees the port but neither the password nor the account's user name.
    EXPECT_FALSE(question.contains(u"spatne-heslo"_s) || question.contains(m_smtp->user));
    // No is the default, so a hasty Enter does not open a document.
    EXPECT_EQ(Product().m_messages.m_defaultButtons.back(), EZyrDefaultButton::No);
    // Yes: the copy is typed into a new document and handed to the desktop unsaved.
    ASSERT_EQ(handed.size(), 1);
    // The document is read back from the path handed over, which checks the file itself and not
    // just that a path was passed on.
    CZyrDocModel copy;
    QString error;
    ASSERT_TRUE(CZyrDocxReader::ReadFile(handed[0], copy, error)) << error.toStdString();
    QString text = ZyrDocStoryText(copy.m_sections.front().body);
    // Line breaks within a paragraph come out as vertical tabs and are turned into newlines for
    // the comparison; the "\r" left at the end is the paragraph mark.
    text.replace(u'\v', u'\n');
    EXPECT_EQ(text, u"Komu: "_s + address +
                        u"\nPředmět: *QEL*K: aktivační kódy\n\n*V*002*Svolání**#\n*R*0%*1*Evakuace %#1*Odjezd 100% %* "
                        "hned*#\n\r"_s);
    // Word was not started with the copy, so the test removes the file itself.
    QFile::remove(handed[0]);
    QFile log(Product().LogPath());
    const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    EXPECT_FALSE(logged.contains(u"spatne-heslo"_s));
}

TEST_P(MobileMailTest, TheMailLinkKeepsTheAddressOneEncodedPath)
{
    // Pasted into a link unencoded, this address would end at the "?" and bring its own cc and
    // body, with "%41" read as "A".
    const QString address = u"hlidka@example.cz?cc=velitel@example.cz&body=%41"_s;
    Sql(u"UPDATE AnZdroje SET KodMobEmail = '%1' WHERE nAnZdroje = 10"_s.arg(address));
    CMailtoHandler handler;
    // While the handler is set, Qt passes mailto links to it and starts no mail program. It is a
    // local object, so it is unset again before it goes out of scope.
    QDesktopServices::setUrlHandler(u"mailto"_s, &handler, "Open");
    F* form = OpenForm();
    ASSERT_NE(form, nullptr);
    ZyrSendCommand(form, kZaslatEmail);
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
    ASSERT_EQ(handler.m_urls.size(), 1);
    const QUrl& link = handler.m_urls[0];
    EXPECT_EQ(link.scheme(), u"mailto"_s);
    EXPECT_EQ(link.path(), address);
    // Subject is the sole query item, which shows that cc and body have stayed part of the
    // address.
    EXPECT_EQ(QUrlQuery(link).queryItems(),
              (QList<std::pair<QString, QString>>{{u"subject"_s, u"QELZYR: informace"_s}}));
    const QString encoded = QString::fromLatin1(link.toEncoded());
    // "?" becomes "%3F" and the "%" of "%41" becomes "%25", so decoding once gives the typed
    // address back. "&" and "=" may stay, as they separate nothing inside the path.
    EXPECT_TRUE(encoded.startsWith(u"mailto:hlidka@example.cz%3Fcc=velitel@example.cz&body=%2541?subject="_s))
        << encoded.toStdString();
}

TEST_P(MobileMailTest, WithoutAnAddressNoMailCommandGoesOn)
{
    // A warning, no link, no mail, no question.
    Sql(u"UPDATE AnZdroje SET KodMobEmail = NULL WHERE nAnZdroje = 10"_s);
    for (const int command : {kZaslatEmail, kZaslatKody, kZaslatUkoly}) {
        SCOPED_TRACE(command);
        F* bare = OpenForm();
        ASSERT_NE(bare, nullptr);
        // Cleared after the form is open, so only what the command itself says is compared.
        Product().m_messages.m_messages.clear();
        ZyrSendCommand(bare, command);
        EXPECT_EQ(Product().m_messages.Texts(), QStringList{u"Není zadán e-mail na zdroj !"_s});
        EXPECT_TRUE(Questions().isEmpty());
    }
}

TEST_P(MobileMailTest, TheEventIsPickedByPrefixAndSoughtExactlyWithinTheKind)
{
    // The recorder notes which list is asked for, with its filter and sort, and is emptied for
    // each case.
    COpenRecorder recorder;
    const QString node = QString::number(m_nOwnNode);
    // The quote in "E'" is doubled in the filter, so it cannot end the SQL text. The simulated and
    // the real kind open different templates, 1440 and 1453. "E" would find E1 as a prefix, but
    // finishing the sheet wants the whole identifier; R7 exists with KodReseni 1 only, so the
    // simulated search misses it.
    const struct
    {
        const char* name;
        bool real;
        QString typed;
        bool finish;
        // The expected list, which also decides whether the pick is pressed at all.
        QString picked;
        QStringList messages;
    } cases[] = {
        {"a simulated event by prefix",
         false,
         u"E'"_s,
         false,
         u"1440|AnPrj.nUzlu = %1 AND AnPrj.IdeAnPrj LIKE 'E''%' {escape '\\'}|AnPrj.IdeAnPrj DESC|pick"_s.arg(node),
         {}},
        {"a real event, nothing typed",
         true,
         QString(),
         false,
         u"1453|AnPrj.nUzlu = %1|AnPrj.IdeAnPrj DESC|pick"_s.arg(node),
         {}},
        {"a prefix is not the identifier",
         false,
         u"E"_s,
         true,
         QString(),
         {u"Mimořádná událost E nebyla nalezena !"_s}},
        {"the identifier of the other kind",
         false,
         u"R7"_s,
         true,
         QString(),
         {u"Mimořádná událost R7 nebyla nalezena !"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.m_opened.clear();
        Product().m_messages.m_messages.clear();
        CTrKuMailTasks::SetRunner([&c](CKuNazAnPrjSheet& sheet) {
            sheet.Start();
            // The simulated kind is the sheet's initial choice, so only the real one has to be
            // set.
            if (c.real)
                sheet.m_page.RealRadio()->setChecked(true);
            sheet.m_page.IdentifierEdit()->setText(c.typed);
            if (!c.picked.isEmpty())
                sheet.m_page.OnPickEvent();
            ZyrSendCommand(&sheet, c.finish ? kCmdWizFinish : kCmdCancel);
            return sheet.GetResult();
        });
        CTrKuMailTasks tasks(10, nullptr);
        // Execute reports false for a cancelled sheet as well as for an event that was not found,
        // so the messages tell the two apart.
        EXPECT_FALSE(tasks.Execute());
        EXPECT_EQ(Picked(recorder), c.picked.isEmpty() ? QStringList() : QStringList{c.picked});
        EXPECT_EQ(Product().m_messages.Texts(), c.messages);
    }
    CTrKuMailTasks::SetRunner({});
}

// Parameterised tests run only when instantiated. The moc file is included after this, inside the
// namespaces, because CMailtoHandler is declared in this source and not in a header.
ZYR_INSTANTIATE_DATABASE_TESTS(MobileMailTest);

#include "MobileMailTest.moc"

} // namespace ZYR_UNITY_ID
} // namespace
