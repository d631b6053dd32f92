#ifndef VESKXMLMAPPINGFACTORY_H
#define VESKXMLMAPPINGFACTORY_H

#include <QtCore/QMap>
#include <QtCore/QString>

namespace vesk {

class XmlMapping;

// Mappings by name, each built on first request by the maker registered
// under its name, and kept until the factory goes.
class XmlMappingFactory
{
public:
    typedef XmlMapping *(*Maker)();

    XmlMappingFactory();
    ~XmlMappingFactory();

    void registerMapping(const QString &name, Maker maker);
    XmlMapping *mapping(const QString &name);
    // Null, with an error in the log, when nobody registered the name; the
    // request that asked for it then fails.
    XmlMapping *createMapping(const QString &name);

private:
    XmlMappingFactory(const XmlMappingFactory &) = delete;
    XmlMappingFactory &operator=(const XmlMappingFactory &) = delete;
    QMap<QString, XmlMapping *> m_mappings;
    QMap<QString, Maker> m_makers;
};

} // namespace vesk

// The program's one factory.
extern vesk::XmlMappingFactory g_xmlMappings;

#endif // VESKXMLMAPPINGFACTORY_H
