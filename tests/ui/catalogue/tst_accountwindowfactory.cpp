#include "catalogue/accountwindowfactory.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "resources/orvresourcepaths.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/orvzulogindialog.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/zumultilangugetextbrowserwindow.h"

#include "teststbbase.h"

#include "dialogkeys.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTranslator>
#include <QtWidgets/QLabel>
#include <QTest>

namespace {

// Answers every id of the login dialog's context with a marked text, as a
// loaded language file would.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "OrvZuLoginDialog") != 0)
            return QString();
        return QStringLiteral("de:") + QLatin1String(sourceText);
    }
    bool isEmpty() const override { return false; }
};

QLabel *label(OrvZuLoginDialog *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name));
}

} // namespace

class LoginReceiver : public QObject
{
    Q_OBJECT
public:
    QList<QStringList> calls;
    OrvZuLoginDialog *dialog = nullptr;
public Q_SLOTS:
    void onLogin(const QString &login, const QString &password)
    {
        calls.append({login, password});
        // The second try logs in; the first is refused like the platform does.
        if (calls.size() == 2)
            dialog->accept();
        else
            dialog->clearPassword();
    }
};

class tst_AccountWindowFactory : public QObject
{
    Q_OBJECT

    QWidget *window = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        window = new QWidget;
        window->setGeometry(0, 0, 1280, 720);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanupTestCase() { delete window; }

    void loginDialogIsHiddenAndCentred()
    {
        OrvZuLoginDialog *dialog = createLoginDialog(window);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->parentWidget(), window);
        QCOMPARE(customAlignment(dialog), Qt::Alignment(Qt::AlignCenter));
        setupAuthorizationDialog(dialog);
        // A long header grows the dialog; it stays at the centre.
        dialog->setHeaderText(QStringLiteral("AUTHORIZATION_DIALOG_INCORRECT_DATA Неверный логин или пароль. "
                                             "Проверьте данные договора и попробуйте ещё раз."));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect geometry = dialog->geometry();
        QVERIFY(geometry.width() >= dialog->minimumSizeHint().width());
        QVERIFY(geometry.height() >= dialog->minimumSizeHint().height());
        QVERIFY(geometry.width() < window->width());
        QVERIFY(qAbs(geometry.center().x() - window->geometry().center().x()) <= 1);
        QVERIFY(qAbs(geometry.center().y() - window->geometry().center().y()) <= 1);
        const int shortHeight = geometry.height();
        dialog->setHeaderText(QStringLiteral("AUTHORIZATION_DIALOG_INCORRECT_DATA ") + QString(600, QLatin1Char('x')).replace(
                                  QStringLiteral("xxxxxxxxxx"), QStringLiteral("слово ")));
        QTRY_VERIFY(dialog->height() > shortHeight);
        QTRY_VERIFY(qAbs(dialog->geometry().center().y() - window->geometry().center().y()) <= 1);
        delete dialog;
    }

    void authorizationTextsFollowTheLanguage()
    {
        OrvZuLoginDialog *dialog = createLoginDialog(window);
        setupAuthorizationDialog(dialog);
        QCOMPARE(dialog->headerText(), QStringLiteral("AUTHORIZATION_DIALOG_HEADER"));
        QCOMPARE(label(dialog, "OrvZuLoginDialog_LoginLabel")->text(), QStringLiteral("LOGIN"));
        QCOMPARE(label(dialog, "OrvZuLoginDialog_PasswordLabel")->text(), QStringLiteral("PASSWORD"));
        QVERIFY(!dialog->rejectKeysEnabled());
        QCOMPARE(dialog->buttonBox()->buttonCount(), 1);
        QVERIFY(dialog->buttonBox()->containsButton(OrvZuStandardButtons::Ok));

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        setupAuthorizationDialog(dialog);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dialog->headerText(), QStringLiteral("de:AUTHORIZATION_DIALOG_HEADER"));
        QCOMPARE(label(dialog, "OrvZuLoginDialog_LoginLabel")->text(), QStringLiteral("de:LOGIN"));
        QCOMPARE(label(dialog, "OrvZuLoginDialog_PasswordLabel")->text(), QStringLiteral("de:PASSWORD"));
        QCOMPARE(dialog->buttonBox()->buttonCount(), 1);
        setupAuthorizationDialog(nullptr); // nothing to set up
        delete dialog;
    }

    // With the program's style at either size, a short field label stays
    // on one line: the dialog widens for it rather than leave its last word
    // alone under it, though the header's text is shorter.
    void fieldLabelKeepsToOneLine_data()
    {
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("HD") << true << QSize(1280, 720);
        QTest::newRow("SD") << false << QSize(720, 576);
    }
    void fieldLabelKeepsToOneLine()
    {
        QFETCH(bool, hd);
        QFETCH(QSize, screen);
        QWidget root;
        root.resize(screen);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        OrvZuLoginDialog *dialog = createLoginDialog(&root);
        setupAuthorizationDialog(dialog);
        dialog->setHeaderText(QStringLiteral("Вход в личный кабинет"));
        dialog->setLoginLabelText(QStringLiteral("Логин (номер лицевого счёта)"));
        OrvStyleManager manager;
        manager.addObjectRoot(&root);
        QVERIFY(manager.loadStyle(OrvResourcePaths::coreStylePrefix(hd) + QStringLiteral("data/style.xml")));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QLabel *login = label(dialog, "OrvZuLoginDialog_LoginLabel");
        const QFontMetrics metrics(login->font());
        QTRY_VERIFY2(metrics.boundingRect(login->contentsRect(), Qt::TextWordWrap, login->text()).height()
                         < 2 * metrics.lineSpacing(),
                     qPrintable(QString::number(login->width())));
        QVERIFY(dialog->width() < root.width());
    }

    // Only a login leaves the authorization dialog: the reject keys do
    // nothing, Return in the password field and the Ok button confirm.
    void onlyALoginLeavesTheDialog()
    {
        OrvZuLoginDialog *dialog = createLoginDialog(window);
        setupAuthorizationDialog(dialog);
        LoginReceiver receiver;
        receiver.dialog = dialog;
        dialog->setConfirmCallback(OrvCallback(&receiver, "onLogin"));
        dialog->reset();

        DialogKeys keys(dialog);
        keys.then([dialog] { QVERIFY(dialog->loginEdit()->hasFocus()); });
        keys.key(Qt::Key_Escape).key(Qt::Key_Home).key(Orv::Key_Back);
        keys.then([dialog] { QVERIFY(dialog->isVisible()); });
        keys.type("anna").key(Qt::Key_Down).type("12ab").key(Qt::Key_Return);
        keys.then([dialog] {
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->passwordEdit()->text(), QString());
            QVERIFY(dialog->passwordEdit()->hasFocus());
        });
        // The second try goes through the Ok button, the row's only one.
        keys.type("34").key(Qt::Key_Down);
        keys.then([dialog] { QVERIFY(dialog->buttonBox()->hasFocus()); });
        keys.key(Qt::Key_Return);
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QVERIFY(keys.done());
        QCOMPARE(receiver.calls, (QList<QStringList>{{"anna", "12ab"}, {"anna", "34"}}));
        delete dialog;
    }

    void twoOfferWindowFitsTheScreen_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QSize>("size");
        QTest::newRow("SD576") << int(OrvStb::SD576) << QSize(600, 450);
        QTest::newRow("HD720") << int(OrvStb::HD720) << QSize(1000, 600);
        QTest::newRow("HD1080") << int(OrvStb::HD1080) << QSize(1000, 600);
    }
    void twoOfferWindowFitsTheScreen()
    {
        QFETCH(int, resolution);
        QFETCH(QSize, size);
        TestStbBase stb;
        stb.resolution = OrvStb::GraphicResolution(resolution);
        auto *offer = createTwoOfferWindow(window);
        QCOMPARE(offer->parentWidget(), window);
        QVERIFY(!offer->isWindow());
        QCOMPARE(offer->size(), size);
        QCOMPARE(offer->contentsMargins(), QMargins(30, 30, 10, 30));
        QCOMPARE(offer->frameWidth(), 5);
        QVERIFY(offer->autoFillBackground());
        QCOMPARE(offer->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(customAlignment(offer), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(offer->geometry().center(), window->rect().center());
        delete offer;
    }

    void iconHintDelays_data()
    {
        QTest::addColumn<QVariant>("hide");
        QTest::addColumn<QVariant>("show");
        QTest::addColumn<int>("hideDelay");
        QTest::addColumn<int>("showDelay");
        QTest::addColumn<int>("warnings");
        QTest::newRow("defaults") << QVariant() << QVariant() << 5000 << 10000 << 0;
        QTest::newRow("configured") << QVariant(QStringLiteral("2500")) << QVariant(7000) << 2500 << 7000 << 0;
        // A zero delay would show and hide on every turn of the event loop.
        QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << QVariant(QStringLiteral("")) << 5000
                                      << 10000 << 2;
        QTest::newRow("zero and negative") << QVariant(0) << QVariant(QStringLiteral("-40")) << 5000 << 10000 << 2;
    }
    void iconHintDelays()
    {
        QFETCH(QVariant, hide);
        QFETCH(QVariant, show);
        QFETCH(int, warnings);
        OrvLog::instance()->setLogLevel(OrvLog::Warning);
        OrvLog::instance()->setLogModules(OrvLog::Modules(OrvLog::Gui));
        OrvConfig *config = OrvConfig::instance();
        config->insert(QStringLiteral("UI"), QStringLiteral("iconHintHideDelay"), hide);
        config->insert(QStringLiteral("UI"), QStringLiteral("iconHintShowDelay"), show);
        for (int i = 0; i < warnings; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("IconHint.*no positive number")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("IconHint")));
        OrvZuIconHint *hint = createIconHint(window, Qt::AlignRight | Qt::AlignBottom);
        QCOMPARE(hint->parentWidget(), window);
        QTEST(hint->hideDelay(), "hideDelay");
        QTEST(hint->showDelay(), "showDelay");
        QVERIFY(hint->repeat());
        QVERIFY(hint->shouldBeShownWhenWindowActivated());
        QCOMPARE(hint->alignment(), Qt::AlignRight | Qt::AlignBottom);
        delete hint;
    }
};

QTEST_MAIN(tst_AccountWindowFactory)
#include "tst_accountwindowfactory.moc"
