#include "vodscreens/purchaseoptionswindow.h"

#include "toolkit/orvbutton.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvpurchaseoption.h"
#include "vodscreens/purchaseoptionbutton.h"
#include "vodscreens/purchaseoptionpresentation.h"
#include "vodscreens/purchaseoptionswindowmodel.h"
#include "widgets/radiobuttonbox.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <vector>

namespace Zu {
namespace Vod {
namespace Presentation {

class PurchaseOptionsWindowPrivate
{
public:
    void updateInfoTexts();

    QWidget *window = nullptr;
    PurchaseOptionsWindowModel *model = nullptr;
    QLabel *descriptionLabel = nullptr;
    QLabel *assetsForBonusesLabel = nullptr;
    PurchaseOptionButton *heading = nullptr;
    RadioButtonBox *box = nullptr;
    QList<Orv::PurchaseOption> shownOptions;
    // The box keeps pointers only.
    std::vector<std::unique_ptr<OrvButton>> buttons;
    int buttonWidth = 0;
    bool rebuilding = false;
};

void PurchaseOptionsWindowPrivate::updateInfoTexts()
{
    const bool wasShown[] = {!descriptionLabel->isHidden(), !assetsForBonusesLabel->isHidden()};
    descriptionLabel->setText(model->description());
    descriptionLabel->setVisible(model->hasDescription());
    const bool bonusInfo = model->needToShowInfoAboutAssetsForBonuses();
    assetsForBonusesLabel->setText(bonusInfo ? model->infoAboutAssetsForBonuses() : QString());
    assetsForBonusesLabel->setVisible(bonusInfo);
    if (wasShown[0] == model->hasDescription() && wasShown[1] == bonusInfo)
        return;
    // A note shown or hidden: the window takes its new height about the same centre.
    const QPoint centre = window->geometry().center();
    window->resize(window->sizeHint());
    window->move(centre - window->rect().center());
}

PurchaseOptionsWindow::PurchaseOptionsWindow(PurchaseOptionsWindowModel *model, QWidget *parent)
    : QWidget(parent, Qt::SubWindow), d(new PurchaseOptionsWindowPrivate)
{
    d->window = this;
    d->model = model;
    d->descriptionLabel = new QLabel(this);
    d->descriptionLabel->setAlignment(Qt::AlignCenter);
    d->descriptionLabel->setWordWrap(true);
    d->descriptionLabel->setObjectName(QStringLiteral("PurchaseOptionsWindow_DescriptionLabel"));
    d->descriptionLabel->hide();
    d->assetsForBonusesLabel = new QLabel(this);
    d->assetsForBonusesLabel->setAlignment(Qt::AlignCenter);
    d->assetsForBonusesLabel->setWordWrap(true);
    d->assetsForBonusesLabel->setForegroundRole(QPalette::Mid);
    d->assetsForBonusesLabel->setObjectName(QStringLiteral("PurchaseOptionsWindow_AssetsForBonusesLabel"));
    d->assetsForBonusesLabel->hide();
    d->heading = new PurchaseOptionButton(this);
    d->box = new RadioButtonBox(this);
    d->box->setObjectName(QStringLiteral("PurchaseOptionsWindow_ButtonBox"));
    d->box->setAutoSelection(true);
    d->box->setAlignment(Qt::AlignCenter);
    d->box->setButtonAlignment(Qt::AlignCenter);
    d->box->setOrientation(Qt::Vertical);
    // Every button keeps its styled height: the window grows instead.
    d->box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("PurchaseOptionsWindow_Layout"));
    // The description, when there is one, leads the window.
    layout->addWidget(d->descriptionLabel);
    layout->addWidget(d->heading);
    layout->addWidget(d->box);
    layout->addWidget(d->assetsForBonusesLabel);
    layout->addStretch();

    connect(d->box, &RadioButtonBox::selectedButtonChanged, this, [this](int id, const QVariant &) { onSelectedButtonChanged(id); });
    connect(d->box, qOverload<int, const QVariant &>(&OrvButtonBox::buttonPressed), this, [this](int id, const QVariant &) {
        // Nothing to buy: the only button closes the window.
        if (d->shownOptions.isEmpty()) {
            Q_EMIT closeRequested();
            return;
        }
        // The pressed button's own option, whatever the filter found first.
        d->model->selectShownOption(id);
        d->updateInfoTexts();
        Q_EMIT buttonPressed();
    });
    if (model) {
        connect(model, &PurchaseOptionsWindowModel::allButtonsSetup, this, &PurchaseOptionsWindow::rebuildAllButtons);
        connect(model, &PurchaseOptionsWindowModel::selectedCurrencyChanged, this, [this] { d->updateInfoTexts(); });
    }
    setBackgroundRole(QPalette::Shadow);
    setAutoFillBackground(true);
}

PurchaseOptionsWindow::~PurchaseOptionsWindow()
{
    d->box->clearButtons();
}

int PurchaseOptionsWindow::buttonWidth() const
{
    return d->buttonWidth;
}

void PurchaseOptionsWindow::setButtonWidth(int width)
{
    d->buttonWidth = width;
    d->box->setButtonWidth(width);
}

PurchaseOptionButton *PurchaseOptionsWindow::headingButton() const
{
    return d->heading;
}

RadioButtonBox *PurchaseOptionsWindow::buttonBox() const
{
    return d->box;
}

QSize PurchaseOptionsWindow::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    if (hasHeightForWidth()) {
        // At the width the window will have, within its limits.
        const int width = qBound(minimumWidth(), hint.width(), maximumWidth());
        hint.setHeight(qMax(hint.height(), heightForWidth(width)));
    }
    return hint;
}

void PurchaseOptionsWindow::rebuildAllButtons()
{
    if (!d->model)
        return;
    d->rebuilding = true;
    d->box->clearButtons();
    d->buttons.clear();
    d->shownOptions = d->model->sortedOptions();
    // Buttons are told apart by their position: option ids may repeat.
    for (int position = 0; position < d->shownOptions.size(); ++position) {
        const QString text = PurchaseOptionPresentation(d->shownOptions.at(position)).nameAndPrice(QLocale::LongFormat);
        d->buttons.push_back(std::make_unique<OrvButton>(position, text));
        d->box->addButton(d->buttons.back().get(), position);
    }
    // With nothing to choose the viewer still has a button to leave by.
    if (d->shownOptions.isEmpty()) {
        d->buttons.push_back(std::make_unique<OrvButton>(0, tr("CLOSE")));
        d->box->addButton(d->buttons.back().get(), 0);
    }
    // The mark starts on the first button, with the focus.
    d->box->setCurrentIndex(0);
    d->box->setSelectedIndex(0);
    d->heading->setText(d->model->optionButtonText());
    d->box->updateGeometry();
    setFocusInSubWindow(d->box);
    d->rebuilding = false;
    if (!d->shownOptions.isEmpty())
        onSelectedButtonChanged(0);
    d->updateInfoTexts();
}

void PurchaseOptionsWindow::onSelectedButtonChanged(int id)
{
    if (d->rebuilding || !d->model)
        return;
    d->model->selectShownOption(id);
    d->updateInfoTexts();
}

void PurchaseOptionsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (d->heading->width() > 0)
        d->box->setButtonWidth(d->heading->width());
}

void PurchaseOptionsWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter, this);
}

void PurchaseOptionsWindow::changeEvent(QEvent *event)
{
    // No retranslation here: texts come from the model at every rebuild.
    QWidget::changeEvent(event);
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_purchaseoptionswindow.cpp"
