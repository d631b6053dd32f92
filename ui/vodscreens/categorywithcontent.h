#ifndef ZU_CATEGORYWITHCONTENT_H
#define ZU_CATEGORYWITHCONTENT_H

#include "models/orvfixedcategory.h"

#include <QtCore/QList>

namespace Zu {
namespace Vod {
namespace Presentation {

// A category of the catalogue column with the ids of its movies, in the
// order the source gave them.
class CategoryWithContent
{
public:
    CategoryWithContent() = default;
    CategoryWithContent(const OrvFixedCategory &category, const QList<int> &ids) : category(category), ids(ids) { }

    OrvFixedCategory category;
    QList<int> ids;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_CATEGORYWITHCONTENT_H
