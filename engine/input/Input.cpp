/*
 * Collects raw mouse, finger, wheel, key and text events in queues and turns them into one
 * consistent state per frame. The Queue calls only append; BeginFrame swaps the queues out,
 * replays the events in order, then works out touch deltas and a single pointer shared by mouse
 * and fingers. The getters just read that result, so they don't change between two BeginFrame
 * calls. Everything lives in one State object reached through S(), with no locking, so queueing
 * and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

struct Event {
    enum Kind { MouseDown, MouseMove, MouseUp, Wheel, Finger } kind;
    Vec2 pos;
    float steps = 0;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
};

struct State {
    std::vector<Event> queue;
    std::vector<std::string> keyQueue;
    std::vector<std::string> keysDown;  // this frame
    std::string textQueue;
    std::string text;  // this frame
    bool textWanted = false;

    // This frame's state.
    std::vector<Touch> touches;  // oldest first
    Vec2 pointerPos;
    Vec2 pointerDelta;
    bool down = false, held = false, up = false;
    float wheel = 0;
    Vec2 wheelPos;

    // Between frames.
    bool mouseHeld = false;
    Vec2 mousePos;
    // This outlives the frame so that, with no new events, the pointer rests where the last finger
    // left it instead of snapping back to mousePos.
    bool fingerDriven = false;   // a finger, not the mouse, moved the pointer last
    bool followsFinger = false;  // the pointer followed `pointerFinger` at the end of last frame
    int pointerFinger = 0;
    std::function<bool(Vec2)> overUI;
};

State& S() {
    static State s;
    return s;
}

bool Touching(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

int FingersTouching() {
    return static_cast<int>(std::count_if(S().touches.begin(), S().touches.end(), Touching));
}

const Touch* OldestTouching() {
    for (const Touch& t : S().touches)
        if (Touching(t)) return &t;
    return nullptr;
}

// Also finds a finger that lifted this frame, which BeginFrame needs for the last movement before
// release. The pointer is good only until touches is next added to or erased from.
Touch* FindTouch(int fingerId) {
    for (Touch& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Mouse and fingers count as one button: comparing this before and after an event shows whether
// the whole pointer went down or up.
bool PointerHeldNow() {
    return S().mouseHeld || FingersTouching() > 0;
}

// One finger event. `starts` holds each touch's position at the start of the frame.
void ApplyFinger(const Event& e, std::vector<std::pair<int, Vec2>>& starts) {
    State& s = S();
    Touch* t = FindTouch(e.fingerId);
    bool wasHeld = PointerHeldNow();
    if (e.phase == TouchPhase::Began) {
        if (t) {
            // The same finger id landing again: the earlier contact is over, this one is new.
            s.touches.erase(s.touches.begin() + (t - s.touches.data()));
            // The old start position must go too, or the search in BeginFrame would find it first
            // and report the distance between the two contacts as movement.
            starts.erase(
                std::remove_if(starts.begin(), starts.end(), [&](auto& p) { return p.first == e.fingerId; }),
                starts.end());
            // With the old contact gone, a lone finger landing again counts as a fresh press;
            // other fingers or the mouse still suppress it.
            wasHeld = PointerHeldNow();
        }
        s.touches.push_back(Touch{e.fingerId, e.pos, {}, TouchPhase::Began});
        starts.emplace_back(e.fingerId, e.pos);
        if (!wasHeld) s.down = true;
        return;
    }
    if (!t || !Touching(*t)) return;  // a move or lift of a finger we never saw land
    t->position = e.pos;
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
        // The phase has to change before the checks below, because PointerHeldNow counts fingers
        // by phase.
        t->phase = e.phase;
        if (wasHeld && !PointerHeldNow()) s.up = true;
        if (!PointerHeldNow()) s.pointerPos = e.pos;
    } else if (e.phase == TouchPhase::Moved && t->phase != TouchPhase::Began) {
        // A finger that lands at x 10 and moves to x 14 in the same frame stays Began, so the
        // landing is not hidden, while its delta still becomes 4.
        t->phase = TouchPhase::Moved;
    }
}

}  // namespace

Vec2 Input::pointerPosition() {
    return S().pointerPos;
}
Vec2 Input::pointerDelta() {
    return S().pointerDelta;
}
bool Input::pointerDown() {
    return S().down;
}
bool Input::pointerHeld() {
    return S().held;
}
bool Input::pointerUp() {
    return S().up;
}
// Includes fingers that lifted this frame, so it can be above zero while pointerHeld is false.
int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
float Input::wheelDelta() {
    return S().wheel;
}
// Keeps the place of the last turn on frames without wheel events; only the step count is cleared.
Vec2 Input::wheelPosition() {
    return S().wheelPos;
}

const Touch& Input::GetTouch(int index) {
    static const Touch blank{};
    if (index < 0 || index >= touchCount()) return blank;
    return S().touches[index];
}

bool Input::IsPointerOverUI() {
    return IsPointOverUI(S().pointerPos);
}
bool Input::IsPointOverUI(Vec2 screen) {
    return S().overUI ? S().overUI(screen) : false;
}
void Input::SetOverUIQuery(std::function<bool(Vec2)> query) {
    S().overUI = std::move(query);
}

void Input::QueuePointerDown(Vec2 pos) {
    S().queue.push_back({Event::MouseDown, pos});
}
void Input::QueuePointerMove(Vec2 pos) {
    S().queue.push_back({Event::MouseMove, pos});
}
void Input::QueuePointerUp(Vec2 pos) {
    S().queue.push_back({Event::MouseUp, pos});
}
void Input::QueueWheel(Vec2 pos, float steps) {
    S().queue.push_back({Event::Wheel, pos, steps});
}
void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 pos) {
    S().queue.push_back({Event::Finger, pos, 0, fingerId, phase});
}

void Input::BeginFrame() {
    State& s = S();
    // Last frame's lifted fingers have been reported; the others start the frame unmoved.
    s.touches.erase(
        std::remove_if(s.touches.begin(), s.touches.end(), [](const Touch& t) { return !Touching(t); }),
        s.touches.end());
    std::vector<std::pair<int, Vec2>> starts;
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        starts.emplace_back(t.fingerId, t.position);
    }
    s.keysDown = std::move(s.keyQueue);
    // A moved-from container has unspecified content, so clearing it ensures no key is reported
    // twice.
    s.keyQueue.clear();
    s.text = std::move(s.textQueue);
    s.textQueue.clear();
    // Taken before the replay, so the mouse delta spans all moves of the frame: 5 to 8 to 12 gives
    // 7.
    const Vec2 previousMouse = s.mousePos;
    s.down = s.up = false;
    s.wheel = 0;

    auto events = std::move(s.queue);
    s.queue.clear();
    bool fingerLast = s.fingerDriven;
    for (const Event& e : events) {
        bool wasHeld = PointerHeldNow();
        switch (e.kind) {
            case Event::MouseDown:
                s.mousePos = e.pos;
                fingerLast = false;
                s.mouseHeld = true;
                // Pressing the mouse while a finger is already down is no new press.
                if (!wasHeld) s.down = true;
                break;
            case Event::MouseMove:
                s.mousePos = e.pos;
                fingerLast = false;
                break;
            case Event::MouseUp:
                s.mousePos = e.pos;
                fingerLast = false;
                // A release without a known press still moves the mouse but raises no up.
                if (!s.mouseHeld) break;
                s.mouseHeld = false;
                if (!PointerHeldNow()) s.up = true;
                break;
            case Event::Wheel:
                s.wheel += e.steps;
                s.wheelPos = e.pos;
                break;
            case Event::Finger:
                fingerLast = true;
                ApplyFinger(e, starts);
                break;
        }
    }

    for (Touch& t : s.touches) {
        auto it = std::find_if(starts.begin(), starts.end(), [&](auto& p) { return p.first == t.fingerId; });
        t.deltaPosition = it != starts.end() ? t.position - it->second : Vec2{};
    }

    s.held = PointerHeldNow();
    if (const Touch* finger = OldestTouching()) {
        // Following a finger: its own movement, so moving over to another finger does not jump.
        s.pointerPos = finger->position;
        // The id must match last frame's as well: switching from a finger at x 50 to one at x 300
        // gives delta zero, not 250.
        bool same = s.followsFinger && finger->fingerId == s.pointerFinger;
        s.pointerDelta = same ? finger->deltaPosition : Vec2{};
        s.pointerFinger = finger->fingerId;
        s.followsFinger = true;
    } else if (fingerLast) {
        // The last finger lifted (its release set the position): the pointer stays where it left.
        const Touch* followed = s.followsFinger ? FindTouch(s.pointerFinger) : nullptr;
        // The release frame still reports the finger's final movement. Later frames find
        // followsFinger false and report zero.
        s.pointerDelta = followed ? followed->deltaPosition : Vec2{};
        s.followsFinger = false;
    } else {
        // Coming back from a finger, the position jumps to the mouse but the delta holds only the
        // mouse's own travel.
        s.pointerPos = s.mousePos;
        s.pointerDelta = s.mousePos - previousMouse;
        s.followsFinger = false;
    }
    s.fingerDriven = fingerLast;
}

bool Input::GetKeyDown(std::string_view name) {
    auto same = [name](const std::string& key) {
        // Equal lengths are required first, since std::equal gets no end for the name and would
        // read past a shorter one.
        return key.size() == name.size() &&
               std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                   // The cast matters because tolower is undefined for negative char values.
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    return std::any_of(S().keysDown.begin(), S().keysDown.end(), same);
}

void Input::QueueKeyDown(std::string name) {
    S().keyQueue.push_back(std::move(name));
}

const std::string& Input::inputString() {
    return S().text;
}

// Pieces queued before the same BeginFrame are joined: "ab" then "c" reads as "abc".
void Input::QueueText(std::string utf8) {
    S().textQueue += utf8;
}

void Input::SetTextInputWanted(bool wanted) {
    S().textWanted = wanted;
}

bool Input::textInputWanted() {
    return S().textWanted;
}

// Also drops the over-UI query and the text input request, so both must be set again afterwards.
void Input::Reset() {
    auto& s = S();
    s = State{};
}

}  // namespace engine
