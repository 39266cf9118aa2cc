#pragma once
// A question before something that cannot be undone ("Popup/UI Popup Warning"): a title, a
// message, "Button Yes" (confirm) and "Button No" (cancel). The callbacks are forgotten whenever
// the popup leaves the screen, so an old question never answers a new one. Asked by string-table
// keys, the title and message follow a change of language while the popup is open.

#include <functional>
#include <string>

#include "engine/core/Strings.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UIPopupWarning : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Warning";
    static constexpr const char* kObjectName = "UI Popup Warning";

    std::function<void()> aCancel;
    std::function<void()> aConfirm;
    std::function<void()> aOk;
    engine::Text* _title = nullptr;
    engine::Text* _messenge = nullptr;
    engine::Button* buttonYes = nullptr;
    engine::Button* buttonNo = nullptr;

    // Texts as given (shown as written in every language).
    void ShowWarning(const std::string& title, const std::string& messenge, std::function<void()> Confirm,
                     std::function<void()> Cancel);
    // Texts of the string table, in the shown language.
    void ShowWarning(engine::TextKey title, engine::TextKey messenge, std::function<void()> Confirm,
                     std::function<void()> Cancel);
    void ClickConfirm();
    void ClickCancel();
    void ClickOk();
    // The back key answers no.
    void OnBackKey() override { ClickCancel(); }

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Answer(std::function<void()>& chosen);
};
