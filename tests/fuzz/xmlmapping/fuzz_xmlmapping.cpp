// Fuzz target for the mapping readers: any bytes as a platform answer and as
// a plain document, read with a mapping of every field type.
#include "veskteststructs.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlreader.h"

#include <QtCore/QBuffer>

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::unique_ptr<vesk::XmlMapping> mapping(makeTestItemMapping());
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<TestItem> items;
    {
        vesk::SdpXmlReader reader(mapping.get());
        reader.setItemCreator(new TestListCreator<TestItem>(&items));
        QBuffer buffer;
        buffer.setData(input);
        buffer.open(QIODevice::ReadOnly);
        reader.read(&buffer);
    }
    {
        vesk::XmlReader reader;
        reader.setXmlMapping(mapping.get());
        reader.setItemCreator(new TestListCreator<TestItem>(&items));
        QBuffer buffer;
        buffer.setData(input);
        buffer.open(QIODevice::ReadOnly);
        reader.read(&buffer);
    }
    return 0;
}
