#ifndef ORVQUESTIONINGENGINE_H
#define ORVQUESTIONINGENGINE_H

#include "core/orvid.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>

class OrvDataStorageItem;
class OrvQuestioningEnginePrivate;
class OrvQuestionnaireForm;

namespace Sdp {
class PlatformClient;
}

// The questionnaires known for this device: the list, the forms loaded so
// far (also when the platform pushes one), the current question's options,
// and the shown and committed reports.
class OrvQuestioningEngine : public QObject
{
    Q_OBJECT
public:
    enum FormStatus {
        FormShown = 2,
        FormCommitted = 3
    };

    typedef std::function<OrvQuestionnaireForm *()> FormFactory;
    typedef std::function<void(const QString &header, const QString &text)> NotificationSink;

    OrvQuestioningEngine(Sdp::PlatformClient *client, const FormFactory &formFactory, QObject *parent = nullptr);
    ~OrvQuestioningEngine() override;

    // The engine of the program: the last one constructed and not yet
    // destroyed, else one made now over the program's platform client with
    // the default form factory.
    static OrvQuestioningEngine *instance();
    // The forms of the engine made by instance(); set at start-up by the
    // owner of the form class.
    static void setDefaultFormFactory(const FormFactory &factory);
    static FormFactory defaultFormFactory();
    // Where the program's engine (instance()) queues its notices, also when
    // it exists already; set at start-up by the owner of the
    // notifications. Without one the notices are dropped.
    static void setDefaultNotificationSink(const NotificationSink &sink);
    static NotificationSink defaultNotificationSink();
    static QString setStatusRequest(const QString &formId, FormStatus status);

    void setNotificationSink(const NotificationSink &sink);
    void init();
    bool hasForms() const;
    bool hasFormWithId(int id) const;
    QString formName(const OrvId &id) const;
    QList<OrvDataStorageItem> formsData() const;
    OrvQuestionnaireForm *form(const OrvId &id, OrvDataStorageItem *record);
    QList<OrvDataStorageItem> options(const OrvId &id) const;
    void setActiveOptionForm(int optionId, bool active);
    bool setFormShownStatus(const OrvId &formId);
    bool commitForm(const OrvId &formId);
    void removeForm(const OrvId &id);
    void addToNotifications(const QString &text);

Q_SIGNALS:
    void dataUpdated(QString categoryId);
    void newFormRecieved(OrvId formId, QString formName);

public Q_SLOTS:
    void onSDPNotification(const QString &notification);
    void questionChanged();
    void loadNewForm(OrvId id);

private:
    std::unique_ptr<OrvQuestioningEnginePrivate> d;
};

#endif // ORVQUESTIONINGENGINE_H
