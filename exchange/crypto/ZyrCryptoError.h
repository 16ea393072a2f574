#pragma once

#include <QString>
#include <stdexcept>

// The failure trail of the transfer-file cryptography: every operation runs its body through
// ZyrCryptoGuard, which turns what escapes into a runtime error with the operation's prefix,
// "[Class::Method()]:" with " (CryptoPP::Exception e)" before the line feed for the library's
// errors (a wrong key password becoming the password message). A cancel (logic error) passes
// unchanged unless the operation reports it as a failure.
enum class EZyrCancel
{
    PassOn,
    AsFailure,
};

// The library text of a private-key operation that failed on a damaged symmetric key block.
inline constexpr char kZyrPrivateKeyComputation[] = "computational error during private key operation";
inline const QString kZyrDamagedSymmetricKey = QStringLiteral("Klíč symetrické šifry je poškozen !");

[[noreturn]] void ZyrThrowCryptoText(const QString& text);
// Throws the runtime error for the exception in flight, named by the operation.
[[noreturn]] void ZyrRethrowCryptoError(const char* where, EZyrCancel cancel, bool symmetricKey);

template <typename Body>
auto ZyrCryptoGuard(const char* where, Body body, EZyrCancel cancel = EZyrCancel::PassOn, bool symmetricKey = false)
{
    try {
        return body();
    } catch (...) {
        ZyrRethrowCryptoError(where, cancel, symmetricKey);
    }
}
