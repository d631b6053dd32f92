#ifndef SDPXMLMAPPINGS_H
#define SDPXMLMAPPINGS_H

namespace vesk {
class XmlMapping;
}

namespace Orv {

// Registers the platform record mappings with the program's mapping
// factory, once at start-up and before the first typed request.
void registerSdpXmlMappings();

vesk::XmlMapping *createKaraokeGenreMapping();
vesk::XmlMapping *createKaraokeGenreCountersMapping();
vesk::XmlMapping *createKaraokeSongMapping();
vesk::XmlMapping *createOttKaraokeSongMapping();
vesk::XmlMapping *createVideoServersMapping();
vesk::XmlMapping *createMoviePurchasePeriodMapping();
vesk::XmlMapping *createTimeRangesMapping(vesk::XmlMapping *parent);
vesk::XmlMapping *createMovieGroupMapping();
vesk::XmlMapping *createMovieFolderMapping();
vesk::XmlMapping *createBonusInfoMapping();
vesk::XmlMapping *createBonusOptionMapping();
vesk::XmlMapping *createBonusEventMapping(vesk::XmlMapping *parent);
vesk::XmlMapping *createAssetQualityMapping();
vesk::XmlMapping *createGroupDeviceMapping();
vesk::XmlMapping *createOrderIdMapping();
vesk::XmlMapping *createAccountGroupMapping();
vesk::XmlMapping *createDeltaUpdateInfoMapping();
vesk::XmlMapping *createEventTextMapping();
vesk::XmlMapping *createFranchiseMapping();
vesk::XmlMapping *createPurchaseRecordMapping();
vesk::XmlMapping *createPromoCodeInfoMapping();
vesk::XmlMapping *createPreauthorizationConfigMapping();
vesk::XmlMapping *createDeviceSettingsInfoMapping();
vesk::XmlMapping *createGeoPlaceMapping();
vesk::XmlMapping *createOfferTextMapping();
vesk::XmlMapping *createAssetTypeMapping();
vesk::XmlMapping *createTerminalInfoMapping();
vesk::XmlMapping *createBarkerEpgMapping();
vesk::XmlMapping *createTextEventMapping();
vesk::XmlMapping *createMoodMapping();
vesk::XmlMapping *createControlMessagesMapping();
vesk::XmlMapping *createPlimCodeMapping();
vesk::XmlMapping *createMigrationPossibilityMapping();

} // namespace Orv

#endif // SDPXMLMAPPINGS_H
