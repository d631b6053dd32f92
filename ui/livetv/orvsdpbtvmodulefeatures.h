#ifndef ORVSDPBTVMODULEFEATURES_H
#define ORVSDPBTVMODULEFEATURES_H

#include <QtCore/QFlags>

// The broadcast-TV module's feature switches and the subject of all
// channels, shared by the module and its stores.
namespace OrvSDPBTVModuleFeatures {
enum Feature {
    ChannelSubjectsFeature = 1,
    ProgramCategoriesFeature = 2,
    ChannelSortOrderFeature = 4
};
Q_DECLARE_FLAGS(Features, Feature)

inline const char AllCategoryID[] = "ALL_CATEGORY";
} // namespace OrvSDPBTVModuleFeatures

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvSDPBTVModuleFeatures::Features)

#endif // ORVSDPBTVMODULEFEATURES_H
