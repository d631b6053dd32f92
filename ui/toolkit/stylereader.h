#ifndef STYLEREADER_H
#define STYLEREADER_H

#include "toolkit/stylepropertymap.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class QIODevice;
class QXmlStreamReader;

namespace StyleManager {

class StyleReaderPrivate;

// What a value handler may do while it reads its element.
class XmlReaderInterface
{
public:
    virtual ~XmlReaderInterface() = default;
    // The stream; on entry it stands on the value element's start tag, and
    // a handler leaves it on that element's end tag.
    virtual QXmlStreamReader &reader() = 0;
    // Reads to the end tag of the element the stream stands in.
    virtual void skipCurrentElement() = 0;
    // Reads one value as a property's content is read: white space and
    // comments passed over; text gives the trimmed string; an end tag gives
    // an invalid value; an element goes to its handler.
    virtual QVariant parseValue() = 0;
    // Whether the last parseValue() stopped on the end tag of the element
    // that held the value (an empty value), rather than inside it.
    virtual bool lastValueClosedElement() const = 0;
};

using ValueHandler = QVariant (*)(XmlReaderInterface &);

// Reads style files into a Style: includes, value and property templates,
// class namespaces, objects, properties and inserts. Typed values come from
// the handlers registered by element name.
class StyleReader
{
public:
    // Includes deeper than this fail the reading.
    static constexpr int MaxIncludeDepth = 16;
    // One parseStyle() reads at most this many included files and this many
    // bytes over the whole include tree (the first file counted), so a
    // bundle whose files include each other many times over fails fast.
    static constexpr int MaxIncludedFiles = 256;
    static constexpr qint64 MaxBytesRead = 8 * 1024 * 1024;

    StyleReader();
    ~StyleReader();
    StyleReader(const StyleReader &) = delete;
    StyleReader &operator=(const StyleReader &) = delete;

    // A later registration of the same name replaces the earlier one.
    void registerCompoundValueHandler(const QString &elementName, ValueHandler handler);
    void setDefaultHandler(ValueHandler handler);

    // Reads an open device. A null or closed device gives an empty result
    // and leaves the error state alone. Any error (XML, root element, a
    // failed include, a tree over the budget) gives empty maps and
    // hasError().
    Style parseStyle(QIODevice *device);

    bool hasError() const;
    QString errorString() const;

private:
    std::unique_ptr<StyleReaderPrivate> d;
};

} // namespace StyleManager

#endif // STYLEREADER_H
