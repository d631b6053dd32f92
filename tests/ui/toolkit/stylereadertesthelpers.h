#ifndef STYLEREADERTESTHELPERS_H
#define STYLEREADERTESTHELPERS_H

#include "toolkit/stylereader.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QBuffer>

// A reader with the ten value handlers the style manager registers.
inline void registerStyleHandlers(StyleManager::StyleReader &reader)
{
    reader.registerCompoundValueHandler(QStringLiteral("color"), ValueTypes::parseColorElement);
    reader.registerCompoundValueHandler(QStringLiteral("font"), ValueTypes::parseFontElement);
    reader.registerCompoundValueHandler(QStringLiteral("margins"), ValueTypes::parseMarginsElement);
    reader.registerCompoundValueHandler(QStringLiteral("palette"), ValueTypes::parsePaletteElement);
    reader.registerCompoundValueHandler(QStringLiteral("paletteRole"), ValueTypes::parsePaletteRoleElement);
    reader.registerCompoundValueHandler(QStringLiteral("rect"), ValueTypes::parseRectElement);
    reader.registerCompoundValueHandler(QStringLiteral("size"), ValueTypes::parseSizeElement);
    reader.registerCompoundValueHandler(QStringLiteral("point"), ValueTypes::parsePointElement);
    reader.registerCompoundValueHandler(QStringLiteral("alignment"), ValueTypes::parseAlignmentElement);
    reader.registerCompoundValueHandler(QStringLiteral("list"), ValueTypes::parseListElement);
}

inline Style parseStyleText(StyleManager::StyleReader &reader, const QByteArray &xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return reader.parseStyle(&buffer);
}

#endif // STYLEREADERTESTHELPERS_H
