#include "infrastructure/loaders/veskxmlreading_p.h"

#include "infrastructure/loaders/orvxmlanswer_p.h"
#include "infrastructure/loaders/veskabstractcreator.h"

#include <QtCore/QDebug>

#include <charconv>
#include <deque>
#include <cstring>

namespace vesk {

namespace {

// strtod without the locale: the platform writes "1.5" whatever the box's locale.
float parseFloat(const char *text)
{
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n')
        ++text;
    if (*text == '+')
        ++text;
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(text, text + std::strlen(text), value);
    if (result.ec != std::errc())
        return 0.0f;
    return static_cast<float>(value);
}

void warnUnknownType(int type, const char *name)
{
    qWarning() << "Type (" << type << ") is unknown for field" << name;
}

// Texts of both forms: the caller has the value's text in hand.
template<typename Source> void writeValue(const Source &source, const char *text, FieldType type, void *address)
{
    switch (type) {
    case TypeInt: *static_cast<int *>(address) = source.as_int(); break;
    case TypeUInt: *static_cast<unsigned int *>(address) = source.as_uint(); break;
    case TypeBool: *static_cast<bool *>(address) = source.as_bool(); break;
    case TypeFloat: *static_cast<float *>(address) = parseFloat(text); break;
    case TypeByteArray: *static_cast<QByteArray *>(address) = QByteArray(text); break;
    case TypeString: *static_cast<QString *>(address) = QString::fromUtf8(text); break;
    default: break;
    }
}

struct Reader
{
    // One reused path buffer per structure level: element paths are built
    // without allocating.
    std::deque<QByteArray> paths;

    QByteArray &pathAt(int level)
    {
        while (int(paths.size()) <= level)
            paths.emplace_back();
        return paths[size_t(level)];
    }

    void readChildren(const pugi::xml_node &element, void *item, const XmlMapping *mapping, int level);
    void readElementAndChildren(const pugi::xml_node &node, int segments, void *item, const XmlMapping *mapping, int level);
    void readValue(const pugi::xml_node &node, const FieldInfo *info, void *address, int level);
    void readList(const pugi::xml_node &first, const char *name, const XmlMapping *mapping, AbstractCreator *creator, int level);
};

void Reader::readValue(const pugi::xml_node &node, const FieldInfo *info, void *address, int level)
{
    switch (info->type) {
    case TypeInt:
    case TypeUInt:
    case TypeBool:
    case TypeFloat:
    case TypeByteArray:
    case TypeString: parseTypedFieldFromText(node, info->type, address); break;
    case TypeIntList: readChildElementsAsIntList(node, info->childName.constData(), static_cast<QVector<int> *>(address)); break;
    case TypeStruct:
        if (info->mapping)
            readChildren(node, address, info->mapping, level + 1);
        break;
    case TypeStructList:
        if (info->mapping && info->creator) {
            info->creator->setListPtr(address);
            const char *childName = info->childName.constData();
            readList(node.child(childName), childName, info->mapping, info->creator, level + 1);
        }
        break;
    default: warnUnknownType(info->type, node.name()); break;
    }
}

void Reader::readElementAndChildren(const pugi::xml_node &node, int segments, void *item, const XmlMapping *mapping, int level)
{
    const FieldInfo *info;
    if (segments == 1) {
        // A direct child: its name is the path, no buffer needed.
        const char *name = node.name();
        info = mapping->findField(name, qsizetype(std::strlen(name)));
    } else {
        const QByteArray &path = pathAt(level);
        info = mapping->findField(path.constData(), path.size());
    }
    if (info) {
        readValue(node, info, info->accessor->address(item), level);
        return;
    }
    // No declared path has more names: nothing deeper can match.
    if (segments >= mapping->maxPathSegments())
        return;
    if (segments == 1) {
        QByteArray &path = pathAt(level);
        path.truncate(0);
        path.append(node.name());
    }
    const qsizetype length = pathAt(level).size();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        QByteArray &extended = pathAt(level);
        extended.append('/');
        extended.append(child.name());
        readElementAndChildren(child, segments + 1, item, mapping, level);
        pathAt(level).truncate(length);
    }
}

void Reader::readChildren(const pugi::xml_node &element, void *item, const XmlMapping *mapping, int level)
{
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        readElementAndChildren(child, 1, item, mapping, level);
}

void Reader::readList(const pugi::xml_node &first, const char *name, const XmlMapping *mapping, AbstractCreator *creator,
                      int level)
{
    const XmlAttributesMapping *attributes = mapping->attributesMapping();
    for (pugi::xml_node element = first; element; element = element.next_sibling(name)) {
        void *item = creator->create();
        if (!item)
            continue;
        if (attributes) {
            for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
                const FieldInfo *info = attributes->findField(attribute.name(), qsizetype(std::strlen(attribute.name())));
                if (!info)
                    continue;
                if (info->type >= TypeInt && info->type <= TypeString)
                    parseTypedFieldFromText(attribute, info->type, info->accessor->address(item));
                else
                    warnUnknownType(info->type, attribute.name());
            }
        }
        readChildren(element, item, mapping, level);
    }
}

} // namespace

void parseTypedFieldFromText(const pugi::xml_attribute &attribute, FieldType type, void *address)
{
    writeValue(attribute, attribute.value(), type, address);
}

void parseTypedFieldFromText(const pugi::xml_node &element, FieldType type, void *address)
{
    const pugi::xml_text text = element.text();
    // An element without text leaves the member as it was.
    if (!text)
        return;
    const char *value = text.get();
    if (!*value && !*element.value())
        return;
    writeValue(text, value, type, address);
}

void readChildElementsAsIntList(const pugi::xml_node &element, const char *childName, QVector<int> *list)
{
    for (pugi::xml_node child = element.child(childName); child; child = child.next_sibling(childName))
        list->append(child.text().as_int());
    list->squeeze();
}

void readListOfStructs(const pugi::xml_node &first, const char *name, const XmlMapping *mapping, AbstractCreator *creator)
{
    if (!mapping || !creator)
        return;
    Reader reader;
    reader.readList(first, name, mapping, creator, 0);
}

bool loadDocument(QIODevice *device, QByteArray *buffer, pugi::xml_document *document, QString *error, DocumentBudget budget)
{
    const bool parseBudget = budget == DocumentBudget::Parse;
    if (!Orv::readAnswer(device, buffer, error, parseBudget ? Orv::parseReadLimit() : Orv::maxAnswerSize()))
        return false;
    if (parseBudget) {
        const qint64 cost = Orv::parseCost(Orv::outlineAnswer(buffer->constData(), buffer->size(), QByteArray()), buffer->size());
        if (cost > Orv::maxParseBytes()) {
            *buffer = QByteArray();
            *error = Orv::parseCostError(cost, Orv::maxParseBytes());
            return false;
        }
    }
    const pugi::xml_parse_result result = document->load_buffer_inplace(
        buffer->data(), size_t(buffer->size()), pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_utf8);
    if (!result) {
        *error = QString::fromLatin1(result.description());
        return false;
    }
    if (Orv::xmlTooDeep(*document, error)) {
        document->reset();
        return false;
    }
    return true;
}

} // namespace vesk
