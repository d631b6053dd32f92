#include "widgets/windows/multiscreeninputactivationwidget.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvlineedit.h"
#include "widgets/windows/activationimagewidget.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

// The arrow is decoded no larger than this.
const QSize InputActivationArrowBound(160, 120);

QLabel *inputActivationLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

OrvLineEdit *inputActivationField(QWidget *parent, const char *name, int maxLength)
{
    auto *field = new OrvLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFocusPolicy(Qt::StrongFocus);
    field->setMaxLength(maxLength);
    return field;
}

} // namespace

namespace Zu {

MultiScreenInputActivationWidget::MultiScreenInputActivationWidget(QWidget *parent)
    : BaseMultiScreenWidget(parent)
    , m_pictures(new ActivationImageWidget(this))
    , m_information(inputActivationLabel(this, "MultiScreenInputActivationWidget_InformationLabel"))
    , m_numberCaption(inputActivationLabel(this, "MultiScreenInputActivationWidget_ActivationLabel"))
    , m_codeCaption(inputActivationLabel(this, "MultiScreenInputActivationWidget_PasswordLabel"))
    , m_number(inputActivationField(this, "MultiScreenInputActivationWidget_ActivationLineEdit", MaxFieldLength))
    , m_code(inputActivationField(this, "MultiScreenInputActivationWidget_PasswordLineEdit", MaxFieldLength))
    , m_buttons(new OrvButtonBox(this))
{
    setObjectName(QStringLiteral("MultiScreenInputActivationWidget"));
    m_pictures->setObjectName(QStringLiteral("MultiScreenInputActivationWidget_Pictures"));
    m_pictures->hide();
    m_code->setPasswordMode(true);
    m_buttons->setObjectName(QStringLiteral("MultiScreenInputActivationWidget_ButtonBox"));
    // The pictures stand beside the fields: above them they would leave the
    // form no height to show them at their size.
    auto *fields = new QVBoxLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->addWidget(m_numberCaption);
    fields->addWidget(m_number);
    fields->addWidget(m_codeCaption);
    fields->addWidget(m_code);
    fields->addStretch(1);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(fields, 1);
    row->addWidget(m_pictures, 0, Qt::AlignVCenter);
    contentLayout()->addWidget(m_information);
    contentLayout()->addLayout(row);
    contentLayout()->addWidget(m_buttons, 0, Qt::AlignHCenter);
    contentLayout()->addStretch(1);
    setTabOrder(m_number, m_code);
    setTabOrder(m_code, m_buttons);
    setFocusProxy(m_number);
    connect(m_number, &OrvLineEdit::returnPressed, m_code, qOverload<>(&QWidget::setFocus));
    connect(m_code, &OrvLineEdit::returnPressed, m_buttons, qOverload<>(&QWidget::setFocus));
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, &MultiScreenInputActivationWidget::buttonPressed);
    if (OrvImageStorage *storage = OrvImageStorage::instance())
        connect(storage, qOverload<const QString &>(&OrvImageStorage::downloaded), this,
                &MultiScreenInputActivationWidget::onImageDownloaded);
}

MultiScreenInputActivationWidget::~MultiScreenInputActivationWidget()
{
    m_number->clear();
    m_code->clear();
}

void MultiScreenInputActivationWidget::setActivationText(const QString &text)
{
    m_numberCaption->setText(text);
}

void MultiScreenInputActivationWidget::setPasswordText(const QString &text)
{
    m_codeCaption->setText(text);
}

void MultiScreenInputActivationWidget::setInformationText(const QString &text)
{
    m_information->setText(text);
}

void MultiScreenInputActivationWidget::setDeviceImageUrl(const QString &url)
{
    m_deviceUrl = url;
    m_pictures->setDeviceImageUrl(url);
    updatePictures();
}

void MultiScreenInputActivationWidget::setActivationImageUrl(const QString &url)
{
    m_activationUrl = url;
    m_pictures->setActivationImageUrl(url);
    updatePictures();
}

void MultiScreenInputActivationWidget::setArrowImageUrl(const QString &url)
{
    m_arrowUrl = url;
    showArrow();
}

ActivationImageWidget *MultiScreenInputActivationWidget::pictures() const
{
    return m_pictures;
}

void MultiScreenInputActivationWidget::setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons)
{
    setStandardButtons(m_buttons, buttons);
    m_buttons->updateGeometry();
}

QString MultiScreenInputActivationWidget::activationNumber() const
{
    return m_number->text();
}

QString MultiScreenInputActivationWidget::activationCode() const
{
    return m_code->text();
}

OrvLineEdit *MultiScreenInputActivationWidget::activationNumberLineEdit() const
{
    return m_number;
}

OrvLineEdit *MultiScreenInputActivationWidget::activationCodeLineEdit() const
{
    return m_code;
}

OrvButtonBox *MultiScreenInputActivationWidget::buttonBox() const
{
    return m_buttons;
}

void MultiScreenInputActivationWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        QList<QWidget *> chain{m_number, m_code};
        if (!m_buttons->isEmpty())
            chain.append(m_buttons);
        const int at = int(chain.indexOf(focusWidget()));
        const int next = at + (key == Qt::Key_Down ? 1 : -1);
        if (at >= 0 && next >= 0 && next < chain.size()) {
            chain.at(next)->setFocus();
            return;
        }
    }
    BaseMultiScreenWidget::keyPressEvent(event);
}

void MultiScreenInputActivationWidget::hideEvent(QHideEvent *event)
{
    m_number->clear();
    m_code->clear();
    BaseMultiScreenWidget::hideEvent(event);
}

void MultiScreenInputActivationWidget::updatePictures()
{
    // Without a picture the row takes no room.
    m_pictures->setVisible(!m_deviceUrl.isEmpty() || !m_activationUrl.isEmpty());
    m_pictures->updateGeometry();
    m_pictures->update();
}

void MultiScreenInputActivationWidget::showArrow()
{
    OrvImageStorage *storage = OrvImageStorage::instance();
    const QImage *image = storage && !m_arrowUrl.isEmpty() ? storage->getImage(m_arrowUrl, InputActivationArrowBound) : nullptr;
    QPixmap arrow;
    if (image && !image->isNull()) {
        arrow = QPixmap::fromImage(*image);
        if (arrow.width() > InputActivationArrowBound.width() || arrow.height() > InputActivationArrowBound.height())
            arrow = arrow.scaled(InputActivationArrowBound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    m_pictures->setArrowIcon(arrow);
    m_pictures->updateGeometry();
}

void MultiScreenInputActivationWidget::onImageDownloaded(const QString &url)
{
    if (!m_arrowUrl.isEmpty() && m_arrowUrl == url)
        showArrow();
}

} // namespace Zu

#include "moc_multiscreeninputactivationwidget.cpp"
