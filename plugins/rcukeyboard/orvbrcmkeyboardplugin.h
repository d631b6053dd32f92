#ifndef ORVBRCMKEYBOARDPLUGIN_H
#define ORVBRCMKEYBOARDPLUGIN_H

#include <QtGui/QGenericPlugin>

// Generic input plug-in of the remote control, under the keys "brcm_ir_kbd" and
// "brcmkbd": load it with "-plugin brcmkbd:<specification>" or
// QT_QPA_GENERIC_PLUGINS=brcmkbd:<specification>.
//
// The handler it creates is published as the QObject* property
// "rcuKeyboardHandler" of the QCoreApplication (see OrvRCUKeyboard) and is
// deleted with the application's generic plug-ins.
class OrvBrcmKeyboardPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "rcukeyboard.json")
public:
    explicit OrvBrcmKeyboardPlugin(QObject *parent = nullptr);

    QStringList keys() const;
    // The handler for either key, null for any other key.
    QObject *create(const QString &key, const QString &specification) override;
};

#endif // ORVBRCMKEYBOARDPLUGIN_H
