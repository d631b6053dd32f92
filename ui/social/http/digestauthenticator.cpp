#include "social/http/digestauthenticator.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QRandomGenerator>
#include <QtCore/QUrl>

#include <cstring>

namespace {

enum Scheme {
    NoScheme = 0,
    DigestScheme = 6
};

bool isTokenChar(char c)
{
    return c > 0x20 && c < 0x7f && !std::strchr("()<>@,;:\\\"/[]?={}", c);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// i points at an opening quotation mark; moves past the closing one.
void skipQuoted(const QByteArray &text, qsizetype &i)
{
    const qsizetype n = text.size();
    ++i;
    while (i < n) {
        if (text.at(i) == '\\')
            i += 2;
        else if (text.at(i++) == '"')
            return;
    }
    i = n;
}

QByteArray trimParameters(const QByteArray &text)
{
    QByteArray out = text.trimmed();
    while (out.endsWith(','))
        out = out.chopped(1).trimmed();
    return out;
}

QCryptographicHash::Algorithm hashOf(const QByteArray &algorithm, bool *sess, bool *known)
{
    const QByteArray lower = algorithm.trimmed().toLower();
    *known = true;
    *sess = lower.endsWith("-sess");
    if (lower.isEmpty() || lower == "md5" || lower == "md5-sess")
        return QCryptographicHash::Md5;
    if (lower == "sha-256" || lower == "sha-256-sess")
        return QCryptographicHash::Sha256;
    *known = false;
    return QCryptographicHash::Md5;
}

// True when the qop list offers "auth"; no list means an RFC 2069 server.
bool offersAuth(const QByteArray &qop, bool *hasQop)
{
    *hasQop = !qop.trimmed().isEmpty();
    if (!*hasQop)
        return true;
    for (const QByteArray &piece : qop.split(',')) {
        if (piece.trimmed().compare("auth", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A quoted-string per RFC 7616: backslash and quotation mark escaped.
// Control characters cannot be sent at all.
bool quote(const QByteArray &value, QByteArray *out)
{
    QByteArray quoted;
    quoted.reserve(value.size() + 2);
    quoted.append('"');
    for (const char c : value) {
        const uchar u = uchar(c);
        if (u < 0x20 || u == 0x7f)
            return false;
        if (c == '\\' || c == '"')
            quoted.append('\\');
        quoted.append(c);
    }
    quoted.append('"');
    *out = quoted;
    return true;
}

bool isAscii(const QByteArray &text)
{
    for (const char c : text) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

QByteArray hex(QCryptographicHash::Algorithm algorithm, const QByteArray &data)
{
    return QCryptographicHash::hash(data, algorithm).toHex();
}

QByteArray newCnonce()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
}

} // namespace

class DigestAuthenticatorPrivate
{
public:
    QString user;
    QString password;
    QVariantHash options;
    int scheme = NoScheme;
    QString realm;
    QByteArray challenge;
    QByteArray cnonce = newCnonce();
    int nonceCount = 0;
};

DigestAuthenticator::DigestAuthenticator() : d(new DigestAuthenticatorPrivate)
{ }

DigestAuthenticator::~DigestAuthenticator() = default;

QString DigestAuthenticator::user() const
{
    return d->user;
}

void DigestAuthenticator::setUser(const QString &user)
{
    d->user = user;
}

QString DigestAuthenticator::password() const
{
    return d->password;
}

void DigestAuthenticator::setPassword(const QString &password)
{
    d->password = password;
}

QString DigestAuthenticator::realm() const
{
    return d->realm;
}

void DigestAuthenticator::setCnonce(const QByteArray &cnonce)
{
    d->cnonce = cnonce;
}

QVariant DigestAuthenticator::option(const QString &name) const
{
    return d->options.value(name);
}

QVariantHash DigestAuthenticator::options() const
{
    return d->options;
}

void DigestAuthenticator::setOption(const QString &name, const QVariant &value)
{
    d->options.insert(name, value);
}

bool DigestAuthenticator::hasChallenge() const
{
    return d->scheme == DigestScheme;
}

QList<DigestAuthenticator::Challenge> DigestAuthenticator::splitChallenges(const QByteArray &value)
{
    QList<Challenge> out;
    const qsizetype n = value.size();
    qsizetype paramsStart = -1;
    bool afterScheme = false;
    auto close = [&](qsizetype end) {
        if (!out.isEmpty() && paramsStart >= 0)
            out.last().parameters = trimParameters(value.mid(paramsStart, end - paramsStart));
    };
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (isBlank(value.at(i)) || value.at(i) == ','))
            ++i;
        if (i >= n)
            break;
        const qsizetype start = i;
        while (i < n && isTokenChar(value.at(i)))
            ++i;
        if (i == start) {
            if (value.at(i) == '"')
                skipQuoted(value, i);
            else
                ++i;
            afterScheme = false;
            continue;
        }
        qsizetype j = i;
        while (j < n && (value.at(j) == ' ' || value.at(j) == '\t'))
            ++j;
        if (j < n && value.at(j) == '=') {
            // A parameter of the current challenge, or token68 padding.
            i = j;
            while (i < n && value.at(i) == '=')
                ++i;
            while (i < n && (value.at(i) == ' ' || value.at(i) == '\t'))
                ++i;
            if (i < n && value.at(i) == '"')
                skipQuoted(value, i);
            else
                while (i < n && value.at(i) != ',')
                    ++i;
            afterScheme = false;
            continue;
        }
        if (afterScheme) {
            afterScheme = false; // token68 of the challenge just begun
            continue;
        }
        close(start);
        out.append({value.mid(start, i - start), QByteArray()});
        paramsStart = i;
        afterScheme = true;
    }
    close(n);
    return out;
}

QHash<QByteArray, QByteArray> DigestAuthenticator::parseParameters(const QByteArray &text)
{
    QHash<QByteArray, QByteArray> map;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (text.at(i) == ' ' || text.at(i) == '\n' || text.at(i) == '\r'))
            ++i;
        if (i >= n)
            break;
        const qsizetype keyStart = i;
        while (i < n && text.at(i) != '=')
            ++i;
        const QByteArray key = text.mid(keyStart, i - keyStart);
        ++i;
        if (i >= n)
            break;
        const bool quoted = text.at(i) == '"';
        if (quoted) {
            ++i;
            if (i >= n)
                break;
        }
        QByteArray value;
        while (i < n) {
            const char c = text.at(i);
            if (quoted ? c == '"' : c == ',')
                break;
            if (c == '\\' && i + 1 < n) {
                value.append(text.at(i + 1));
                i += 2;
                continue;
            }
            value.append(c);
            ++i;
        }
        while (i < n && text.at(i) != ',')
            ++i;
        ++i;
        map.insert(key, quoted ? value : value.trimmed());
    }
    return map;
}

void DigestAuthenticator::parseHttpResponse(const Http::HeaderList &headers)
{
    d->scheme = NoScheme;
    d->challenge.clear();
    for (const auto &header : headers) {
        if (header.first.toLower() != "www-authenticate")
            continue;
        for (const Challenge &challenge : splitChallenges(header.second)) {
            if (challenge.scheme.compare("digest", Qt::CaseInsensitive) != 0)
                continue;
            const QHash<QByteArray, QByteArray> params = parseParameters(challenge.parameters);
            bool sess = false;
            bool known = false;
            bool hasQop = false;
            hashOf(params.value("algorithm"), &sess, &known);
            if (!known || !offersAuth(params.value("qop"), &hasQop) || params.value("nonce").isEmpty())
                continue;
            d->scheme = DigestScheme;
            d->challenge = challenge.parameters;
            if (d->realm.isEmpty()) {
                d->realm = QString::fromLatin1(params.value("realm"));
                d->options.insert(QStringLiteral("realm"), d->realm);
            }
            return;
        }
    }
}

QByteArray DigestAuthenticator::calculateResponse(const QByteArray &method, const QUrl &url)
{
    if (d->scheme != DigestScheme)
        return QByteArray();
    QByteArray uri = url.path(QUrl::FullyEncoded).toLatin1();
    if (url.hasQuery())
        uri += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    if (uri.isEmpty())
        uri = "/";

    const QHash<QByteArray, QByteArray> params = parseParameters(d->challenge);
    const QByteArray nonce = params.value("nonce");
    const QByteArray opaque = params.value("opaque");
    const QByteArray algorithm = params.value("algorithm");
    bool sess = false;
    bool known = false;
    bool hasQop = false;
    const QCryptographicHash::Algorithm hash = hashOf(algorithm, &sess, &known);
    offersAuth(params.value("qop"), &hasQop);

    // Names and passwords travel as UTF-8; a server that says so gets
    // them in normal form C as well, and a hashed user name when it asks.
    const bool utf8 = params.value("charset").trimmed().compare("UTF-8", Qt::CaseInsensitive) == 0;
    const bool userhash = params.value("userhash").trimmed().compare("true", Qt::CaseInsensitive) == 0;
    const QString::NormalizationForm form = QString::NormalizationForm_C;
    const QByteArray user = (utf8 ? d->user.normalized(form) : d->user).toUtf8();
    const QByteArray password = (utf8 ? d->password.normalized(form) : d->password).toUtf8();
    // The realm's bytes exactly as the server sent them.
    const QByteArray realm = d->realm.toLatin1();

    ++d->nonceCount;
    const QByteArray nc = QByteArray::number(d->nonceCount, 16).rightJustified(8, '0');

    QByteArray ha1 = hex(hash, user + ':' + realm + ':' + password);
    if (sess)
        ha1 = hex(hash, ha1 + ':' + nonce + ':' + d->cnonce);
    const QByteArray ha2 = hex(hash, method + ':' + uri);
    QByteArray toHash = ha1 + ':' + nonce + ':';
    if (hasQop)
        toHash += nc + ':' + d->cnonce + ":auth:";
    const QByteArray response = hex(hash, toHash + ha2);

    QByteArray qUser, qRealm, qNonce, qUri, qOpaque, qCnonce;
    if (!quote(user, &qUser) || !quote(realm, &qRealm) || !quote(nonce, &qNonce) || !quote(uri, &qUri) || !quote(opaque, &qOpaque)
        || !quote(d->cnonce, &qCnonce))
        return QByteArray();

    QByteArray userItem = "username=" + qUser;
    if (userhash)
        userItem = "username=\"" + hex(hash, user + ':' + realm) + '"';
    else if (utf8 && !isAscii(user))
        userItem = "username*=UTF-8''" + user.toPercentEncoding();
    QByteArray header = "Digest " + userItem + ", realm=" + qRealm + ", nonce=" + qNonce + ", uri=" + qUri;
    if (!opaque.isEmpty())
        header += ", opaque=" + qOpaque;
    header += ", response=\"" + response + '"';
    if (!algorithm.isEmpty())
        header += ", algorithm=" + algorithm.trimmed();
    if (hasQop)
        header += ", qop=auth, nc=" + nc + ", cnonce=" + qCnonce;
    if (userhash)
        header += ", userhash=true";
    return header;
}
