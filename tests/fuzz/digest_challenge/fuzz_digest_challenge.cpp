// Fuzz target for WWW-Authenticate values: the challenge splitter, the
// parameter reader and the answer built from whatever was taken. An answer
// is either empty or one "Digest" header line.
#include "social/http/digestauthenticator.h"

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray value(reinterpret_cast<const char *>(data), qsizetype(size));
    DigestAuthenticator::parseParameters(value);
    for (const DigestAuthenticator::Challenge &challenge : DigestAuthenticator::splitChallenges(value)) {
        if (challenge.scheme.isEmpty())
            __builtin_trap();
    }
    DigestAuthenticator authenticator;
    authenticator.parseHttpResponse({{"Www-Authenticate", value}, {"WWW-Authenticate", value.left(value.size() / 2)}});
    authenticator.setUser(QStringLiteral("user"));
    authenticator.setPassword(QStringLiteral("password"));
    const QByteArray answer = authenticator.calculateResponse("GET", QUrl(QStringLiteral("http://h/p?q=1")));
    if (!answer.isEmpty() && !answer.startsWith("Digest "))
        __builtin_trap();
    for (const char c : answer) {
        if (uchar(c) < 0x20 || uchar(c) == 0x7f)
            __builtin_trap();
    }
    if (!answer.isEmpty() && !authenticator.hasChallenge())
        __builtin_trap();
    return 0;
}
