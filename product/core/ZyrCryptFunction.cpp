/*
 * Creates, stores and reads a node's RSA key pair and encrypts, decrypts and fingerprints with
 * such keys, through Crypto++ filter chains. Generation encrypts the private key under the
 * password into a hex file and returns the public key as text; reading runs the same steps
 * backwards and yields the DER that decryption takes. Public key text is decoded to DER before it
 * can serve encryption. Nothing is kept between calls: keys, pools and ciphers are local.
 * Generation reports failures as text, while most other functions let library exceptions through.
 */
#include "product/core/ZyrCryptFunction.h"

#include "framework/platform/ProgramPath.h"
#include "framework/platform/values/Cp1250.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
// MD5 stays for the fingerprints that users compare with other nodes.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <crypto++/base64.h>
#include <crypto++/default.h>
#include <crypto++/files.h>
#include <crypto++/filters.h>
#include <crypto++/hex.h>
#include <crypto++/md5.h>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

const QString kKeyFileName = QStringLiteral("privkey.txt");
const QString kGenPrefix = QStringLiteral("[CZyrCryptFunction::GenRSAKeyPair(...)]:");
const QString kOnlyKeySize = QStringLiteral("Velikost klíče uzlu musí být %1 bitů !");
const QString kKeyFileNotWritten = QStringLiteral("Nepodařilo se zapsat soubor '%1' !");
// Where the three line ends of a public key text lie.
constexpr int kLineEnds[] = {72, 145, 218};

std::string Std(const QByteArray& bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QByteArray Bytes(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A view into the array, not a copy: it holds only while the array lives and is not changed.
const CryptoPP::byte* Data(const QByteArray& bytes)
{
    return reinterpret_cast<const CryptoPP::byte*>(bytes.constData());
}

// Writes the text as the file through a temporary file in its folder, mode 0600, renamed over it.
bool WriteReplacing(const QString& file, const QByteArray& text)
{
    // The temporary file lies beside the target so that the rename stays within one file system
    // and replaces the old file in one step.
    QTemporaryFile temporary(file + QStringLiteral(".XXXXXX"));
    // The permissions are narrowed before the first byte is written. On failure the destructor
    // removes the temporary file and the old target stays as it was.
    if (!temporary.open() || !temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        temporary.write(text) != text.size() || !temporary.flush())
        return false;
    temporary.close();
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        return false;
    // After the rename the temporary name no longer belongs to this object, so its destructor must
    // not try to remove it.
    temporary.setAutoRemove(false);
    return true;
}

// The source pumps everything within its constructor, so the plaintext is complete, or the
// decryptor has thrown, by the next statement. The source owns the filters attached to it and
// deletes them.
template <typename Decryptor> std::string DecryptWith(const std::string& cipher, const QByteArray& password)
{
    std::string plain;
    CryptoPP::StringSource(cipher, true,
                           new Decryptor(Data(password), size_t(password.size()), new CryptoPP::StringSink(plain)));
    return plain;
}

} // namespace

// Only builds a path; the file need not exist. The folder is tested on each call, so a change in
// its permissions changes the answer.
QString CZyrCryptFunction::GetPrivateKeyFilePath()
{
    if (QFileInfo(ProgramDirectory()).isWritable())
        return ProgramDirectory() + QLatin1Char('/') + kKeyFileName;
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString folder = configured.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : configured;
    return folder + QLatin1Char('/') + kKeyFileName;
}

// The public key text is handed out last, once the key file is in place, so it stays empty
// whenever an error text is returned. An existing key file is replaced only after the new pair has
// been generated and encoded.
QString CZyrCryptFunction::GenRSAKeyPair(int bits, const QString& privateKeyFile, const QString& password,
                                         QString& publicKeyText)
{
    publicKeyText.clear();
    if (bits != kKeyBits)
        return kGenPrefix + QLatin1Char('\n') + kOnlyKeySize.arg(kKeyBits);
    QByteArray passwordBytes = KeyPassword(password);
    try {
        CryptoPP::AutoSeededRandomPool random;
        CryptoPP::RSA::PrivateKey privateKey;
        privateKey.GenerateRandomWithKeySize(random, unsigned(bits));
        std::string keyFile;
        CryptoPP::DefaultEncryptorWithMAC encryptor(Data(passwordBytes), size_t(passwordBytes.size()),
                                                    new CryptoPP::HexEncoder(new CryptoPP::StringSink(keyFile)));
        privateKey.Save(encryptor);
        // Flushes the last cipher block and the MAC into the hex text; without it the key file
        // could not be decrypted.
        encryptor.MessageEnd();
        passwordBytes.fill('\0');
        std::string text;
        CryptoPP::Base64Encoder encoder(new CryptoPP::StringSink(text), true, kKeyLineLength);
        CryptoPP::RSA::PublicKey(privateKey).Save(encoder);
        encoder.MessageEnd();
        // The 216 Base64 characters make three lines of 72, each with its line feed: 3 * 73 = 219,
        // with the feeds at 72, 145 and 218. The check also keeps the writes below within the
        // text.
        if (int(text.size()) != kKeyTextLength)
            return kGenPrefix + QLatin1Char('\n') + kBadKeyText;
        for (const int end : kLineEnds)
            text[size_t(end)] = '_';
        if (!WriteReplacing(privateKeyFile, Bytes(keyFile)))
            return kGenPrefix + QLatin1Char('\n') + kKeyFileNotWritten.arg(privateKeyFile);
        publicKeyText = QString::fromLatin1(Bytes(text));
        return QString();
    } catch (const CryptoPP::Exception& e) {
        // The library's exception derives from std::exception, so this handler has to come before
        // the general one.
        passwordBytes.fill('\0');
        return kGenPrefix + kLibraryErrorMark + QLatin1Char('\n') + LibraryErrorText(e);
    } catch (const std::exception& e) {
        passwordBytes.fill('\0');
        return kGenPrefix + QLatin1Char('\n') + QString::fromUtf8(e.what());
    }
}

// With a 1024-bit key a block takes 128 - 2 * 20 - 2 = 86 bytes and gives 128. So 200 bytes are
// split into 86, 86 and 28 and give 384 bytes; empty data gives an empty result.
QByteArray CZyrCryptFunction::RsaEncrypt(const QByteArray& publicKey, const QByteArray& data)
{
    CryptoPP::RSA::PublicKey key;
    LoadKey(key, publicKey);
    CryptoPP::AutoSeededRandomPool random;
    const CryptoPP::RSAES_OAEP_SHA_Encryptor encryptor(key);
    const qsizetype block = qsizetype(encryptor.FixedMaxPlaintextLength());
    const qsizetype cipherLength = qsizetype(encryptor.FixedCiphertextLength());
    QByteArray cipher;
    for (qsizetype from = 0; from < data.size(); from += block) {
        const qsizetype length = std::min(block, data.size() - from);
        QByteArray out(cipherLength, '\0');
        encryptor.Encrypt(random, Data(data) + from, size_t(length), reinterpret_cast<CryptoPP::byte*>(out.data()));
        cipher += out;
    }
    return cipher;
}

// Bytes after the first block are ignored, so a caller with several blocks passes them one at a
// time. A key that fails to load throws, as it is loaded outside the try.
std::optional<QByteArray> CZyrCryptFunction::RsaDecrypt(const QByteArray& cipher, const QByteArray& privateKey)
{
    CryptoPP::RSA::PrivateKey key;
    LoadKey(key, privateKey);
    CryptoPP::AutoSeededRandomPool random;
    const CryptoPP::RSAES_OAEP_SHA_Decryptor decryptor(key);
    const qsizetype cipherLength = qsizetype(decryptor.FixedCiphertextLength());
    if (cipher.size() < cipherLength)
        return std::nullopt;
    QByteArray plain(qsizetype(decryptor.FixedMaxPlaintextLength()), '\0');
    CryptoPP::DecodingResult result;
    try {
        result = decryptor.Decrypt(random, Data(cipher), size_t(cipherLength),
                                   reinterpret_cast<CryptoPP::byte*>(plain.data()));
    } catch (const CryptoPP::Exception&) {
        // A block made for a larger key is beyond this key's modulus: as little a valid encoding as a wrong padding.
        return std::nullopt;
    }
    if (!result.isValidCoding)
        return std::nullopt;
    // The buffer has the largest plaintext's size; the decoded length cuts it to the real message.
    plain.truncate(qsizetype(result.messageLength));
    return plain;
}

// Whatever stands at the three positions is overwritten unseen, so texts with "_" and with line
// feeds come out alike.
bool CZyrCryptFunction::NormalizeKeyText(QString& text)
{
    if (text.size() != kKeyTextLength)
        return false;
    for (const int end : kLineEnds)
        text[end] = QLatin1Char('\n');
    return true;
}

QByteArray CZyrCryptFunction::DecodeKeyText(const QString& text)
{
    QString normalized = text;
    if (!NormalizeKeyText(normalized))
        throw std::runtime_error(kBadKeyText.toStdString());
    std::string der;
    CryptoPP::StringSource(normalized.toLatin1().toStdString(), true,
                           new CryptoPP::Base64Decoder(new CryptoPP::StringSink(der)));
    if (der.size() > size_t(kMaxKeyBytes))
        throw std::runtime_error(kBadKeyText.toStdString());
    return Bytes(der);
}

void CZyrCryptFunction::LoadKey(CryptoPP::CryptoMaterial& key, const QByteArray& der)
{
    // With no filter attached, the source keeps the pumped bytes in its own queue, from which the
    // key is loaded.
    CryptoPP::StringSource source(Std(der), true);
    key.Load(source);
}

QByteArray CZyrCryptFunction::GenerateRandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    CryptoPP::AutoSeededRandomPool random;
    random.GenerateBlock(reinterpret_cast<CryptoPP::byte*>(bytes.data()), size_t(count));
    return bytes;
}

QByteArray CZyrCryptFunction::KeyPassword(const QString& password)
{
    return Cp1250::Encode(password);
}

QByteArray CZyrCryptFunction::ReadPrivateKeyFile(const QString& file, const QString& password)
{
    std::string hex;
    // A file that cannot be opened throws here, before the password bytes exist.
    CryptoPP::FileSource(QFile::encodeName(file).constData(), true, new CryptoPP::StringSink(hex));
    QByteArray passwordBytes = KeyPassword(password);
    try {
        QByteArray key = DecryptPrivateKey(Bytes(hex), passwordBytes);
        passwordBytes.fill('\0');
        return key;
    } catch (...) {
        passwordBytes.fill('\0');
        throw;
    }
}

QByteArray CZyrCryptFunction::DecryptPrivateKey(const QByteArray& hexText, const QByteArray& password)
{
    std::string cipher;
    CryptoPP::StringSource(Std(hexText), true, new CryptoPP::HexDecoder(new CryptoPP::StringSink(cipher)));
    try {
        return Bytes(DecryptWith<CryptoPP::DefaultDecryptorWithMAC>(cipher, password));
    } catch (const CryptoPP::DataDecryptorErr&) {
        // Kept so that, when the legacy form fails too, the caller gets the error of the current
        // form.
        const std::exception_ptr current = std::current_exception();
        try {
            return Bytes(DecryptWith<CryptoPP::LegacyDecryptorWithMAC>(cipher, password));
        } catch (const CryptoPP::DataDecryptorErr&) {
            // Neither form opens it: the password (or the file) is wrong for both.
            std::rethrow_exception(current);
        }
    }
}

bool CZyrCryptFunction::IsWrongPassword(const CryptoPP::Exception& e)
{
    // The library's bad-key and bad-MAC errors both derive from this class, so a damaged key file
    // also counts as a wrong password.
    return dynamic_cast<const CryptoPP::DataDecryptorErr*>(&e) != nullptr;
}

QString CZyrCryptFunction::LibraryErrorText(const CryptoPP::Exception& e)
{
    return IsWrongPassword(e) ? kWrongPassword : QString::fromStdString(e.what());
}

QString CZyrCryptFunction::Md5Hex(const QByteArray& bytes)
{
    CryptoPP::Weak::MD5 md5;
    std::string hex;
    // The hash filter emits the 16-byte digest when the source ends the message, so empty input
    // also gives 32 digits.
    CryptoPP::StringSource(Std(bytes), true,
                           new CryptoPP::HashFilter(md5, new CryptoPP::HexEncoder(new CryptoPP::StringSink(hex))));
    return QString::fromLatin1(Bytes(hex));
}

// The digest covers the decoded DER, so line ends do not affect it. Without normalising, a text of
// any length is accepted, and the decoder skips characters outside the Base64 alphabet.
QString CZyrCryptFunction::KeyFingerprint(const QString& base64Text, bool normalize)
{
    if (normalize)
        return Md5Hex(DecodeKeyText(base64Text));
    std::string der;
    CryptoPP::StringSource(base64Text.toLatin1().toStdString(), true,
                           new CryptoPP::Base64Decoder(new CryptoPP::StringSink(der)));
    return Md5Hex(Bytes(der));
}
