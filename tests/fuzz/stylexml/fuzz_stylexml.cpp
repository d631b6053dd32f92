// Fuzz target for the style file reader: any bytes as a style file, read
// with the ten value handlers. Includes resolve against a small compiled-in
// root (":/fuzzinc/"), which holds a self-include, an include loop and a
// file of templates.
#include "toolkit/stylereader.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QBuffer>
#include <QtCore/QRect>
#include "fuzzguiapplication.h"

#include <climits>
#include <cstdint>
#include <memory>

namespace {

StyleManager::StyleReader &reader()
{
    static std::unique_ptr<StyleManager::StyleReader> instance = [] {
        auto r = std::make_unique<StyleManager::StyleReader>();
        r->registerCompoundValueHandler(QStringLiteral("color"), ValueTypes::parseColorElement);
        r->registerCompoundValueHandler(QStringLiteral("font"), ValueTypes::parseFontElement);
        r->registerCompoundValueHandler(QStringLiteral("margins"), ValueTypes::parseMarginsElement);
        r->registerCompoundValueHandler(QStringLiteral("palette"), ValueTypes::parsePaletteElement);
        r->registerCompoundValueHandler(QStringLiteral("paletteRole"), ValueTypes::parsePaletteRoleElement);
        r->registerCompoundValueHandler(QStringLiteral("rect"), ValueTypes::parseRectElement);
        r->registerCompoundValueHandler(QStringLiteral("size"), ValueTypes::parseSizeElement);
        r->registerCompoundValueHandler(QStringLiteral("point"), ValueTypes::parsePointElement);
        r->registerCompoundValueHandler(QStringLiteral("alignment"), ValueTypes::parseAlignmentElement);
        r->registerCompoundValueHandler(QStringLiteral("list"), ValueTypes::parseListElement);
        return r;
    }();
    return *instance;
}

// Callers add x and width: a rectangle from a file must keep that sum and
// its far edge inside int.
void checkRects(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QRect>()) {
        const QRect rect = value.toRect();
        for (const qint64 end : {qint64(rect.x()) + rect.width(), qint64(rect.y()) + rect.height()}) {
            if (end > INT_MAX || end - 1 < INT_MIN)
                abort();
        }
    } else if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        for (const QVariant &item : value.toList())
            checkRects(item);
    }
}

void checkRects(const StyleMap &styles)
{
    for (const PropertyMap &properties : styles) {
        for (const QVariant &value : properties)
            checkRects(value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Fonts and palettes need the GUI application.
    fuzzGuiApplication("fuzz_stylexml");

    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    const Style style = reader().parseStyle(&buffer);
    if (reader().hasError() && (!style.classStyles.isEmpty() || !style.objectStyles.isEmpty()))
        abort();
    checkRects(style.classStyles);
    checkRects(style.objectStyles);
    return 0;
}
