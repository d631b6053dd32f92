#ifndef STYLEVALUETYPES_H
#define STYLEVALUETYPES_H

#include <QtCore/QVariant>
#include <QtGui/QBrush>
#include <QtGui/QPalette>

namespace StyleManager {
class XmlReaderInterface;
}

// The value elements of style files, one handler per element name. Each is
// entered on its start tag and leaves the stream on its end tag.
namespace ValueTypes {

QVariant parseColorElement(StyleManager::XmlReaderInterface &reader);
QVariant parseFontElement(StyleManager::XmlReaderInterface &reader);
QVariant parseMarginsElement(StyleManager::XmlReaderInterface &reader);
QVariant parsePaletteElement(StyleManager::XmlReaderInterface &reader);
QVariant parsePaletteRoleElement(StyleManager::XmlReaderInterface &reader);
QVariant parseRectElement(StyleManager::XmlReaderInterface &reader);
QVariant parseSizeElement(StyleManager::XmlReaderInterface &reader);
QVariant parsePointElement(StyleManager::XmlReaderInterface &reader);
QVariant parseAlignmentElement(StyleManager::XmlReaderInterface &reader);
QVariant parseListElement(StyleManager::XmlReaderInterface &reader);

// The Qt 6 weight of a weight on the 0..99 scale of style files.
int qtWeightFromStyleWeight(int styleWeight);

} // namespace ValueTypes

namespace Orv {

// The brush of a styled group and role; a default brush when either is no
// valid palette index (a "paletteRole" word that is no key reads as -1).
QBrush paletteBrush(const QPalette &palette, int group, int role);

} // namespace Orv

#endif // STYLEVALUETYPES_H
