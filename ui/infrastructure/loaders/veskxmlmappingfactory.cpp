#include "infrastructure/loaders/veskxmlmappingfactory.h"

#include "core/orvlogmessage.h"
#include "infrastructure/loaders/veskxmlmapping.h"

vesk::XmlMappingFactory g_xmlMappings;

namespace vesk {

XmlMappingFactory::XmlMappingFactory() = default;

XmlMappingFactory::~XmlMappingFactory()
{
    // Child mappings go with their parents; delete only the top ones here.
    const QList<XmlMapping *> mappings = m_mappings.values();
    m_mappings.clear();
    for (XmlMapping *mapping : mappings)
        delete mapping;
}

void XmlMappingFactory::registerMapping(const QString &name, Maker maker)
{
    m_makers.insert(name, maker);
}

XmlMapping *XmlMappingFactory::mapping(const QString &name)
{
    XmlMapping *built = m_mappings.value(name, nullptr);
    return built ? built : createMapping(name);
}

XmlMapping *XmlMappingFactory::createMapping(const QString &name)
{
    const Maker maker = m_makers.value(name, nullptr);
    if (!maker) {
        // A request that needs it fails; the program goes on.
        OrvLogMessage(OrvLog::Error, OrvLog::Core) << "VESK_XML_MAPPING:"
                                                   << "No mapping with name" << name;
        return nullptr;
    }
    XmlMapping *built = maker();
    delete m_mappings.value(name, nullptr);
    m_mappings.insert(name, built);
    return built;
}

} // namespace vesk
