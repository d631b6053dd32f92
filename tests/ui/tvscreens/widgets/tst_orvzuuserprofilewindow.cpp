// The profile choice window, offscreen: the list keeps its place and takes
// the window's width, the header sits above it, and Tab leaves the window.

#include "tvscreens/widgets/orvzuuserprofilewindow.h"

#include "paintrecorder.h"
#include "programstyles.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvtextrenderitem.h"
#include "windowkeys.h"

#include <QtCore/QResource>
#include <QtCore/QScopeGuard>
#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>

namespace {

class ExposedProfileWindow : public OrvZuUserProfileWindow
{
public:
    using OrvZuUserProfileWindow::OrvZuUserProfileWindow;
    using OrvZuUserProfileWindow::focusNextPrevChild;
};

} // namespace

class tst_OrvZuUserProfileWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listAndHeaderLayout()
    {
        QStandardItemModel profiles;
        QWidget screen;
        screen.resize(1280, 720);
        OrvZuUserProfileWindow window(&screen);
        QCOMPARE(window.sizeHint(), QSize(1280, 720));
        // A hidden widget hears of its size only when shown.
        screen.show();
        OrvListView *list = window.profileList();
        QCOMPARE(list->objectName(), QStringLiteral("UserProfileListView"));
        QCOMPARE(window.focusProxy(), list);
        QCOMPARE(list->viewMode(), OrvListView::IconMode);

        for (const QString &name : {QStringLiteral("Основной"), QStringLiteral("Дети"), QStringLiteral("Guests")})
            profiles.appendRow(new QStandardItem(name));
        window.setProfileModel(&profiles);
        window.setCurrentProfileIndex(profiles.index(1, 0));
        QCOMPARE(window.currentProfileIndex(), profiles.index(1, 0));

        // The style places the list; a relayout only widens it.
        list->setGeometry(40, 300, 200, 180);
        window.setContentsMargins(30, 0, 50, 0);
        window.setContentsSpacing(24);
        QFont header(QStringLiteral("DejaVu Sans"), 22, QFont::Bold);
        window.setHeaderFont(header);
        QCOMPARE(window.headerFont(), header);
        window.resize(screen.size());
        QCOMPARE(list->geometry(), QRect(30, 300, 1200, 180));

        const QRect headerRect = window.headerRect();
        QCOMPARE(headerRect.bottom(), 300 - 24);
        QVERIFY(qAbs(headerRect.center().x() - (30 + 1229) / 2) <= 1);
        QCOMPARE(headerRect.size(), QFontMetrics(header).boundingRect(OrvZuUserProfileWindow::headerText()).size());
        PaintRecorder recorder(window.size());
        window.render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        QString drawn;
        for (const PaintCommand &text : recorder.commands(PaintCommand::Text))
            drawn += text.text;
        QCOMPARE(drawn, OrvZuUserProfileWindow::headerText());
    }

    void longNameTakesTheCellsLines_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    // A name wraps onto every whole line its cell has under the icon, and
    // those lines stay inside the cell.
    void longNameTakesTheCellsLines()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        const QString bundle = QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition);
        QVERIFY(QResource::registerResource(bundle));
        const auto unregister = qScopeGuard([&bundle] { QResource::unregisterResource(bundle); });
        QWidget screen;
        screen.resize(size);
        OrvZuUserProfileWindow window(&screen);
        window.resize(size);
        QString failed;
        QVERIFY2(applyProgramStyles(&screen, highDefinition, &failed), qPrintable(failed));
        QCoreApplication::sendPostedEvents();
        screen.show();

        OrvListView *list = window.profileList();
        auto *render = qobject_cast<OrvItemRender *>(list->itemRender());
        QVERIFY(render);
        const QSize grid = list->gridSize();
        QVERIFY(grid.isValid());
        QCOMPARE(render->size(), grid);
        auto *text = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("text")));
        const OrvRenderItem *image = render->item(QStringLiteral("image"));
        QVERIFY(text && image);
        const QFontMetrics metrics(list->font());
        const int top = propertyAsInt(render, "imageSpacing") + image->rect().height() + propertyAsInt(render, "textSpacing");
        const auto linesHeight = [&metrics](int lines) { return (lines - 1) * metrics.lineSpacing() + metrics.height(); };
        QVERIFY(text->lineCount() >= 2);
        QVERIFY(top + linesHeight(text->lineCount()) <= grid.height());
        QVERIFY(top + linesHeight(text->lineCount() + 1) > grid.height());
        // Restyled or retranslated, the list builds its render's items anew;
        // they keep the cell's lines.
        const int lines = text->lineCount();
        for (const QEvent::Type type : {QEvent::Type(OrvAbstractItemView::StylesAppliedEvent), QEvent::LanguageChange}) {
            QEvent renewed(type);
            QCoreApplication::sendEvent(list, &renewed);
            text = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("text")));
            QVERIFY(text);
            QCOMPARE(text->lineCount(), lines);
        }

        // A family's long names are said whole, their words unbroken, and
        // four cells fit the safe area's width.
        QVERIFY(4 * grid.width() <= size.width() * 9 / 10);
        QStandardItemModel profiles;
        const QStringList names{QStringLiteral("Вечернее кино для бабушки и дедушки"), QStringLiteral("Дети и мультфильмы")};
        for (const QString &name : names)
            profiles.appendRow(new QStandardItem(name));
        window.setProfileModel(&profiles);
        PaintRecorder recorder(list->size());
        list->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
        QStringList drawn;
        for (const PaintCommand &command : recorder.commands(PaintCommand::Text))
            drawn << command.text.trimmed();
        QCOMPARE(drawn.join(QLatin1Char(' ')), names.join(QLatin1Char(' ')));
    }

    void tabLeavesForTheParent()
    {
        QStandardItemModel profiles;
        QWidget screen;
        screen.setFocusPolicy(Qt::StrongFocus);
        screen.resize(1280, 720);
        auto *window = new ExposedProfileWindow(&screen);
        window->resize(screen.size());
        profiles.appendRow(new QStandardItem(QStringLiteral("Основной")));
        window->setProfileModel(&profiles);
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        window->setFocus();
        QTRY_VERIFY(window->profileList()->hasFocus());
        WindowKeys::press(window, Qt::Key_Tab);
        QTRY_VERIFY(screen.hasFocus());
        window->setFocus();
        QTRY_VERIFY(window->profileList()->hasFocus());
        WindowKeys::press(window, Qt::Key_Backtab);
        QTRY_VERIFY(screen.hasFocus());

        // Alone, Tab is not taken.
        ExposedProfileWindow alone;
        QVERIFY(!alone.focusNextPrevChild(true));
    }
};

QTEST_MAIN(tst_OrvZuUserProfileWindow)
#include "tst_orvzuuserprofilewindow.moc"
