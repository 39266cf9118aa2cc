#pragma once
// Starts the attribution client (installs, milestones and ad revenue): debug flag, developer key,
// conversion data when asked for, then the client and its ad-revenue module.

#include <string>

#include "engine/core/Component.h"

class AttributionStarter : public engine::Component {
  public:
    void InitInfo();

    // Settings.
    std::string devKeyAndroid = "peelworks-dev-key";
    std::string devKeyIOS = "peelworks-dev-key";
    std::string appIDIOS = "peelworks";
    bool isDebug = false;
    bool getConversionData = false;
};
