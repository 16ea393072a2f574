/*
 * These tests drive CZyrFtpFile against FTP servers that CFtpTestServer starts on this machine.
 * Each one writes settings through Configure or ConfigureFor, runs a call inside FailureOf and
 * then compares the returned SFtpFailure with the files on both sides, the recorded progress
 * window, the shown messages or the log. Expected texts are built by Settings, because the failure
 * texts compared here mostly end with the connection settings. Settings are written before a
 * CZyrFtpFile is made, and every call uses a new object, so no transfer relies on an earlier one's
 * object.
 */
#include "FtpTestFixture.h"
#include "FtpTestServer.h"
#include "framework/platform/ProgramPath.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The password the test servers accept; the tests also search the log for it, so it must not
// resemble ordinary log text.
const QString kSecret = u"tajne-heslo-42"_s;
const QString kEnciphered = u"ZASIFROVANE-HESLO"_s;

// The fixed seed makes the content the same on every run, so a failed comparison can be repeated.
// Values run from 0 to 255, so a transfer that converted line ends or stopped at a zero byte would
// not pass.
QByteArray RandomBytes(qsizetype size)
{
    // Leaving the buffer unset is fine only because the loop below writes each byte before
    // anything reads it.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(141);
    for (char& c : bytes)
        c = static_cast<char>(generator.bounded(256));
    return bytes;
}

// Builds the settings block that closes a failure text. A negative proxy port prints as nothing,
// so Settings(21, "u") gives port 21, user u and three empty proxy entries. The text stops right
// after "Proxy user name: ", which lets a caller append that name.
QString Settings(int port, const QString& user, const QString& proxyHost = QString(), int proxyPort = -1)
{
    // The host is fixed, so this block fits only tests that configure 127.0.0.1.
    return u"\n\nNastavení spojení:\nHost name: 127.0.0.1\nPort number: "_s + QString::number(port) +
           u"\nUser name: "_s + user + u"\nProxy host: "_s + proxyHost + u"\nProxy port: "_s +
           (proxyPort < 0 ? QString() : QString::number(proxyPort)) + u"\nProxy user name: "_s;
}

// A folder inside the program's folder, as the sub-folder text of a download names it.
struct SProgramSubFolder
{
    // The folder must lie under ProgramDirectory(), because DownLoadFile gets its target as text
    // relative to that folder. Qt replaces the XXXXXX with a unique ending and deletes the folder
    // with its content when this object goes.
    QTemporaryDir dir{ProgramDirectory() + u"/ftptestXXXXXX"_s};
    // The relative and the absolute name of one place: SubFolder goes to the download, Path to the
    // check on disk.
    QString SubFolder(const QString& below) const { return QFileInfo(dir.path()).fileName() + u'/' + below; }
    QString Path(const QString& below) const { return dir.path() + u'/' + below; }
};

// Upload, existence, refusal of a second upload and download on each kind of server.
TEST_F(FtpTest, RoundTripOnEachServer)
{
    // The implicit case leaves the TLS setting empty on purpose, which pins implicit TLS as the
    // default. The last field says whether the window caption must name a TLS version.
    const struct
    {
        const char* mode;
        QString tls;
        QString user;
        bool secure;
    } cases[] = {
        {.mode = "vsftpd-explicit", .tls = u"explicit"_s, .user = u"anonymous"_s, .secure = true},
        {.mode = "vsftpd-implicit", .tls = QString(), .user = u"anonymous"_s, .secure = true},
        {.mode = "pyftpdlib", .tls = u"none"_s, .user = u"prenos"_s, .secure = false},
    };
    // 5 MiB is 5,242,880 bytes, which still fits the int positions of the progress bar and is long
    // enough to be reported in several steps.
    const QByteArray bytes = RandomBytes(5 * 1024 * 1024);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new server for each case starts without x.nst; a file left by the previous case would
        // make the first upload a refused one.
        CFtpTestServer server(QString::fromLatin1(c.mode), c.user, kSecret);
        ASSERT_TRUE(server.Start()) << server.Error().toStdString();
        ConfigureFor(server, c.tls, {{u"User"_s, c.user}, {u"Password"_s, kSecret}});
        // Forgets the positions and caption of the previous case, which would otherwise break the
        // order check below.
        m_window = {};
        const QString local = LocalFile(u"x.nst"_s, bytes);

        SFtpFailure failure = FailureOf([&] { CZyrFtpFile().UpLoadFile(local, QString(), QString()); });
        ASSERT_FALSE(failure.raised) << failure.text.toStdString();
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of random bytes.
        EXPECT_TRUE(ReadFileBytes(server.Served(u"x.nst"_s)) == bytes);
        // No file with the trailing hyphen may remain beside the finished one.
        EXPECT_FALSE(QFileInfo::exists(server.Served(u"x.nst-"_s)));
        // The bar follows the bytes forward up to the whole file, then shows the end.
        ASSERT_GE(m_window.positions.size(), 4);
        // The last position is left out because it is on another scale: the list runs up to
        // 5242880 and then drops to 100, which would not count as sorted.
        const QList<int> during = m_window.positions.mid(0, m_window.positions.size() - 1);
        EXPECT_TRUE(std::is_sorted(during.begin(), during.end()));
        EXPECT_EQ(during.back(), bytes.size());
        // At least one position strictly inside the file proves that progress was reported on the
        // way, not only at both ends.
        EXPECT_TRUE(std::any_of(during.begin(), during.end(), [&](int p) { return p > 0 && p < bytes.size(); }));
        EXPECT_EQ(m_window.positions.back(), 100);
        // The prefix stops at TLSv1 so that any 1.x version the two sides agree on passes; without
        // TLS the caption must not match.
        EXPECT_EQ(m_window.caption.startsWith(u"Přenos na FTP server - TLSv1"_s), c.secure)
            << m_window.caption.toStdString();

        bool exists = false;
        failure = FailureOf([&] { exists = CZyrFtpFile().ExistRemoteFile(u"x.nst"_s, QString(), QString()); });
        EXPECT_FALSE(failure.raised) << failure.text.toStdString();
        EXPECT_TRUE(exists);
        // The flag is still true from the lookup above, so false here can come only from this
        // call. A missing file is an ordinary answer, not a failure.
        failure =
            FailureOf([&] { exists = CZyrFtpFile().ExistRemoteFile(u"chybí soubor.nst"_s, QString(), QString()); });
        EXPECT_FALSE(failure.raised) << failure.text.toStdString();
        EXPECT_FALSE(exists);

        // x.nst is now on the server, so the same upload has to be refused.
        failure = FailureOf([&] { CZyrFtpFile().UpLoadFile(local, QString(), QString()); });
        EXPECT_TRUE(failure.check);
        EXPECT_EQ(failure.text, u"Soubor 'x.nst' na FTP serveru již existuje !"_s + Settings(server.Port(), c.user));
        EXPECT_FALSE(QFileInfo::exists(server.Served(u"x.nst-"_s)));

        const QByteArray manifest = "<?xml version=\"1.0\"?><updateQelZyr/>\n";
        // Written straight into the served folder, so the download is tested apart from the
        // upload.
        ASSERT_TRUE(WriteFileBytes(server.Served(u"UPDATE/Update.xml"_s), manifest));
        const SProgramSubFolder program;
        failure = FailureOf([&] {
            CZyrFtpFile().DownLoadFile({u"UPDATE/Update.xml"_s}, program.SubFolder(u"UPDATE/"_s), QString(), QString(),
                                       false);
        });
        EXPECT_FALSE(failure.raised) << failure.text.toStdString();
        // The remote folder is not repeated below the target: the file lands in UPDATE/Update.xml,
        // not in UPDATE/UPDATE/Update.xml.
        EXPECT_EQ(ReadFileBytes(program.Path(u"UPDATE/Update.xml"_s)), manifest);

        // A name the server lacks stops the download before anything is written.
        const SProgramSubFolder other;
        // The name that exists comes first. If names were looked up one at a time between
        // downloads, Update.xml would already be on disk when the second one failed.
        failure = FailureOf([&] {
            CZyrFtpFile().DownLoadFile({u"UPDATE/Update.xml"_s, u"UPDATE/chybí.xml"_s}, other.SubFolder(u"UPDATE/"_s),
                                       QString(), QString(), true);
        });
        EXPECT_TRUE(failure.check);
        EXPECT_EQ(failure.text,
                  u"Soubor 'UPDATE/chybí.xml' nebyl na FTP serveru nalezen !"_s + Settings(server.Port(), c.user));
        EXPECT_FALSE(QFileInfo::exists(other.Path(u"UPDATE/Update.xml"_s)));

        EXPECT_FALSE(Log().contains(kSecret));
    }
}

// A cancel stops the transfer; nothing appears under the final name.
TEST_F(FtpTest, CancelLeavesNoFinalFile)
{
    CFtpTestServer server(u"vsftpd-implicit"_s);
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    ConfigureFor(server, u"implicit"_s);
    const QByteArray bytes = RandomBytes(8 * 1024 * 1024);
    // The download case needs its file on the server beforehand, under a name different from the
    // one the upload case must leave absent.
    ASSERT_TRUE(WriteFileBytes(server.Served(u"velký.nst"_s), bytes));
    const SProgramSubFolder program;
    const QString local = LocalFile(u"x.nst"_s, bytes);
    const struct
    {
        const char* name;
        // The lambdas hold references to the server, the folder and the local name, so these must
        // be declared before the table and outlive the loop.
        std::function<void()> run;
        QString text;
        QString absent;
    } cases[] = {
        {.name = "upload",
         .run = [&] { CZyrFtpFile().UpLoadFile(local, QString(), QString()); },
         .text = u"Přenos na FTP server byl přerušen uživatelem !"_s,
         .absent = server.Served(u"x.nst"_s)},
        {.name = "download",
         .run =
             [&] {
                 CZyrFtpFile().DownLoadFile({u"velký.nst"_s}, program.SubFolder(QString()), QString(), QString(),
                                            false);
             },
         .text = u"Přenos z FTP serveru byl přerušen uživatelem !"_s,
         .absent = program.Path(u"velký.nst"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset has to come before cancelAbove is set, since it replaces the whole recorded
        // window.
        m_window = {};
        m_window.cancelAbove = 0;
        const SFtpFailure failure = FailureOf(c.run);
        EXPECT_TRUE(failure.check);
        EXPECT_EQ(failure.text, c.text + Settings(server.Port(), QString()));
        // An emptied value is the sign that the cancel was picked up; without this check a
        // transfer that never polled the window would be harder to tell from other failures.
        EXPECT_FALSE(m_window.cancelAbove.has_value()) << "the transfer never asked for a cancel";
        EXPECT_FALSE(QFileInfo::exists(c.absent));
    }
}

// The server's certificate must be vouched for by the CA file unless checking is switched off.
TEST_F(FtpTest, CertificateIsChecked)
{
    CFtpTestServer explicitServer(u"vsftpd-explicit"_s);
    CFtpTestServer implicitServer(u"vsftpd-implicit"_s);
    ASSERT_TRUE(explicitServer.Start()) << explicitServer.Error().toStdString();
    ASSERT_TRUE(implicitServer.Start()) << implicitServer.Error().toStdString();
    // With a.nst present on both servers, a lookup that returns true proves a working connection,
    // and false can be put down to the certificate.
    ASSERT_TRUE(WriteFileBytes(explicitServer.Served(u"a.nst"_s), "a"));
    ASSERT_TRUE(WriteFileBytes(implicitServer.Served(u"a.nst"_s), "a"));
    const struct
    {
        const CFtpTestServer& server;
        QString tls;
        QString verify;
        bool connects;
    } cases[] = {
        {.server = explicitServer, .tls = u"explicit"_s, .verify = QString(), .connects = false},
        {.server = implicitServer, .tls = u"implicit"_s, .verify = QString(), .connects = false},
        {.server = implicitServer, .tls = u"implicit"_s, .verify = u"N"_s, .connects = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.tls + u' ' + c.verify).toStdString());
        // other.pem does not vouch for the server's certificate. With the empty VerifyCert the
        // connection must therefore fail, and with N the same CA file must not matter.
        Configure({{u"Host"_s, u"127.0.0.1"_s},
                   {u"Ftps"_s, c.tls},
                   {u"CaFile"_s, c.server.File(u"other.pem"_s)},
                   {u"VerifyCert"_s, c.verify}},
                  c.server.Port());
        // Starts as false so that a call that fails leaves the value the refused cases expect.
        bool exists = false;
        const SFtpFailure failure =
            FailureOf([&] { exists = CZyrFtpFile().ExistRemoteFile(u"a.nst"_s, QString(), QString()); });
        EXPECT_EQ(exists, c.connects);
        EXPECT_EQ(failure.raised, !c.connects) << failure.text.toStdString();
        if (!c.connects) {
            // In these tests check is true for refusals with a plain message and false for errors
            // whose text starts with the method name. The middle of this text is searched for one
            // word only, so its exact wording may vary.
            EXPECT_FALSE(failure.check);
            EXPECT_TRUE(failure.text.startsWith(u"[CZyrFtpFile::ExistRemoteFile()]:\n"_s));
            EXPECT_TRUE(failure.text.contains(u"certificate"_s)) << failure.text.toStdString();
            EXPECT_TRUE(failure.text.endsWith(Settings(c.server.Port(), QString())));
        }
    }
}

// The enciphered password wins over the plain one, which wins over the caller's default; a refused
// login names the server's reply.
TEST_F(FtpTest, LoginTakesThePasswordOfTheSettings)
{
    CFtpTestServer server(u"pyftpdlib"_s, u"prenos"_s, kSecret);
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    // Only the exact enciphered text yields the password. If the settings passed on anything else,
    // the login would get an empty password and fail.
    m_pApp->m_decrypt = [](const QString& text) { return text == kEnciphered ? kSecret : QString(); };
    // Each case makes the losing source visible. The wrong plain password stands beside a correct
    // default, so a login there would mean the default had won; in the second case only the
    // enciphered text leads to the right password.
    const struct
    {
        const char* name;
        QString user;
        QString password;
        QString enciphered;
        QString defaultUser;
        QString defaultPassword;
        bool logsIn;
    } cases[] = {
        {.name = "wrong password",
         .user = u"prenos"_s,
         .password = u"spatne"_s,
         .enciphered = QString(),
         .defaultUser = QString(),
         .defaultPassword = kSecret,
         .logsIn = false},
        {.name = "enciphered beats plain",
         .user = u"prenos"_s,
         .password = u"spatne"_s,
         .enciphered = kEnciphered,
         .defaultUser = QString(),
         .defaultPassword = QString(),
         .logsIn = true},
        {.name = "defaults",
         .user = QString(),
         .password = QString(),
         .enciphered = QString(),
         .defaultUser = u"prenos"_s,
         .defaultPassword = kSecret,
         .logsIn = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigureFor(server, u"none"_s,
                     {{u"User"_s, c.user}, {u"Password"_s, c.password}, {u"PasswordSec"_s, c.enciphered}});
        // The returned answer is ignored: a.nst is not on the server, and only whether the login
        // succeeded matters.
        const SFtpFailure failure =
            FailureOf([&] { CZyrFtpFile().ExistRemoteFile(u"a.nst"_s, c.defaultUser, c.defaultPassword); });
        EXPECT_EQ(failure.raised, !c.logsIn) << failure.text.toStdString();
        if (!c.logsIn) {
            EXPECT_EQ(failure.text,
                      u"[CZyrFtpFile::ExistRemoteFile()]:\nChyba přihlášení."_s + Settings(server.Port(), u"prenos"_s));
            // 530 is the FTP reply for a refused login. Any line may carry it, so other details
            // can be added around it.
            EXPECT_TRUE(std::any_of(failure.more.begin(), failure.more.end(), [](const QString& line) {
                return line.startsWith(u"Odpověď serveru: 530"_s);
            })) << failure.more.join(u'|').toStdString();
        }
        EXPECT_TRUE(m_pApp->m_messages.m_messages.empty());
    }
    EXPECT_FALSE(Log().contains(kSecret));
    // The rejected password must stay out of the log just like the correct one.
    EXPECT_FALSE(Log().contains(u"spatne"_s));
}

// Through an HTTP proxy the upload still arrives, and the failure texts name the proxy.
TEST_F(FtpTest, UploadThroughProxy)
{
    CFtpTestServer server(u"pyftpdlib"_s, u"prenos"_s, kSecret);
    CFtpTestServer proxy(u"tinyproxy"_s);
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    ASSERT_TRUE(proxy.Start()) << proxy.Error().toStdString();
    Configure({{u"Host"_s, u"127.0.0.1"_s},
               {u"Ftps"_s, u"none"_s},
               {u"User"_s, u"prenos"_s},
               {u"Password"_s, kSecret},
               {u"ProxyHost"_s, u"127.0.0.1"_s},
               {u"ProxyUser"_s, u"pruchod"_s}},
              server.Port(), proxy.Port());
    // 300 KiB, or 307,200 bytes, is enough here, as progress is not looked at.
    const QByteArray bytes = RandomBytes(300 * 1024);
    const QString local = LocalFile(u"přes proxy.nst"_s, bytes);

    SFtpFailure failure = FailureOf([&] { CZyrFtpFile().UpLoadFile(local, QString(), QString()); });
    ASSERT_FALSE(failure.raised) << failure.text.toStdString();
    EXPECT_TRUE(ReadFileBytes(server.Served(u"přes proxy.nst"_s)) == bytes);
    // The arrived file alone would not show which way it went. The proxy's log must hold a CONNECT
    // to the server's port, so a direct connection fails the test.
    EXPECT_TRUE(QString::fromUtf8(ReadFileBytes(proxy.File(u"proxy.log"_s)))
                    .contains(u"CONNECT 127.0.0.1:"_s + QString::number(server.Port())));

    failure = FailureOf([&] { CZyrFtpFile().UpLoadFile(local, QString(), QString()); });
    // The proxy user is appended because Settings ends with that entry still open.
    EXPECT_EQ(failure.text, u"Soubor 'přes proxy.nst' na FTP serveru již existuje !"_s +
                                Settings(server.Port(), u"prenos"_s, u"127.0.0.1"_s, proxy.Port()) + u"pruchod"_s);
}

// What the settings decide before a connection is made, against a port where nothing listens.
TEST_F(FtpTest, SettingsBeforeTheConnection)
{
    // An empty result stands for a password that cannot be deciphered.
    m_pApp->m_decrypt = [](const QString&) { return QString(); };
    // The settings block with nothing filled in, as it appears when the password fails before the
    // connection values are set.
    const QString empty = u"\n\nNastavení spojení:\nHost name: \nPort number: \nUser name: \nProxy host: \nProxy "
                          u"port: \nProxy user name: "_s;
    // Without Ftps the port is 990 and with explicit it is 21, the usual ports of implicit FTPS
    // and of FTP. The port case also sets a ProxyUser without a ProxyHost, and the expected block
    // leaves that user out.
    const struct
    {
        const char* name;
        std::vector<std::pair<QString, QString>> entries;
        // FTP commands end with CR LF, so a line break in a name would let "DELE b.nst" reach the
        // server as a command of its own; the name has to be refused first.
        QString remoteName;
        bool check;
        QString text;
        QString shown;
    } cases[] = {
        {.name = "no host",
         .entries = {{u"User"_s, u"u"_s}},
         .remoteName = u"a.nst"_s,
         .check = true,
         .text = u"Nebyl zadán FTP server ('Host' v souboru ini) !"_s,
         .shown = QString()},
        {.name = "port of the settings file is not read",
         .entries = {{u"Host"_s, u"127.0.0.1"_s}, {u"Port"_s, u"2121"_s}, {u"ProxyUser"_s, u"p"_s}},
         .remoteName = u"a.nst"_s,
         .check = false,
         .text = u"[CZyrFtpFile::ExistRemoteFile()]:\nChyba spojení."_s + Settings(990, QString()),
         .shown = QString()},
        {.name = "explicit TLS on port 21",
         .entries = {{u"Host"_s, u"127.0.0.1"_s}, {u"Ftps"_s, u"explicit"_s}, {u"User"_s, u"u"_s}},
         .remoteName = u"a.nst"_s,
         .check = false,
         .text = u"[CZyrFtpFile::ExistRemoteFile()]:\nChyba spojení."_s + Settings(21, u"u"_s),
         .shown = QString()},
        {.name = "undecipherable password",
         .entries = {{u"Host"_s, u"127.0.0.1"_s}, {u"User"_s, u"u"_s}, {u"PasswordSec"_s, kEnciphered}},
         .remoteName = u"a.nst"_s,
         .check = false,
         .text = empty,
         .shown =
             u"[CZyrFtpFile::SetFtp::DecryptPsw()]:\nNepodařilo se dekódovat heslo uvedené pro ftp uživatele v souboru ini!"_s},
        {.name = "line break in the name",
         .entries = {{u"Host"_s, u"127.0.0.1"_s}},
         .remoteName = u"a.nst\r\nDELE b.nst"_s,
         .check = true,
         .text =
             u"Soubor 'a.nst\r\nDELE b.nst' nelze přenést: název obsahuje řídicí znaky !"_s + Settings(990, QString()),
         .shown = QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.entries);
        // The message list belongs to the application object and would otherwise carry over into
        // the next case.
        m_pApp->m_messages.m_messages.clear();
        const SFtpFailure failure =
            FailureOf([&] { CZyrFtpFile().ExistRemoteFile(c.remoteName, QString(), QString()); });
        EXPECT_EQ(failure.check, c.check);
        // For the undecipherable password only the end of the text is fixed; the other cases are
        // compared whole.
        if (c.text == empty) {
            EXPECT_TRUE(failure.text.endsWith(empty)) << failure.text.toStdString();
        } else {
            EXPECT_EQ(failure.text, c.text);
        }
        // A case without a shown text expects an empty list, so an unexpected message fails it
        // too.
        EXPECT_EQ(m_pApp->m_messages.Texts(), c.shown.isEmpty() ? QStringList() : QStringList{c.shown});
        EXPECT_FALSE(failure.text.contains(kEnciphered));
    }
    EXPECT_FALSE(Log().contains(kEnciphered));
}

} // namespace ZYR_UNITY_ID
} // namespace
