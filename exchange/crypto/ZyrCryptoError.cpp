#include "exchange/crypto/ZyrCryptoError.h"

#include "product/core/ZyrCryptFunction.h"

#include <crypto++/cryptlib.h>
#include <exception>

void ZyrThrowCryptoText(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

void ZyrRethrowCryptoError(const char* where, EZyrCancel cancel, bool symmetricKey)
{
    const QString prefix = QLatin1Char('[') + QLatin1String(where) + QStringLiteral("]:");
    try {
        throw;
    } catch (const CryptoPP::Exception& e) {
        // A key block made for another key fails here or in its padding check, by chance of its numbers:
        // either way the same damaged-key message, which is ours, not the library's.
        if (symmetricKey && !CZyrCryptFunction::IsWrongPassword(e) &&
            std::string_view(e.what()).find(kZyrPrivateKeyComputation) != std::string_view::npos)
            ZyrThrowCryptoText(prefix + QLatin1Char('\n') + kZyrDamagedSymmetricKey);
        ZyrThrowCryptoText(prefix + CZyrCryptFunction::kLibraryErrorMark + QLatin1Char('\n') +
                           CZyrCryptFunction::LibraryErrorText(e));
    } catch (const std::logic_error& e) {
        if (cancel == EZyrCancel::PassOn)
            throw;
        ZyrThrowCryptoText(prefix + QLatin1Char('\n') + QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        ZyrThrowCryptoText(prefix + QLatin1Char('\n') + QString::fromStdString(e.what()));
    }
}
