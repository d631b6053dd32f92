#ifndef PROMOPLATFORM_H
#define PROMOPLATFORM_H

// The promotions module on the simulator: schedules and banners answered
// from lists the test fills, the real service controller over the generated
// service matrix, a frozen clock and catalogues the test controls.

#include "commerce/orvsdppromomodule.h"
#include "platform/typed/sdppromolinkedcontent.h"
#include "servicematrixplatform.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>

struct PromoScheduleRow
{
    int id = 0;
    QString interfaceId;
    // Seconds after local midnight; both 0 for the whole date range.
    qint64 fromSec = 0;
    qint64 toSec = 0;
    // Unix times; the defaults span the whole test.
    qint64 startDate = 1700000000;
    qint64 endDate = 1900000000;
    QString duration = QStringLiteral("30"); // empty: no field
    QList<int> banners;
};

struct PromoBannerRow
{
    int id = 0;
    QString discr;
    QString objectId; // empty: no "c_id"
    QString weight;   // empty: no "displayFrequence"
    QString eventDate;
};

class PromoTestContent : public Sdp::Promo::LinkedContent
{
public:
    QSet<int> movies;
    QSet<int> channels;
    QSet<int> forms;
    bool isMovieExists(int movieId) const override { return movies.contains(movieId); }
    QString movieDescription(int, const QModelIndex &) const override { return QString(); }
    bool hasChannel(int channelId) const override { return channels.contains(channelId); }
    bool hasForm(int formId) const override { return forms.contains(formId); }
};

class PromoPlatform : public ServiceMatrixPlatform
{
public:
    QList<PromoScheduleRow> schedules;
    QList<PromoBannerRow> banners;
    PromoTestContent content;
    std::unique_ptr<OrvSDPPromoModule> module;

    static QByteArray schedulesAnswer(const QList<PromoScheduleRow> &rows)
    {
        QByteArray xml;
        for (const PromoScheduleRow &row : rows) {
            xml += "<schedule><id>" + QByteArray::number(row.id) + "</id><name>S" + QByteArray::number(row.id)
                + "</name><interfaceId>" + row.interfaceId.toUtf8() + "</interfaceId><from_sec>"
                + QByteArray::number(row.fromSec) + "</from_sec><to_sec>" + QByteArray::number(row.toSec)
                + "</to_sec><startDate>" + QByteArray::number(row.startDate) + "</startDate><endDate>"
                + QByteArray::number(row.endDate) + "</endDate>";
            if (!row.duration.isEmpty())
                xml += "<duration>" + row.duration.toUtf8() + "</duration>";
            xml += "<promos>";
            for (int id : row.banners)
                xml += "<id>" + QByteArray::number(id) + "</id>";
            xml += "</promos></schedule>";
        }
        return SdpSimulator::rowsAnswer(xml);
    }

    static QByteArray bannersAnswer(const QList<PromoBannerRow> &rows)
    {
        QByteArray xml = "<promos>";
        for (const PromoBannerRow &row : rows) {
            xml += "<promo><id>" + QByteArray::number(row.id) + "</id><name>Banner " + QByteArray::number(row.id) + "</name>";
            if (!row.discr.isEmpty())
                xml += "<discr>" + row.discr.toUtf8() + "</discr>";
            if (!row.objectId.isEmpty())
                xml += "<c_id>" + row.objectId.toUtf8() + "</c_id>";
            if (!row.weight.isEmpty())
                xml += "<displayFrequence>" + row.weight.toUtf8() + "</displayFrequence>";
            if (!row.eventDate.isEmpty())
                xml += "<eventDate>" + row.eventDate.toUtf8() + "</eventDate>";
            xml += "</promo>";
        }
        return SdpSimulator::rowsAnswer(xml + "</promos>");
    }

    // Connects, loads the service matrix and creates the module.
    bool start()
    {
        routes.generate();
        sim.setHandler(QStringLiteral("PromoSchedule/list_for_interface"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = schedulesAnswer(schedules);
            return response;
        });
        sim.setHandler(QStringLiteral("Promo/get"), [this](const SdpSimulator::Request &request) {
            const QStringList asked = request.item(QStringLiteral("ID")).split(QLatin1Char(','), Qt::SkipEmptyParts);
            QList<PromoBannerRow> answered;
            for (const PromoBannerRow &row : banners) {
                if (asked.contains(QString::number(row.id)))
                    answered << row;
            }
            SdpSimulator::Response response;
            response.body = bannersAnswer(answered);
            return response;
        });
        if (!connect() || !load())
            return false;
        services()->loadMatrix();
        Sdp::Promo::LinkedContent::setInstance(&content);
        module = std::make_unique<OrvSDPPromoModule>(client.get());
        return true;
    }

    // Loads the module; false unless dataUpdated() came.
    bool loadPromotions()
    {
        QSignalSpy updated(module.get(), &OrvSDPPromoModule::dataUpdated);
        module->load();
        return updated.wait(10000) || !updated.isEmpty();
    }

    ~PromoPlatform()
    {
        module.reset();
        Sdp::Promo::LinkedContent::setInstance(nullptr);
    }
};

#endif // PROMOPLATFORM_H
