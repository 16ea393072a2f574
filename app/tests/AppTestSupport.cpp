#include "app/tests/AppTestSupport.h"

#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/seed/QelDb.h"
#include "app/tests/walks/TableRows.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "product/core/QelParam.h"
#include "product/core/QelPasswordCipher.h"
#include "product/core/RsUziv.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QToolBar>
#include <crypto++/base64.h>
#include <crypto++/default.h>
#include <crypto++/filters.h>
#include <crypto++/hex.h>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>
#include <stdexcept>

namespace {

// What the program's tables declare is worked out once in the ready-database run, not again in the
// process of each suite.
[[maybe_unused]] const bool g_declaredOnce = AddReadyRunPreparation([] { CQelDb().GetTableSchemas(); });

} // namespace

const CTestKeys& TestKeys()
{
    static const CTestKeys keys = [] {
        CryptoPP::AutoSeededRandomPool random;
        CryptoPP::RSA::PrivateKey privateKey;
        privateKey.GenerateRandomWithKeySize(random, 1024);
        CryptoPP::RSA::PublicKey publicKey(privateKey);
        std::string publicDer;
        CryptoPP::StringSink publicSink(publicDer);
        publicKey.Save(publicSink);
        std::string privateDer;
        CryptoPP::StringSink privateSink(privateDer);
        privateKey.Save(privateSink);
        const std::string passphrase = "12345678";
        std::string enciphered;
        CryptoPP::StringSource(privateDer, true,
                               new CryptoPP::DefaultEncryptorWithMAC(
                                   passphrase.c_str(), new CryptoPP::HexEncoder(new CryptoPP::StringSink(enciphered))));
        CTestKeys made;
        made.publicKey =
            QString::fromLatin1(QByteArray(publicDer.data(), static_cast<qsizetype>(publicDer.size())).toBase64());
        made.privateKey = QString::fromStdString(enciphered);
        made.passphrase = QString::fromStdString(passphrase);
        return made;
    }();
    return keys;
}

CTestQelZyr::CTestQelZyr(const QTemporaryDir& folder, const Entries& entries)
    : m_strSettings(folder.filePath(QStringLiteral("QelZyr.INI"))),
      m_strLog(folder.filePath(QStringLiteral("QelZyr.log")))
{
    WriteSettings(m_strSettings, entries);
    SetMessageService(&m_boxes);
}

CTestQelZyr::~CTestQelZyr()
{
    ExitInstance();
}

QString CTestQelZyr::Log() const
{
    QFile file(m_strLog);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void PrepareProgramProcess(QProcess& program, const QTemporaryDir& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QCoreApplication::applicationDirPath());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), folder.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
}

QString WriteSettings(const QString& path, const Entries& entries)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("[Database]\r\n");
    const CTestKeys& keys = TestKeys();
    for (const auto& [key, value] : Entries{{QStringLiteral("PwdPublicKey"), keys.publicKey},
                                            {QStringLiteral("PwdPrivateKey"), keys.privateKey},
                                            {QStringLiteral("PwdKeyPassphrase"), keys.passphrase}})
        file.write((key + QLatin1Char('=') + value + QStringLiteral("\r\n")).toUtf8());
    // An entry named "[Section]" opens that section for the entries after it.
    for (const auto& [key, value] : entries)
        file.write(((key.startsWith(QLatin1Char('[')) ? key : key + QLatin1Char('=') + value) + QStringLiteral("\r\n"))
                       .toUtf8());
    return path;
}

void AddReceiptOfTwoItems(CZyrDatabase& database, long node)
{
    for (QString sql : {
             QStringLiteral("INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                            "CenJedn, CenJednPresn) VALUES (30, 'G-A-30', #, 1, 'R1', 'Deka', 18.52, 18.52), (31, "
                            "'G-A-31', #, 1, 'R2', 'Stan', 0.5, 0.5)"),
             QStringLiteral("INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, DatEvidDokl) "
                            "VALUES (500, 'G-ED-500', #, 0, 'P24', '2024-03-01 00:00:00')"),
             QStringLiteral("INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, "
                            "Mno) VALUES (600, 'G-EP-600', #, 500, 30, 1, 2), (601, 'G-EP-601', #, 500, 31, 1, 0.5)"),
         })
        database.ExecuteSQL(sql.replace(QLatin1Char('#'), QString::number(node)));
}

Entries DatabaseEntries(const QString& connect)
{
    QString sql = connect;
    QString user;
    QString password;
    for (const auto& [key, value] :
         {std::pair{QStringLiteral("Uid"), &user}, std::pair{QStringLiteral("Pwd"), &password}}) {
        const QRegularExpression attribute(QStringLiteral("(^|;)") + key + QStringLiteral("=([^;]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = attribute.match(sql);
        if (match.hasMatch()) {
            *value = match.captured(2);
            sql.remove(match.capturedStart(0), match.capturedLength(0));
        }
    }
    const CTestKeys& keys = TestKeys();
    const CQelPasswordCipher cipher(keys.publicKey, keys.privateKey, keys.passphrase);
    Entries entries{{QStringLiteral("Sql"), sql}};
    if (!user.isEmpty()) {
        entries.emplace_back(QStringLiteral("Login"), QStringLiteral("Ano"));
        entries.emplace_back(QStringLiteral("UserID"), user);
        entries.emplace_back(QStringLiteral("PwdSec"), cipher.EncryptPassword(password));
    }
    return entries;
}

const CReadyDatabase* AppDatabaseTest::ReadyDatabase()
{
    if (m_bEmptyDatabase)
        return nullptr;
    // The tables registered by the time the case starts decide what the first start creates.
    CQelDb declared;
    const QByteArray key = "started once, rows " + QByteArray::number(m_nReadyRows) +
                           DeclaredTablesKey(declared, GetParam() == TestDbKind::Sqlite ? EZyrSqlDialect::Sqlite
                                                                                        : EZyrSqlDialect::PostgreSql);
    m_ready = {
        key, [rows = m_nReadyRows](const QString& connect) {
            // The first start's window positions and log stay in a folder of its own.
            const QTemporaryDir folder;
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath(QStringLiteral("config")));
            CTestQelZyr program(folder, DatabaseEntries(connect));
            if (!program.InitInstance({}))
                throw std::runtime_error("the first start failed: " +
                                         program.m_boxes.m_texts.join(u'\n').toStdString());
            if (rows == 0)
                return;
            CZyrDatabase& database = *program.GetDatabase();
            const QStringList failures = AddRowsToEveryTable(database, QelGetParam()->GetOwnNode(), rows,
                                                             TablesReferringTo(database, CRsUziv().GetTableName()));
            if (!failures.isEmpty())
                throw std::runtime_error("rows in every table: " + failures.join(u'\n').toStdString());
        }};
    return &m_ready;
}

void AppDatabaseTest::SetUp()
{
    CRsUziv::SetHashIterations(1000);
    DatabaseTest::SetUp();
    // Window positions and list layouts stay within the test.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.filePath(QStringLiteral("config")));
}

void AppDatabaseTest::TearDown()
{
    m_pApp.reset();
    CRsUziv::SetHashIterations(CUzivPassword::kIterations);
    DatabaseTest::TearDown();
}

CZyrClientDocManager& AppDatabaseTest::Manager()
{
    return *dynamic_cast<CZyrClientDocManager*>(ZyrGetDocManager());
}

void AppDatabaseTest::CloseOpenFrames()
{
    if (!ZyrGetDocManager())
        return;
    for (const auto& docTemplate : Manager().GetTemplates()) {
        while (CZyrTemplateFrame* frame = docTemplate->FindOpenFrame())
            delete frame;
    }
}

void AppStartedTest::SetUp()
{
    AppDatabaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_NE(Start(), nullptr);
    AfterStart(QString::number(QelGetParam()->GetOwnNode()));
}

void AppStartedTest::TearDown()
{
    if (!IsSkipped())
        CloseOpenFrames();
    AppDatabaseTest::TearDown();
}

CTestQelZyr* AppDatabaseTest::Start(const Entries& extra, const QStringList& arguments)
{
    m_pApp.reset();
    Entries entries = DatabaseEntries(ConnectString());
    entries.insert(entries.end(), extra.begin(), extra.end());
    m_pApp = std::make_unique<CTestQelZyr>(m_folder, entries);
    return m_pApp->InitInstance(arguments) ? m_pApp.get() : nullptr;
}

QAction* ToolBarAction(const QWidget* window, int command)
{
    for (const QToolBar* bar : window->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (ZyrActionCommandId(action) == command)
                return action;
        }
    }
    return nullptr;
}

QStringList AppDatabaseTest::Rows(const QString& sql)
{
    return QueryRows(Db(), sql);
}

void AppDatabaseTest::AddUser(const QString& name, const QString& password, const std::function<void(CRsUziv&)>& fill)
{
    CRsUzle nodes;
    nodes.GetNodeIdByGid(m_pApp->GetCore()->GetSysRecordset()->GetValue(CRsZyrSys::kNodeGuid));
    CRsUziv users;
    users.SetEmptyFilter();
    ASSERT_TRUE(users.Open());
    users.AddNew();
    users.m_strNazUziv = name;
    users.m_strHesloUziv = password;
    if (fill)
        fill(users);
    ASSERT_TRUE(users.Update()) << m_pApp->m_boxes.m_texts.join(u'\n').toStdString();
    users.Close();
}
