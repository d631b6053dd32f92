// Fuzz target for the microsite widget. The input is a microsite JSON text
// as the service would answer, then a NUL byte, then one byte per step: a
// remote-control key sent to the focused widget, or an answer of the
// service (purchase accepted or rejected, terms text, a failed picture), a
// countdown step, an inactivity check or a resize. The widget paints into
// an image after every step. Pictures never leave the process: network
// loading is off, so only compiled-in pictures are drawn.
#include "services/tvcommerce/micrositewidget.h"

#include "core/json.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QTimeLine>
#include <QtCore/QVariant>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

QApplication *micrositeFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_tvcommerce_microsite";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto *application = new QApplication(argc, argv);
        OrvImageStorage::instance()->setNetworkLoadingAllowed(false);
        return application;
    }();
    return app;
}

[[noreturn]] void micrositeFuzzFail(const char *what)
{
    std::fprintf(stderr, "fuzz_tvcommerce_microsite: %s\n", what);
    std::abort();
}

void micrositeFuzzKey(MicrositeWidget *widget, int key)
{
    QWidget *target = widget->focusWidget() ? widget->focusWidget() : widget;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void micrositeFuzzPaint(MicrositeWidget *widget)
{
    QImage target(widget->size().boundedTo(QSize(2000, 1200)).expandedTo(QSize(1, 1)),
                  QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    widget->render(&target);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    micrositeFuzzApplication();
    const auto *end = static_cast<const uint8_t *>(std::memchr(data, 0, size));
    const size_t jsonSize = end ? size_t(end - data) : size;
    bool ok = false;
    const QVariant parsed =
        QtJson::Json::parse(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(jsonSize)), ok);
    gstv::Microsite microsite;
    microsite.fromMap(parsed.toMap());
    gstv::MaskedClientInfo client;
    client.fromMap(parsed.toMap().value(QStringLiteral("client")).toMap());

    static const int keys[] = {Qt::Key_Return, Qt::Key_Left,  Qt::Key_Up,    Qt::Key_Right,     Qt::Key_Down,
                               0x0101000C,     Qt::Key_0,     Qt::Key_1,     Qt::Key_2,         Qt::Key_3,
                               Qt::Key_4,      Qt::Key_5,     Qt::Key_6,     Qt::Key_7,         Qt::Key_8,
                               Qt::Key_9,      Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F1, 0x01010006};
    int inactivity = 0;
    MicrositeWidget widget;
    widget.setInactivitySource([&inactivity]() { return inactivity; });
    widget.resize(1280, 720);
    widget.show();
    widget.setMicrositeData(microsite, client);
    micrositeFuzzPaint(&widget);

    const size_t first = end ? jsonSize + 1 : size;
    for (size_t i = first; i < size && i - first < 200; ++i) {
        const int step = data[i];
        const int count = int(std::size(keys));
        if (step < count) {
            micrositeFuzzKey(&widget, keys[step]);
        } else {
            switch ((step - count) % 10) {
            case 0: widget.confirmPurchaseIntent(); break;
            case 1: widget.rejectPurchaseIntent(); break;
            case 2: widget.setTermsText(QStringLiteral("<b>terms</b>")); break;
            case 3:
                if (widget.codeRequestTimeline()->state() == QTimeLine::Running) {
                    widget.codeRequestTimeline()->setPaused(true);
                    widget.codeRequestTimeline()->setCurrentTime((step * 997) % 61000);
                    widget.codeRequestTimeline()->setPaused(false);
                }
                break;
            case 4:
                inactivity = step * 3;
                QMetaObject::invokeMethod(&widget, "checkAutoClose");
                break;
            case 5: widget.resize(1 + step % 7, 1 + step % 5); break;
            case 6: widget.resize(1280, 720); break;
            case 7: widget.processTarget(QStringLiteral("$newcode")); break;
            case 8: widget.processImageLoadingFailure(QStringLiteral("fuzz:picture")); break;
            default: micrositeFuzzKey(&widget, Qt::Key_F11); break;
            }
        }
        micrositeFuzzPaint(&widget);
        const QString focused = widget.focusedButtonId();
        if (widget.isShowingScreen() && !focused.isEmpty() && !widget.activeButtonIds().contains(focused))
            micrositeFuzzFail("the focus rests on a button that is not active");
    }
    widget.clear();
    return 0;
}
