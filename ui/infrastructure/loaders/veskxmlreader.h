#ifndef VESKXMLREADER_H
#define VESKXMLREADER_H

#include "infrastructure/loaders/veskabstractdataparser.h"

#include <memory>

namespace pugi {
class xml_node;
}

namespace vesk {

class AbstractCreator;
class XmlMapping;
class XmlReaderPrivate;

// Applies a mapping to any XML document: one item per element named after
// the mapping's parent element, among the siblings of the first such element.
class XmlReader : public AbstractDataParser
{
public:
    XmlReader();
    ~XmlReader() override;

    XmlMapping *xmlMapping() const;
    // Not owned.
    void setXmlMapping(XmlMapping *mapping);
    AbstractCreator *itemCreator() const;
    // Owned from then on; the creator held before is not deleted here.
    void setItemCreator(AbstractCreator *creator);

    bool read(QIODevice *device) override;
    void readItems(const pugi::xml_node &document);

private:
    XmlReader(const XmlReader &) = delete;
    XmlReader &operator=(const XmlReader &) = delete;
    std::unique_ptr<XmlReaderPrivate> d;
};

} // namespace vesk

#endif // VESKXMLREADER_H
