#pragma once
// One milestone of the endless popup: reached when that many stickers of the endless map are
// found, then claimable once for a small chest's contents (the low-rate chest table, paid at once
// as a reward pack; gems are not part of it), in the lobby only.
//
// Object layout (Create): "Milestone <index>" (a button) with "Gift", "Noti" (the claimable dot),
// "Done" (claimed) and "QuantityItem".

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class UIImage;
}  // namespace engine

class QuestEndlessEvent : public engine::Component {
  public:
    int index = 0;
    int quantityItemFind = 0;
    engine::GameObject* GiftOn = nullptr;
    engine::GameObject* GiftOff = nullptr;
    engine::GameObject* Noti = nullptr;
    engine::Text* QuantityItem = nullptr;
    engine::UIImage* tile = nullptr;  // notPass / doPass as a colour
    bool canClaim = false;

    void UpdateUI();
    // Pays the milestone if it can be claimed; true when it paid.
    bool ClaimGift();

    static QuestEndlessEvent* Create(engine::Transform* parent, int index, int quantityItemFind, float x);
};
