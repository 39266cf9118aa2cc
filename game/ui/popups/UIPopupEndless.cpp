/*
 * Runs the endless mode's page: countdown, milestones, progress bar, leaderboard and play button.
 * While enabled it listens to four signals; two of them close it, a name change reloads the
 * leaderboard, and the timer rewrites the countdown. Show goes through LoadData, which fills all
 * the parts and then opens the popup through the base class. The leaderboard is a ScrollList that
 * fills its rows by index from RankController, while the player's own row stands apart from it.
 */
#include "game/ui/popups/UIPopupEndless.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameContext.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/modes/EventEndlessController.h"
#include "game/modes/RankController.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/ElementRank.h"
#include "game/ui/lobby/QuestEndlessEvent.h"
#include "game/util/HelperTool.h"
#include "game/util/TimerSystem.h"

using namespace engine;

namespace {

// The milestones: stickers found in the endless map, the last one the whole map.
constexpr int kMilestones[] = {10, 25, 40, GameConfigManager::MAX_ITEM_ENDLESS};

EventEndlessController* Event() {
    const GameContext context = GameContext::Current();
    return context.endless;
}

}  // namespace

void UIPopupEndless::OnEnable() {
    UIBase::OnEnable();
    // Asks for the animated look of the player's own row. InitData passes the flag on and clears
    // it, so just the first fill after enabling gets it.
    FakeAnim = true;
    // UIPopupChangeName raises this when a player without enough keys is sent to the shop, and
    // this page then makes way as well.
    goToShop_ = RankController::GoToShop.Subscribe([this] { Hide(); });
    // Keeps the controller that was subscribed to, so OnDisable can tell whether it is still the
    // current one.
    if ((event_ = Event())) close_ = event_->CloseEvent.Subscribe([this] { Hide(); });
    if ((rank_ = RankController::Instance))
        changeName_ = rank_->ChangeNameAction.Subscribe([this] { InitData(); });
    if (TimerSystem* ticker = TimerSystem::Instance) {
        ticker_ = ticker;
        tick_ = ticker->OnValueChange.Subscribe([this] { Tick(); });
    }
}

void UIPopupEndless::OnDisable() {
    RankController::GoToShop.Unsubscribe(goToShop_);
    // Compares the remembered pointer with the current controller before using it. If the
    // controller was replaced meanwhile, the old one may be destroyed and must not be touched. The
    // same holds for rank_ below.
    if (event_ && event_ == Event()) event_->CloseEvent.Unsubscribe(close_);
    if (rank_ && rank_ == RankController::Instance) rank_->ChangeNameAction.Unsubscribe(changeName_);
    event_ = nullptr;
    rank_ = nullptr;
    // The ticker is asked for through its holder, and the step is skipped when that gives null.
    if (TimerSystem* ticker = ticker_.Get()) ticker->OnValueChange.Unsubscribe(tick_);
    ticker_.Reset();
    UIBase::OnDisable();
}

void UIPopupEndless::Show() {
    LoadData();
}

void UIPopupEndless::Tick() {
    EventEndlessController* event = Event();
    // Without an event controller the last text stays. LoadData also calls this directly, so the
    // time is right before the first timer signal.
    if (CountDown && event)
        CountDown->text = HelperTool::TimeEventToString_HMS_TWO(event->TimecountDown, true);
}

void UIPopupEndless::LoadData() {
    Tick();
    InitData();
    for (QuestEndlessEvent* quest : questEndless) quest->UpdateUI();
    const GameContext context = GameContext::Current();
    // Without a store the count is 0, which gives an empty bar.
    const int count = context.store ? context.store->GetCountFoundItem(EModeGamePlay::MODE_ENDLESS, 0) : 0;
    if (progress) {
        auto* rt = progress->rectTransform();
        // The share is capped at 1 so the bar can't outgrow its track, and the cast avoids integer
        // division. A maxItem of 0 gives a full bar instead of a division by zero.
        const float share = maxItem > 0 ? std::min(static_cast<float>(count) / maxItem, 1.0f) : 1.0f;
        rt->sizeDelta = {share * sizeStock, rt->sizeDelta.y};
        // The fill is centred on its anchor, so it must move left by half of the missing width to
        // keep its left edge on the track's. With sizeStock 800 and a share of 0.25 the width is
        // 200 and x is -300, which puts the left edge at -400.
        rt->anchoredPosition = {-(sizeStock - rt->sizeDelta.x) / 2, rt->anchoredPosition.y};
    }
    // A count above maxItem is shown as maxItem, in step with the capped bar.
    if (found) found->text = std::to_string(std::min(count, maxItem)) + "/" + std::to_string(maxItem);
    // Calls the base version by name, because this class's own Show would lead back into LoadData
    // without end.
    UIBase::Show();
}

void UIPopupEndless::InitData() {
    RankController* rank = RankController::Instance;
    if (!rank) return;
    const int rows = static_cast<int>(rank->GetlstUser().size());
    if (EnhancedRank) {
        // The number of rows is set before scrolling to the top and refreshing. The refresh
        // matters after a change of name, when the row count may be the same but the contents
        // differ.
        EnhancedRank->SetItemCount(rows);
        EnhancedRank->SetScrollPosition(0);
        EnhancedRank->Refresh();
    }
    if (SelfInfo) SelfInfo->SetData(rank->userCurrent, FakeAnim);
    FakeAnim = false;
}

void UIPopupEndless::ClickPlayGame() {
    const GameContext context = GameContext::Current();
    RankController* rank = RankController::Instance;
    if (!context.root) return;
    // A cleared map opens as a preview and an uncleared one for normal play. Without a
    // RankController the map counts as not cleared.
    if (rank && rank->IsClearMapEndless())
        context.root->PlayLevelPreview(EModeGamePlay::MODE_ENDLESS, 0);
    else
        context.root->PlayLevelNormal(EModeGamePlay::MODE_ENDLESS, 0);
}

void UIPopupEndless::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {980, 1600}, engine::TextKey("title.endless"));
        auto* popup = f.root->AddComponent<UIPopupEndless>();
        popup->ButtonClose = f.close;
        // The same constant is the last milestone, so the bar is full when that milestone is
        // reached.
        popup->maxItem = GameConfigManager::MAX_ITEM_ENDLESS;
        Transform* p = &f.panel->transform();

        popup->CountDown = uishell::MakeText("CountDown", p, {0, 630}, {760, 70}, "", 50, uishell::kBrown);
        popup->CountDown->shrinkToFit = true;

        UIImage* strip = uishell::MakeImage("Milestones", p, {0, 500}, {900, 160}, Color(0, 0, 0, 0));
        strip->raycastTarget = false;
        const int n = static_cast<int>(std::size(kMilestones));
        // Spaces the milestones 220 apart from -330. Four of them end at 330, so the row is
        // centred; another number of milestones would need a new start or step.
        for (int i = 0; i < n; ++i)
            popup->questEndless.push_back(
                QuestEndlessEvent::Create(&strip->transform(), i, kMilestones[i], -330.0f + 220.0f * i));

        UIImage* track = uishell::MakeImage("Progress", p, {0, 390}, {popup->sizeStock, 40}, uishell::kSand);
        track->raycastTarget = false;
        // Starts with no width; LoadData sets its size and position from the number of stickers
        // found.
        popup->progress =
            uishell::MakeImage("Fill", &track->transform(), {0, 0}, {0, 40}, Color::FromHex(0x6CBF4A));
        popup->progress->raycastTarget = false;
        popup->found =
            uishell::MakeText("Found", &track->transform(), {0, 0}, {300, 40}, "", 34, uishell::kBrown);

        UIImage* board =
            uishell::MakeImage("Leaderboard", p, {0, -20}, {ElementRank::kWidth, 700}, uishell::kCream);
        auto* list = board->gameObject()->AddComponent<ScrollList>();
        list->itemHeight = kRowHeight;
        // Builds an empty row, and bind below fills it for a given index.
        list->factory = [](Transform* content) {
            return ElementRank::Create("Leaderboard Row", content)->gameObject();
        };
        // Reads the leaderboard afresh instead of keeping a reference to it. The index is checked
        // because the list may have become shorter since InitData set the row count. The row is
        // renamed here because its name depends on the index it is bound to.
        list->bind = [](int index, GameObject* row) {
            row->name = "Leaderboard Row " + std::to_string(index + 1);
            RankController* rank = RankController::Instance;
            auto* view = row->GetComponent<ElementRank>();
            if (!rank || !view) return;
            const auto& rows = rank->GetlstUser();
            if (index >= 0 && index < static_cast<int>(rows.size())) view->SetData(rows[index], false);
        };
        popup->EnhancedRank = list;

        // Placed on the panel and not in the list, so the player's own row stays in view while the
        // leaderboard scrolls.
        popup->SelfInfo = ElementRank::Create("Leaderboard Self", p);
        popup->SelfInfo->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, -450};

        popup->buttonPlay = popupkit::MakeButton("Button Play", p, engine::TextKey("button.play"),
                                                 "ui/play/button_green", {0, -640});
        popup->buttonPlay->onClick.AddListener([popup] { popup->ClickPlayGame(); });

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
