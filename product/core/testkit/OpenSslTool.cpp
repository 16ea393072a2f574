/*
 * Runs external tools as child processes and builds RSA key fixtures with them. MakeOpenSslKeyPair
 * chains three openssl runs through RunTool, feeding the output of the first to the second, and
 * reads the resulting files back with ReadBytes. NodeKeyText and WriteNodeKeyFile turn such key
 * bytes into the node's own text and file forms. Failures are reported through gtest, so the
 * helpers are meant to be called inside a running test.
 */
#include "product/core/testkit/OpenSslTool.h"

#include "product/core/ZyrCryptFunction.h"

#include <QFile>
#include <QProcess>
#include <crypto++/default.h>
#include <crypto++/filters.h>
#include <crypto++/hex.h>
#include <gtest/gtest.h>

CToolRun RunTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    CToolRun run;
    if (!process.waitForStarted()) {
        ADD_FAILURE() << program.toStdString() << " does not start";
        return run;
    }
    process.write(input);
    // Closing the channel gives the tool its end of input. A tool that reads to the end would
    // otherwise keep waiting, and the wait below has no time limit.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    // A crashed tool gives -1, the same code as one that never started.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray ReadBytes(const QString& file)
{
    QFile in(file);
    // A file that cannot be opened reads the same as an empty one.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void WriteBytes(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    // A failed ASSERT leaves only this function; the caller goes on.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    out.write(bytes);
}

COpenSslKeyPair MakeOpenSslKeyPair(const QString& folder, const QString& name)
{
    COpenSslKeyPair keys{folder + QLatin1Char('/') + name + QStringLiteral(".der"),
                         folder + QLatin1Char('/') + name + QStringLiteral(".pub.der"),
                         {},
                         {}};
    const CToolRun made =
        RunTool(QStringLiteral("openssl"), {"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:1024"});
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    // DER from genpkey is the traditional form: the program reads PKCS #8.
    const CToolRun pkcs8 =
        RunTool(QStringLiteral("openssl"),
                {"pkcs8", "-topk8", "-nocrypt", "-outform", "DER", "-out", keys.privateKeyFile}, made.out);
    EXPECT_EQ(pkcs8.exitCode, 0) << pkcs8.err.toStdString();
    const CToolRun pub = RunTool(QStringLiteral("openssl"), {"pkey", "-inform", "DER", "-in", keys.privateKeyFile,
                                                             "-pubout", "-outform", "DER", "-out", keys.publicKeyFile});
    EXPECT_EQ(pub.exitCode, 0) << pub.err.toStdString();
    // The EXPECT checks above do not stop the function, so after a failed run the key arrays may
    // be empty.
    keys.privateKey = ReadBytes(keys.privateKeyFile);
    keys.publicKey = ReadBytes(keys.publicKeyFile);
    return keys;
}

QString NodeKeyText(const QByteArray& publicKey)
{
    const QString base64 = QString::fromLatin1(publicKey.toBase64());
    QString text;
    // The last line may be shorter and still gets its "_": 100 characters become 72, "_", 28, "_",
    // which is 102 in all. An empty key gives an empty text.
    for (qsizetype from = 0; from < base64.size(); from += 72)
        text += base64.mid(from, 72) + QLatin1Char('_');
    return text;
}

void WriteNodeKeyFile(const QString& file, const QByteArray& privateKey, const QString& password)
{
    const QByteArray bytes = CZyrCryptFunction::KeyPassword(password);
    std::string hex;
    // With true the source pumps everything through in its constructor, so hex is complete after
    // this statement. Each filter owns the one attached to it, which is why nothing is deleted
    // here.
    CryptoPP::StringSource(privateKey.toStdString(), true,
                           new CryptoPP::DefaultEncryptorWithMAC(
                               reinterpret_cast<const CryptoPP::byte*>(bytes.data()), size_t(bytes.size()),
                               new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex))));
    WriteBytes(file, QByteArray::fromStdString(hex));
}

QString ThrownText(const std::function<void()>& run)
{
    // Only exceptions derived from std::exception are turned into text; others pass through to the
    // caller.
    try {
        run();
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}
