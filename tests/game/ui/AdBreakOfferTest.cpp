// The ad break's offer: which kind a setting of weights can draw, remote weights at the ends of
// the int range included.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/ui/ads/UIAdsBreak.h"

namespace {

// Table test of the ad break's weighted draw. Each row gives the weights, whether the first offer
// is already done, and the exact set of kinds that may come out. The parameterized body draws 400
// times from a seeded generator and compares the kinds seen with that set, and a separate test
// checks what each kind pays.
struct OfferCase {
    const char* name;
    std::optional<AdsConfigRate> rate;  // none: the setting did not read
    bool firstDone;
    std::set<int> drawn;  // every kind that 400 draws must show, and nothing else
};

class AdBreakOffer : public testing::TestWithParam<OfferCase> {};

TEST_P(AdBreakOffer, DrawsExactlyTheKindsItsWeightsAllow) {
    const OfferCase& c = GetParam();
    // The fixed seed makes the 400 draws the same on each run, so a row cannot pass once and fail
    // the next time.
    engine::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(UIAdsBreak::ChooseOffer(c.rate, c.firstDone));
    EXPECT_EQ(seen, c.drawn);
}

// In the last row the glass has weight 1 beside INT_MAX, about one chance in two billion, so 400
// draws are expected to show only the key.
INSTANTIATE_TEST_SUITE_P(
    Table, AdBreakOffer,
    testing::Values(
        OfferCase{"UnreadableIsUniformOverAllFour", std::nullopt, true, {0, 1, 2, 3}},
        OfferCase{"UnreadableEvenTheFirstTime", std::nullopt, false, {0, 1, 2, 3}},
        OfferCase{"TheFirstOffersTheGlass", AdsConfigRate{50, 25, 25}, false, {1}},
        OfferCase{"Weighted", AdsConfigRate{50, 25, 25}, true, {0, 1, 2}},
        OfferCase{"NoHintWeightsOfferTheKey", AdsConfigRate{50, 0, 0}, true, {0}},
        OfferCase{"AllAtIntMaxDoNotOverflow", AdsConfigRate{INT_MAX, INT_MAX, INT_MAX}, true, {0, 1, 2}},
        OfferCase{"IntMinCountsAsNone", AdsConfigRate{INT_MIN, INT_MIN, 5}, true, {2}},
        OfferCase{"IntMinEverywhereIsTheKey", AdsConfigRate{INT_MIN, INT_MIN, INT_MIN}, true, {0}},
        OfferCase{"KeyAtIntMaxBesideAGlass", AdsConfigRate{INT_MAX, 1, 0}, true, {0}}),
    [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST(AdBreakOfferPack, EachKindPaysItsBaseAmountTimesTheMultiplier) {
    EXPECT_EQ(UIAdsBreak::OfferPack(0, 2).QuantityKey, 2);
    EXPECT_EQ(UIAdsBreak::OfferPack(1, 1).QuantityGlass, 1);
    EXPECT_EQ(UIAdsBreak::OfferPack(2, 2).QuantityDirection, 2);
    const PackageReward gems = UIAdsBreak::OfferPack(3, 2);
    EXPECT_EQ(gems.QuantityGem, 2) << "the gem offer pays gems";
    EXPECT_EQ(gems.QuantityKey, 0);
}

}  // namespace
