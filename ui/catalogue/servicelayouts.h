#ifndef SERVICELAYOUTS_H
#define SERVICELAYOUTS_H

// Layouts of the account side: services and packages, the service details
// header, action and balance lists, the storage quota panel, purchase
// history, bills, the bank card, subscription options,
// the older video account's logout page, banners and promotion cards.

class OrvCompoundRender;
class OrvImageRenderItem;
class OrvItemRender;
class OrvRenderOption;
class QObject;

// "image", the render's image item: the picture of the role over the
// whole render, the "placeHolder" picture while it loads.
OrvImageRenderItem *addPromoImage(OrvItemRender *render, int role);

void initServiceRender(OrvItemRender *render);
void relayoutServiceRender(OrvItemRender *render, const OrvRenderOption &option);
void initServiceDetailsRender(OrvItemRender *render);
void relayoutServiceDetailsRender(OrvItemRender *render, const OrvRenderOption &option);
void initServiceActionRender(OrvItemRender *render);
void initAccountBalanceListRender(OrvItemRender *render);
void initFileQuotaInfoRender(OrvItemRender *render);
void relayoutFileQuotaInfoRender(OrvItemRender *render, const OrvRenderOption &option);
void initPurchaseHistoryRender(OrvItemRender *render);
void relayoutPurchaseHistoryRender(OrvItemRender *render, const OrvRenderOption &option);
void initBillRender(OrvItemRender *render);
void initPaymentCardRender(OrvItemRender *render);
void initGeometryOfPaymentCardRender(OrvItemRender *render);
void relayoutPaymentCardRender(OrvItemRender *render, const OrvRenderOption &option);
void initChannelPackagesRender(OrvItemRender *render);
void initRecommendedServicesRender(OrvItemRender *render);
void relayoutChannelPackagesRender(OrvItemRender *render, const OrvRenderOption &option);
void initSubscriptionOptionRender(OrvItemRender *render);
void relayoutSubscriptionOptionRender(OrvItemRender *render, const OrvRenderOption &option);
void initMurlaLogoutRender(OrvItemRender *render);
void relayoutMurlaLogoutRender(OrvItemRender *render, const OrvRenderOption &option);
void initPopupBannerRender(OrvItemRender *render);
void relayoutPopupBannerRender(OrvItemRender *render, const OrvRenderOption &option);
// The promotion cards take their band from the render's size at init time.
void initPromoBandRender(OrvItemRender *render);
void initPromoRender(OrvItemRender *render);
void initScreenSaverRender(OrvItemRender *render);
void initPromoInfoRender(OrvItemRender *render);
void relayoutPromoInfoRender(OrvItemRender *render, const OrvRenderOption &option);

// Disabled rows (month separators) as "PurchaseHistorySeparatorRender",
// purchases as "PurchaseHistoryRender".
OrvCompoundRender *createPurchaseHistoryRender(QObject *parent);
OrvItemRender *createBillRender(QObject *parent);

#endif // SERVICELAYOUTS_H
