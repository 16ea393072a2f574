#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The system's tools (openssl, gzip, xxd, dd) as the independent checkers of what the
// program's cryptography writes and reads.
struct CToolRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};
CToolRun RunTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

// A 1024-bit RSA key pair that openssl made in the folder: the private key as PKCS #8 DER (the
// form the program keeps in memory) in a file, and the public key as X.509 DER.
struct COpenSslKeyPair
{
    QString privateKeyFile;
    QString publicKeyFile;
    QByteArray privateKey;
    QByteArray publicKey;
};
COpenSslKeyPair MakeOpenSslKeyPair(const QString& folder, const QString& name);

// The node's key file of a private key (PKCS #8 DER) under the password, as the program writes it.
void WriteNodeKeyFile(const QString& file, const QByteArray& privateKey, const QString& password);

// The node's text form of a public key: Base64 in lines of 72 characters, each closed by "_".
QString NodeKeyText(const QByteArray& publicKey);

QByteArray ReadBytes(const QString& file);
void WriteBytes(const QString& file, const QByteArray& bytes);

// The text of the exception that the run throws; empty when it throws none.
QString ThrownText(const std::function<void()>& run);
