#pragma once
// Passwords of database users and roles are kept only as salted PBKDF2-HMAC-SHA256
// digests: "pbkdf2-sha256$<iterations>$<salt>$<digest>" (salt and digest in base64).
// The iteration count travels with the digest, so raising the default later keeps
// older digests verifiable. A password is never stored, logged or returned.
#include <QString>

namespace host::dbpackages::PasswordHash {

inline constexpr int DefaultIterations = 310000;

// A new digest of `password` with a fresh random salt.
QString Make(const QString& password, int iterations = DefaultIterations);
// True when `password` gives `stored`; false for a malformed or empty digest. The
// digests are compared in constant time.
bool Verify(const QString& password, const QString& stored);

}  // namespace host::dbpackages::PasswordHash
