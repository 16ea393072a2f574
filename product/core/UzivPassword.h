#pragma once

#include <QString>

// The stored form of a user's password in HesloUziv: PBKDF2-HMAC-SHA256 over a random 16-byte salt
// of its own, kept as "PBKDF2-SHA256$<iterations>$<salt>$<hash>" (salt and hash in Base64), so
// that a stored value never holds the password and two users with one password differ.
class CUzivPassword
{
public:
    static constexpr int kIterations = 600000;

    // A new stored value for the password, with a fresh salt.
    static QString Hash(const QString& password, int iterations = kIterations);
    // Whether the password hashes, with the stored salt and iteration count, to the stored hash;
    // false for any stored text that is not such a value. The hashes are compared in constant time.
    static bool Verify(const QString& password, const QString& stored);
    // Whether the text has the stored form (as opposed to a newly typed password).
    static bool IsHash(const QString& text);
    // The iteration count of a stored value; 0 for a text that is none.
    static int Iterations(const QString& stored);
};
