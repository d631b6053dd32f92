// Fuzz target for the storage reader: any bytes as a platform answer, read
// at once into a storage with nested lists, integer vectors and attributes,
// and into a schema-less storage as the platform client reads its answers;
// then as a reply whose leading lines are its headers, kept on an error.
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/loaders/orvabstractdatastoragereader.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"

#include "../fuzzbodyreply.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <cstdint>

namespace {

// A finished reply whose headers are the lines before the first empty line
// ("name: value", any bytes, NUL included) and whose body is the rest.
class FuzzHeaderReply : public FuzzBodyReply
{
public:
    explicit FuzzHeaderReply(const QByteArray &input)
    {
        const qsizetype split = input.indexOf("\n\n");
        const QByteArray head = split < 0 ? input : input.left(split);
        setBody(split < 0 ? QByteArray() : input.mid(split + 2));
        for (const QByteArray &line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                setRawHeader(line.left(colon), line.mid(colon + 1).trimmed());
        }
        setFinished(true);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_sdpreader";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int pass = 0; pass < 2; ++pass) {
        OrvDataStorage storage(new OrvWhiteListDataSchema(
            {QStringLiteral("id : int"), QStringLiteral("name"), QStringLiteral("flag : bool"), QStringLiteral("items/id : int"),
             QStringLiteral("items/name"), QStringLiteral("packages/id : intvector"), QStringLiteral("extras/*")}));
        storage.setPrimaryKey("id");
        storage.createIndexForKey("name");
        OrvPugiXmlDataStorageReader reader;
        reader.setStorage(&storage);
        reader.setEnableAttributes(pass == 0);
        reader.setValidateSdpXml(pass == 0);
        reader.setAutoClean(pass == 1);
        if (pass == 1)
            reader.setRootElement(QStringLiteral("list"));
        QBuffer buffer;
        buffer.setData(input);
        buffer.open(QIODevice::ReadOnly);
        reader.read(&buffer, false, false);
        storage.updateIndexesIfNeeded();
        (void)reader.errorString();
    }

    OrvDataStorage open;
    OrvPugiXmlDataStorageReader reader;
    reader.setStorage(&open);
    reader.setEnableAttributes(true);
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    const bool ok = reader.read(&buffer, false, false);
    const int code = reader.sdpAnswer().code;
    // Success means code 0 or an answer without a code; an error answer
    // reads no rows.
    if ((ok && code != 0 && code != -1) || (code != 0 && !open.isEmpty()))
        __builtin_trap();
    for (const OrvDataStorageItem &row : open.selectData())
        (void)row.valueAsString("id");

    // The diagnostic reply headers an error answer keeps: only the platform's
    // own, whatever bytes they hold.
    OrvAbstractDataStorageReader::setParseTrbHeaders(true);
    FuzzHeaderReply reply(input);
    OrvDataStorage kept;
    OrvPugiXmlDataStorageReader headerReader;
    headerReader.setStorage(&kept);
    headerReader.read(&reply, false, false);
    for (const auto &header : headerReader.sdpAnswer().headers) {
        if (!header.first.startsWith("X-Trb-"))
            __builtin_trap();
        (void)QString::fromLatin1(header.second.constData(), qstrnlen(header.second.constData(), header.second.size()));
    }
    OrvAbstractDataStorageReader::setParseTrbHeaders(false);
    return 0;
}
