// Down through the live-TV channel list: a tree of 200 channels with 30
// favourites, 12 rows visible. One step is the key through the list and the
// window's handlers (cursor, editor, preview timer) and one render of the
// window into a 1280x720 image. The floor, in the same run, is a plain
// QPainter pass drawing the same 12 rows (number, name, logo, frame) into
// the same image.
#include "models/orvchannelmodel.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvlistview.h"
#include "tvscreens/widgets/orvzuchannellistwindow.h"

#include "channeltreesourcedouble.h"
#include "platformdoubles.h"
#include "servicedoubles.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QSize BenchChannelScreen(1280, 720);
const int BenchChannelCount = 200;
const int BenchFavouriteCount = 30;
const int BenchVisibleRows = 12;

class BenchChannelRig
{
public:
    BenchChannelRig()
    {
        factory = new TestSubsystemFactory;
        client = std::make_unique<OrvSDP>(factory);
        factory->profiles->setCurrent(&profile);
        source.profile = &profile;
        for (int id = 1; id <= BenchChannelCount; ++id) {
            source.channelList << BtvSourceDouble::channel(id, QStringLiteral("Телеканал номер %1 HD").arg(id), id);
            source.flags["isChannelSubscribed"].insert(id);
        }
        for (int id = 1; id <= BenchFavouriteCount; ++id) {
            profile.favouriteIds.insert(OrvId(qint64(id * 5)));
            profile.order << OrvId(qint64(id * 5));
        }
        model = std::make_unique<OrvChannelModel>();
        window = std::make_unique<OrvZuChannelListWindow>();
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(BenchChannelScreen);
        window->setModel(model.get());
        window->listView()->setGeometry(448, 0, 340, BenchChannelScreen.height());
        window->listView()->setCurrentIndex(model->index(0, 0, model->favouriteParent()));
        window->show();
        window->open();
        // Twelve rows visible.
        const QRect row = window->listView()->visualRect(window->listView()->currentIndex());
        rowHeight = qMax(1, row.height() + window->listView()->spacing());
        window->listView()->resize(340, rowHeight * BenchVisibleRows);
    }
    ~BenchChannelRig()
    {
        window.reset();
        model.reset();
        factory->profiles->setCurrent(nullptr);
        client.reset();
        delete factory;
    }

    PlatformTestStb stb;
    TestSubsystemFactory *factory = nullptr;
    std::unique_ptr<OrvSDP> client;
    TestUserProfile profile;
    ChannelTreeSourceDouble source;
    std::unique_ptr<OrvChannelModel> model;
    std::unique_ptr<OrvZuChannelListWindow> window;
    int rowHeight = 40;
};

void BM_ChannelList_Down(benchmark::State &state)
{
    BenchChannelRig rig;
    QImage target(BenchChannelScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(rig.window->listView(), &down);
        rig.window->render(&target);
    }
    state.counters["rows"] = double(rig.model->rowCount(rig.model->allChannelsParent()));
}
BENCHMARK(BM_ChannelList_Down)->Unit(benchmark::kMicrosecond);

void BM_ChannelList_Floor(benchmark::State &state)
{
    QImage target(BenchChannelScreen, QImage::Format_ARGB32_Premultiplied);
    QImage logo(48, 32, QImage::Format_ARGB32_Premultiplied);
    logo.fill(QColor(40, 90, 160));
    const QFont font(QStringLiteral("DejaVu Sans"), 20);
    const int rowHeight = 44;
    int first = 0;
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setFont(font);
        painter.fillRect(QRect(QPoint(0, 0), BenchChannelScreen), QColor(11, 14, 18, 200));
        painter.fillRect(QRect(448, 0, 340, rowHeight * BenchVisibleRows), QColor(27, 33, 41));
        for (int i = 0; i < BenchVisibleRows; ++i) {
            const int id = (first + i) % BenchChannelCount + 1;
            const QRect row(448, i * rowHeight, 340, rowHeight);
            if (i == 0)
                painter.fillRect(row, QColor(255, 178, 46));
            painter.drawImage(QPoint(row.left() + 4, row.top() + 6), logo);
            painter.setPen(QColor(92, 102, 115));
            painter.drawText(row.adjusted(56, 0, 0, 0), Qt::AlignVCenter, QString::number(id).rightJustified(3, '0'));
            painter.setPen(QColor(238, 241, 244));
            painter.drawText(row.adjusted(126, 0, -8, 0), Qt::AlignVCenter,
                             QStringLiteral("Телеканал номер %1 HD").arg(id));
        }
        ++first;
    }
}
BENCHMARK(BM_ChannelList_Floor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
