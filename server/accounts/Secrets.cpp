#include "accounts/Secrets.h"

#include <QCryptographicHash>
#include <QSemaphore>
#include <sodium.h>

namespace brellix::server::Secrets {
namespace {

// The cost that OWASP recommends. A hash records its own cost, so this can be raised.
constexpr unsigned PASSES = 2;
constexpr size_t MEMORY = 19 * 1024 * 1024;

/// Makes a crowd of sign-ins queue up, where each would otherwise take MEMORY at once.
[[nodiscard]] QSemaphoreReleaser takeTurn()
{
    static QSemaphore turns(4);
    turns.acquire();
    return QSemaphoreReleaser(turns);
}

void initSodium()
{
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
}

} // namespace

QString digestOf(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex();
}

std::optional<QString> hashOf(const QString &digest)
{
    initSodium();
    const auto turn = takeTurn();
    const std::string secret = digest.toStdString();
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, secret.data(), secret.size(), PASSES, MEMORY) != 0)
        return std::nullopt;
    return QString::fromLatin1(hash);
}

bool matches(const QString &digest, const QString &hash)
{
    initSodium();
    const auto turn = takeTurn();
    const std::string secret = digest.toStdString();
    return crypto_pwhash_argon2id_str_verify(qPrintable(hash), secret.data(), secret.size()) == 0;
}

QString randomToken()
{
    initSodium();
    QByteArray bytes(32, 0);
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    return bytes.toHex();
}

} // namespace brellix::server::Secrets
