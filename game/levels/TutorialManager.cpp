/*
 * Loads, advances and saves the list of tutorial steps. `LoadData` comes first, since the other
 * methods work on the records it fills in. `RunTut` and `DoneState` change memory only, so a
 * change lasts past this run once `SaveData` is called. Both refresh the cached `IsDoneAllTut`,
 * and code that edits the public `lstTut` directly has to call `CheckDoneTut` itself.
 */
#include "game/levels/TutorialManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/util/HelperTool.h"

void TutorialManager::LoadData() {
    lstTut.clear();
    if (QXPlayerPrefs::HasKey(PREF_KEY_TUTORIAL)) {
        const std::string text = QXPlayerPrefs::GetString(PREF_KEY_TUTORIAL, "");
        if (auto saved = HelperTool::JsonToObject<std::vector<TutInfo>>(text))
            lstTut = std::move(*saved);
        else if (!text.empty())
            engine::Log::Warning("tutorial", "unreadable record under {}, starting the tutorial afresh",
                                 PREF_KEY_TUTORIAL);
    }
    // A list saved before a step existed gains a fresh record for it; the saved list is
    // assumed to be in step order, as this class writes it.
    const int steps = HelperTool::GetMaxEnum<EStateTutorial>();
    // The list's size serves as the next step number: two saved records with four steps add steps
    // 2 and 3, neither active nor done.
    for (int s = static_cast<int>(lstTut.size()); s < steps; ++s)
        lstTut.push_back({static_cast<EStateTutorial>(s), false, false});
    CheckDoneTut();
}

void TutorialManager::SaveData() const {
    QXPlayerPrefs::SaveRecord(PREF_KEY_TUTORIAL, lstTut);
}

void TutorialManager::CheckDoneTut() {
    IsDoneAllTut = std::all_of(lstTut.begin(), lstTut.end(), [](const TutInfo& t) { return t.IsDone; });
}

bool TutorialManager::IsActive(EStateTutorial state) const {
    for (const auto& t : lstTut)
        if (t.state == state) return t.IsActive;
    return false;
}

bool TutorialManager::IsDoneTutState(EStateTutorial state) const {
    for (const auto& t : lstTut)
        if (t.state == state) return t.IsDone;
    // A step without a record counts as done, so nothing waits for a step that can't be completed.
    return true;
}

// Running a finished step again clears its done flag, which also turns `IsDoneAllTut` false.
void TutorialManager::RunTut(EStateTutorial state) {
    for (auto& t : lstTut) {
        if (t.state == state) {
            t.IsActive = true;
            t.IsDone = false;
            break;
        }
    }
    CheckDoneTut();
}

void TutorialManager::DoneState(EStateTutorial state) {
    for (auto& t : lstTut) {
        if (t.state == state) {
            t.IsActive = false;
            t.IsDone = true;
        }
    }
    CheckDoneTut();
}

const TutInfo* TutorialManager::GetCurrentState() const {
    for (const auto& t : lstTut)
        if (!t.IsDone) return &t;
    return nullptr;
}
