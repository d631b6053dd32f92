#ifndef ORVSOCIALMODELSOURCEADAPTER_H
#define ORVSOCIALMODELSOURCEADAPTER_H

#include "models/orvsocialmodelsource.h"

#include <QtCore/QPointer>

class OrvSDPSocialNetworkModule;

// The list models' view of the social-network module. The module is not
// owned; once it is gone the adapter shares nothing and names no contact.
class OrvSocialModelSourceAdapter : public OrvSocialModelSource
{
    Q_OBJECT
public:
    explicit OrvSocialModelSourceAdapter(OrvSDPSocialNetworkModule *module, QObject *parent = nullptr);

    void setFeedbackForContent(const QString &contentId, const QString &kind, int value, const QString &text,
                               const QUrl &url) override;
    QString contactName(const QString &contactId) const override;
    bool isNetworkActive(int network) const override;
    void activateNetwork(int network) override;
    bool isEnabledFeedback(int network) const override;
    void toggleFeedback(int network) override;

public Q_SLOTS:
    void processCommand(const QString &command) override;

private:
    QPointer<OrvSDPSocialNetworkModule> m_module;
};

#endif // ORVSOCIALMODELSOURCEADAPTER_H
