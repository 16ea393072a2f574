/*
 * Checks the client that sends a transfer file: how it names the file, which server address it
 * shows and how a sending ends. The wizard is replaced by a function that picks a file or cancels,
 * and the uploads go to a real loopback server. Each outcome is compared in four places: the
 * return value, the messages shown, the error text and the server's folder. The table of sendings
 * shares one server, so its cases depend on their order.
 */
#include "exchange/ftp/TrWizFtpClient.h"

#include "FtpTestFixture.h"
#include "FtpTestServer.h"
#include "framework/data/errors/ZyrMessageService.h"

#include <QFileInfo>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The account's password, kept in one constant so that the log can be searched for it at the end.
const QString kSecret = u"tajne-heslo-42"_s;

// Installs the wizard of a test for the life of the object.
class CWizardStandIn
{
public:
    explicit CWizardStandIn(std::function<bool(CTrWizFtpClient&)> runner)
    {
        CTrWizFtpClient::SetWizardRunner(std::move(runner));
    }
    // Leaves no runner installed rather than the one before it, so two of these objects must not
    // overlap.
    ~CWizardStandIn() { CTrWizFtpClient::SetWizardRunner({}); }
    CWizardStandIn(const CWizardStandIn&) = delete;
    CWizardStandIn& operator=(const CWizardStandIn&) = delete;
};

TEST(TrWizFtpClientTest, TransferFileNames)
{
    // The code is the number with its capital U at the end of the node's name, and the designation
    // puts a prefix before it: "Sklad 123U" gives 123U with 0 and QMT_123U with 2. A lower-case u,
    // a single digit or no number gives XXX, and XXX takes no prefix, as "Kraj" with 3 shows.
    const struct
    {
        QString node;
        int designation;
        QString code;
    } codes[] = {
        {.node = u"Sklad 12U"_s, .designation = 0, .code = u"12U"_s},
        {.node = u"Sklad 123U"_s, .designation = 0, .code = u"123U"_s},
        {.node = u"Kraj"_s, .designation = 0, .code = u"XXX"_s},
        {.node = u"Sklad 12u"_s, .designation = 0, .code = u"XXX"_s},
        {.node = u"2U"_s, .designation = 0, .code = u"XXX"_s},
        {.node = u"Sklad 123U"_s, .designation = 2, .code = u"QMT_123U"_s},
        {.node = u"Kraj"_s, .designation = 3, .code = u"XXX"_s},
        {.node = u"Pobočka 45U"_s, .designation = 4, .code = u"ZP_45U"_s},
        {.node = u"Správa 789U"_s, .designation = 5, .code = u"ZU_789U"_s},
    };
    for (const auto& c : codes)
        EXPECT_EQ(CTrWizFtpClient::NodeCode(c.node, c.designation), c.code) << c.node.toStdString();

    const QDate date(2024, 3, 5);
    // Month and day are padded to two digits. Here ARCHIV serves as the folder and also starts the
    // file name; in the next check the folder is TPKV, but the name starts with the code itself.
    EXPECT_EQ(CTrWizFtpClient::TransferFileName(u"/opt/qel/"_s, u"ARCHIV"_s, u"XXX"_s, date),
              u"/opt/qel/ARCHIV/ARCHIV_XXX_2024_03_05.nst"_s);
    EXPECT_EQ(CTrWizFtpClient::TransferFileName(u"/opt/qel/"_s, u"TPKV"_s, u"QMT_123U"_s, date),
              u"/opt/qel/TPKV/QMT_123U_2024_03_05.nst"_s);
}

TEST_F(FtpTest, ServerInfoNamesTheProxy)
{
    // The case with the default port must come first: Configure does not remove a stored port, so
    // after the 8080 of the second case the 3128 would no longer appear.
    const struct
    {
        const char* name;
        std::vector<std::pair<QString, QString>> entries;
        std::optional<int> proxyPort;
        QString address;
    } cases[] = {
        {.name = "proxy on its default port",
         .entries = {{u"Label"_s, u"Výměnný server"_s}, {u"Host"_s, u"127.0.0.1"_s}, {u"ProxyHost"_s, u"127.0.0.1"_s}},
         .proxyPort = std::nullopt,
         .address = u"127.0.0.1; proxy = 127.0.0.1:3128"_s},
        {.name = "no proxy",
         .entries = {{u"Label"_s, u"Výměnný server"_s}, {u"Host"_s, u"ftp.example.cz"_s}, {u"ProxyUser"_s, u"p"_s}},
         .proxyPort = 8080,
         .address = u"ftp.example.cz"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.entries, std::nullopt, c.proxyPort);
        CTrWizFtpClient command;
        command.ReadServerInfo();
        EXPECT_EQ(command.GetServerLabel(), u"Výměnný server"_s);
        // Without a proxy host the address is the host alone, even though a proxy user and port
        // 8080 are set.
        EXPECT_EQ(command.GetServerAddress(), c.address);
    }
    // A stored port takes the place of 3128, so the address now ends in 8888.
    Configure({{u"Host"_s, u"127.0.0.1"_s}, {u"ProxyHost"_s, u"127.0.0.1"_s}}, std::nullopt, 8888);
    CTrWizFtpClient command;
    command.ReadServerInfo();
    EXPECT_EQ(command.GetServerAddress(), u"127.0.0.1; proxy = 127.0.0.1:8888"_s);
}

// The command's outcomes: sent from the menu or for the transfer command, refused, failed, cancelled.
TEST_F(FtpTest, SendingTheTransferFile)
{
    // One server serves all the cases and keeps their files: y.nst, sent by the "menu" case, is
    // what the "already on the server" case runs into, and x.nst has to be absent until the third
    // case sends it.
    CFtpTestServer server(u"pyftpdlib"_s, u"prenos"_s, kSecret);
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    // The end of each failure text. No proxy is configured, so its three values stay blank, and
    // the password is not among the settings listed.
    const QString settings = u"\n\nNastavení spojení:\nHost name: 127.0.0.1\nPort number: "_s +
                             QString::number(server.Port()) +
                             u"\nUser name: prenos\nProxy host: \nProxy port: \nProxy user name: "_s;
    const QString local = LocalFile(u"x.nst"_s, QByteArray(70000, 'n'));
    const QString other = LocalFile(u"y.nst"_s, QByteArray(100, 'y'));
    const struct
    {
        const char* name;
        bool commandLine;
        QString password;
        // A name set before Execute stands for the transfer command: the wizard is then not run
        // and success shows no message.
        QString preset;
        // The file that the wizard picks; nullopt makes it return false, as a cancelled wizard
        // does.
        std::optional<QString> chosen;
        bool ok;
        QStringList shown;
        // Can hold more than the message shown: after a refused login it also carries the trail of
        // operations as details.
        QString error;
        QString arrives;
        QString absent;
    } cases[] = {
        {.name = "command line",
         .commandLine = true,
         .password = kSecret,
         .preset = local,
         .chosen = std::nullopt,
         .ok = false,
         .shown = {},
         .error = CTrWizFtpClient::kSilentRunText,
         .arrives = QString(),
         .absent = u"x.nst"_s},
        {.name = "menu, wizard cancelled",
         .commandLine = false,
         .password = kSecret,
         .preset = QString(),
         .chosen = std::nullopt,
         .ok = false,
         .shown = {},
         .error = QString(),
         .arrives = QString(),
         .absent = u"x.nst"_s},
        {.name = "for the transfer command",
         .commandLine = false,
         .password = kSecret,
         .preset = local,
         .chosen = std::nullopt,
         .ok = true,
         .shown = {},
         .error = QString(),
         .arrives = u"x.nst"_s,
         .absent = QString()},
        {.name = "menu",
         .commandLine = false,
         .password = kSecret,
         .preset = QString(),
         .chosen = other,
         .ok = true,
         .shown = {CTrWizFtpClient::kSuccessText},
         .error = QString(),
         .arrives = u"y.nst"_s,
         .absent = QString()},
        {.name = "already on the server",
         .commandLine = false,
         .password = kSecret,
         .preset = QString(),
         .chosen = other,
         .ok = false,
         .shown = {u"Soubor 'y.nst' na FTP serveru již existuje !"_s + settings},
         .error = u"Soubor 'y.nst' na FTP serveru již existuje !"_s + settings,
         .arrives = QString(),
         .absent = QString()},
        {.name = "login refused",
         .commandLine = false,
         .password = u"spatne"_s,
         .preset = QString(),
         .chosen = LocalFile(u"z.nst"_s, "z"),
         .ok = false,
         // The user reads the sentence and the settings, the trail of the operations is the box's details.
         .shown = {u"Chyba v FTP přenosu:\nChyba přihlášení."_s + settings},
         .error = ZyrWithDetails(u"Chyba v FTP přenosu:\nChyba přihlášení."_s + settings,
                                 u"[CTrWizFtpClient::Exec()]:\n[CZyrFtpFile::UpLoadFile()]:"_s),
         .arrives = QString(),
         .absent = u"z.nst"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the settings file anew, so that the password of the case before does not linger.
        ConfigureFor(server, u"none"_s,
                     {{u"User"_s, u"prenos"_s}, {u"Password"_s, c.password}, {u"Label"_s, u"Výměna"_s}});
        m_pApp->m_bCommandLine = c.commandLine;
        // The application lives through all the cases, so its recorder is emptied for each.
        m_pApp->m_messages.m_messages.clear();
        QString seenAddress;
        // The lambda refers to locals of this pass; the object is declared after seenAddress and
        // so removes the runner before that string goes.
        const CWizardStandIn wizard([&](CTrWizFtpClient& command) {
            seenAddress = command.GetServerLabel() + u'|' + command.GetServerAddress();
            if (c.chosen)
                command.SetFileName(*c.chosen);
            return c.chosen.has_value();
        });
        CTrWizFtpClient command;
        command.SetFileName(c.preset);
        EXPECT_EQ(command.Execute(), c.ok);
        EXPECT_EQ(m_pApp->m_messages.Texts(), c.shown);
        EXPECT_EQ(command.GetErrorText(), c.error);
        // Shows whether the wizard ran and that label and address were filled in by then. It stays
        // empty on the command line and with a preset name. The address leaves out the FTP port.
        EXPECT_EQ(seenAddress, c.preset.isEmpty() && !c.commandLine ? u"Výměna|127.0.0.1"_s : QString());
        if (!c.arrives.isEmpty()) {
            // The final name is checked, so a file left under its temporary name, x.nst-, would
            // not pass.
            EXPECT_TRUE(QFileInfo::exists(server.Served(c.arrives)));
        }
        if (!c.absent.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(server.Served(c.absent)));
        }
    }
    // The refusal on the command line showed no message, so the log is where it must be found.
    EXPECT_TRUE(Log().contains(CTrWizFtpClient::kSilentRunText));
    // Checked after the whole table, in which five of the six cases had this password in their
    // settings.
    EXPECT_FALSE(Log().contains(kSecret));
}

} // namespace ZYR_UNITY_ID
} // namespace
