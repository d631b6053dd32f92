#include "toolkit/stylereader.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "toolkit/styleutils.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QXmlStreamReader>

namespace StyleManager {

namespace {

// Deeper value nesting (lists in lists) fails the reading instead of
// exhausting the stack.
constexpr int MaxValueDepth = 64;

OrvLogMessage warning()
{
    OrvLogMessage message(OrvLog::Warning, OrvLog::Gui);
    message << "STYLE_READER:";
    return message;
}

QString canonicalName(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// What one parseStyle() has read so far, shared by the readers of the
// files it includes.
struct ReadBudget
{
    int files = 0;
    qint64 bytes = 0;
};

} // namespace

class StyleReaderPrivate : public XmlReaderInterface
{
public:
    QXmlStreamReader xml;
    Style style;
    QMap<QString, QVariant> valueTemplates;
    QMap<QString, PropertyMap> propertyTemplates;
    QHash<QString, ValueHandler> compoundHandlers;
    ValueHandler defaultHandler = nullptr;
    PropertyMap currentProperties;
    // Canonical names of the files being read, outermost first.
    QStringList includeStack;
    ReadBudget ownBudget;
    ReadBudget *budget = &ownBudget;
    bool lastClosed = false;
    int valueDepth = 0;

    QXmlStreamReader &reader() override { return xml; }
    void skipCurrentElement() override { xml.skipCurrentElement(); }
    QVariant parseValue() override;
    bool lastValueClosedElement() const override { return lastClosed; }

    bool spend(qint64 bytes, const QString &fileName);
    void clear()
    {
        style = Style();
        valueTemplates.clear();
        propertyTemplates.clear();
    }
    void internalParseStyle(QIODevice *device);
    void parseRootElement();
    void parseInclude();
    void parseTemplate();
    void parseClassNamespace();
    void parseObject(const QString &nameSpace);
    void parseObjectChildren();
    void parseProperty();
    void parseInsertPropertiesElement();
    QVariant parseCompoundType();
    QVariant parseInsertValueElement();
    QString templateName();
};

// Charges one more file of the given size; false with the error raised
// when that is over the budget.
bool StyleReaderPrivate::spend(qint64 bytes, const QString &fileName)
{
    ++budget->files;
    budget->bytes += qMax<qint64>(0, bytes);
    if (budget->files > StyleReader::MaxIncludedFiles + 1) {
        xml.raiseError(QStringLiteral("More than %1 included files at %2").arg(StyleReader::MaxIncludedFiles).arg(fileName));
        return false;
    }
    if (budget->bytes > StyleReader::MaxBytesRead) {
        xml.raiseError(QStringLiteral("More than %1 bytes of style files at %2").arg(StyleReader::MaxBytesRead).arg(fileName));
        return false;
    }
    return true;
}

void StyleReaderPrivate::internalParseStyle(QIODevice *device)
{
    xml.setDevice(device);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (xml.isStartElement() && xml.name() == u"style")
        parseRootElement();
    else if (!xml.hasError())
        xml.raiseError(QStringLiteral("%1 element not found!").arg(QStringLiteral("style")));
    if (xml.hasError()) {
        style.classStyles.clear();
        style.objectStyles.clear();
    }
}

void StyleReaderPrivate::parseRootElement()
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            break;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"include")
            parseInclude();
        else if (name == u"template")
            parseTemplate();
        else if (name == u"classNamespace")
            parseClassNamespace();
        else
            xml.skipCurrentElement();
    }
}

void StyleReaderPrivate::parseInclude()
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute(QStringLiteral("filename"))) {
        const QString fileName = attributes.value(QStringLiteral("filename")).toString();
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            warning() << "Cannot open included file" << fileName;
            xml.raiseError(QStringLiteral("Cannot open included file %1").arg(fileName));
            return;
        }
        const QString canonical = canonicalName(fileName);
        if (includeStack.contains(canonical)) {
            xml.raiseError(QStringLiteral("Style file %1 includes itself").arg(fileName));
            return;
        }
        if (includeStack.size() > StyleReader::MaxIncludeDepth) {
            xml.raiseError(
                QStringLiteral("Includes nested deeper than %1 at %2").arg(StyleReader::MaxIncludeDepth).arg(fileName));
            return;
        }
        if (!spend(file.size(), fileName))
            return;
        StyleReaderPrivate nested;
        nested.budget = budget;
        nested.style = style;
        nested.valueTemplates = valueTemplates;
        nested.propertyTemplates = propertyTemplates;
        nested.compoundHandlers = compoundHandlers;
        nested.defaultHandler = defaultHandler;
        nested.includeStack = includeStack;
        nested.includeStack << canonical;
        nested.internalParseStyle(&file);
        if (nested.xml.hasError()) {
            xml.raiseError(QStringLiteral("Included file %1: %2").arg(fileName, nested.xml.errorString()));
            return;
        }
        style = nested.style;
        valueTemplates = nested.valueTemplates;
        propertyTemplates = nested.propertyTemplates;
    }
    xml.skipCurrentElement();
}

void StyleReaderPrivate::parseTemplate()
{
    const QXmlStreamAttributes attributes = xml.attributes();
    bool properties = false;
    if (!attributes.hasAttribute(QStringLiteral("kind"))) {
        warning() << "template element must have 'kind' attribute";
    } else {
        const QString kind = attributes.value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("properties"))
            properties = true;
        else if (kind != QLatin1String("value"))
            warning() << "invalid template kind" << kind;
    }
    if (!attributes.hasAttribute(QStringLiteral("name"))) {
        warning() << "template element must have 'name' attribute";
        xml.skipCurrentElement();
        return;
    }
    const QString name = attributes.value(QStringLiteral("name")).toString();
    if (propertyTemplates.contains(name) || valueTemplates.contains(name))
        warning() << "template" << QStringLiteral("\"%1\"").arg(name) << "is redefined";
    if (properties) {
        currentProperties = PropertyMap();
        parseObjectChildren();
        propertyTemplates.insert(name, currentProperties);
        return;
    }
    xml.readNext();
    const QVariant value = parseValue();
    valueTemplates.insert(name, value);
    if (!lastClosed)
        xml.skipCurrentElement();
}

void StyleReaderPrivate::parseClassNamespace()
{
    const QString nameSpace = xml.attributes().value(QStringLiteral("name")).toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"object")
            parseObject(nameSpace);
        else
            xml.skipCurrentElement();
    }
}

void StyleReaderPrivate::parseObject(const QString &nameSpace)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    StyleMap *target = &style.objectStyles;
    QByteArray name;
    if (attributes.hasAttribute(QStringLiteral("class"))) {
        name = attributes.value(QStringLiteral("class")).toString().toLatin1();
        if (!nameSpace.isEmpty())
            name = nameSpace.toLatin1() + "::" + name;
        target = &style.classStyles;
    } else if (attributes.hasAttribute(QStringLiteral("name"))) {
        name = attributes.value(QStringLiteral("name")).toString().toLatin1();
    } else {
        warning() << "object element should have class or name attribute";
    }
    const QByteArray version = attributes.value(QStringLiteral("version")).toString().toLatin1();
    currentProperties = PropertyMap();
    parseObjectChildren();
    target->insert(StyleKey(name, version), currentProperties);
}

void StyleReaderPrivate::parseObjectChildren()
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            break;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"property")
            parseProperty();
        else if (name == u"insert")
            parseInsertPropertiesElement();
        else
            xml.skipCurrentElement();
    }
}

void StyleReaderPrivate::parseProperty()
{
    const QByteArray name = xml.attributes().value(QStringLiteral("name")).toString().toLatin1();
    xml.readNext();
    const QVariant value = parseValue();
    // An empty value already stands on the property's end tag; anything
    // else (a value, or a failed one inside the element) is read past.
    if (!lastClosed)
        xml.skipCurrentElement();
    if (xml.hasError())
        return;
    auto it = currentProperties.find(name);
    if (it == currentProperties.end())
        currentProperties.insert(name, value);
    else
        it.value() = StyleUtils::mergeValues(it.value(), value);
}

QString StyleReaderPrivate::templateName()
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (!attributes.hasAttribute(QStringLiteral("template")))
        warning() << "insert element must have 'template' attribute";
    return attributes.value(QStringLiteral("template")).toString();
}

void StyleReaderPrivate::parseInsertPropertiesElement()
{
    const QString name = templateName();
    const auto it = propertyTemplates.constFind(name);
    if (it != propertyTemplates.constEnd())
        currentProperties = StyleUtils::mergeProperties(currentProperties, it.value());
    else
        warning() << "void StyleManager::StyleReaderPrivate::parseInsertPropertiesElement()"
                  << "template" << QStringLiteral("\"%1\"").arg(name) << "not found";
    xml.skipCurrentElement();
}

QVariant StyleReaderPrivate::parseValue()
{
    lastClosed = false;
    while (!xml.hasError()) {
        switch (xml.tokenType()) {
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace())
                return xml.text().trimmed().toString();
            break;
        case QXmlStreamReader::EndElement: lastClosed = true; return QVariant();
        case QXmlStreamReader::StartElement: return parseCompoundType();
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid: return QVariant();
        default: break;
        }
        xml.readNext();
    }
    return QVariant();
}

QVariant StyleReaderPrivate::parseCompoundType()
{
    if (valueDepth >= MaxValueDepth) {
        xml.raiseError(QStringLiteral("Style values nested deeper than %1").arg(MaxValueDepth));
        return QVariant();
    }
    ++valueDepth;
    const QString name = xml.name().toString();
    QVariant value;
    if (const ValueHandler handler = compoundHandlers.value(name))
        value = handler(*this);
    else if (name == QLatin1String("insert"))
        value = parseInsertValueElement();
    else if (defaultHandler)
        value = defaultHandler(*this);
    else
        xml.skipCurrentElement();
    --valueDepth;
    // The value element is closed; the enclosing one is not.
    lastClosed = false;
    return value;
}

QVariant StyleReaderPrivate::parseInsertValueElement()
{
    const QString name = templateName();
    xml.skipCurrentElement();
    const auto it = valueTemplates.constFind(name);
    if (it != valueTemplates.constEnd())
        return it.value();
    warning() << "QVariant StyleManager::StyleReaderPrivate::parseInsertValueElement()"
              << "template" << QStringLiteral("\"%1\"").arg(name) << "not found";
    return QVariant();
}

StyleReader::StyleReader() : d(new StyleReaderPrivate)
{ }

StyleReader::~StyleReader() = default;

void StyleReader::registerCompoundValueHandler(const QString &elementName, ValueHandler handler)
{
    d->compoundHandlers.insert(elementName, handler);
}

void StyleReader::setDefaultHandler(ValueHandler handler)
{
    d->defaultHandler = handler;
}

Style StyleReader::parseStyle(QIODevice *device)
{
    if (!device || !device->isOpen())
        return Style();
    d->clear();
    d->includeStack.clear();
    auto *file = qobject_cast<QFile *>(device);
    if (file)
        d->includeStack << canonicalName(file->fileName());
    d->valueDepth = 0;
    d->ownBudget = ReadBudget();
    d->xml.clear();
    if (d->spend(device->isSequential() ? 0 : device->size(), file ? file->fileName() : QString()))
        d->internalParseStyle(device);
    return d->style;
}

bool StyleReader::hasError() const
{
    return d->xml.hasError();
}

QString StyleReader::errorString() const
{
    return d->xml.errorString();
}

} // namespace StyleManager
