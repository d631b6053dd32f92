#include "infrastructure/loaders/veskxmlreader.h"

#include "infrastructure/loaders/orvxmlanswer_p.h"
#include "infrastructure/loaders/veskabstractcreator.h"
#include "infrastructure/loaders/veskxmlreading_p.h"

#include <QtCore/QDebug>
#include <QtCore/QIODevice>

namespace vesk {

class XmlReaderPrivate
{
public:
    XmlMapping *mapping = nullptr;
    AbstractCreator *creator = nullptr;
};

XmlReader::XmlReader() : d(new XmlReaderPrivate)
{ }

XmlReader::~XmlReader()
{
    delete d->creator;
}

XmlMapping *XmlReader::xmlMapping() const
{
    return d->mapping;
}

void XmlReader::setXmlMapping(XmlMapping *mapping)
{
    d->mapping = mapping;
}

AbstractCreator *XmlReader::itemCreator() const
{
    return d->creator;
}

void XmlReader::setItemCreator(AbstractCreator *creator)
{
    d->creator = creator;
}

bool XmlReader::read(QIODevice *device)
{
    if (!d->mapping || d->mapping->parentElement().isEmpty()) {
        qWarning() << "XML_READER:"
                   << "Stop. The name of an item element is not set!";
        return false;
    }
    QByteArray buffer;
    pugi::xml_document document;
    QString error;
    if (!loadDocument(device, &buffer, &document, &error)) {
        qWarning() << "XML_READER:" << error;
        return false;
    }
    readItems(document);
    return true;
}

void XmlReader::readItems(const pugi::xml_node &document)
{
    if (!d->mapping || !d->creator || d->mapping->parentElement().isEmpty())
        return;
    const QByteArray name = d->mapping->parentElement();
    const pugi::xml_node first = document.find_node(Orv::NameEqualTo{name.constData()});
    if (first)
        readListOfStructs(first, name.constData(), d->mapping, d->creator);
}

} // namespace vesk
