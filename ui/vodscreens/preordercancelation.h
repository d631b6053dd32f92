#ifndef ZU_VOD_PRESENTATION_PREORDERCANCELATION_H
#define ZU_VOD_PRESENTATION_PREORDERCANCELATION_H

#include "operations/operationbase.h"
#include "platform/typed/sdpcontenttype.h"

#include <QtCore/QPointer>

namespace Sdp {
class PurchaseModule;
}

namespace Zu {
namespace Vod {
namespace Presentation {

// Asks whether to cancel the preorder of a movie or a season and cancels
// it when the user goes on; success() once the platform took it. A refusal
// shows the platform's purchase error. The question is withdrawn with the
// operation. The module is not owned.
class PreorderCancelation : public OperationBase
{
    Q_OBJECT
public:
    static const char NotificationId[];

    PreorderCancelation(int contentId, Sdp::ContentType contentType, Sdp::PurchaseModule *purchaseModule,
                        QObject *parent = nullptr);
    ~PreorderCancelation() override;

    void run() override;

public Q_SLOTS:
    void cancelPreorder();

private:
    int m_contentId;
    Sdp::ContentType m_contentType;
    QPointer<Sdp::PurchaseModule> m_purchaseModule;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_PREORDERCANCELATION_H
