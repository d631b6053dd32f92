#include "platform/typed/orvquestioningengine.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "core/orvlogmessage.h"
#include "platform/typed/orvquestionnaireform.h"
#include "platform/client/orvsdpapi.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdpmoduleinstance.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QMap>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkReply>

namespace {
const char kFormList[] = "Form/list_by_mac?mac-address=%1";
const char kQuestioningSetStatus[] = "Form/set_status?id=%1&mac-address=%2&status=%3";
const int kQuestioningLoadTimeoutMs = 50000;
QPointer<OrvQuestioningEngine> s_questioningEngine;
OrvQuestioningEngine::FormFactory s_defaultFormFactory;
OrvQuestioningEngine::NotificationSink s_defaultNotificationSink;
} // namespace

class OrvQuestioningEnginePrivate
{
public:
    Sdp::PlatformClient *client = nullptr;
    OrvQuestioningEngine::FormFactory formFactory;
    OrvQuestioningEngine::NotificationSink notificationSink;
    OrvDataStorage formsStorage;
    QMap<OrvId, OrvQuestionnaireForm *> loadedForms;
    // Forms dropped from the map by init(): callers may still hold them.
    QList<OrvQuestionnaireForm *> retiredForms;
    OrvQuestionnaireForm *currentForm = nullptr;
};

OrvQuestioningEngine::OrvQuestioningEngine(Sdp::PlatformClient *client, const FormFactory &formFactory, QObject *parent)
    : QObject(parent)
    , d(new OrvQuestioningEnginePrivate)
{
    d->client = client;
    d->formFactory = formFactory;
    connect(client, &Sdp::PlatformClient::sdpNotification, this, &OrvQuestioningEngine::onSDPNotification, Qt::QueuedConnection);
    s_questioningEngine = this;
}

OrvQuestioningEngine::~OrvQuestioningEngine()
{
    if (s_questioningEngine == this)
        s_questioningEngine = nullptr;
    qDeleteAll(d->loadedForms);
    qDeleteAll(d->retiredForms);
}

OrvQuestioningEngine *OrvQuestioningEngine::instance()
{
    return Sdp::moduleInstance(s_questioningEngine.data(), [] {
        auto *engine =
            new OrvQuestioningEngine(Sdp::ClientTypedLayer::programLayer()->gateway()->client(), s_defaultFormFactory);
        engine->setNotificationSink(s_defaultNotificationSink);
        return engine;
    });
}

void OrvQuestioningEngine::setDefaultFormFactory(const FormFactory &factory)
{
    s_defaultFormFactory = factory;
}

OrvQuestioningEngine::FormFactory OrvQuestioningEngine::defaultFormFactory()
{
    return s_defaultFormFactory;
}

void OrvQuestioningEngine::setDefaultNotificationSink(const NotificationSink &sink)
{
    s_defaultNotificationSink = sink;
    if (s_questioningEngine)
        s_questioningEngine->setNotificationSink(sink);
}

OrvQuestioningEngine::NotificationSink OrvQuestioningEngine::defaultNotificationSink()
{
    return s_defaultNotificationSink;
}

QString OrvQuestioningEngine::setStatusRequest(const QString &formId, FormStatus status)
{
    return OrvSDPAPI::fillRequest(QString::fromLatin1(kQuestioningSetStatus),
                                  {formId, OrvSDPAPI::myDeviceUID(), QString::number(int(status))});
}

void OrvQuestioningEngine::setNotificationSink(const NotificationSink &sink)
{
    d->notificationSink = sink;
}

void OrvQuestioningEngine::init()
{
    // Forget the loaded forms but keep them alive: the current one may be
    // in use on a screen.
    d->retiredForms += d->loadedForms.values();
    d->loadedForms.clear();
    QNetworkReply *reply =
        d->client->execService(OrvSDPAPI::fillRequest(QString::fromLatin1(kFormList), {OrvSDPAPI::myDeviceUID()}));
    d->formsStorage.clear();
    auto *loader = new OrvDataStorageLoader(&d->formsStorage);
    d->formsStorage.setSchema(
        new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("eDate : uint"), QStringLiteral("name")}));
    d->formsStorage.setPrimaryKey("id");
    if (reply) {
        loader->loadFromReply(reply);
        loader->wait(kQuestioningLoadTimeoutMs);
    }
    if (loader->sdpAnswerCode() != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "OrvQuestioningEngine:"
            << "Error SDP answer code:" << QLatin1Char('"') + loader->sdpAnswerMessage() + QLatin1Char('"');
        return;
    }
    Q_EMIT dataUpdated(QString());
}

bool OrvQuestioningEngine::hasForms() const
{
    return !d->formsStorage.isEmpty();
}

bool OrvQuestioningEngine::hasFormWithId(int id) const
{
    return !d->formsStorage.findFirst(QStringLiteral("id = %1"), QVariant(id)).isEmpty();
}

QString OrvQuestioningEngine::formName(const OrvId &id) const
{
    return d->formsStorage.findFirst(QStringLiteral("id = %1"), QVariant(id.toInt())).valueAsString("name");
}

QList<OrvDataStorageItem> OrvQuestioningEngine::formsData() const
{
    const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
    QList<OrvDataStorageItem> forms;
    const QList<OrvDataStorageItem> all = d->formsStorage.selectData();
    for (const OrvDataStorageItem &form : all) {
        if (!form.contains("eDate") || qint64(form.valueAsUInt("eDate", 0)) > now)
            forms.append(form);
    }
    return forms;
}

OrvQuestionnaireForm *OrvQuestioningEngine::form(const OrvId &id, OrvDataStorageItem *record)
{
    if (!id.toInt())
        return nullptr;
    if (!d->loadedForms.contains(id)) {
        OrvQuestionnaireForm *form = d->formFactory ? d->formFactory() : nullptr;
        if (!form || !form->load(id.toInt(), record)) {
            delete form;
            d->currentForm = nullptr;
            return nullptr;
        }
        connect(form, &OrvQuestionnaireForm::questionChanged, this, &OrvQuestioningEngine::questionChanged);
        d->loadedForms.insert(OrvId(qint64(form->formId())), form);
    }
    d->currentForm = d->loadedForms.value(id, nullptr);
    return d->currentForm;
}

QList<OrvDataStorageItem> OrvQuestioningEngine::options(const OrvId &id) const
{
    QList<OrvDataStorageItem> records;
    if (!id.toInt() || !d->currentForm)
        return records;
    const QList<OrvQuestionnaireForm::Option> options = d->currentForm->questionOptions();
    for (const OrvQuestionnaireForm::Option &option : options) {
        OrvDataStorageItem record;
        record.insert("id", d->currentForm->questionId());
        record.insert("name", d->currentForm->questionText());
        record.insert("option-answer-text", d->currentForm->answerAsText());
        record.insert("option-id", option.id);
        record.insert("option-text", option.text);
        record.insert("option-isActive", option.active);
        records.append(record);
    }
    return records;
}

void OrvQuestioningEngine::setActiveOptionForm(int optionId, bool active)
{
    if (optionId && d->currentForm)
        d->currentForm->setActiveOption(optionId, active);
}

bool OrvQuestioningEngine::setFormShownStatus(const OrvId &formId)
{
    return d->client->execCommandBlockInput(setStatusRequest(formId.toString(), FormShown));
}

bool OrvQuestioningEngine::commitForm(const OrvId &formId)
{
    return d->client->execCommandBlockInput(setStatusRequest(formId.toString(), FormCommitted));
}

void OrvQuestioningEngine::removeForm(const OrvId &id)
{
    delete d->loadedForms.take(id);
    d->currentForm = nullptr;
    d->formsStorage.remove(QStringLiteral("id = %1"), QVariant(id.toInt()));
    Q_EMIT dataUpdated(QString());
}

void OrvQuestioningEngine::addToNotifications(const QString &text)
{
    if (d->notificationSink)
        d->notificationSink(tr("NOTIFICATION_HEADER"), text);
}

void OrvQuestioningEngine::onSDPNotification(const QString &notification)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "OrvQuestioningEngine:" << notification;
    const QUrlQuery query(QUrl(notification.simplified()));
    if (query.queryItemValue(QStringLiteral("commandName")) != QLatin1String("formDisplay"))
        return;
    int id = query.queryItemValue(QStringLiteral("Orv-formId")).toInt();
    if (!id)
        id = query.queryItemValue(QStringLiteral("formId")).toInt();
    loadNewForm(OrvId(qint64(id)));
}

void OrvQuestioningEngine::questionChanged()
{
    if (d->currentForm)
        Q_EMIT dataUpdated(QString::number(d->currentForm->questionId()));
}

void OrvQuestioningEngine::loadNewForm(OrvId id)
{
    OrvDataStorageItem record;
    OrvQuestionnaireForm *loaded = form(id, &record);
    if (!loaded)
        return;
    d->formsStorage.insert(record);
    Q_EMIT dataUpdated(QString());
    Q_EMIT newFormRecieved(id, loaded->formName());
}

#include "moc_orvquestioningengine.cpp"
#include "moc_orvquestionnaireform.cpp"
