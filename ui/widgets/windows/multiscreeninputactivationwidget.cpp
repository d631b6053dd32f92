#include "widgets/windows/multiscreeninputactivationwidget.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvlineedit.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// Pictures are decoded no larger than this.
const QSize InputActivationPictureBound(320, 240);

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
    : BaseMultiScreenWidget(parent),
      m_information(inputActivationLabel(this, "MultiScreenInputActivationWidget_InformationLabel")),
      m_numberCaption(inputActivationLabel(this, "MultiScreenInputActivationWidget_ActivationLabel")),
      m_codeCaption(inputActivationLabel(this, "MultiScreenInputActivationWidget_PasswordLabel")),
      m_number(inputActivationField(this, "MultiScreenInputActivationWidget_ActivationLineEdit", MaxFieldLength)),
      m_code(inputActivationField(this, "MultiScreenInputActivationWidget_PasswordLineEdit", MaxFieldLength)),
      m_buttons(new OrvButtonBox(this))
{
    setObjectName(QStringLiteral("MultiScreenInputActivationWidget"));
    m_device.label = inputActivationLabel(this, "MultiScreenInputActivationWidget_DeviceImage");
    m_arrow.label = inputActivationLabel(this, "MultiScreenInputActivationWidget_ArrowImage");
    m_activation.label = inputActivationLabel(this, "MultiScreenInputActivationWidget_ActivationImage");
    m_code->setPasswordMode(true);
    m_buttons->setObjectName(QStringLiteral("MultiScreenInputActivationWidget_ButtonBox"));
    auto *pictures = new QHBoxLayout;
    pictures->addStretch(1);
    for (QLabel *label : {m_device.label, m_arrow.label, m_activation.label}) {
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        pictures->addWidget(label);
    }
    pictures->addStretch(1);
    contentLayout()->addLayout(pictures);
    contentLayout()->addWidget(m_information);
    contentLayout()->addWidget(m_numberCaption);
    contentLayout()->addWidget(m_number);
    contentLayout()->addWidget(m_codeCaption);
    contentLayout()->addWidget(m_code);
    contentLayout()->addWidget(m_buttons, 0, Qt::AlignHCenter);
    contentLayout()->addStretch(1);
    setTabOrder(m_number, m_code);
    setTabOrder(m_code, m_buttons);
    setFocusProxy(m_number);
    connect(m_number, &OrvLineEdit::returnPressed, m_code, qOverload<>(&QWidget::setFocus));
    connect(m_code, &OrvLineEdit::returnPressed, m_buttons, qOverload<>(&QWidget::setFocus));
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this,
            &MultiScreenInputActivationWidget::buttonPressed);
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
    showPicture(&m_device, url);
}

void MultiScreenInputActivationWidget::setActivationImageUrl(const QString &url)
{
    showPicture(&m_activation, url);
}

void MultiScreenInputActivationWidget::setArrowImageUrl(const QString &url)
{
    showPicture(&m_arrow, url);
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

void MultiScreenInputActivationWidget::showPicture(Picture *picture, const QString &url)
{
    picture->url = url;
    picture->label->clear();
    picture->label->setVisible(false);
    OrvImageStorage *storage = OrvImageStorage::instance();
    const QImage *image = storage && !url.isEmpty() ? storage->getImage(url, InputActivationPictureBound) : nullptr;
    if (!image || image->isNull())
        return;
    QPixmap pixmap = QPixmap::fromImage(*image);
    if (pixmap.width() > InputActivationPictureBound.width() || pixmap.height() > InputActivationPictureBound.height())
        pixmap = pixmap.scaled(InputActivationPictureBound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture->label->setPixmap(pixmap);
    picture->label->setVisible(true);
}

void MultiScreenInputActivationWidget::onImageDownloaded(const QString &url)
{
    for (Picture *picture : {&m_device, &m_arrow, &m_activation}) {
        if (!picture->url.isEmpty() && picture->url == url)
            showPicture(picture, url);
    }
}

} // namespace Zu

#include "moc_multiscreeninputactivationwidget.cpp"
