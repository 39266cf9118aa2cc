#pragma once
// An editable line of text. A press on the field gives it the focus (one field has it at a time).
// While focused it asks for the platform's text input (Input::SetTextInputWanted: a phone shows
// its keyboard), inserts what is typed at the caret, and takes Backspace / Delete (the character
// before / after the caret), Left / Right / Home / End (move the caret) and Return or Enter (ends
// the edit). A press anywhere else, Unfocus(), or the field being disabled also ends it; each end
// of an edit raises `onEndEdit` once.
//
// The value is UTF-8, edited a whole character at a time. Control characters and malformed bytes
// are dropped from typed text, and at most `characterLimit` characters are kept (0: no limit): the
// rest of a longer text typed or set is cut, so a pasted novel cannot grow the field without end.
//
// Scene fields: `textComponent` (the label showing the value as written: its rich text is turned
// off), `placeholder` (optional: shown while the value is empty and the field is not focused),
// `caret` (optional: a thin bar inside the label's rect, placed after the character before the
// caret and blinking while focused; hidden otherwise).

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;
class GameObject;

class TextField : public Component, public IPointerDownHandler {
  public:
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    GameObject* caret = nullptr;
    int characterLimit = 0;
    float caretBlinkRate = 0.5f;  // seconds on, then as long off

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the value (cleaned and cut as typed text is) and puts the caret at its end.
    // Raises onValueChanged when the value changes.
    void SetText(const std::string& value);
    // The caret as a character index (0: before the first character).
    int caretPosition() const;
    void SetCaretPosition(int characters);

    bool isFocused() const { return focused_ == this; }
    // The field that has the focus, or null.
    static TextField* focused() { return focused_; }
    // Takes the focus; a field that is not active cannot.
    void Focus();
    void Unfocus();

    void OnPointerDown(PointerEventData& e) override;

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Insert(const std::string& typed);
    void Changed();
    void RefreshView();

    static inline TextField* focused_ = nullptr;
    std::string text_;
    size_t caret_ = 0;  // byte offset, always at a character boundary
    double blinkStart_ = 0;
};

}  // namespace engine
