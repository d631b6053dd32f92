#include "tvscreens/widgets/orvzuugcdetailswindow.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvmultilinetext.h"
#include "toolkit/orvprogressbarrenderitem.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvsimplescrollarea.h"
#include "toolkit/orvtextlayout.h"
#include "widgets/orvzudetailswindow_p.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtCore/QPersistentModelIndex>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

namespace {

enum UploadRole {
    UploadNameRole = 0,
    UploadSizeRole = 2,
    UploadDateRole = 3,
    UploadDescriptionRole = 4,
    UploadStateChangedRole = 9,
    UploadRunningRole = 10,
    UploadProgressRole = 11,
    UploadImageRole = 12,
    UploadViewableRole = 13,
    UploadRestartableRole = 14,
    UploadStateTextRole = 15
};

const int UploadNameLines = 2;
const int UploadCaptionGap = 10;
const int UploadSizeGap = 5;
const int UploadStateGap = 10;
const int UploadDateGap = 5;

} // namespace

class OrvZuUGCDetailswindowPrivate : public OrvZuDetailsWindowPrivate
{
    Q_DECLARE_PUBLIC(OrvZuUGCDetailswindow)
public:
    void initUpload();
    void relayout() override;
    void setupButtons(const QModelIndex &index);
    void setPaletteText(OrvMultilineText *text, const QString &value, QPalette::ColorRole role);
    void refreshPaletteTexts();
    bool isRunning() const { return uploadIndex.isValid() && uploadIndex.data(UploadRunningRole).toBool(); }

    QPersistentModelIndex uploadIndex;
    QMetaObject::Connection fieldConnection;
    OrvProgressBarRenderItem progressBar{UploadProgressRole, QPalette::Highlight, QPalette::Mid};
    OrvMultilineText nameText;
    OrvMultilineText captionText;
    OrvMultilineText stateText;
    OrvMultilineText sizeText;
    OrvMultilineText dateText;
    OrvMultilineText descriptionText;
    QFont headerFont;
    int progressBarHeight = 0;
    int keyHintHeight = 0;
    // Whole lines of the description that fit above the buttons.
    int descriptionHeight = 0;
};

void OrvZuUGCDetailswindowPrivate::initUpload()
{
    Q_Q(OrvZuUGCDetailswindow);
    q->setObjectName(QStringLiteral("OrvZuUGCDetailswindow"));
    // The window draws the name and the texts itself.
    nameLabel->hide();
    scrollArea->hide();
    for (OrvMultilineText *text : {&nameText, &captionText, &stateText, &sizeText, &dateText, &descriptionText}) {
        text->setParentWidget(q);
        text->setFont(q->font());
    }
    headerFont = q->font();
    nameText.setFont(headerFont);
    progressBar.setCornerRadius(0);
}

void OrvZuUGCDetailswindowPrivate::setPaletteText(OrvMultilineText *text, const QString &value, QPalette::ColorRole role)
{
    Q_Q(OrvZuUGCDetailswindow);
    QTextLayout::FormatRange range;
    range.start = 0;
    range.length = int(value.size());
    range.format.setForeground(q->palette().brush(q->palette().currentColorGroup(), role));
    text->setText(value);
    text->setAdditionalFormats({range});
    // Formats take effect on the next layout.
    text->relayout();
}

void OrvZuUGCDetailswindowPrivate::refreshPaletteTexts()
{
    Q_Q(OrvZuUGCDetailswindow);
    setPaletteText(&captionText, OrvZuUGCDetailswindow::tr("FILE_SIZE:"), QPalette::Mid);
    setPaletteText(&stateText, stateText.text(), QPalette::Mid);
    q->update();
}

void OrvZuUGCDetailswindowPrivate::relayout()
{
    Q_Q(OrvZuUGCDetailswindow);
    OrvZuDetailsWindowPrivate::relayout();
    const QRect r = q->contentsRect();
    const int s = contentsSpacing;
    // The buttons at the bottom, beside the poster: the main row over the
    // detail row.
    const int boxWidth = qMax(0, posterRect.left() - s - r.left());
    int bottom = r.top() + r.height();
    // Clear of the key hints' band at the screen's foot: the band never has
    // to leave the bottom, where it would hide the name, to keep the focused
    // button in sight.
    if (keyHintHeight > 0) {
        const QWidget *screen = q->window();
        bottom = qMin(bottom, q->mapFrom(screen, QPoint(0, screen->height() - keyHintHeight)).y());
    }
    for (OrvButtonBox *box : {detailButtonBox, mainButtonBox}) {
        const int h = box->isEmpty() ? 0 : box->sizeHint().height();
        box->setGeometry(r.left(), bottom - h, boxWidth, h);
        bottom -= h + (h ? buttonRowSpacing : 0);
    }

    const int w = qMax(0, r.width() - posterRect.width() - 5 * s);
    nameText.setMaxSize(w, multilineTextHeight(nameText.font(), UploadNameLines));
    nameText.move(r.left(), r.top());
    for (OrvMultilineText *text : {&captionText, &sizeText, &stateText, &dateText})
        text->setMaxSize(w, -1);
    captionText.move(r.left(), r.top() + nameText.maxSize().height() + UploadCaptionGap);
    sizeText.move(r.left(), captionText.bottom() + UploadSizeGap);
    stateText.move(r.left(), sizeText.bottom() + UploadStateGap);
    const int dateTop = stateText.bottom() + UploadDateGap;
    dateText.move(r.left(), dateTop);
    progressBar.setRect(r.left(), dateTop, w, progressBarHeight);
    // The description starts below the date, or below the bar in its place,
    // and is measured from its own top.
    const int slotBottom = qMax(dateText.bottom(), isRunning() ? dateTop + progressBarHeight : dateTop);
    const int descriptionTop = slotBottom + 2 * s;
    const int mainTop = mainButtonBox->isEmpty() ? mainButtonBox->y() + buttonRowSpacing : mainButtonBox->y();
    descriptionHeight = wholeLinesHeight(descriptionText.font(), mainTop - descriptionTop - s);
    // A height below 1 would mean no limit: with no room, nothing is drawn.
    descriptionText.setMaxSize(w, qMax(1, descriptionHeight));
    descriptionText.move(r.left(), descriptionTop);
    q->update();
}

void OrvZuUGCDetailswindowPrivate::setupButtons(const QModelIndex &index)
{
    mainButtonBox->clearButtons();
    detailButtonBox->clearButtons();
    if (index.data(UploadViewableRole).toBool())
        addStandardButton(mainButtonBox, OrvZuStandardButtons::VIEW_NOW);
    const bool running = index.data(UploadRunningRole).toBool();
    addStandardButton(detailButtonBox, OrvZuStandardButtons::UGC_ERASE);
    if (index.data(UploadRestartableRole).toBool() && !running)
        addStandardButton(detailButtonBox, OrvZuStandardButtons::UGC_REUPLOAD);
    if (running)
        addStandardButton(detailButtonBox, OrvZuStandardButtons::CANCEL);
    mainButtonBox->resize(mainButtonBox->sizeHint());
    detailButtonBox->resize(detailButtonBox->sizeHint());
    relayout();
}

OrvZuUGCDetailswindow::OrvZuUGCDetailswindow(QWidget *parent)
    : OrvZuDetailsWindow(*new OrvZuUGCDetailswindowPrivate, parent)
{
    Q_D(OrvZuUGCDetailswindow);
    d->initUpload();
}

OrvZuUGCDetailswindow::~OrvZuUGCDetailswindow() = default;

void OrvZuUGCDetailswindow::setMovieName(const QString &name)
{
    Q_D(OrvZuUGCDetailswindow);
    d->nameText.setText(name);
}

void OrvZuUGCDetailswindow::setSize(const QString &size)
{
    Q_D(OrvZuUGCDetailswindow);
    d->sizeText.setText(size);
}

void OrvZuUGCDetailswindow::setMovieDescription(const QString &description)
{
    Q_D(OrvZuUGCDetailswindow);
    d->descriptionText.setText(description);
}

void OrvZuUGCDetailswindow::setDateTime(const QDateTime &dateTime)
{
    Q_D(OrvZuUGCDetailswindow);
    d->dateText.setText(dateTime.isValid() ? QLocale::c().toString(dateTime.date(), QStringLiteral("dd.MM.yyyy"))
                                           : QString());
}

void OrvZuUGCDetailswindow::setUploadProgress(int)
{
    update(progressBarRect());
}

void OrvZuUGCDetailswindow::clear()
{
    setImageUrl(QString());
    setMovieName(QString());
    setSize(QString());
    setMovieDescription(QString());
    update(progressBarRect());
}

QString OrvZuUGCDetailswindow::movieName() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->nameText.text();
}

QString OrvZuUGCDetailswindow::sizeText() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->sizeText.text();
}

QString OrvZuUGCDetailswindow::fileSizeCaption() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->captionText.text();
}

QString OrvZuUGCDetailswindow::stateText() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->stateText.text();
}

QString OrvZuUGCDetailswindow::dateText() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->dateText.text();
}

QString OrvZuUGCDetailswindow::movieDescription() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->descriptionText.text();
}

QRect OrvZuUGCDetailswindow::nameRect() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->nameText.rect();
}

QRect OrvZuUGCDetailswindow::dateRect() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return QRect(d->dateText.pos(), QSize(d->dateText.maxSize().width(), d->dateText.height()));
}

QRect OrvZuUGCDetailswindow::progressBarRect() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->progressBar.rect();
}

QRect OrvZuUGCDetailswindow::descriptionRect() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return QRect(d->descriptionText.pos(), QSize(d->descriptionText.maxSize().width(), d->descriptionHeight));
}

bool OrvZuUGCDetailswindow::isProgressBarShown() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->isRunning() && d->progressBarHeight > 0;
}

QFont OrvZuUGCDetailswindow::headerFont() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->headerFont;
}

void OrvZuUGCDetailswindow::setHeaderFont(const QFont &font)
{
    Q_D(OrvZuUGCDetailswindow);
    d->headerFont = font;
    d->nameText.setFont(font);
    d->relayout();
}

int OrvZuUGCDetailswindow::progressBarHeight() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->progressBarHeight;
}

void OrvZuUGCDetailswindow::setProgressBarHeight(int height)
{
    Q_D(OrvZuUGCDetailswindow);
    d->progressBarHeight = qMax(0, height);
    d->relayout();
}

int OrvZuUGCDetailswindow::progressBarCornerRadius() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->progressBar.cornerRadius();
}

void OrvZuUGCDetailswindow::setProgressBarCornerRadius(int radius)
{
    Q_D(OrvZuUGCDetailswindow);
    d->progressBar.setCornerRadius(qMax(0, radius));
    update(progressBarRect());
}

int OrvZuUGCDetailswindow::keyHintHeight() const
{
    Q_D(const OrvZuUGCDetailswindow);
    return d->keyHintHeight;
}

void OrvZuUGCDetailswindow::setKeyHintHeight(int height)
{
    Q_D(OrvZuUGCDetailswindow);
    d->keyHintHeight = qMax(0, height);
    d->relayout();
}

void OrvZuUGCDetailswindow::open()
{
    Q_D(OrvZuUGCDetailswindow);
    show();
    raise();
    d->relayout();
    if (d->detailButtonBox->buttonCount() > 0)
        d->detailButtonBox->setCurrentIndex(0);
    (d->mainButtonBox->isEmpty() ? d->detailButtonBox : d->mainButtonBox)->setFocus();
}

void OrvZuUGCDetailswindow::setMovieFieldData(const QModelIndex &index, int role)
{
    Q_D(OrvZuUGCDetailswindow);
    // The model reports every upload's changes: only the one shown counts.
    if (!index.isValid() || index != d->uploadIndex)
        return;
    if (role == UploadProgressRole) {
        update(progressBarRect());
    } else if (role == UploadStateChangedRole) {
        const bool mainFocused = d->mainButtonBox->hasFocus();
        d->setupButtons(index);
        d->setPaletteText(&d->stateText, index.data(UploadStateTextRole).toString(), QPalette::Mid);
        d->relayout();
        // A row that lost its last button hands the focus to the other.
        if (mainFocused && d->mainButtonBox->isEmpty())
            d->detailButtonBox->setFocus();
        update();
    }
}

void OrvZuUGCDetailswindow::paintEvent(QPaintEvent *event)
{
    Q_D(OrvZuUGCDetailswindow);
    OrvZuDetailsWindow::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRectF clip = event->rect();
    d->nameText.draw(&painter, clip);
    if (d->descriptionHeight > 0)
        d->descriptionText.draw(&painter, clip);
    d->captionText.draw(&painter, clip);
    d->sizeText.draw(&painter, clip);
    d->stateText.draw(&painter, clip);
    if (!d->uploadIndex.isValid())
        return;
    if (!d->uploadIndex.data(UploadRunningRole).toBool()) {
        d->dateText.draw(&painter, clip);
    } else if (d->progressBarHeight > 0) {
        OrvRenderOption option;
        option.initFrom(this);
        option.rect = rect();
        d->progressBar.paint(&painter, option, d->uploadIndex);
    }
}

void OrvZuUGCDetailswindow::changeEvent(QEvent *event)
{
    Q_D(OrvZuUGCDetailswindow);
    switch (event->type()) {
    case QEvent::FontChange:
        // The name keeps its header font.
        for (OrvMultilineText *text : {&d->captionText, &d->stateText, &d->dateText, &d->sizeText, &d->descriptionText})
            text->setFont(font());
        d->relayout();
        break;
    case QEvent::PaletteChange:
    case QEvent::LanguageChange:
        if (d->uploadIndex.isValid())
            d->refreshPaletteTexts();
        break;
    default: break;
    }
    OrvZuDetailsWindow::changeEvent(event);
}

void OrvZuUGCDetailswindow::moveEvent(QMoveEvent *event)
{
    Q_D(OrvZuUGCDetailswindow);
    OrvZuDetailsWindow::moveEvent(event);
    // The buttons' room depends on where the window lies on the screen.
    d->relayout();
}

void OrvZuUGCDetailswindow::onContentIndexChanged(const QModelIndex &index)
{
    Q_D(OrvZuUGCDetailswindow);
    // One connection, to the model of the upload shown.
    if (d->fieldConnection)
        disconnect(d->fieldConnection);
    d->fieldConnection = {};
    const QAbstractItemModel *model = index.model();
    if (model && model->metaObject()->indexOfSignal("dataFieldChanged(QModelIndex,int)") >= 0)
        d->fieldConnection = connect(model, SIGNAL(dataFieldChanged(QModelIndex,int)), this,
                                     SLOT(setMovieFieldData(QModelIndex,int)));
    d->uploadIndex = index;

    setImageUrl(index.data(UploadImageRole).toString());
    setMovieName(index.data(UploadNameRole).toString());
    setMovieDescription(index.data(UploadDescriptionRole).toString());
    setDateTime(index.data(UploadDateRole).toDateTime());
    update(progressBarRect());
    setSize(index.data(UploadSizeRole).toString());

    d->setPaletteText(&d->captionText, tr("FILE_SIZE:"), QPalette::Mid);
    d->setPaletteText(&d->stateText, index.data(UploadStateTextRole).toString(), QPalette::Mid);
    d->setupButtons(index);
}

#include "moc_orvzuugcdetailswindow.cpp"
