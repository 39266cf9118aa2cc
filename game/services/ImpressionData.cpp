/*
 * Turns an ad format into its text name, giving "unknown" for a value outside the four members,
 * such as a cast 7.
 */
#include "game/services/ImpressionData.h"

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::interstitial:
            return "interstitial";
        case AdFormat::video_rewarded:
            return "video_rewarded";
        case AdFormat::rewarded_interstitial:
            return "rewarded_interstitial";
        case AdFormat::banner:
            return "banner";
    }
    return "unknown";
}
