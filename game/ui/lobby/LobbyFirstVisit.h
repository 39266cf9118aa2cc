#pragma once
// The lobby's first-visit queue: the popups that open by themselves when the player comes into
// the lobby, in one place with their order and conditions. Each time the lobby becomes active
// every entry may be offered once more; an entry opens when it is due, after the entry it waits
// for has settled (not due, or its popup closed or closing), and only while no popup the player
// opened is up: a popup that opens by itself waits for the player's current popup to close (the
// lobby asks the queue again whenever one of its popups closes).
//
// The entries, in order (UILobbyController::Create makes them):
//   1. "Daily Login"  the day's login calendar, when a day is there to claim;
//   2. "Challenge Introduction"  once per installation, after the calendar;
//   3. "Season Banner"  once per run while the seasonal event is open; it may open beside the
//      calendar and, when the remote settings open the event later, whenever its turn comes.
// The rate popup and the new-sticker popup open by themselves only in the play scene (over the
// win popup, with a DIY sticker won), so they are not in this queue.
//
// `Clear` answers the scripts' `wait lobby-clear`: nothing open (or still closing) and nothing
// left to open now.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class UIBase;
class UIRegistry;

class LobbyFirstVisit {
  public:
    struct Entry {
        std::string name;
        std::function<bool()> due;   // whether it would open now
        std::function<void()> open;  // opens it (whatever it adds to the registry is its popup)
        int waitsFor = -1;           // the entry that must settle first, or -1
        bool retries = false;        // not due when asked: asked again later in the same visit
    };

    explicit LobbyFirstVisit(UIRegistry& registry) : registry_(registry) {}

    void Add(Entry entry);
    // The lobby became active: every entry may be offered again.
    void Restart();
    // Opens what is due now, in order (nothing while a popup the player opened is up).
    void Pump();
    // Nothing open in the lobby and nothing due to open; otherwise `why` says what.
    bool Clear(std::string* why = nullptr) const;

  private:
    struct State {
        bool offered = false;
        std::vector<engine::Ref<UIBase>> popups;  // what its opening added
    };
    bool Settled(size_t i) const;
    bool Waiting(size_t i) const;  // not offered yet and due, or held back behind another
    bool PlayerPopupOpen() const;
    bool Ours(const UIBase* ui) const;

    UIRegistry& registry_;
    std::vector<Entry> entries_;
    std::vector<State> states_;
    bool pumping_ = false;
};
