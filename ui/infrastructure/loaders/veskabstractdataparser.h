#ifndef VESKABSTRACTDATAPARSER_H
#define VESKABSTRACTDATAPARSER_H

class QIODevice;

namespace vesk {

// Reads the answer of one request; true when the answer was read.
class AbstractDataParser
{
public:
    virtual ~AbstractDataParser() = default;
    virtual bool read(QIODevice *device) = 0;
};

} // namespace vesk

#endif // VESKABSTRACTDATAPARSER_H
