#pragma once
// The consent step of the ads: asks the consent client to update what it knows, lets it show
// its form when the user still has to answer, and in every case ends by raising `InitSuccess`
// once, so a consent error never blocks the ads or the start of the game.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class RequestConsent : public engine::Component {
  public:
    // Raised once when the consent step has ended (listeners: the service root and the root
    // controller).
    static engine::Signal<>& InitSuccess();

    void InitInfo();
    bool finished() const { return finished_; }

    bool IsDebugTest = false;  // forget the stored answer and ask as if in the EEA
    bool IsDebugLog = false;   // say consent errors on stderr
    std::vector<std::string> testDeviceIds;

  private:
    void Finish();
    void LogError(const std::string& error) const;
    bool finished_ = false;
};
