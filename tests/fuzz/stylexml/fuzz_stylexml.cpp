// Fuzz target for the style file reader: any bytes as a style file, read
// with the ten value handlers. Includes resolve against a small compiled-in
// root (":/fuzzinc/"), which holds a self-include, an include loop and a
// file of templates.
#include "toolkit/stylereader.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QBuffer>
#include "fuzzguiapplication.h"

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
    return 0;
}
