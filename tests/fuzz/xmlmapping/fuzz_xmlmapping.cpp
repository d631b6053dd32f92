// Fuzz target for the mapping readers: any bytes as a platform answer and as
// a plain document, read with a mapping of every field type.
#include "veskteststructs.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"
#include "infrastructure/loaders/veskxmlreader.h"
#include "platform/typed/sdppreauthorizationconfig.h"
#include "platform/typed/sdpxmlmappings.h"
#include "platform/typed/vesksinglepodadapter.h"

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
    {
        // The box's pre-authorization answer, read as its load reads it.
        static const bool registered = (Orv::registerSdpXmlMappings(), true);
        Q_UNUSED(registered);
        Sdp::PreauthorizationConfig config;
        vesk::SdpXmlReader reader(g_xmlMappings.mapping(QStringLiteral("preauthorizationConfig")));
        reader.setItemCreator(new vesk::SinglePodAdapter(config.pdata()));
        QBuffer buffer;
        buffer.setData(input);
        buffer.open(QIODevice::ReadOnly);
        reader.read(&buffer);
        (void)config.toString();
        (void)config.deviceType();
        (void)config.isStbInRoaming();
    }
    return 0;
}
