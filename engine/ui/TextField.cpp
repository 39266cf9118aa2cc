/*
 * Holds the value as UTF-8 in text_ with the caret as a byte offset, and keeps the label,
 * placeholder and caret bar in step with it. Every change of the value ends in Changed(), which
 * restarts the blink, refreshes the view and then tells the listeners. Update() turns a focused
 * field's input into edits, and LateUpdate() places the bar from the label's last draw. The static
 * focused_ is shared by all fields, so taking the focus first ends the other field's edit.
 */
#include "engine/ui/TextField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void TextField::SetText(const std::string& value) {
    std::string clean = Utf8DropControls(value);
    if (characterLimit > 0) clean = std::string(Utf8Prefix(clean, static_cast<size_t>(characterLimit)));
    // Set before the equality test, so the caret goes to the end even when the value stays the
    // same and no event is raised.
    caret_ = clean.size();
    if (clean == text_) return;
    text_ = std::move(clean);
    Changed();
}

int TextField::caretPosition() const {
    // Counts the characters in the bytes before the caret: in "aé" a caret_ of 3 bytes gives 2.
    return static_cast<int>(Utf8Length(std::string_view(text_).substr(0, caret_)));
}

void TextField::SetCaretPosition(int characters) {
    // Zero and negative indices are caught before the cast, which would turn a negative one into a
    // huge count.
    caret_ = characters <= 0 ? 0 : Utf8Prefix(text_, static_cast<size_t>(characters)).size();
    blinkStart_ = Time::unscaledTime();
}

void TextField::Focus() {
    if (isFocused() || !gameObject()->activeInHierarchy()) return;
    // The other field's Unfocus() switches text input off and raises its onEndEdit, so it has to
    // run before this field claims the focus and switches input on again.
    if (focused_) focused_->Unfocus();
    focused_ = this;
    caret_ = text_.size();
    blinkStart_ = Time::unscaledTime();
    Input::SetTextInputWanted(true);
    RefreshView();
}

void TextField::Unfocus() {
    if (!isFocused()) return;
    // Cleared first: RefreshView() then sees an unfocused field, and a listener that calls
    // Unfocus() again returns at once instead of raising onEndEdit twice.
    focused_ = nullptr;
    Input::SetTextInputWanted(false);
    RefreshView();
    onEndEdit.Invoke(text_);
}

void TextField::OnPointerDown(PointerEventData&) {
    Focus();
}

void TextField::OnDisable() {
    Unfocus();
}

void TextField::OnDestroy() {
    if (focused_ == this) focused_ = nullptr;
}

void TextField::Start() {
    if (textComponent) textComponent->richText = false;
    RefreshView();
}

void TextField::Insert(const std::string& typed) {
    std::string clean = Utf8DropControls(typed);
    if (characterLimit > 0) {
        const size_t have = Utf8Length(text_);
        // The subtraction is unsigned, so a text already at or over the limit must give 0 here.
        // With a limit of 5 and 3 characters present, typing "abcd" inserts "ab".
        const size_t room = have >= static_cast<size_t>(characterLimit) ? 0 : characterLimit - have;
        clean = std::string(Utf8Prefix(clean, room));
    }
    if (clean.empty()) return;
    text_.insert(caret_, clean);
    caret_ += clean.size();
    Changed();
}

void TextField::Changed() {
    blinkStart_ = Time::unscaledTime();
    RefreshView();
    onValueChanged.Invoke(text_);
}

void TextField::Update() {
    if (!isFocused()) return;
    // A press that lands outside the field ends the edit (the field's own press keeps it).
    if (Input::pointerDown()) {
        GameObject* pressed = EventSystem::pressedObject();
        if (!pressed || !pressed->transform().IsChildOf(&transform())) {
            Unfocus();
            // Leaves before the keys are read, so what was typed in the same frame does not enter
            // an edit that has ended.
            return;
        }
    }
    if (!Input::inputString().empty()) Insert(Input::inputString());
    if (Input::GetKeyDown("Backspace") && caret_ > 0) {
        // Erases the bytes of one whole character: in "aé" with the caret at 3, from is 1 and two
        // bytes go. The caret moves back before Changed() so listeners read a valid position.
        const size_t from = Utf8PreviousBoundary(text_, caret_);
        text_.erase(from, caret_ - from);
        caret_ = from;
        Changed();
    }
    if (Input::GetKeyDown("Delete") && caret_ < text_.size()) {
        text_.erase(caret_, Utf8NextBoundary(text_, caret_) - caret_);
        Changed();
    }
    const size_t before = caret_;
    if (Input::GetKeyDown("Left")) caret_ = Utf8PreviousBoundary(text_, caret_);
    if (Input::GetKeyDown("Right")) caret_ = Utf8NextBoundary(text_, caret_);
    if (Input::GetKeyDown("Home")) caret_ = 0;
    if (Input::GetKeyDown("End")) caret_ = text_.size();
    if (caret_ != before) blinkStart_ = Time::unscaledTime();
    // Comes last, so characters typed in the same frame are already in the text that onEndEdit
    // receives.
    if (Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter")) Unfocus();
}

void TextField::RefreshView() {
    if (textComponent) {
        textComponent->richText = false;
        textComponent->text = text_;
    }
    if (placeholder) placeholder->gameObject()->SetActive(text_.empty() && !isFocused());
    if (caret && !isFocused()) caret->SetActive(false);
}

void TextField::LateUpdate() {
    if (!caret || !isFocused()) return;
    // At a rate of 0.5 the cycle lasts 1 s: 0.3 s after a restart the bar shows, at 0.7 s it is
    // hidden. A rate of zero or less keeps it shown.
    const double on = std::fmod(Time::unscaledTime() - blinkStart_, 2.0 * caretBlinkRate);
    caret->SetActive(caretBlinkRate <= 0 || on < caretBlinkRate);
    auto* bar = caret->GetComponent<RectTransform>();
    if (!bar || !textComponent) return;
    // Where the label drew its text: the caret sits after the text before it, at the same scale.
    RectTransform* label = textComponent->rectTransform();
    const Rect r = label->rect();
    const float drawn = textComponent->DrawnSize().x;
    // TextAnchor lists three columns per row, so the remainder is the column: MiddleRight is 5,
    // giving 2, the right.
    const int column = static_cast<int>(textComponent->alignment) % 3;
    const float left = column == 0 ? r.x : column == 1 ? r.x + (r.w - drawn) / 2 : r.xMax() - drawn;
    // WidthOf() ignores shrinking, hence the factor. In a centred label from -100 to 100 with 80
    // drawn, left is -40; a prefix 50 wide at scale 0.5 puts x at -15.
    const float x = left + textComponent->WidthOf(text_.substr(0, caret_)) * textComponent->DrawnScale();
    // The bar is a child of the label, pinned to its centre, on the middle line.
    if (caret->transform().parent() != &label->transform()) return;
    bar->anchorMin = bar->anchorMax = {0.5f, 0.5f};
    bar->anchoredPosition = {x - (r.x + r.w / 2), 0};
}

}  // namespace engine
