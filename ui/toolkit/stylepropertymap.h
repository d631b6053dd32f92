#ifndef STYLEPROPERTYMAP_H
#define STYLEPROPERTYMAP_H

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QVariant>

// The properties of one style entry, by Latin-1 name, iterated in
// ascending byte order. Copies share their data until written.
class PropertyMap : public QMap<QByteArray, QVariant>
{
public:
    PropertyMap() = default;
    PropertyMap(const QMap<QByteArray, QVariant> &map, bool = false) : QMap<QByteArray, QVariant>(map) { }
};

// A style key: class or object name, then the version (empty for none).
using StyleKey = QPair<QByteArray, QByteArray>;
using StyleMap = QMap<StyleKey, PropertyMap>;

// What one style file gives: entries by class name (namespace-qualified)
// and entries by object name.
struct Style
{
    StyleMap classStyles;
    StyleMap objectStyles;
};

#endif // STYLEPROPERTYMAP_H
