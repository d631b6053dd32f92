#ifndef ORVRESOURCEPATHS_H
#define ORVRESOURCEPATHS_H

#include <QtCore/QString>

// Where the program finds its own resources: the compiled-in core style
// sets, the local style bundles beside the program and the translations.
namespace OrvResourcePaths {

// ":/corehd/" on a high-definition screen, else ":/coresd/".
QString coreStylePrefix(bool hd);
// "hd.rcc" or "sd.rcc".
QString localBundleFileName(bool hd);
// ":/core/ZuUI_lang_<language>.qm", language as "ru" or "en".
QString translationFile(const QString &language);

} // namespace OrvResourcePaths

#endif // ORVRESOURCEPATHS_H
