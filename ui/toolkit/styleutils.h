#ifndef STYLEUTILS_H
#define STYLEUTILS_H

#include "toolkit/orvmargins.h"
#include "toolkit/stylepropertymap.h"

#include <QtGui/QFont>
#include <QtGui/QPalette>

// Merging of style values; in each function the first argument is the older
// value and the second the newer one laid over it.
namespace StyleUtils {

QFont mergeFonts(const QFont &older, const QFont &newer);
OrvMargins mergeMargins(const OrvMargins &older, const OrvMargins &newer);
QPalette mergePalettes(const QPalette &older, const QPalette &newer);
QVariant mergeValues(const QVariant &older, const QVariant &newer);
PropertyMap mergeProperties(const PropertyMap &older, const PropertyMap &newer);
StyleMap mergeStyles(const StyleMap &older, const StyleMap &newer);

} // namespace StyleUtils

#endif // STYLEUTILS_H
