/*
 * Shows a button with a countdown while the endless event is open. InitData redraws it from the
 * current controller and is run by three signals: the remote reload, the controller's CloseEvent
 * and the ticker. Because the controller can be replaced, event_ records which one close_ belongs
 * to, and Follow subscribes to the new one when they differ. Create builds the objects and wires
 * the press.
 */
#include "game/ui/lobby/ButtonEventEndless.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameContext.h"
#include "game/core/RootNotifications.h"
#include "game/modes/EventEndlessController.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/util/HelperTool.h"
#include "game/util/TimerSystem.h"

using namespace engine;

namespace {
EventEndlessController* Event() {
    return GameContext::Current().endless;
}
}  // namespace

void ButtonEverntEndless::OnEnable() {
    reload_ = RootNotifications::EV_RELOAD_EVENT_REMOTE_EVENT.Subscribe([this] { InitData(); });
    Follow();
    if (TimerSystem* ticker = TimerSystem::Instance) {
        // Remembered so that OnDisable unsubscribes from this ticker, even if Instance has changed
        // by then.
        ticker_ = ticker;
        tick_ = ticker->OnValueChange.Subscribe([this] { InitData(); });
    }
    InitData();
}

void ButtonEverntEndless::OnDisable() {
    RootNotifications::EV_RELOAD_EVENT_REMOTE_EVENT.Unsubscribe(reload_);
    // A replaced controller may be gone, so event_ is compared with the current one before it is
    // used.
    if (event_ && event_ == Event()) event_->CloseEvent.Unsubscribe(close_);
    event_ = nullptr;
    if (TimerSystem* ticker = ticker_.Get()) ticker->OnValueChange.Unsubscribe(tick_);
    ticker_.Reset();
}

void ButtonEverntEndless::Follow() {
    // The root makes its event controller anew while it loads: listen to the one there is now.
    EventEndlessController* now = Event();
    if (now == event_) return;
    event_ = now;
    if (event_) close_ = event_->CloseEvent.Subscribe([this] { InitData(); });
}

void ButtonEverntEndless::InitData() {
    EventEndlessController* event = Event();
    // InitData can run while the object is inactive, and a subscription made then would have no
    // matching OnDisable to end it.
    if (gameObject()->activeInHierarchy()) Follow();
    const bool open = event && event->EventOpen();
    // This hides the face below the holder, so the component stays enabled and can show the button
    // again when the event opens.
    if (button) button->SetActive(open);
    if (open && CountDown)
        CountDown->text = HelperTool::TimeEventToString_HMS_TWO_NEW(event->TimecountDown, true);
    initCheck = true;
}

void ButtonEverntEndless::OnClick() {
    EventEndlessController* event = Event();
    // Checked again at the press, as the event may have ended since the last redraw.
    if (!event || !event->EventOpen() || !UILobbyController::Instance) return;
    UILobbyController::Instance->OpenUIEventEndless();
}

ButtonEverntEndless* ButtonEverntEndless::Create(Transform* parent) {
    GameObject* holder = CreateUiObject("Event Endless", parent);
    holder->GetComponent<RectTransform>()->sizeDelta = {kSize, kSize};
    UIImage* face = uishell::MakeImage("ButtonEverntEndless", &holder->transform(), {0, 0}, {kSize, kSize},
                                       Color::White());
    face->sprite = Resources::LoadSprite("ui/play/round_button", static_cast<int>(kSize));
    popupkit::MakeIcon("Icon", &face->transform(), "icon_clock", {0, 10}, kSize * 0.6f)->raycastTarget =
        false;
    // The time left sits on a pill across the button's foot, so it reads over any backdrop.
    UIImage* pill = uishell::MakeImage("Count Pill", &face->transform(), {0, -kSize / 2}, {kSize + 40, 56},
                                       uishell::kCream);
    pill->raycastTarget = false;
    Text* count =
        uishell::MakeText("CountDown", &pill->transform(), {0, 0}, {kSize + 30, 50}, "", 40, uishell::kBrown);
    count->shrinkToFit = true;
    auto* slot = holder->AddComponent<ButtonEverntEndless>();
    slot->button = face->gameObject();
    slot->CountDown = count;
    face->gameObject()->AddComponent<SoundButton>();
    face->gameObject()->AddComponent<Button>()->onClick.AddListener([slot] { slot->OnClick(); });
    // The component may have woken before button and CountDown were set, so the redraw is done
    // again with them in place.
    slot->InitData();
    return slot;
}
