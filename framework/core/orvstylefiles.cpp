#include "core/orvstylemap.h"
#include "core/orvstylereader.h"
#include "core/orvstylewriter.h"

#include "core/orvlogmessage.h"

#include <QtCore/QFile>
#include <QtCore/QStack>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

// ---- OrvStyleMap -----------------------------------------------------------

OrvStyleMap::OrvStyleMap() : m_styles(new QMap<QString, OrvStyle>)
{ }

OrvStyleMap::~OrvStyleMap()
{
    delete m_styles;
}

OrvStyleMap *OrvStyleMap::instance()
{
    static OrvStyleMap map;
    return &map;
}

QMap<QString, OrvStyle> *OrvStyleMap::styles()
{
    return instance()->m_styles;
}

bool OrvStyleMap::read(const QString &fileName)
{
    return OrvStyleReader().readStyleMap(fileName, *m_styles);
}

bool OrvStyleMap::read(QIODevice *device)
{
    return OrvStyleReader().readStyleMap(device, *m_styles);
}

bool OrvStyleMap::write(const QString &fileName)
{
    return OrvStyleWriter().writeStyleMap(fileName, *m_styles);
}

bool OrvStyleMap::write(QIODevice *device)
{
    return OrvStyleWriter().writeStyleMap(device, *m_styles);
}

void OrvStyleMap::merge(const QString &fileName)
{
    OrvStyleMap other;
    other.read(fileName);
    for (auto it = other.m_styles->cbegin(); it != other.m_styles->cend(); ++it) {
        auto mine = m_styles->find(it.key());
        if (mine == m_styles->end())
            m_styles->insert(it.key(), it.value());
        else
            mine->merge(&it.value());
    }
}

// ---- OrvStyleReader ----------------------------------------------------------

bool OrvStyleReader::readStyleMap(QIODevice *device, QMap<QString, OrvStyle> &map)
{
    static const char sig[] = "bool OrvStyleReader::readStyleMap(QIODevice*, QMap<QString, OrvStyle>&)";
    if (!device)
        return false;
    QXmlStreamReader xml(device);
    QStack<QString> open; // names of the open styles; the map owns the styles
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView element = xml.name();
            const QXmlStreamAttributes attributes = xml.attributes();
            auto attribute = [&attributes](const char *name) -> QString {
                if (!attributes.hasAttribute(QLatin1String(name)))
                    return QString();
                const QString value = attributes.value(QLatin1String(name)).toString().trimmed();
                return value.isNull() ? QStringLiteral("") : value;
            };
            if (element == QLatin1String("style")) {
                const QString name = attribute("name");
                const QString type = attribute("type");
                const QString parent = attribute("parent");
                OrvStyle style(name, type, nullptr);
                if (!parent.isNull()) {
                    auto found = map.constFind(parent);
                    if (found == map.cend()) {
                        OrvLogMessage(OrvLog::Error, OrvLog::Common)
                            << sig
                            << (QStringLiteral("Parent styles ") + parent + QStringLiteral(" MUST precede child style ") + name);
                        return false;
                    }
                    const OrvStyle inherited = found.value();
                    style.merge(&inherited);
                } else if (!open.isEmpty() && map.contains(open.top())) {
                    const OrvStyle inherited = map.value(open.top());
                    style.merge(&inherited);
                }
                map.insert(name, style);
                open.push(name);
            } else if (element == QLatin1String("property") || element == QLatin1String("propertie")) {
                if (open.isEmpty())
                    return false;
                auto target = map.find(open.top());
                if (target != map.end())
                    target->setProperty(attribute("name"), QVariant(attribute("value")));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("style") && !open.isEmpty())
                open.pop();
        }
    }
    if (xml.hasError()) {
        // Malformed files are refused; styles read before the error stay.
        OrvLogMessage(OrvLog::Error, OrvLog::Common)
            << sig << "malformed style file at line" << qint64(xml.lineNumber()) << ":" << xml.errorString();
        return false;
    }
    return true;
}

bool OrvStyleReader::readStyleMap(const QString &fileName, QMap<QString, OrvStyle> &map)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return readStyleMap(&file, map);
}

void OrvStyleReader::optimizeMap(QMap<QString, OrvStyle> &map)
{
    for (auto it = map.begin(); it != map.end(); ++it) {
        OrvStyle *style = &it.value();
        OrvStyle *parent = style->parent();
        if (!parent)
            continue;
        QSet<OrvStyle *> family;
        findAllChild(family, parent, map);
        const QMap<QString, QVariant> properties = style->properties();
        for (auto p = properties.cbegin(); p != properties.cend(); ++p) {
            QSet<OrvStyle *> copy = family;
            if (!parent->contains(p.key()) && sameNameExists(copy, p.key(), p.value()) && copy.size() > 1) {
                parent->setProperty(p.key(), p.value());
                style->removeProperty(p.key());
                everywhereRemoveProperty(copy, p.key());
            }
        }
    }
}

QSet<OrvStyle *> OrvStyleReader::findAllChild(QSet<OrvStyle *> &set, OrvStyle *style, QMap<QString, OrvStyle> &map)
{
    for (auto it = map.begin(); it != map.end(); ++it) {
        OrvStyle *candidate = &it.value();
        if (candidate->parent() == style && !set.contains(candidate)) {
            set.insert(candidate);
            findAllChild(set, candidate, map);
        }
    }
    return set;
}

bool OrvStyleReader::sameNameExists(QSet<OrvStyle *> &set, const QString &name, const QVariant &value)
{
    const QSet<OrvStyle *> all = set;
    for (OrvStyle *style : all) {
        if (!style->contains(name))
            return false;
        if (style->getProperty(name) != value)
            set.remove(style);
    }
    return true;
}

bool OrvStyleReader::everywhereExists(const QSet<OrvStyle *> &set, const QString &name, const QVariant &value)
{
    for (OrvStyle *style : set) {
        if (style->getProperty(name) != value)
            return false;
    }
    return true;
}

void OrvStyleReader::everywhereRemoveProperty(const QSet<OrvStyle *> &set, const QString &name)
{
    for (OrvStyle *style : set)
        style->removeProperty(name);
}

// ---- OrvStyleWriter ----------------------------------------------------------

bool OrvStyleWriter::writeStyleMap(QIODevice *device, QMap<QString, OrvStyle> &map)
{
    if (!device)
        return false;
    QXmlStreamWriter writer(device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("styles"));
    QSet<QString> written;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!written.contains(it.key()))
            writeProperties(writer, it.value(), written);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return true;
}

bool OrvStyleWriter::writeStyleMap(const QString &fileName, QMap<QString, OrvStyle> &map)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return writeStyleMap(&file, map);
}

bool OrvStyleWriter::writeProperties(QXmlStreamWriter &writer, OrvStyle &style, QSet<QString> &written)
{
    // Marked first, so that a loop of parent links ends.
    written.insert(style.name());
    OrvStyle *parent = style.parent();
    if (parent && !written.contains(parent->name()))
        writeProperties(writer, *parent, written);
    writer.writeStartElement(QStringLiteral("style"));
    writer.writeAttribute(QStringLiteral("name"), style.name());
    if (!style.type().isNull())
        writer.writeAttribute(QStringLiteral("type"), style.type());
    if (parent)
        writer.writeAttribute(QStringLiteral("parent"), parent->name());
    const QMap<QString, QVariant> &properties = style.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        writer.writeEmptyElement(QStringLiteral("property"));
        writer.writeAttribute(QStringLiteral("name"), it.key());
        writer.writeAttribute(QStringLiteral("value"), it.value().toString());
    }
    writer.writeEndElement();
    return true;
}
