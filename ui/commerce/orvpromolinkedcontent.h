#ifndef ORVPROMOLINKEDCONTENT_H
#define ORVPROMOLINKEDCONTENT_H

#include "platform/typed/sdppromolinkedcontent.h"

#include <QtCore/QPointer>

class OrvQuestioningEngine;
class OrvSDPBTVModule;
class OrvSDPVodModule;

// What banners ask of the program's catalogues, answered by the VOD module,
// the broadcast-TV module and the questionnaire engine. None is owned; a
// module that is gone or was never given knows nothing; without an engine
// the program's own is asked.
class OrvPromoLinkedContent : public Sdp::Promo::LinkedContent
{
public:
    OrvPromoLinkedContent(OrvSDPVodModule *vod, OrvSDPBTVModule *tv, OrvQuestioningEngine *forms);
    ~OrvPromoLinkedContent() override;

    bool isMovieExists(int movieId) const override;
    QString movieDescription(int movieId, const QModelIndex &index) const override;
    bool hasChannel(int channelId) const override;
    bool hasForm(int formId) const override;

private:
    QPointer<OrvSDPVodModule> m_vod;
    QPointer<OrvSDPBTVModule> m_tv;
    QPointer<OrvQuestioningEngine> m_forms;
};

#endif // ORVPROMOLINKEDCONTENT_H
