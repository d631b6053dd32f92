#include "resources/orvresourcepaths.h"

namespace OrvResourcePaths {

QString coreStylePrefix(bool hd)
{
    return hd ? QStringLiteral(":/corehd/") : QStringLiteral(":/coresd/");
}

QString localBundleFileName(bool hd)
{
    return hd ? QStringLiteral("hd.rcc") : QStringLiteral("sd.rcc");
}

QString translationFile(const QString &language)
{
    return QStringLiteral(":/core/ZuUI_lang_%1.qm").arg(language);
}

} // namespace OrvResourcePaths
