// The Wi-Fi login dialog over a list model: its three shapes, its buttons
// and what they emit, and the hourglass that refuses a second connect.

#include "settings/system/orvwifilogindialog.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcirclehourglass.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzucombobox.h"

#include "orvlogcapture.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

enum Row { Configured, Announced, Hidden };

QList<int> ids(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    QList<int> out;
    for (auto id : buttons)
        out << int(id);
    return out;
}

QList<int> buttonIds(OrvButtonBox *box)
{
    QList<int> out;
    for (int id = 0; id < OrvZuStandardButtons::ButtonCount; ++id) {
        if (box->containsButton(id))
            out << id;
    }
    std::sort(out.begin(), out.end(), [box](int a, int b) { return box->indexOfButton(a) < box->indexOfButton(b); });
    return out;
}

} // namespace

class tst_OrvWiFiLoginDialog : public QObject
{
    Q_OBJECT

    QWidget top;
    QStandardItemModel model;
    std::unique_ptr<OrvWiFiLoginDialog> dialog;

    void addRow(const QString &name, const QString &password, bool hidden, bool configured)
    {
        auto *item = new QStandardItem(name);
        item->setData(password, OrvWiFiLoginDialog::PasswordRole);
        item->setData(hidden, OrvWiFiLoginDialog::HiddenRole);
        item->setData(configured, OrvWiFiLoginDialog::ConfiguredRole);
        model.appendRow(item);
    }

private Q_SLOTS:
    void initTestCase()
    {
        addRow(QStringLiteral("Дом 5G"), QStringLiteral("stored"), false, true);
        addRow(QStringLiteral("Cafe \"Guest\""), QStringLiteral("pw"), false, false);
        addRow(QStringLiteral("HIDDEN"), QString(), true, false);
        top.resize(1280, 720);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
    }
    void init()
    {
        dialog.reset(new OrvWiFiLoginDialog(&top));
        dialog->resize(600, 400);
        dialog->show();
    }
    void cleanup() { dialog.reset(); }

    void shapes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("authShown");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("header");
        using B = OrvZuStandardButtons;
        QTest::newRow("configured") << int(Configured) << true << "Дом 5G" << "stored" << false
                                    << ids({B::CONNECT_NETWORK, B::FORGET_NETWORK, B::CLOSE}) << "buttons" << "Дом 5G";
        QTest::newRow("announced") << int(Announced) << false << "Cafe \"Guest\"" << "pw" << false
                                   << ids({B::CONNECT_NETWORK, B::CLOSE}) << "password" << "Cafe \"Guest\"";
        QTest::newRow("hidden") << int(Hidden) << false << "" << "" << true << ids({B::CONNECT_NETWORK, B::CLOSE}) << "login"
                                << "WIFI_INPUT_HEADER";
    }
    void shapes()
    {
        QFETCH(int, row);
        QFETCH(bool, configured);
        // Whatever the dialog showed before does not leak into the next shape.
        dialog->setWiFiModelIndex(model.index(Configured, 0));
        dialog->setApplyHourglassEnabled(true);
        dialog->setWiFiModelIndex(model.index(row, 0));

        QCOMPARE(dialog->isConfigured(), configured);
        // A visible network's name heads the dialog; a hidden one has none yet.
        QTEST(dialog->headerText(), "header");
        QCOMPARE(dialog->networkTitle(), dialog->headerText());
        QCOMPARE(dialog->infoLabel()->isVisible(), configured);
        QCOMPARE(dialog->loginEdit()->isVisible(), !configured);
        QCOMPARE(dialog->passwordEdit()->isVisible(), !configured);
        QTEST(dialog->loginEdit()->text(), "login");
        QTEST(dialog->passwordEdit()->text(), "password");
        QTEST(dialog->authenticationBox()->isVisible(), "authShown");
        QTEST(buttonIds(dialog->buttonBox()), "buttons");
        QVERIFY(!dialog->hourglass()->isVisible());
        QVERIFY(dialog->buttonBox()->isButtonEnabled(OrvZuStandardButtons::CONNECT_NETWORK));
        QFETCH(QString, focus);
        QWidget *expected = focus == QLatin1String("buttons") ? static_cast<QWidget *>(dialog->buttonBox())
                            : focus == QLatin1String("login") ? static_cast<QWidget *>(dialog->loginEdit())
                                                              : static_cast<QWidget *>(dialog->passwordEdit());
        QTRY_COMPARE(QApplication::focusWidget(), expected);
    }

    // A name longer than the header's line ends in "…" within it.
    void longNameElided()
    {
        const QString name = QStringLiteral("Библиотека имени Н. А. Некрасова, читальный зал, второй этаж");
        QStandardItemModel rows;
        rows.appendRow(new QStandardItem(name));
        dialog->resize(400, 300);
        dialog->setWiFiModelIndex(rows.index(0, 0));
        QCOMPARE(dialog->headerText(), name);
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("OrvWiFiLoginDialog_HeaderLabel"));
        QVERIFY(label);
        QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QVERIFY(dialog->contentsRect().contains(label->geometry()));
    }

    void invalidIndexChangesNothing()
    {
        dialog->setWiFiModelIndex(model.index(Announced, 0));
        dialog->setHeaderText(QStringLiteral("kept"));
        dialog->setWiFiModelIndex(QModelIndex());
        QCOMPARE(dialog->headerText(), QStringLiteral("kept"));
        QCOMPARE(dialog->loginEdit()->text(), QStringLiteral("Cafe \"Guest\""));
    }

    void connectEmitsCredentials_data()
    {
        QTest::addColumn<int>("authRow");
        QTest::addColumn<int>("authType");
        QTest::newRow("OPEN") << 0 << 0;
        QTest::newRow("WEP") << 1 << 1;
        QTest::newRow("WPA PSK") << 2 << 4;
        QTest::newRow("WPA2 PSK") << 3 << 6;
    }
    void connectEmitsCredentials()
    {
        QFETCH(int, authRow);
        QSignalSpy credentials(dialog.get(), &OrvWiFiLoginDialog::authorizationWifiRequired);
        QSignalSpy stored(dialog.get(), &OrvWiFiLoginDialog::connectToWifiClicked);
        dialog->setWiFiModelIndex(model.index(Hidden, 0));
        // Preparing the dialog keeps the authentication row chosen last.
        QCOMPARE(dialog->authenticationBox()->currentIndex(), 0);
        dialog->authenticationBox()->setCurrentIndex(authRow);
        dialog->setWiFiModelIndex(model.index(Hidden, 0));
        QCOMPARE(dialog->authenticationBox()->currentIndex(), authRow);
        dialog->setLogin(QStringLiteral("Typed\tname"));
        dialog->passwordEdit()->setText(QStringLiteral("secret"));

        dialog->onButtonPressed(OrvZuStandardButtons::CONNECT_NETWORK);
        QCOMPARE(credentials.size(), 1);
        QCOMPARE(credentials.first().at(0).toString(), QStringLiteral("Typed\tname"));
        QCOMPARE(credentials.first().at(1).toString(), QStringLiteral("secret"));
        QTEST(credentials.first().at(2).toInt(), "authType");
        QCOMPARE(stored.size(), 0);
        QVERIFY(dialog->hourglass()->isVisible());
        QVERIFY(!dialog->buttonBox()->isButtonEnabled(OrvZuStandardButtons::CONNECT_NETWORK));
        dialog->authenticationBox()->setCurrentIndex(0);
    }

    void secondConnectRefusedWhileWaiting()
    {
        QSignalSpy stored(dialog.get(), &OrvWiFiLoginDialog::connectToWifiClicked);
        QSignalSpy credentials(dialog.get(), &OrvWiFiLoginDialog::authorizationWifiRequired);
        dialog->setWiFiModelIndex(model.index(Configured, 0));
        dialog->onButtonPressed(OrvZuStandardButtons::CONNECT_NETWORK);
        QCOMPARE(stored.size(), 1);
        OrvLogCapture log;
        dialog->onButtonPressed(OrvZuStandardButtons::CONNECT_NETWORK);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(credentials.size(), 0);
        QVERIFY(log.contains(QStringLiteral("\"Дом 5G\" Wait wifi connection!")));
        // A failed join hides the hourglass: connecting works again.
        dialog->setApplyHourglassEnabled(false);
        dialog->onButtonPressed(OrvZuStandardButtons::CONNECT_NETWORK);
        QCOMPARE(stored.size(), 2);
    }

    void forgetAndClose()
    {
        QSignalSpy forget(dialog.get(), &OrvWiFiLoginDialog::forgetButtonClicked);
        QSignalSpy rejected(dialog.get(), &QDialog::rejected);
        dialog->setWiFiModelIndex(model.index(Configured, 0));
        dialog->onButtonPressed(OrvZuStandardButtons::FORGET_NETWORK);
        QCOMPARE(forget.size(), 1);
        dialog->onButtonPressed(OrvZuStandardButtons::Ok);
        QCOMPARE(rejected.size(), 0);
        dialog->setApplyHourglassEnabled(true);
        dialog->onButtonPressed(OrvZuStandardButtons::CLOSE);
        QCOMPARE(rejected.size(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(dialog->hourglass()->isHidden());
    }
};

QTEST_MAIN(tst_OrvWiFiLoginDialog)
#include "tst_orvwifilogindialog.moc"
