// Fuzz target for login pages: the form helpers, the captcha, permission
// and verifier scraping and the form fields. Every result is a piece of the
// page; a form starts with "<form" and ends with "</form>".
#include "social/networks/orvsocialutils.h"
#include "social/networks/orvtwitterauthorization.h"
#include "social/networks/orvvkontakteauthorization.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

namespace {

void fuzzSocialHtmlCheckForm(const QString &page, const QString &form)
{
    if (form.isEmpty())
        return;
    if (!form.startsWith(QLatin1String("<form")) || !form.endsWith(QLatin1String("</form>")))
        __builtin_trap();
    if (form.size() > page.size())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString first = OrvSocial::htmlForm(page, QString());
    const QString byId = OrvSocial::htmlForm(page, QStringLiteral("login_submit"));
    const QString last = OrvSocial::lastHtmlForm(page, QStringLiteral("oauth_form"));
    fuzzSocialHtmlCheckForm(page, first);
    fuzzSocialHtmlCheckForm(page, byId);
    fuzzSocialHtmlCheckForm(page, last);
    OrvSocial::htmlFormActionUrl(byId.isEmpty() ? page : byId);
    const QVariantMap plain = OrvSocial::htmlInputs(page, false);
    const QVariantMap encoded = OrvSocial::htmlInputs(page, true);
    if (plain.keys() != encoded.keys())
        __builtin_trap();
    for (auto it = plain.constBegin(); it != plain.constEnd(); ++it) {
        if (it.key().isEmpty() || !page.contains(it.key()) || !page.contains(it.value().toString()))
            __builtin_trap();
        if (OrvSocial::decode(encoded.value(it.key()).toString().toLatin1()) != it.value().toString())
            __builtin_trap();
    }
    const QString captcha = OrvVkontakteAuthorization::captchaImageUrl(page);
    if (!page.contains(captcha))
        __builtin_trap();
    OrvVkontakteAuthorization::permissionLocation(page);
    const QString verifier = OrvTwitterAuthorization::verifier(page);
    if (verifier.contains(QLatin1Char('&')) || verifier.contains(QLatin1Char('"')) || !page.contains(verifier))
        __builtin_trap();
    OrvSocial::escapeUnicodeString(page);
    OrvSocial::fragmentItems(QUrl(page));
    return 0;
}
