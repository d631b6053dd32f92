#include "models/orvvodmodelsource.h"

#include <QtCore/QPointer>

namespace {
QPointer<OrvVodModelSource> s_vodSource;
}

const char OrvVodModelSource::AllCategoryID[] = "ORV_ALL_CATEGORY_ID";
const char OrvVodModelSource::RecommendedCategoryID[] = "ORV_RECOMMENDED_CATEGORY_ID";
const char OrvVodModelSource::SubscriptionCategoryID[] = "ORV_SUBSCRIPTION_CATEGORY_ID";

OrvVodModelSource *OrvVodModelSource::instance()
{
    return s_vodSource.data();
}

void OrvVodModelSource::setInstance(OrvVodModelSource *source)
{
    s_vodSource = source;
}

#include "moc_orvvodmodelsource.cpp"
