#include "windowkeys.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvstylemanager.h"
#include "widgets/windows/orvzuquestionarywidget.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QTest>

// Answer rows of one height, drawn as nothing.
class QuestionaryRowRender : public OrvRender
{
public:
    using OrvRender::OrvRender;
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return QSize(300, 50); }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override {}
};

static OrvListView *questionaryAnswerList(QStandardItemModel *model)
{
    auto *list = new OrvListView;
    list->setItemRender(new QuestionaryRowRender(list));
    list->setModel(model);
    return list;
}

class tst_OrvZuQuestionaryWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pagesAndFocus()
    {
        QStandardItemModel answers;
        for (const char *text : {"Да", "Нет", "Not sure yet"})
            answers.appendRow(new QStandardItem(QString::fromUtf8(text)));
        QWidget top;
        top.resize(1000, 600);
        auto *form = new OrvZuQuestionaryWidget(&top);
        form->setGeometry(top.rect());
        OrvListView *first = questionaryAnswerList(&answers);
        OrvListView *second = questionaryAnswerList(&answers);
        form->setView(0, first);
        form->setView(1, second);
        form->setActiveButtons({OrvZuStandardButtons::QUESTIONARY_PREVIOUS, OrvZuStandardButtons::QUESTIONARY_NEXT},
                               OrvZuStandardButtons::QUESTIONARY_NEXT);
        QCOMPARE(form->buttonBox()->currentButton(), int(OrvZuStandardButtons::QUESTIONARY_NEXT));
        form->setCurrentView(0);
        QSignalSpy answered(form, &OrvZuQuestionaryWidget::answerActivated);
        QSignalSpy pressed(form, &OrvZuQuestionaryWidget::buttonPressed);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        form->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QVERIFY(first->isVisible());
        QVERIFY(!second->isVisible());

        // Down leaves the page for the buttons, Up returns.
        // The list takes Down until its last row.
        for (int i = 0; i <= answers.rowCount() && !form->buttonBox()->hasFocus(); ++i)
            WindowKeys::press(form, Qt::Key_Down);
        QTRY_VERIFY(form->buttonBox()->hasFocus());
        QCOMPARE(form->focusTarget(), OrvZuQuestionaryWidget::ButtonsFocus);
        WindowKeys::press(form, Qt::Key_Return);
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(OrvZuStandardButtons::QUESTIONARY_NEXT));
        // The next page keeps the focus where it was.
        form->setCurrentView(1);
        QVERIFY(second->isVisible());
        QVERIFY(!first->isVisible());
        QTRY_VERIFY(form->buttonBox()->hasFocus());
        WindowKeys::press(form, Qt::Key_Up);
        QTRY_VERIFY(second->hasFocus());
        QCOMPARE(form->focusTarget(), OrvZuQuestionaryWidget::PageFocus);
        WindowKeys::press(form, Qt::Key_Return);
        QTRY_COMPARE(answered.count(), 1);
        form->setCurrentView(0);
        QTRY_VERIFY(first->hasFocus());
        QVERIFY(!second->isVisible());
        form->updateFocus(OrvZuQuestionaryWidget::ButtonsFocus);
        QTRY_VERIFY(form->buttonBox()->hasFocus());
        // A number without a page changes nothing.
        form->setCurrentView(7);
        QCOMPARE(form->currentView(), 0);
        QVERIFY(first->isVisible());
    }

    void answerAreaGeometry()
    {
        QWidget top;
        top.resize(1000, 600);
        auto *form = new OrvZuQuestionaryWidget(&top);
        QSignalSpy updated(form, &OrvZuQuestionaryWidget::geometryUpdated);
        auto *page = new QWidget;
        form->setView(0, page);
        form->setCurrentView(0);
        form->setActiveButtons({OrvZuStandardButtons::QUESTIONARY_OK}, OrvZuStandardButtons::QUESTIONARY_OK);
        form->setGeometry(top.rect());
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QTRY_VERIFY(!updated.isEmpty());
        QCOMPARE(updated.last().first().toRect(), form->answerRect());
        QCOMPARE(page->geometry(), form->answerRect());
        const QRect before = form->answerRect();
        QVERIFY(before.left() > form->coverRect().right());
        QVERIFY(before.bottom() < form->buttonBox()->geometry().top());

        const int count = updated.count();
        form->setCaptionText(QStringLiteral("Как вы оцениваете качество изображения на каналах в высоком разрешении? "
                                            "How do you rate the picture of the high definition channels?"));
        QCOMPARE(updated.count(), count + 1);
        const QRect after = updated.last().first().toRect();
        QVERIFY(after.top() > before.top());
        QCOMPARE(page->geometry(), after);
        // The same geometry again is not announced.
        form->setCaptionText(form->captionText());
        QCOMPARE(updated.count(), count + 1);
    }

    // The styled spacing sets the gaps beside the cover and around the
    // answer area: a small screen's narrower gaps leave the answers room.
    void answerAreaKeepsTheStyledSpacing()
    {
        QWidget top;
        top.resize(620, 448);
        auto *form = new OrvZuQuestionaryWidget(&top);
        form->setView(0, new QWidget);
        form->setCurrentView(0);
        form->setCaptionText(QStringLiteral("Как часто вы смотрите фильмы в высоком разрешении?"));
        form->setActiveButtons({OrvZuStandardButtons::QUESTIONARY_OK}, OrvZuStandardButtons::QUESTIONARY_OK);
        form->setGeometry(top.rect());
        QVERIFY(form->setProperty("spacing", 16));
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        const QRect answer = form->answerRect();
        QCOMPARE(answer.left(), form->coverRect().right() + 1 + 16);
        QCOMPARE(answer.bottom() + 1 + 16, form->buttonBox()->geometry().top());
        QCOMPARE(answer.top(), form->findChild<QLabel *>(QStringLiteral("OrvZuQuestionaryWidget_Caption"))->geometry().bottom() + 1 + 16);
    }

    // Three buttons wider than the text column keep their captions: the
    // row takes the card's width under the cover.
    void wideButtonsTakeTheCardsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wholeWidth");
        QTest::newRow("narrow card") << 560 << true;
        QTest::newRow("wide card") << 1100 << false;
    }

    void wideButtonsTakeTheCardsWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, wholeWidth);
        QWidget top;
        top.resize(width, 450);
        auto *form = new OrvZuQuestionaryWidget(&top);
        form->setView(0, new QWidget);
        form->setCurrentView(0);
        form->setActiveButtons({OrvZuStandardButtons::QUESTIONARY_HELP, OrvZuStandardButtons::QUESTIONARY_NEXT,
                                OrvZuStandardButtons::QUESTIONARY_FINISH},
                               OrvZuStandardButtons::QUESTIONARY_NEXT);
        OrvButtonBox *box = form->buttonBox();
        box->setButtonMinimumWidth(144);
        box->setSpacing(16);
        form->setGeometry(top.rect());
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        const QRect answers = form->answerRect();
        QCOMPARE(box->geometry().left() < answers.left(), wholeWidth);
        QVERIFY(box->geometry().top() > form->coverRect().bottom());
        // Every caption whole.
        QVERIFY(box->sizeHint().width() <= box->width());
        for (int i = 0; i < box->buttonCount(); ++i)
            QVERIFY(box->buttonRect(i).right() <= box->contentsRect().right());
    }

    void coverFollowsTheStyle()
    {
        OrvZuQuestionaryWidget form;
        form.resize(1000, 600);
        form.setProperty("placeholderTopColor", QColor(QStringLiteral("#3a4450")));
        form.setProperty("placeholderBottomColor", QColor(QStringLiteral("#161b22")));
        form.setProperty("questionaryCoverPlaceHolder", QStringLiteral(":/style/pix/placeholder.png"));
        form.setProperty("coverSize", QSize(180, 250));
        QEvent styled{QEvent::Type(OrvStyleManager::RelayoutEvent)};
        QCoreApplication::sendEvent(&form, &styled);
        const OrvImageDecorator *cover = form.coverPlaceholder();
        QCOMPARE(cover->imageUrl(), QStringLiteral(":/style/pix/placeholder.png"));
        QCOMPARE(cover->size(), QSize(180, 250));
        const QGradient *gradient = cover->backgroundBrush().gradient();
        QVERIFY(gradient);
        QCOMPARE(gradient->stops().first().second, QColor(QStringLiteral("#3a4450")));
        QCOMPARE(gradient->stops().last().second, QColor(QStringLiteral("#161b22")));
        QCOMPARE(form.coverRect().size(), QSize(180, 250));
        form.setImageUrl(QStringLiteral("http://127.0.0.1:9/covers/poll.png"));
        QCOMPARE(form.imageUrl(), QStringLiteral("http://127.0.0.1:9/covers/poll.png"));
    }
};

QTEST_MAIN(tst_OrvZuQuestionaryWidget)
#include "tst_orvzuquestionarywidget.moc"
