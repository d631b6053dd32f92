// Fuzz target for the JSON reader and writer. The first byte chooses how the
// rest becomes text: UTF-8, or raw UTF-16 code units so that unpaired
// surrogates reach the reader. Whatever the reader returns, valid or not, the
// writer must take it, the text written must read back to the same value and
// QJsonDocument must accept it. The reader must also agree, value for value,
// with the plain reference reader it replaced.
#include "core/json.h"
#include "jsonreferencereader.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what, const QByteArray &text)
{
    std::fprintf(stderr, "fuzz_json: %s\ntext: %s\n", what, text.left(512).constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data) + 1;
    const qsizetype length = qsizetype(size - 1);
    QString text;
    if (data[0] & 1) {
        text = QString(length / 2, Qt::Uninitialized);
        std::memcpy(text.data(), bytes, size_t(length / 2) * 2);
    } else {
        text = QString::fromUtf8(bytes, length);
    }

    bool readOk = false;
    const QVariant value = QtJson::Json::parse(text, readOk);
    bool referenceOk = false;
    const QVariant reference = JsonReference::parse(text, referenceOk);
    if (readOk != referenceOk || !JsonReference::same(value, reference))
        fail("the reader and the reference reader disagree", text.left(512).toUtf8());

    bool writeOk = false;
    const QByteArray written = QtJson::Json::serialize(value, writeOk);
    if (!writeOk || written.isNull())
        fail("a value read cannot be written", written);

    bool againOk = false;
    const QVariant again = QtJson::Json::parse(QString::fromUtf8(written), againOk);
    if (!againOk)
        fail("written text does not read back", written);
    if (again != value)
        fail("written text reads back to another value", written);

    // QJsonDocument takes only an object or an array at the top.
    QJsonParseError error;
    QJsonDocument::fromJson("[" + written + "]", &error);
    if (error.error != QJsonParseError::NoError)
        fail("QJsonDocument rejects the written text", written);
    return 0;
}
