#include "game/services/AttributionStarter.h"

#include "engine/sdk/Attribution.h"
#include "engine/sdk/Sdk.h"

void AttributionStarter::InitInfo() {
    engine::AttributionService& attribution = engine::Sdk::attribution();
    attribution.SetDebug(isDebug);
    // The desktop build registers as the Android app; conversion data is only ever logged.
    attribution.Init(devKeyAndroid, appIDIOS, getConversionData);
    attribution.Start();
    attribution.StartAdRevenue(isDebug);
}
