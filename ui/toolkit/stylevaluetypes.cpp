#include "toolkit/stylevaluetypes.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "toolkit/orvmargins.h"
#include "toolkit/stylereader.h"

#include <QtCore/QMetaEnum>
#include <QtCore/QRect>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>

#include <climits>

namespace ValueTypes {

namespace {

int intAttribute(const QXmlStreamAttributes &attributes, const char *name, int defaultValue = 0)
{
    const QString key = QLatin1String(name);
    if (!attributes.hasAttribute(key))
        return defaultValue;
    return attributes.value(key).toInt();
}

// One token after the start tag; text that is not all white space is the
// element's content, then the rest of the element is read past.
QString readContent(QXmlStreamReader &xml, bool *hasContent)
{
    xml.readNext();
    *hasContent = xml.isCharacters() && !xml.isWhitespace();
    const QString text = *hasContent ? xml.text().toString() : QString();
    if (*hasContent) {
        xml.skipCurrentElement();
    } else if (xml.isStartElement()) {
        // A child where content was expected: leave the stream on our end tag.
        xml.skipCurrentElement();
        xml.skipCurrentElement();
    } else if (!xml.isEndElement()) {
        xml.skipCurrentElement();
    }
    return text;
}

int enumValue(const QMetaEnum &metaEnum, const QString &word)
{
    bool ok = false;
    const int value = metaEnum.keyToValue(word.toLatin1().constData(), &ok);
    return ok ? value : -1;
}

OrvLogMessage warning()
{
    OrvLogMessage message(OrvLog::Warning, OrvLog::Gui);
    message << "STYLE_READER:";
    return message;
}

bool validGroup(int group)
{
    return (group >= 0 && group < QPalette::NColorGroups) || group == QPalette::All;
}

bool validRole(int role)
{
    return role >= 0 && role < QPalette::NColorRoles;
}

int wordToNumber(const QString &text, const std::initializer_list<std::pair<const char *, int>> &names, int missing)
{
    if (text.isEmpty())
        return missing;
    for (const auto &name : names) {
        if (text.compare(QLatin1String(name.first), Qt::CaseInsensitive) == 0)
            return name.second;
    }
    return text.toInt();
}

void readPaletteGroup(StyleManager::XmlReaderInterface &reader, QPalette *palette, int group)
{
    QXmlStreamReader &xml = reader.reader();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() == u"group")
                return;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() != u"role") {
            xml.skipCurrentElement();
            continue;
        }
        const QString roleName = xml.attributes().value(QStringLiteral("name")).toString();
        const int role = enumValue(QMetaEnum::fromType<QPalette::ColorRole>(), roleName);
        xml.readNext();
        const QVariant value = reader.parseValue();
        if (!validRole(role))
            warning() << "palette role is no key, ignored:" << roleName;
        if (!validGroup(group) || !validRole(role))
            continue;
        QBrush brush;
        if (value.metaType() == QMetaType::fromType<QColor>())
            brush = QBrush(value.value<QColor>());
        else if (value.metaType() == QMetaType::fromType<QString>())
            brush = QBrush(QImage(value.toString().trimmed()));
        else
            continue;
        const auto colorRole = QPalette::ColorRole(role);
        if (group == QPalette::All) {
            palette->setBrush(QPalette::Active, colorRole, brush);
            palette->setBrush(QPalette::Inactive, colorRole, brush);
            palette->setBrush(QPalette::Disabled, colorRole, brush);
        } else {
            palette->setBrush(QPalette::ColorGroup(group), colorRole, brush);
        }
    }
}

} // namespace

int qtWeightFromStyleWeight(int styleWeight)
{
    QFont font;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    font.setLegacyWeight(qBound(0, styleWeight, 99));
    QT_WARNING_POP
    return font.weight();
}

QVariant parseColorElement(StyleManager::XmlReaderInterface &reader)
{
    QXmlStreamReader &xml = reader.reader();
    const QXmlStreamAttributes attributes = xml.attributes();
    const int r = intAttribute(attributes, "r");
    const int g = intAttribute(attributes, "g");
    const int b = intAttribute(attributes, "b");
    const int alpha = intAttribute(attributes, "alpha", 255);
    bool hasContent = false;
    const QString name = readContent(xml, &hasContent);
    QColor color;
    if (hasContent) {
        color = QColor::fromString(name);
        color.setAlpha(qBound(0, alpha, 255));
    } else {
        color = QColor::fromRgba(qRgba(r, g, b, alpha));
    }
    return color;
}

QVariant parseFontElement(StyleManager::XmlReaderInterface &reader)
{
    QXmlStreamReader &xml = reader.reader();
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString family = attributes.value(QStringLiteral("family")).toString();
    const QString sizeText = attributes.value(QStringLiteral("size")).toString();
    const int size = sizeText.isEmpty() ? -1 : sizeText.toInt();
    const int weight = wordToNumber(attributes.value(QStringLiteral("weight")).toString(),
                                    {{"Light", 25}, {"Normal", 50}, {"DemiBold", 63}, {"Bold", 75}, {"Black", 87}}, -1);
    // Any non-empty text means italic, "false" included.
    const bool italic = !attributes.value(QStringLiteral("italic")).isEmpty();
    const int stretch = wordToNumber(attributes.value(QStringLiteral("stretch")).toString(),
                                     {{"UltraCondensed", 50},
                                      {"ExtraCondensed", 62},
                                      {"Condensed", 75},
                                      {"SemiCondensed", 87},
                                      {"Unstretched", 100},
                                      {"SemiExpanded", 112},
                                      {"Expanded", 125},
                                      {"ExtraExpanded", 150},
                                      {"UltraExpanded", 200}},
                                     100);
    xml.skipCurrentElement();

    // Only what the file gives is marked as set, so merges can tell.
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    if (size > 0)
        font.setPointSize(size);
    if (weight >= 0)
        font.setWeight(QFont::Weight(qtWeightFromStyleWeight(weight)));
    font.setItalic(italic);
    font.setStretch(qBound(1, stretch, 4000));
    return font;
}

QVariant parseMarginsElement(StyleManager::XmlReaderInterface &reader)
{
    QXmlStreamReader &xml = reader.reader();
    const QXmlStreamAttributes attributes = xml.attributes();
    OrvMargins::metaType();
    const OrvMargins margins(intAttribute(attributes, "left"), intAttribute(attributes, "top"), intAttribute(attributes, "right"),
                             intAttribute(attributes, "bottom"));
    xml.skipCurrentElement();
    return QVariant::fromValue(margins);
}

QVariant parseRectElement(StyleManager::XmlReaderInterface &reader)
{
    QXmlStreamReader &xml = reader.reader();
    const QXmlStreamAttributes attributes = xml.attributes();
    const int x = intAttribute(attributes, "x");
    const int y = intAttribute(attributes, "y");
    // QRect keeps the far edge (x + width - 1) as an int, and its users add
    // x and width: bound the size so that a hostile file overflows neither.
    auto fitting = [](int origin, int extent) {
        return int(qBound(qint64(INT_MIN) - origin + 1, qint64(extent), qint64(INT_MAX) - origin));
    };
    const QRect rect(x, y, fitting(x, intAttribute(attributes, "width")), fitting(y, intAttribute(attributes, "height")));
    xml.skipCurrentElement();
    return rect;
}

QVariant parseSizeElement(StyleManager::XmlReaderInterface &reader)
{
    QXmlStreamReader &xml = reader.reader();
    const QXmlStreamAttributes attributes = xml.attributes();
    const QSize size(intAttribute(attributes, "width"), intAttribute(attributes, "height"));
    xml.skipCurrentElement();
    return size;
}

QVariant parsePointElement(StyleManager::XmlReaderInterface &reader)
{
    QXmlStreamReader &xml = reader.reader();
    const QXmlStreamAttributes attributes = xml.attributes();
    const QPoint point(intAttribute(attributes, "x"), intAttribute(attributes, "y"));
    xml.skipCurrentElement();
    return point;
}

QVariant parseAlignmentElement(StyleManager::XmlReaderInterface &reader)
{
    QXmlStreamReader &xml = reader.reader();
    bool hasContent = false;
    const QString text = readContent(xml, &hasContent);
    if (!hasContent)
        return 0;
    // Words separated by exactly one blank; an unknown or empty word reads
    // as -1 and so sets every bit.
    const QMetaEnum flags = QMetaEnum::fromType<Qt::Alignment>();
    int value = 0;
    for (const QString &word : text.split(QLatin1Char(' ')))
        value |= enumValue(flags, word);
    return value;
}

QVariant parsePaletteRoleElement(StyleManager::XmlReaderInterface &reader)
{
    QXmlStreamReader &xml = reader.reader();
    bool hasContent = false;
    const QString text = readContent(xml, &hasContent);
    if (!hasContent)
        return 0;
    return enumValue(QMetaEnum::fromType<QPalette::ColorRole>(), text);
}

QVariant parsePaletteElement(StyleManager::XmlReaderInterface &reader)
{
    QXmlStreamReader &xml = reader.reader();
    QPalette palette;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() == u"palette")
                break;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() != u"group") {
            xml.skipCurrentElement();
            continue;
        }
        const QString groupName = xml.attributes().value(QStringLiteral("name")).toString();
        const int group = enumValue(QMetaEnum::fromType<QPalette::ColorGroup>(), groupName);
        if (!validGroup(group))
            warning() << "palette group is no key, ignored:" << groupName;
        readPaletteGroup(reader, &palette, group);
    }
    return palette;
}

QVariant parseListElement(StyleManager::XmlReaderInterface &reader)
{
    QXmlStreamReader &xml = reader.reader();
    QVariantList list;
    xml.readNext();
    while (!xml.atEnd() && !xml.isEndElement()) {
        if (xml.isStartElement()) {
            if (xml.name() == u"value") {
                xml.readNext();
                list << reader.parseValue();
                if (!reader.lastValueClosedElement())
                    xml.skipCurrentElement();
            } else {
                xml.skipCurrentElement();
            }
        }
        xml.readNext();
    }
    return list;
}

} // namespace ValueTypes

namespace Orv {

QBrush paletteBrush(const QPalette &palette, int group, int role)
{
    if (group < 0 || group >= QPalette::NColorGroups || role < 0 || role >= QPalette::NColorRoles)
        return QBrush();
    return palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
}

} // namespace Orv
