#ifndef ZU_SERIALMODELFACTORY_H
#define ZU_SERIALMODELFACTORY_H

class OrvVodListModel;
class QObject;

namespace Zu {

// Makes the VOD list models the serial browser shows. The catalogue's maker
// gives the models with the promotion banner row (roles 89, 96 and 590);
// while none is installed the browser makes plain VOD list models, which
// have no banner row.
class SerialModelFactory
{
public:
    virtual ~SerialModelFactory() = default;

    // A new model with the parent, not yet loaded.
    virtual OrvVodListModel *createModel(QObject *parent) = 0;
    // Turns on the banner row of a model this factory made.
    virtual void enableBanners(OrvVodListModel *model) = 0;

    // Not owned; null until installed.
    static SerialModelFactory *instance();
    static void setInstance(SerialModelFactory *factory);
};

} // namespace Zu

#endif // ZU_SERIALMODELFACTORY_H
