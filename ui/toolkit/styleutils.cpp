#include "toolkit/styleutils.h"

namespace StyleUtils {

QFont mergeFonts(const QFont &older, const QFont &newer)
{
    QFont font = older;
    const auto given = newer.resolveMask();
    if ((given & (QFont::FamilyResolved | QFont::FamiliesResolved)) && !newer.family().isEmpty())
        font.setFamily(newer.family());
    if ((given & QFont::SizeResolved) && newer.pointSize() != -1)
        font.setPointSize(newer.pointSize());
    if (given & QFont::WeightResolved)
        font.setWeight(newer.weight());
    font.setItalic(newer.style() != QFont::StyleNormal);
    return font;
}

OrvMargins mergeMargins(const OrvMargins &older, const OrvMargins &newer)
{
    return OrvMargins(newer.left ? newer.left : older.left, newer.top ? newer.top : older.top,
                      newer.right ? newer.right : older.right, newer.bottom ? newer.bottom : older.bottom);
}

QPalette mergePalettes(const QPalette &older, const QPalette &newer)
{
    QPalette palette = older;
    static const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Disabled, QPalette::Inactive};
    for (QPalette::ColorGroup group : groups) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            if (newer.isBrushSet(group, r))
                palette.setBrush(group, r, newer.brush(group, r));
        }
    }
    return palette;
}

QVariant mergeValues(const QVariant &older, const QVariant &newer)
{
    if (!older.isValid() || !newer.isValid())
        return newer;
    const QMetaType type = older.metaType();
    if (type == QMetaType::fromType<QFont>())
        return mergeFonts(older.value<QFont>(), newer.value<QFont>());
    if (type == QMetaType::fromType<QPalette>())
        return mergePalettes(older.value<QPalette>(), newer.value<QPalette>());
    if (type == QMetaType::fromType<OrvMargins>()) {
        const OrvMargins newMargins = newer.metaType() == type ? newer.value<OrvMargins>() : OrvMargins();
        return QVariant::fromValue(mergeMargins(older.value<OrvMargins>(), newMargins));
    }
    return newer;
}

PropertyMap mergeProperties(const PropertyMap &older, const PropertyMap &newer)
{
    PropertyMap merged = older;
    for (auto it = newer.cbegin(); it != newer.cend(); ++it)
        merged.insert(it.key(), mergeValues(merged.value(it.key()), it.value()));
    return merged;
}

StyleMap mergeStyles(const StyleMap &older, const StyleMap &newer)
{
    StyleMap merged = older;
    for (auto it = newer.cbegin(); it != newer.cend(); ++it)
        merged.insert(it.key(), mergeProperties(merged.value(it.key()), it.value()));
    return merged;
}

} // namespace StyleUtils
