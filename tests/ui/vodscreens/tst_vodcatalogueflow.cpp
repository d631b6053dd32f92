// From the VOD menu to a movie card by keys, as the user goes: OK on
// "MOVIES" opens "Video" in its category column; Down to a genre and OK
// show its films; OK on a film opens its card.

#include "vodscreenrig.h"

#include "vodscreens/categoriesbindingmodel.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

using Zu::Vod::Presentation::CategoriesBindingModel;

class tst_VodCatalogueFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuToMovieCard()
    {
        VodScreenRig rig;
        QVERIFY(rig.start());
        QVERIFY(rig.buildScreens());
        OrvZuMovieMenuModule *menu = rig.menu();
        Zu::MovieModule *video = rig.movies();
        QVERIFY(menu && video);

        QVERIFY(rig.modules()->activateModule(QStringLiteral("VideoMenu")));
        QTRY_VERIFY(menu->menuWindow()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(menu->menuWindow()->currentIndex().data(OrvZuMenuModule::ModuleNameRole).toString(), QStringLiteral("Video"));
        rig.press(Qt::Key_Return);
        QTRY_COMPARE(rig.modules()->activeModuleName(), QStringLiteral("Video"));
        OrvZuCategorizedContentWindow *window = video->window();
        QTRY_VERIFY(window->categoryPanel()->isAncestorOf(QApplication::focusWidget()));

        // Down to the first genre, then OK.
        QAbstractItemModel *categories = window->categoryModel();
        int genreRow = -1;
        for (int row = 0; row < categories->rowCount() && genreRow < 0; ++row) {
            bool number = false;
            categories->index(row, 0).data(CategoriesBindingModel::IdRole).toString().toInt(&number);
            if (number)
                genreRow = row;
        }
        QVERIFY(genreRow > 0);
        const QString genre = categories->index(genreRow, 0).data(CategoriesBindingModel::IdRole).toString();
        const int films = categories->index(genreRow, 0).data(CategoriesBindingModel::CountRole).toInt();
        QVERIFY(films >= 2);
        QCOMPARE(window->currentCategoryIndex().row(), 0);
        for (int row = 0; row < genreRow; ++row)
            rig.press(Qt::Key_Down);
        rig.press(Qt::Key_Return);
        QCOMPARE(video->currentCategoryId().toString(), genre);
        QCOMPARE(video->controller()->currentState(), int(Zu::BaseMovieModule::ContentState));
        QAbstractItemModel *rows = window->modelOfActiveView();
        QVERIFY(rows);
        QTRY_COMPARE(rows->rowCount(), films);
        for (int row = 0; row < rows->rowCount(); ++row) {
            const int id = rows->index(row, 0).data(Zu::BaseMovieModule::RowIdRole).toInt();
            QVERIFY(rig.vod.routes.movies.value(id).vectors.value("genres").contains(genre.toInt()));
        }

        // OK on the first film: its card.
        const QModelIndex film = window->currentContentIndex();
        QCOMPARE(film.row(), 0);
        const int movieId = film.data(Zu::BaseMovieModule::RowIdRole).toInt();
        rig.press(Qt::Key_Return);
        QCOMPARE(video->controller()->currentState(), int(Zu::BaseMovieModule::DetailsState));
        auto *card = window->findChild<OrvZuMovieDetailsWindow *>();
        QVERIFY(card);
        QTRY_VERIFY(card->isVisible());
        const QModelIndex shown = window->currentContentIndex();
        QCOMPARE(shown.data(Zu::BaseMovieModule::RowIdRole).toInt(), movieId);
        QCOMPARE(shown.data().toString(), QString::fromUtf8(rig.vod.routes.movies.value(movieId).fields.value("name")));

        // Back closes the card, back again returns to the column.
        rig.press(0x0101000C);
        QCOMPARE(video->controller()->currentState(), int(Zu::BaseMovieModule::ContentState));
        rig.press(0x0101000C);
        QTRY_VERIFY(window->categoryPanel()->isAncestorOf(QApplication::focusWidget()));
    }
};

QTEST_MAIN(tst_VodCatalogueFlow)
#include "tst_vodcatalogueflow.moc"
