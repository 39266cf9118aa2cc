#pragma once
// The one way JSON text becomes a value in this program: remote settings and their cache, saved
// records, imports, maps and data tables all come through here, whichever nlohmann::basic_json
// flavour they keep (plain, insertion-ordered, or the game's own with float numbers).
//
// Two things the library's own parse does not guard against:
//   - Nesting. The parse itself is iterative, but printing, copying and comparing a value recurse
//     once per level, so a remote value 100,000 levels deep overflows the stack later, far from
//     the input. Here the text is refused while it is read, as soon as it goes past `maxDepth`.
//   - Wide objects in insertion order. An ordered map looks every new key up among the ones
//     before it, so building an object of n members costs n^2 / 2 string compares (300,000 keys
//     took minutes). Here members are appended, and duplicates found through a hash set once an
//     object grows past a handful of members; a repeated key keeps its first place and takes the
//     last value, as the library's own parse does.
//
// Nothing throws: a refusal is a false return with a reason fit for one line.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace json_reader_detail {

template <class J>
concept OrderedObject = requires {
    typename J::object_t::Container;
};

// Builds the value from the parser's events (nlohmann's SAX interface), refusing deep nesting.
template <class J>
class Builder {
  public:
    using number_integer_t = typename J::number_integer_t;
    using number_unsigned_t = typename J::number_unsigned_t;
    using number_float_t = typename J::number_float_t;
    using string_t = typename J::string_t;
    using binary_t = typename J::binary_t;
    using object_t = typename J::object_t;

    Builder(J& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

    bool null() { return Add(J(nullptr)); }
    bool boolean(bool v) { return Add(J(v)); }
    bool number_integer(number_integer_t v) { return Add(J(v)); }
    bool number_unsigned(number_unsigned_t v) { return Add(J(v)); }
    bool number_float(number_float_t v, const string_t&) { return Add(J(v)); }
    bool string(string_t& v) { return Add(J(std::move(v))); }
    bool binary(binary_t& v) { return Add(J::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(J::value_t::object); }
    bool key(string_t& k) {
        stack_.back().key = std::move(k);
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(J::value_t::array); }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const typename J::exception&) {
        errorAt_ = position;
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    // The byte just past where the text stopped making sense (1-based, as the parser counts).
    std::size_t errorAt() const { return errorAt_; }

  private:
    struct Frame {
        J* value;
        string_t key;
        std::unique_ptr<std::unordered_set<string_t>> keys;  // once the object is wide
    };
    static constexpr std::size_t kScanMembers = 16;

    bool Open(typename J::value_t kind) {
        if (static_cast<int>(stack_.size()) >= maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        J* slot = Place(J(kind));
        stack_.push_back(Frame{slot, {}, nullptr});
        return true;
    }

    bool Add(J&& value) {
        Place(std::move(value));
        return true;
    }

    // Puts `value` where the text has it and returns where it now lives. Pointers into a parent
    // stay valid while a child is open: nothing else is added to the parent meanwhile.
    J* Place(J&& value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& top = stack_.back();
        if (top.value->is_array()) {
            top.value->push_back(std::move(value));
            return &top.value->back();
        }
        auto& members = top.value->template get_ref<object_t&>();
        if constexpr (OrderedObject<J>) {
            auto& list = static_cast<typename object_t::Container&>(members);
            if (J* existing = FindRepeat(top, list)) {
                *existing = std::move(value);
                return existing;
            }
            list.emplace_back(std::move(top.key), std::move(value));
            return &list.back().second;
        } else {
            J& slot = members[std::move(top.key)];
            slot = std::move(value);
            return &slot;
        }
    }

    // The member already holding `top.key`, or null (and the key recorded) when it is new.
    template <class List>
    J* FindRepeat(Frame& top, List& list) {
        auto find = [&]() -> J* {
            for (auto& member : list)
                if (member.first == top.key) return &member.second;
            return nullptr;
        };
        if (!top.keys) {
            if (list.size() < kScanMembers) return find();
            top.keys = std::make_unique<std::unordered_set<string_t>>();
            for (const auto& member : list) top.keys->insert(member.first);
        }
        return top.keys->insert(top.key).second ? nullptr : find();
    }

    J& root_;
    int maxDepth_;
    std::vector<Frame> stack_;
    bool tooDeep_ = false;
    std::size_t errorAt_ = 0;
};

}  // namespace json_reader_detail

enum class JsonParse { Ok, Invalid, TooDeep };

class JsonReader {
  public:
    // Deeper than any record, map or setting of the game needs (they stay within ten), and
    // shallow enough that every recursive walk over the value stays small on any thread's stack.
    static constexpr int kMaxDepth = 64;

    // The value of `text` into `out`. Otherwise `out` is null and `error` says why: Invalid when
    // the text is not one complete JSON value ("not valid JSON at line 3, column 7"), TooDeep when
    // it nests arrays and objects more than `maxDepth` deep ("nested deeper than 64 levels").
    // `ignoreComments` accepts // and /* */.
    template <class J>
    static JsonParse Parse(std::string_view text, J& out, std::string& error, bool ignoreComments = false,
                           int maxDepth = kMaxDepth) {
        out = J();
        json_reader_detail::Builder<J> builder(out, maxDepth);
        bool ok = false;
        try {
            ok = J::sax_parse(text.begin(), text.end(), &builder, J::input_format_t::json,
                              /*strict=*/true, ignoreComments);
        } catch (const std::exception& e) {  // the library's own bugs or memory, never the text's
            error = e.what();
            out = J();
            return JsonParse::Invalid;
        }
        if (ok) return JsonParse::Ok;
        out = J();
        if (builder.tooDeep()) {
            error = "nested deeper than " + std::to_string(maxDepth) + " levels";
            return JsonParse::TooDeep;
        }
        error = "not valid JSON at " + Where(text, builder.errorAt());
        return JsonParse::Invalid;
    }

  private:
    // "line L, column C" of the byte the parser stopped at.
    static std::string Where(std::string_view text, std::size_t position) {
        const std::size_t end = std::min(text.size(), position > 0 ? position - 1 : 0);
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }
};

}  // namespace engine
