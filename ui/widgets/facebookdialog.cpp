#include "widgets/facebookdialog.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagestorage.h"
#include "widgets/orvzurejectkeys.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

FacebookDialog::FacebookDialog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_picture(new QLabel(this)),
      m_text(new QLabel(this)),
      m_buttons(new OrvButtonBox(this))
{
    setObjectName(QStringLiteral("FacebookDialog"));
    m_picture->setObjectName(QStringLiteral("FacebookDialog_PictureLabel"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_text->setObjectName(QStringLiteral("FacebookDialog_TextLabel"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_buttons->setObjectName(QStringLiteral("FacebookDialog_ButtonBox"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_picture);
    layout->addWidget(m_text);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, &FacebookDialog::onButtonPressed);
    if (OrvImageStorage *storage = OrvImageStorage::instance()) {
        connect(storage, qOverload<const QString &>(&OrvImageStorage::downloaded), this, [this](const QString &url) {
            if (!m_pictureUrl.isEmpty() && url == m_pictureUrl)
                showPicture(url);
        });
    }
    reset(OrvCallback());
}

FacebookDialog::~FacebookDialog() = default;

void FacebookDialog::reset(const OrvCallback &callback)
{
    m_callback = callback;
    m_pictureUrl.clear();
    m_picture->clear();
    m_picture->hide();
    m_text->clear();
    setSingleButton(OrvZuStandardButtons::LOGIN_IN_FACEBOOK);
}

void FacebookDialog::setUserCode(const QString &code)
{
    m_buttons->clearButtons();
    m_buttons->hide();
    m_pictureUrl.clear();
    m_picture->hide();
    m_text->setText(tr("OPEN_FACEBOOK_FOR_DEVICE") + QLatin1Char('\n') + code);
    setFocus();
}

void FacebookDialog::setUserInfo(const QString &pictureUrl, const QString &name)
{
    m_pictureUrl = pictureUrl;
    m_picture->clear();
    m_picture->hide();
    showPicture(pictureUrl);
    m_text->setText(name + QLatin1Char(',') + QLatin1Char('\n') + tr("LOGINNED"));
    setSingleButton(OrvZuStandardButtons::CONTINUE);
}

void FacebookDialog::setError(int code)
{
    m_pictureUrl.clear();
    m_picture->hide();
    m_text->setText(code == 2 || code == 3 ? tr("CODE_EXPIRED") : tr("AUTH_EXCEPTION"));
    setSingleButton(OrvZuStandardButtons::QUIT);
}

QString FacebookDialog::text() const
{
    return m_text->text();
}

bool FacebookDialog::isPictureShown() const
{
    return !m_picture->isHidden();
}

OrvButtonBox *FacebookDialog::buttonBox() const
{
    return m_buttons;
}

void FacebookDialog::keyPressEvent(QKeyEvent *event)
{
    if (orvZuIsRejectKey(event->key())) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FacebookDialog::setSingleButton(int id)
{
    setStandardButtons(m_buttons, {OrvZuStandardButtons::StandardButton(id)});
    m_buttons->show();
    m_buttons->setCurrentButton(id);
    m_buttons->setFocus();
}

void FacebookDialog::onButtonPressed(int id)
{
    if (id == OrvZuStandardButtons::LOGIN_IN_FACEBOOK) {
        if (m_callback.isValid())
            m_callback.invoke(Q_ARG(QString, QString()), Q_ARG(QString, QString()));
    } else if (id == OrvZuStandardButtons::CONTINUE || id == OrvZuStandardButtons::QUIT) {
        accept();
    }
}

void FacebookDialog::showPicture(const QString &url)
{
    OrvImageStorage *storage = OrvImageStorage::instance();
    const QImage *image = storage && !url.isEmpty() ? storage->getImage(url) : nullptr;
    if (!image || image->isNull())
        return;
    m_picture->setPixmap(QPixmap::fromImage(*image));
    m_picture->show();
}

#include "moc_facebookdialog.cpp"
