#include "infrastructure/loaders/vesksdpxmlreader.h"

#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "infrastructure/loaders/orvxmlanswer_p.h"
#include "infrastructure/loaders/veskxmlreader.h"
#include "infrastructure/loaders/veskxmlreading_p.h"

#include <QtCore/QIODevice>

namespace vesk {

class SdpXmlReaderPrivate
{
public:
    XmlReader reader;
    OrvSdpAnswer answer;
};

SdpXmlReader::SdpXmlReader() : d(new SdpXmlReaderPrivate)
{ }

SdpXmlReader::SdpXmlReader(XmlMapping *mapping) : SdpXmlReader()
{
    d->reader.setXmlMapping(mapping);
}

SdpXmlReader::~SdpXmlReader() = default;

XmlMapping *SdpXmlReader::xmlMapping() const
{
    return d->reader.xmlMapping();
}

void SdpXmlReader::setXmlMapping(XmlMapping *mapping)
{
    d->reader.setXmlMapping(mapping);
}

AbstractCreator *SdpXmlReader::itemCreator() const
{
    return d->reader.itemCreator();
}

void SdpXmlReader::setItemCreator(AbstractCreator *creator)
{
    d->reader.setItemCreator(creator);
}

const OrvSdpAnswer *SdpXmlReader::sdpAnswer() const
{
    return &d->answer;
}

bool SdpXmlReader::read(QIODevice *device)
{
    // A failed read leaves no answer of an earlier read behind.
    d->answer.reset();
    QByteArray buffer;
    pugi::xml_document document;
    QString error;
    if (!loadDocument(device, &buffer, &document, &error)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "SDP_XML_READER:" << error;
        return false;
    }
    const pugi::xml_node top = document.document_element();
    int code = -1;
    const pugi::xml_attribute codeAttribute = top.attribute("code");
    if (!codeAttribute || !Orv::parseAnswerCode(codeAttribute.value(), &code))
        code = -1;
    d->answer.code = code;
    if (code == -1) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "SDP_XML_READER:"
                                                     << "Stop. The code of the SDP answer is unknown!";
        return false;
    }
    if (code != 0) {
        const pugi::xml_node message = document.find_node(Orv::NameEqualTo{"message"});
        d->answer.message = QString::fromUtf8(message ? Orv::elementText(message) : "");
        const pugi::xml_node params = document.find_node(Orv::NameEqualTo{"params"});
        for (pugi::xml_node child = params.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element)
                d->answer.params.insert(QString::fromUtf8(child.name()), QString::fromUtf8(Orv::elementText(child)));
        }
        return true;
    }
    if (!d->reader.xmlMapping() && d->reader.itemCreator()) {
        // Items were asked for, but the mapping was never found.
        OrvLogMessage(OrvLog::Error, OrvLog::Core) << "SDP_XML_READER:"
                                                   << "No mapping to read the items with";
        return false;
    }
    d->reader.readItems(document);
    return true;
}

} // namespace vesk
