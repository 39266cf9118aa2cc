/*
 * Drives a text field the way a player would: text, keys and taps are queued on Input, one Frame
 * carries them to the field, and its text, caret, focus and label are then checked. The fixture
 * builds the field with a label, a hint and a caret, and puts a button well away from it. Focus is
 * shared by all fields through the static TextField::focused, so a test has to press the field
 * before typing reaches it. Finished edits are collected in a list, which shows both how many
 * ended and with what text.
 */
#include "UiTestSupport.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace uitest {
namespace {

// A field in the middle of the screen and a button elsewhere to press away from it.
class Field : public UiWorld {
  protected:
    // The base SetUp has to come first, because it creates the canvas that root() hands out. The
    // closing Frame gives the new objects one pass before a test queues input.
    void SetUp() override {
        UiWorld::SetUp();
        GameObject* go = Element("Name Field", root(), {0, 200}, {600, 120});
        go->AddComponent<UIImage>();
        field = go->AddComponent<TextField>();
        GameObject* label = Element("Text", &go->transform(), {0, 0}, {560, 100});
        field->textComponent = label->AddComponent<Text>();
        GameObject* hint = Element("Placeholder", &go->transform(), {0, 0}, {560, 100});
        field->placeholder = hint->AddComponent<Text>();
        field->caret = Element("Caret", &label->transform(), {0, 0}, {4, 80});
        field->onEndEdit.AddListener([this](const std::string& value) { ended.push_back(value); });
        // The field covers y 140 to 260 and this button -475 to -325, so a tap on one cannot land
        // on the other.
        elsewhere = &MakeButton("Elsewhere", root(), {0, -400}, {300, 150});
        Frame();
    }
    void Type(const std::string& text) {
        Input::QueueText(text);
        Frame();
    }
    void Key(const char* name) {
        Input::QueueKeyDown(name);
        Frame();
    }
    void FocusByPress() { Tap(Centre(field->gameObject())); }

    TextField* field = nullptr;
    Clickable* elsewhere = nullptr;
    std::vector<std::string> ended;
};

TEST_F(Field, APressFocusesItAndAsksForTheKeyboard) {
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputWanted());
    // Text typed without focus is dropped, not kept back: after the press below, the field holds
    // only "Mia".
    Type("ignored");  // nobody is editing
    EXPECT_EQ(field->text(), "");

    FocusByPress();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(TextField::focused(), field);
    EXPECT_TRUE(Input::textInputWanted());
    EXPECT_TRUE(field->caret->activeSelf());
    EXPECT_FALSE(field->placeholder->gameObject()->activeSelf());
    Type("Mia");
    EXPECT_EQ(field->text(), "Mia");
    EXPECT_EQ(field->textComponent->text, "Mia");
}

TEST_F(Field, EditsAtTheCaretOneCharacterAtATime) {
    FocusByPress();
    Type("Zoë");  // the ë is two bytes
    // The caret counts characters: "Zoë" is 4 bytes but gives 3.
    EXPECT_EQ(field->caretPosition(), 3);
    Key("Backspace");
    EXPECT_EQ(field->text(), "Zo");
    Type("e\xCC\x88");  // e and a combining diaeresis: two characters
    // Removes the combining mark alone, so the plain e before it stays.
    Key("Backspace");
    EXPECT_EQ(field->text(), "Zoe");
    Key("Left");
    Key("Left");
    // Two steps left from position 3 put the caret at 1, between Z and o.
    Type("x");
    EXPECT_EQ(field->text(), "Zxoe");
    Key("Home");
    Key("Delete");
    EXPECT_EQ(field->text(), "xoe");
    Key("Backspace");  // nothing before the caret
    Key("End");
    Key("Delete");  // nothing after it
    EXPECT_EQ(field->text(), "xoe");
    Key("Right");  // already at the end
    // Shows that Right did not push the caret past the end.
    Type("!");
    EXPECT_EQ(field->text(), "xoe!");
}

TEST_F(Field, TypedControlCharactersAndBrokenBytesAreDropped) {
    FocusByPress();
    // The literal is split because a hex escape swallows hex digits after it: "\x01c" would be the
    // single byte 0x1C. The pair C2 85 is valid UTF-8 for a control character, while FF is never
    // valid.
    Type(std::string("a\tb\x01"
                     "c\xFF"
                     "d\xC2\x85"
                     "e\n") +
         "\x7F" + "f");
    EXPECT_EQ(field->text(), "abcdef");
    // Tags are kept as typed and shown as typed.
    Type("<color=#FF0000>");
    EXPECT_EQ(field->text(), "abcdef<color=#FF0000>");
    EXPECT_FALSE(field->textComponent->richText);
    EXPECT_EQ(field->textComponent->PlainText(), "abcdef<color=#FF0000>");
}

TEST_F(Field, KeepsAtMostItsLimitOfCharacters) {
    field->characterLimit = 5;
    FocusByPress();
    Type("abc");
    Type("\xC3\xA9\xC3\xA9\xC3\xA9");  // three é: two fit
    EXPECT_EQ(field->text(), "abc\xC3\xA9\xC3\xA9");
    Type("z");
    EXPECT_EQ(field->text(), "abc\xC3\xA9\xC3\xA9");
    Key("Home");
    Key("Delete");
    // Deleting the a leaves four characters and the caret at 0, so one q goes in at the front and
    // the other 4999 are dropped.
    Type(std::string(5000, 'q'));
    EXPECT_EQ(field->text(), "qbc\xC3\xA9\xC3\xA9");

    field->SetText(std::string(10000, 'w'));
    EXPECT_EQ(field->text(), "wwwww");
    EXPECT_EQ(field->caretPosition(), 5);
}

TEST_F(Field, AnEditEndsOnceByPressElsewhereReturnOrDisabling) {
    FocusByPress();
    Type("One");
    Tap(Centre(elsewhere->object));
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputWanted());
    EXPECT_FALSE(field->caret->activeSelf());
    EXPECT_EQ(elsewhere->clicks, 1);  // the press still reaches what it landed on
    Type("lost");
    EXPECT_EQ(field->text(), "One");

    FocusByPress();
    Type("Two");
    Key("Return");
    EXPECT_FALSE(field->isFocused());

    FocusByPress();
    // The third "OneTwo" in the list comes from here: an edit that ends is reported even when
    // nothing was typed in it.
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(Input::textInputWanted());
    EXPECT_EQ(TextField::focused(), nullptr);
    field->Focus();  // a hidden field cannot take it
    EXPECT_EQ(TextField::focused(), nullptr);
    EXPECT_EQ(ended, (std::vector<std::string>{"One", "OneTwo", "OneTwo"}));
}

TEST_F(Field, OnlyOneFieldHasTheFocus) {
    // This field gets no label, hint or caret, so focusing and typing have to work with those
    // unset.
    GameObject* go = Element("Other Field", root(), {0, -100}, {600, 120});
    go->AddComponent<UIImage>();
    auto* other = go->AddComponent<TextField>();
    Frame();
    FocusByPress();
    Tap(Centre(go));
    EXPECT_TRUE(other->isFocused());
    EXPECT_FALSE(field->isFocused());
    // The keyboard request has to survive the handover, although the first field's edit ends in
    // it.
    EXPECT_TRUE(Input::textInputWanted());
    Type("x");
    EXPECT_EQ(other->text(), "x");
    EXPECT_EQ(field->text(), "");
}

TEST_F(Field, PlaceholderShowsOnlyWhileEmptyAndNotEdited) {
    EXPECT_TRUE(field->placeholder->gameObject()->activeSelf());
    field->SetText("Ava");
    EXPECT_FALSE(field->placeholder->gameObject()->activeSelf());
    field->SetText("\x01\x02");  // nothing left once cleaned
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uitest
