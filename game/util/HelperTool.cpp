/*
 * Turns countdown spans into short texts, converts between UTC moments and Unix seconds, and
 * fronts the object pool. The countdown routines all cut the span into units with one splitter,
 * then pick a layout by the largest unit reached. Pool calls share the single
 * ObjectPooler::Instance: taking a copy creates the pooler on demand, while giving one back never
 * does.
 */
#include "game/util/HelperTool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/util/ObjectPooler.h"

namespace {

// The range of years 1 to 9999, in seconds from 1970.
constexpr int64_t kMinUnixSeconds = -62135596800;
constexpr int64_t kMaxUnixSeconds = 253402300799;

struct SpanParts {
    bool negative;
    bool atLeastDay;
    bool atLeastHour;
    int64_t days, hours, minutes, seconds;
};

// Each unit is the remainder below the next larger one, with leftover milliseconds dropped:
// 93,784,000 ms splits into 1 day, 2 hours, 3 minutes, 4 seconds. The sign is kept apart because
// -500 ms has only zero parts.
SpanParts Split(TimeSpan span) {
    using namespace std::chrono;
    int64_t ms = span.count();
    SpanParts p{};
    p.negative = ms < 0;
    p.atLeastDay = span >= days(1);
    p.atLeastHour = span >= hours(1);
    p.days = ms / 86'400'000;
    p.hours = ms / 3'600'000 % 24;
    p.minutes = ms / 60'000 % 60;
    p.seconds = ms / 1'000 % 60;
    return p;
}

// The unit letters of a countdown in the shown language ("1d:10h", "1T:10h", "1j:10h").
std::string D() {
    return engine::Strings::GetOr("time.d", "d");
}
std::string H() {
    return engine::Strings::GetOr("time.h", "h");
}
std::string M() {
    return engine::Strings::GetOr("time.m", "m");
}
std::string S() {
    return engine::Strings::GetOr("time.s", "s");
}

// Smaller units are cut off, not rounded, and numbers are not padded: 1 day 2 h 59 min gives
// "1d:2h" with the default letters, or "1:2" when `check` is false. A zero span gives "0m:0s" or
// "0:0"; only negative spans give "00:00".
std::string TwoParts(TimeSpan span, bool check, std::string_view prefix) {
    SpanParts p = Split(span);
    if (p.negative) return "00:00";
    // Without `check` the prefix is dropped together with the unit letters.
    std::string_view pre = check ? prefix : std::string_view{};
    if (p.atLeastDay)
        return check ? fmt::format("{}{}{}:{}{}", pre, p.days, D(), p.hours, H())
                     : fmt::format("{}:{}", p.days, p.hours);
    if (p.atLeastHour)
        return check ? fmt::format("{}{}{}:{}{}", pre, p.hours, H(), p.minutes, M())
                     : fmt::format("{}:{}", p.hours, p.minutes);
    return check ? fmt::format("{}{}{}:{}{}", pre, p.minutes, M(), p.seconds, S())
                 : fmt::format("{}:{}", p.minutes, p.seconds);
}

}  // namespace

int64_t HelperTool::ToUnixTimestamp(UtcDateTime moment) {
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

UtcDateTime HelperTool::ParseUnixTimestamp(int64_t seconds) {
    // Clamping must come before the conversion to milliseconds, whose multiplication by 1000 could
    // overflow for extreme inputs.
    seconds = std::clamp(seconds, kMinUnixSeconds, kMaxUnixSeconds);
    return UtcDateTime(std::chrono::seconds(seconds));
}

std::string HelperTool::TimeEventToString_HMS_TWO(TimeSpan span, bool check) {
    return TwoParts(span, check, engine::Strings::GetOr("time.remaining", eventStr));
}

std::string HelperTool::TimeEventToString_HMS_TWO_NEW(TimeSpan span, bool check) {
    return TwoParts(span, check, "");
}

std::string HelperTool::TimeEventToString_HMS_THREE_NEW(TimeSpan span, bool check) {
    SpanParts p = Split(span);
    if (p.negative) return "00:00";
    if (p.atLeastDay)
        return check ? fmt::format("{}{}:{}{}:{}{}", p.days, D(), p.hours, H(), p.minutes, M())
                     : fmt::format("{}:{}:{}", p.days, p.hours, p.minutes);
    if (p.atLeastHour)
        return check ? fmt::format("{}{}:{}{}:{}{}", p.hours, H(), p.minutes, M(), p.seconds, S())
                     : fmt::format("{}:{}:{}", p.hours, p.minutes, p.seconds);
    // Below one hour the hour place stays as a fixed "00", so three parts remain: 5 min 7 s gives
    // "00:5:7".
    return check ? fmt::format("00{}:{}{}:{}{}", H(), p.minutes, M(), p.seconds, S())
                 : fmt::format("00:{}:{}", p.minutes, p.seconds);
}

engine::GameObject* HelperTool::SpawnObject(const std::string& templatePath, engine::Vec2 position,
                                            float rotation, engine::Transform* parent) {
    ObjectPooler* pooler = ObjectPooler::Instance;
    if (!pooler) {
        pooler = engine::GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
        ObjectPooler::Instance = pooler;  // at once, even if its Awake is deferred
    }
    return pooler->Spawn(templatePath, position, rotation, parent);
}

void HelperTool::Despawn(const engine::Ref<engine::GameObject>& copy) {
    engine::GameObject* object = copy.Get();
    if (!object || !ObjectPooler::Instance) return;
    ObjectPooler::Instance->Despawn(object);
}

// Called by Spawn<T> once the copy is already active; without the return it would stay taken from
// its pool, as the caller only receives null.
void HelperTool::ReturnWrongCopy(engine::GameObject* copy, const std::string& templatePath) {
    engine::Log::Warning("HelperTool", "a copy of \"{}\" lacks the component asked for", templatePath);
    Despawn(copy);
}
