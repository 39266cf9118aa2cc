/*
 * Turns text with colour tags into runs of one colour each, splits runs into lines and wraps them
 * to a width. ParseRichText tokenizes first, then pairs the tags, and only then builds runs,
 * because whether an opening tag counts depends on what follows it. WrapRuns splits at existing
 * newlines, measures with the given rasterizer and returns a flat list with "\n" runs, which
 * SplitTextLines can split again. The registered rasterizer is a plain pointer that Set replaces
 * and Get returns.
 */
#include "engine/render/TextRasterizer.h"

#include <optional>
#include <string_view>

namespace engine {
namespace {

// Not owned: null until Set is called, and whoever sets it must keep the object alive while it is
// registered.
TextRasterizer* gRasterizer = nullptr;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view s) {
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s[0] != '#') return std::nullopt;
    uint32_t value = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        int d = HexDigit(s[i]);
        if (d < 0) return std::nullopt;
        // Each digit shifts in four bits, so the eight digits of the longer form exactly fill the
        // 32-bit value.
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    return Color::FromHex(value, s.size() == 9);
}

struct Token {
    enum Kind { Text, Open, Close } kind = Text;
    std::string text;  // the literal characters (for text, or for a tag shown literally)
    Color color;       // Open
    // Set while pairing; an Open or Close token left false is shown as its `text`.
    bool matched = false;
};

// Cuts the string into text and colour tags without judging whether tags pair up. Unknown tags and
// bad colours join the neighbouring text. For "a<b</color>", the first '<' meets another '<'
// before any '>', so the result is the text "a<b" followed by a Close token.
std::vector<Token> Tokenize(const std::string& s) {
    std::vector<Token> tokens;
    auto addText = [&](std::string_view t) {
        if (t.empty()) return;
        if (!tokens.empty() && tokens.back().kind == Token::Text)
            tokens.back().text.append(t);
        else
            tokens.push_back({Token::Text, std::string(t), {}, false});
    };
    size_t i = 0;
    while (i < s.size()) {
        size_t lt = s.find('<', i);
        if (lt == std::string::npos) {
            addText(std::string_view(s).substr(i));
            break;
        }
        addText(std::string_view(s).substr(i, lt - i));
        size_t gt = s.find('>', lt);
        size_t nextLt = s.find('<', lt + 1);
        if (gt == std::string::npos || (nextLt != std::string::npos && nextLt < gt)) {
            // No closing bracket before the next tag: a plain '<'.
            addText("<");
            i = lt + 1;
            continue;
        }
        std::string_view tag = std::string_view(s).substr(lt, gt - lt + 1);
        std::string_view body = tag.substr(1, tag.size() - 2);
        if (body == "/color") {
            tokens.push_back({Token::Close, std::string(tag), {}, false});
        } else if (body.substr(0, 6) == "color=") {
            if (auto c = ParseHexColor(body.substr(6)))
                tokens.push_back({Token::Open, std::string(tag), *c, false});
            else
                addText(tag);
        } else {
            addText(tag);
        }
        i = gt + 1;
    }
    return tokens;
}

}  // namespace

void TextRasterizer::Set(TextRasterizer* rasterizer) {
    gRasterizer = rasterizer;
}
TextRasterizer* TextRasterizer::Get() {
    return gRasterizer;
}

std::vector<TextRun> ParseRichText(const std::string& text, Color defaultColor) {
    std::vector<Token> tokens = Tokenize(text);
    // Pair each closing tag with the nearest open one; whatever stays unpaired is literal text.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Close && !open.empty()) {
            // With two opening tags and one closing tag, the inner one is matched and the outer
            // one stays literal.
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
    std::vector<TextRun> runs;
    std::vector<Color> stack{defaultColor};
    auto append = [&](const std::string& t) {
        if (t.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back())
            runs.back().text += t;
        else
            runs.push_back({t, stack.back()});
    };
    for (const Token& t : tokens) {
        if (t.kind == Token::Text || !t.matched) {
            append(t.text);
        } else if (t.kind == Token::Open) {
            stack.push_back(t.color);
        } else {
            // Cannot remove the default colour at the bottom: a matched closing tag comes after
            // the opening tag that pushed its colour.
            stack.pop_back();
        }
    }
    return runs;
}

// Gives at least one line, even for no runs. Blank lines are kept as empty lists: "a\n\nb" yields
// three lines, and a trailing newline adds an empty last one.
std::vector<std::vector<TextRun>> SplitTextLines(const std::vector<TextRun>& runs) {
    std::vector<std::vector<TextRun>> lines(1);
    for (const TextRun& run : runs) {
        size_t start = 0;
        while (true) {
            size_t nl = run.text.find('\n', start);
            std::string part =
                run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!part.empty()) lines.back().push_back({part, run.color});
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    return lines;
}

namespace {

// Adds `piece` to a line, joining it to the last run when the colour is the same (one run
// renders as one piece, so the letters keep their spacing).
void AppendRun(std::vector<TextRun>& line, const TextRun& piece) {
    if (!line.empty() && line.back().color == piece.color)
        line.back().text += piece.text;
    else
        line.push_back(piece);
}

}  // namespace

// Greedy wrapping: words are added to a line while it still fits. If "aa bb" fits but "aa bb cc"
// does not, the result is "aa bb", "\n", "cc". Repeated spaces shrink to one, and spaces at either
// end of a line disappear.
std::vector<TextRun> WrapRuns(const std::vector<TextRun>& runs, TextRasterizer& rasterizer,
                              const std::string& fontPath, int pixelSize, float maxWidth) {
    std::vector<TextRun> out;
    const Color breakColor = runs.empty() ? Color::White() : runs.front().color;
    bool firstLine = true;
    for (const std::vector<TextRun>& line : SplitTextLines(runs)) {
        if (!firstLine) out.push_back({"\n", breakColor});
        firstLine = false;
        // The words of the line, each a list of coloured pieces (a word may change colour).
        std::vector<std::vector<TextRun>> words(1);
        // The last word stays open from one run to the next, so a word is split only at a space,
        // not where its colour changes.
        for (const TextRun& run : line) {
            size_t start = 0;
            while (true) {
                const size_t space = run.text.find(' ', start);
                std::string part =
                    run.text.substr(start, space == std::string::npos ? std::string::npos : space - start);
                if (!part.empty()) words.back().push_back({std::move(part), run.color});
                if (space == std::string::npos) break;
                // Started only after a non-empty word, so double spaces create no empty words.
                if (!words.back().empty()) words.emplace_back();
                start = space + 1;
            }
        }
        // Removes the empty word left by a trailing space or a blank line; `word.front()` below
        // needs at least one piece.
        if (words.back().empty()) words.pop_back();

        std::vector<TextRun> current;
        for (const std::vector<TextRun>& word : words) {
            // The whole candidate line is measured, not the word alone, so the width includes the
            // space and the words before it.
            std::vector<TextRun> trial = current;
            if (!trial.empty()) AppendRun(trial, {" ", word.front().color});
            for (const TextRun& piece : word) AppendRun(trial, piece);
            // The first word is accepted without measuring: one wider than `maxWidth` gets a line
            // to itself and overflows rather than being cut.
            if (current.empty() || rasterizer.Measure(trial, fontPath, pixelSize).x <= maxWidth) {
                current = std::move(trial);
                continue;
            }
            for (const TextRun& piece : current) out.push_back(piece);
            out.push_back({"\n", breakColor});
            current.clear();
            // Starts the new line from the word itself, without the space that `trial` put before
            // it.
            for (const TextRun& piece : word) AppendRun(current, piece);
        }
        for (const TextRun& piece : current) out.push_back(piece);
    }
    return out;
}

}  // namespace engine
