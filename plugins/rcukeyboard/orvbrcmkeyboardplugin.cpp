#include "orvbrcmkeyboardplugin.h"
#include "orvbrcmkeyboard.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QVariant>

OrvBrcmKeyboardPlugin::OrvBrcmKeyboardPlugin(QObject *parent) : QGenericPlugin(parent)
{ }

QStringList OrvBrcmKeyboardPlugin::keys() const
{
    return {QStringLiteral("brcm_ir_kbd"), QStringLiteral("brcmkbd")};
}

QObject *OrvBrcmKeyboardPlugin::create(const QString &key, const QString &specification)
{
    qDebug() << "Selected keyboard is" << key;
    if (key != QLatin1String("brcm_ir_kbd") && key != QLatin1String("brcmkbd"))
        return nullptr;
    auto *handler = new OrvBrcmKeyboard(specification);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty(OrvRCUKeyboard::HandlerProperty, QVariant::fromValue<QObject *>(handler));
    return handler;
}

#include "moc_orvbrcmkeyboardplugin.cpp"
