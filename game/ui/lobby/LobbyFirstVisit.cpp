/*
 * Offers popups one after another without getting in the way of one the player opened. Add fills
 * entries_ and states_ side by side, Restart makes the entries offerable again, and Pump walks
 * them in order, opening what is due and recording which popups appeared in the registry. Those
 * records are how later calls tell the queue's own popups from the player's and know when an
 * awaited entry has settled.
 */
#include "game/ui/lobby/LobbyFirstVisit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/kit/UIRegistry.h"

namespace {
bool Showing(const UIBase* ui) {
    return ui && !ui->isClosing();
}
}  // namespace

void LobbyFirstVisit::Add(Entry entry) {
    entries_.push_back(std::move(entry));
    states_.emplace_back();
}

void LobbyFirstVisit::Restart() {
    // The popups lists stay, so one left open from the last visit is still taken as the queue's
    // own.
    for (State& state : states_) state.offered = false;
}

bool LobbyFirstVisit::Ours(const UIBase* ui) const {
    for (const State& state : states_)
        for (const engine::Ref<UIBase>& popup : state.popups)
            if (popup.Get() == ui) return true;
    return false;
}

bool LobbyFirstVisit::PlayerPopupOpen() const {
    return std::any_of(registry_.lstUI.begin(), registry_.lstUI.end(),
                       [this](const engine::Ref<UIBase>& r) { return Showing(r.Get()) && !Ours(r.Get()); });
}

bool LobbyFirstVisit::Settled(size_t i) const {
    const State& state = states_[i];
    // Not offered yet, or offered without opening anything (its popup was already up, or could
    // not be made): settled once it is no longer due.
    if (!state.offered || state.popups.empty()) return !entries_[i].due();
    return std::none_of(state.popups.begin(), state.popups.end(),
                        [](const engine::Ref<UIBase>& r) { return Showing(r.Get()); });
}

bool LobbyFirstVisit::Waiting(size_t i) const {
    return !states_[i].offered && entries_[i].due();
}

void LobbyFirstVisit::Pump() {
    if (pumping_) return;  // an opening that closes another popup asks again: once is enough
    pumping_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        State& state = states_[i];
        if (state.offered || PlayerPopupOpen()) continue;
        if (entry.waitsFor >= 0 && !Settled(static_cast<size_t>(entry.waitsFor))) continue;
        if (!entry.due()) {
            // Without retries, being asked once uses up the entry's turn for this visit; with it,
            // offered stays false and the next Pump asks again.
            state.offered = !entry.retries;
            continue;
        }
        state.offered = true;
        // The registry before and after open() is compared, so a popup that was already up is not
        // recorded as this entry's.
        const std::vector<engine::Ref<UIBase>> before = registry_.lstUI;
        entry.open();
        state.popups.clear();
        for (const engine::Ref<UIBase>& r : registry_.lstUI)
            if (std::find(before.begin(), before.end(), r) == before.end()) state.popups.push_back(r);
    }
    pumping_ = false;
}

bool LobbyFirstVisit::Clear(std::string* why) const {
    // A popup still closing counts: it is on screen until its closing animation ends.
    for (const engine::Ref<UIBase>& r : registry_.lstUI)
        if (r) {
            if (why) *why = "\"" + r->gameObject()->name + "\" is " + (r->isClosing() ? "closing" : "open");
            return false;
        }
    for (size_t i = 0; i < entries_.size(); ++i)
        if (Waiting(i)) {
            if (why) *why = entries_[i].name + " is still to open";
            return false;
        }
    return true;
}
