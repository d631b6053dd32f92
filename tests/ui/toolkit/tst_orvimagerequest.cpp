#include "imagetesthelpers.h"
#include "toolkit/iimageprovider.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/metacallbackimagelistener.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/updategeometryandwidgetwhenimageready.h"
#include "toolkit/updatewidgetwhenimageready.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>
#include <QTest>

namespace {

class Receiver : public QObject
{
    Q_OBJECT
public:
    QList<QModelIndex> withIndex;
    int withoutIndex = 0;
public Q_SLOTS:
    void updateImageRect(const QModelIndex &index) { withIndex << index; }
    void updateImageRect() { ++withoutIndex; }
};

class CountingProvider : public IImageProvider
{
public:
    QStringList urls;
    QImage image = QImage(2, 2, QImage::Format_ARGB32);
    QImage *requestImage(const OrvImageRequest &request) override
    {
        urls << request.url();
        return &image;
    }
};

} // namespace

class tst_OrvImageRequest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults()
    {
        const OrvImageRequest request;
        QVERIFY(request.url().isEmpty());
        QCOMPARE(request.size(), QSize(-1, -1));
        QCOMPARE(request.aspectRatioMode(), Qt::KeepAspectRatio);
        QCOMPARE(int(request.imageAcceleration()), 2);
        QVERIFY(request.loadingAllowed());
        QVERIFY(request.needAsyncRead());
        QCOMPARE(request.cacheIndex(), short(0));
        QVERIFY(!request.listener());
        request.notifyImageReady(); // nothing to tell, nothing breaks

        const OrvImageRequest built = OrvImageRequest::Builder()
                                          .url("a")
                                          .size(QSize(3, 4))
                                          .aspectRatioMode(Qt::IgnoreAspectRatio)
                                          .imageAcceleration(Orv::NoImageAcceleration)
                                          .denyLoading()
                                          .needAsyncRead(false)
                                          .cacheIndex(1)
                                          .build();
        QCOMPARE(built.url(), QString("a"));
        QCOMPARE(built.size(), QSize(3, 4));
        QCOMPARE(built.aspectRatioMode(), Qt::IgnoreAspectRatio);
        QCOMPARE(int(built.imageAcceleration()), 0);
        QVERIFY(!built.loadingAllowed());
        QVERIFY(!built.needAsyncRead());
        QCOMPARE(built.cacheIndex(), short(1));
    }

    void metacallback()
    {
        Receiver receiver;
        QStandardItemModel model(2, 1);
        const QModelIndex index = model.index(1, 0);

        OrvImageRequest::Builder().callback(&receiver, "updateImageRect", index).build().notifyImageReady();
        QCOMPARE(receiver.withIndex, QList<QModelIndex>{index});
        OrvImageRequest::Builder().callback(&receiver, "updateImageRect").build().notifyImageReady();
        QCOMPARE(receiver.withoutIndex, 1);

        // Without a target or a method nothing is invoked.
        MetacallbackImageListener noTarget(index);
        QVERIFY(!noTarget.hasParamsForCallback());
        noTarget.onImageReady();
        MetacallbackImageListener noMethod(&receiver, QByteArray());
        QVERIFY(!noMethod.hasParamsForCallback());
        noMethod.onImageReady();
        QCOMPARE(receiver.withIndex.size(), 1);
        QCOMPARE(receiver.withoutIndex, 1);

        const OrvImageRequest byIndex(QSize(5, 5), QPersistentModelIndex(index));
        QCOMPARE(byIndex.listener()->type(), ImageListener::MetacallbackListener);
        QCOMPARE(static_cast<MetacallbackImageListener *>(byIndex.listener().data())->modelIndex(), index);
        QVERIFY(!byIndex.listener()->target());

        // A target that went away is not called.
        auto *gone = new Receiver;
        const OrvImageRequest late = OrvImageRequest::Builder().callback(gone, "updateImageRect").build();
        delete gone;
        late.notifyImageReady();
    }

    void sharedListener()
    {
        QStringList log;
        bool deleted = false;
        auto *listener = new RecordingListener("l", &log);
        listener->deleted = &deleted;
        {
            const OrvImageRequest first = OrvImageRequest::Builder().listener(listener).build();
            {
                const OrvImageRequest copy = first;
                copy.notifyImageError();
            }
            QVERIFY(!deleted);
            first.notifyImageReady();
        }
        QVERIFY(deleted);
        QCOMPARE(log, QStringList({"l:error", "l:ready"}));
    }

    void widgetListeners()
    {
        QWidget widget;
        UpdateWidgetWhenImageReady update(&widget);
        UpdateGeometryAndWidgetWhenImageReady geometry(&widget);
        QCOMPARE(update.type(), ImageListener::UpdateWidgetListener);
        QCOMPARE(geometry.type(), ImageListener::UpdateGeometryAndWidgetListener);
        QCOMPARE(update.target(), &widget);
        QCOMPARE(geometry.target(), &widget);
        update.onImageReady();
        geometry.onImageReady();
    }

    void mainImageStore()
    {
        // The first request without a provider takes the image storage.
        QVERIFY(!MainImageStore::requestImage(OrvImageRequest()));
        CountingProvider provider;
        MainImageStore::setImageProvider(&provider);
        QCOMPARE(MainImageStore::requestImage(OrvImageRequest("x")), &provider.image);
        QCOMPARE(provider.urls, QStringList{"x"});
        MainImageStore::setImageProvider(OrvImageStorage::instance());
    }
};

QTEST_MAIN(tst_OrvImageRequest)
#include "tst_orvimagerequest.moc"
