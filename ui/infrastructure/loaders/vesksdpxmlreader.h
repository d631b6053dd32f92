#ifndef VESKSDPXMLREADER_H
#define VESKSDPXMLREADER_H

#include "infrastructure/loaders/veskabstractdataparser.h"

#include <memory>

class OrvSdpAnswer;

namespace vesk {

class AbstractCreator;
class SdpXmlReaderPrivate;
class XmlMapping;

// Reads the platform's answer envelope ("code"; on an error "message" and
// "params") and applies the mapping to successful answers only. An error
// answer is not a read failure: read() returns true and sdpAnswer() tells.
class SdpXmlReader : public AbstractDataParser
{
public:
    SdpXmlReader();
    explicit SdpXmlReader(XmlMapping *mapping);
    ~SdpXmlReader() override;

    XmlMapping *xmlMapping() const;
    void setXmlMapping(XmlMapping *mapping);
    AbstractCreator *itemCreator() const;
    void setItemCreator(AbstractCreator *creator);
    const OrvSdpAnswer *sdpAnswer() const;

    bool read(QIODevice *device) override;

private:
    SdpXmlReader(const SdpXmlReader &) = delete;
    SdpXmlReader &operator=(const SdpXmlReader &) = delete;
    std::unique_ptr<SdpXmlReaderPrivate> d;
};

} // namespace vesk

#endif // VESKSDPXMLREADER_H
