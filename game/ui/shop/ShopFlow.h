#pragma once
// What the shop's screens (the shop page, the mini shop, the more-keys popup, the free-keys pack)
// share: the ad facade, the key inventory and the day's free-key allowance of the root, the
// reward popup and the no-connection notice in whichever scene is loaded.

#include "engine/core/Math.h"
#include "game/core/GameVocabulary.h"
#include "game/hints/PackageReward.h"
#include "game/services/AdsManager.h"

namespace engine {
class Transform;
class UIImage;
}  // namespace engine
class FreeKeyAllowance;
class UIHintItemControl;
class KeyItemController;

namespace shopflow {

// Null when the service root, the root controller or its controller is missing.
AdsManager* Ads();
KeyItemController* Keys();
FreeKeyAllowance* Allowance();

// Adds `count` keys and writes them to the store at once (a reward paid by a video is never
// lost to a crash after it).
void AddKeysSaved(int count);
// The reward popup through the play registry when there is one, else the lobby's.
void OpenReward(const PackageReward& pack);
// The usual answer to a refused rewarded video: the no-connection notice, in its no-video or
// no-connection form, in the scene that is loaded. True when `status` was such a refusal.
bool ShowRefusal(AdStatus status);

// A rounded white card (the bar's slot art) of `size` at `pos` from the parent's centre; it takes
// no presses itself.
engine::UIImage* MakeCard(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size);

// A card of 450 x 240 at `pos` showing how many hint items of `kind` the player holds
// ("Icon", "Label", "Count"), kept up to date while it is active.
UIHintItemControl* MakeHintTile(const char* name, engine::Transform* parent, engine::Vec2 pos,
                                const char* icon, const char* label,
                                EItemHint kind);  // label: a string table key

}  // namespace shopflow
