#pragma once
// One paid ad impression, as the ad layer hands it to the revenue reports.

#include <string>

// The kind of a paid impression.
enum class AdFormat { interstitial = 0, video_rewarded = 1, rewarded_interstitial = 2, banner = 3 };

// "interstitial", "video_rewarded", ...: the member name.
const char* AdFormatName(AdFormat format);

struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0;    // US dollars
    std::string AdFormat;  // "interstitial" or "video_reward"
};
