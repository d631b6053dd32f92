#include "commerce/orvpromolinkedcontent.h"

#include "core/orvid.h"
#include "livetv/orvsdpbtvmodule.h"
#include "platform/typed/orvquestioningengine.h"
#include "vod/orvsdpvodmodule.h"

#include <QtCore/QModelIndex>

OrvPromoLinkedContent::OrvPromoLinkedContent(OrvSDPVodModule *vod, OrvSDPBTVModule *tv, OrvQuestioningEngine *forms)
    : m_vod(vod)
    , m_tv(tv)
    , m_forms(forms)
{ }

OrvPromoLinkedContent::~OrvPromoLinkedContent() = default;

bool OrvPromoLinkedContent::isMovieExists(int movieId) const
{
    return m_vod && m_vod->isMovieExists(movieId);
}

QString OrvPromoLinkedContent::movieDescription(int movieId, const QModelIndex &index) const
{
    if (!m_vod || m_vod->movie(OrvId(qint64(movieId))).isEmpty())
        return QString();
    return m_vod->description(OrvId(qint64(movieId)), index).toString();
}

bool OrvPromoLinkedContent::hasChannel(int channelId) const
{
    return m_tv && !m_tv->channelForId(OrvId(qint64(channelId))).isEmpty();
}

bool OrvPromoLinkedContent::hasForm(int formId) const
{
    // Without an engine given, the program's own, made when first asked.
    const OrvQuestioningEngine *forms = m_forms ? m_forms.data() : OrvQuestioningEngine::instance();
    return forms && forms->hasFormWithId(formId);
}
