#include "exchange/import/ZyrHeaderFile.h"
#include "exchange/import/ZyrXmlImport.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/platform/odbc/OdbcConnectString.h"
#include "product/core/QelDbBase.h"
#include "product/core/ZyrCryptFunction.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <cstdint>
#include <memory>

namespace {

const QString kPassword = QStringLiteral("heslo uzlu");
const QString kOwnGuid = QStringLiteral("11111111-2222-3333-4444-555555555555");
const QString kOtherGuid = QStringLiteral("66666666-7777-8888-9999-AAAAAAAAAAAA");

class CFuzzContext : public CZyrParamGlobal
{
public:
    long GetOwnNode() override { return 1; }
    QString GetOwnNodeGuid() override { return kOwnGuid; }
};

class CFuzzCore : public CZyrCore
{
public:
    using CZyrCore::CZyrCore;

protected:
    std::unique_ptr<CZyrDatabase> CreateDatabase() override { return std::make_unique<CQelDbBase>(); }
    std::unique_ptr<CZyrParamGlobal> CreateParamGlobal() override { return std::make_unique<CFuzzContext>(); }
};

// A command-line run: nothing is shown, nothing waits for a user.
class CFuzzApp : public CZyrDataApp
{
public:
    CFuzzApp(QString settings, QString log) : m_strSettings(std::move(settings)), m_strLog(std::move(log)) {}
    bool IsCommandLineRun() const override { return true; }

protected:
    std::unique_ptr<CZyrCore> CreateCore() override { return std::make_unique<CFuzzCore>(m_strSettings); }
    QString GetLogFilePath() const override { return m_strLog; }

private:
    QString m_strSettings;
    QString m_strLog;
};

// The read path alone: rows are matched against the database, nothing is written.
class CReadingImport : public CZyrXmlImport
{
protected:
    void InitTransferType() override { m_bEmptyGidAllowed = true; }
    void InsertRecord() override {}
    void UpdateRecord() override {}
    void ImportDeleted() override {}
    void DeleteAllTables() override {}
};

struct CFixture
{
    QTemporaryDir folder;
    std::unique_ptr<CFuzzApp> app;
    QString keyFile;

    CFixture()
    {
        std::setlocale(LC_CTYPE, "C.UTF-8");
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
        const QString settings = folder.filePath(QStringLiteral("QelZyr.INI"));
        QFile file(settings);
        file.open(QIODevice::WriteOnly);
        file.write("[Database]\r\nSql=" + SqliteConnectString(folder.filePath(QStringLiteral("fuzz.sqlite"))).toUtf8() +
                   "\r\n");
        file.close();
        app = std::make_unique<CFuzzApp>(settings, folder.filePath(QStringLiteral("QelZyr.log")));
        if (!app->GetCore()->OpenDatabase())
            abort();
        // Two nodes, the other one keyed, so that the signature checks find a key to refuse with.
        keyFile = folder.filePath(QStringLiteral("privkey.txt"));
        QString keyText;
        CZyrCryptFunction::GenRSAKeyPair(1024, keyFile, kPassword, keyText);
        CZyrDatabase& database = *app->GetDatabase();
        database.ExecuteSQL(QStringLiteral("DELETE FROM Uzle"));
        database.ExecuteSQL(QStringLiteral("INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, PubKeyUzlu) VALUES "
                                           "(1, '%1', 'Vlastní', NULL), (2, '%2', 'Jiný', '%3')")
                                .arg(kOwnGuid, kOtherGuid, keyText));
    }
};

CFixture& Fixture()
{
    static CFixture fixture;
    return fixture;
}

void ImportOnce(const QString& file, bool replaceNodes, bool decrypt)
{
    CFixture& fixture = Fixture();
    CZyrDatabase& database = *fixture.app->GetDatabase();
    CZyrTransaction command(&database, false);
    // Each input leaves the database as it found it.
    CZyrTransactionScope scope(database);
    CReadingImport importer;
    importer.SetTransaction(&command);
    importer.SetTables(QStringLiteral("ZyrSys;Uzle;Typy;Uziv;Soub;Doc"));
    importer.SetFileName(file);
    importer.SetReplaceNodes(replaceNodes);
    importer.SetInsertNodes(true);
    importer.SetDecrypt(decrypt);
    importer.SetPrivateKey(fixture.keyFile, kPassword);
    try {
        importer.Execute();
    } catch (const std::exception&) {
        // Refused: what the import is for.
    }
}

} // namespace

// The database is made and seeded once, before the first input's time runs.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fixture();
    return 0;
}

// The first byte chooses the options (replacing nodes, decrypting an envelope); the rest is the file, read as a plain
// XML transfer file, as an envelope, and by the header reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CFixture& fixture = Fixture();
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const bool replaceNodes = data[0] & 1;
    const bool decrypt = data[0] & 2;
    for (const QString& name : {QStringLiteral("Data.xml"), QStringLiteral("Data.nst")}) {
        const QString file = fixture.folder.filePath(name);
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
        out.close();
        ImportOnce(file, replaceNodes, decrypt);
        try {
            CZyrHeaderFile header;
            header.SetFileName(file);
            header.ReadHeader();
        } catch (const std::exception&) {
        }
    }
    return 0;
}
