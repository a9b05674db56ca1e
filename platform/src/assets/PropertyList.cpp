/*
 * Turns XML property lists into PlistValue trees and reads the brace-delimited geometry strings
 * they carry. A named file is located, measured and read, then handed to parseText, which has
 * pugixml parse it, picks the single root value and lets TreeBuilder walk the elements
 * recursively. The first fault ends the walk; the caller then gets a default PlistValue and the
 * reason goes to the log, once per source and reason. The geometry functions stand apart: they run
 * a GeometryReader over a string and return nothing on bad input, without a warning.
 */
#include "platform/assets/PropertyList.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include <pugixml.hpp>

#include "platform/assets/AssetLocator.h"
#include "platform/base/Log.h"
#include "PlistText.h"

namespace platform {

namespace {

using plist_text::kSpaces;
using plist_text::trimmed;

std::optional<std::int64_t> parseInteger(std::string_view text) { return plist_text::parseNumber<std::int64_t>(text); }

std::optional<double> parseReal(std::string_view text) { return plist_text::parseNumber<double>(text); }

// Gives the six-bit value of a base64 character, or -1 for any other. '=' gives -1 as well, so the
// decoder has to deal with padding before it asks.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard base64; white space is skipped, padding is optional, nothing may follow the padding.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    // Four digits make three bytes; the extra 3 covers what the integer division drops. Seven
    // characters reserve 6 bytes and yield at most 5.
    bytes.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    int digits = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int digit = base64Digit(c);
        if (digit < 0 || padding) return std::nullopt;
        // Old bits run off the top of the buffer harmlessly, since at most 6 are still waiting
        // when a digit arrives. "TWFu" gives the digits 19, 22, 5, 46 and so the bytes 77, 97,
        // 110.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(digit);
        bits += 6;
        ++digits;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    // A single digit left over carries six bits, too few for a byte, so the text is refused. Two
    // or three left over have already given one or two bytes.
    if (digits % 4 == 1) return std::nullopt;
    return bytes;
}

// Text content of a leaf element: its character data, or nothing when it holds child elements.
std::optional<std::string> leafText(const pugi::xml_node& element) {
    std::string text;
    for (const auto& child : element.children()) {
        if (child.type() == pugi::node_element) return std::nullopt;
        // Character data may come in several pieces, for example around a CDATA section; they are
        // joined in document order.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

// Turns the XML tree into PlistValues, stopping at the first fault with a reason.
class TreeBuilder {
public:
    // Entry point, and also the step by which containers recurse. `depth` is the number of
    // containers already open around the element. When nothing comes back, fault() holds the
    // reason.
    std::optional<PlistValue> value(const pugi::xml_node& element, int depth);
    const std::string& fault() const { return fault_; }

private:
    // Returns an empty optional so that a caller can report and leave in one statement. The first
    // reason is kept, whatever is reported later.
    std::optional<PlistValue> fail(std::string reason) {
        if (fault_.empty()) fault_ = std::move(reason);
        return std::nullopt;
    }
    std::optional<PlistValue> dict(const pugi::xml_node& element, int depth);
    std::optional<PlistValue> array(const pugi::xml_node& element, int depth);
    std::optional<PlistValue> leaf(const pugi::xml_node& element);

    std::string fault_;
    // Counts over the whole document, not per container, so many small containers cannot add up
    // past the limit. Keys are not counted: dict() reads them without going through value().
    std::size_t elements_ = 0;
};

// A piece of the input for a warning, cut short: hostile files may hold megabytes in one value.
std::string excerpt(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kShown)) + "...\"";
}

// Element names come from the input too, so they are cut at 40 bytes like the excerpts.
std::string where(const pugi::xml_node& element) {
    std::string_view name = element.name();
    std::string shown = name.size() <= 40 ? std::string(name) : std::string(name.substr(0, 40)) + "...";
    return "<" + shown + "> at byte " + std::to_string(element.offset_debug());
}

// This and dict() or array() call each other, so the depth limit also bounds the use of the stack.
// The root has depth 0; a container at depth kMaxDepth is refused, while a leaf there is still
// read.
std::optional<PlistValue> TreeBuilder::value(const pugi::xml_node& element, int depth) {
    if (++elements_ > PropertyList::kMaxElements)
        return fail("more than " + std::to_string(PropertyList::kMaxElements) + " values");
    std::string_view name = element.name();
    if (name == "dict" || name == "array") {
        if (depth >= PropertyList::kMaxDepth)
            return fail("nesting deeper than " + std::to_string(PropertyList::kMaxDepth) + " levels");
        return name == "dict" ? dict(element, depth + 1) : array(element, depth + 1);
    }
    return leaf(element);
}

// Pairs each key with the element after it. `pendingKey` is set from the moment a key is read
// until its value is stored, which is how two keys in a row, a value without a key and a key at
// the very end are told apart.
std::optional<PlistValue> TreeBuilder::dict(const pugi::xml_node& element, int depth) {
    PlistValue result = PlistValue::makeDict();
    std::optional<std::string> pendingKey;
    for (const auto& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "key") {
            if (pendingKey) return fail("key " + excerpt(*pendingKey) + " has no value");
            pendingKey = leafText(child);
            if (!pendingKey) return fail("a key holds elements, " + where(child));
            continue;
        }
        if (!pendingKey) return fail("value without a key, " + where(child));
        // `depth` already counts this dict, because value() added one before calling; it is passed
        // on unchanged.
        auto item = value(child, depth);
        if (!item) return std::nullopt;
        result.insert(std::move(*pendingKey), std::move(*item));
        // Moving the string out leaves the optional engaged. Without the reset the next key would
        // be reported as following one that has no value.
        pendingKey.reset();
    }
    if (pendingKey) return fail("key " + excerpt(*pendingKey) + " has no value");
    return result;
}

// One bad item fails the whole array; the reason was recorded further down. A <key> in here goes
// through value() to leaf() and is refused there.
std::optional<PlistValue> TreeBuilder::array(const pugi::xml_node& element, int depth) {
    PlistValue result = PlistValue::makeArray();
    for (const auto& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        auto item = value(child, depth);
        if (!item) return std::nullopt;
        result.append(std::move(*item));
    }
    return result;
}

std::optional<PlistValue> TreeBuilder::leaf(const pugi::xml_node& element) {
    std::string_view name = element.name();
    auto text = leafText(element);
    if (!text) return fail("elements inside " + where(element));
    // White space belongs to a string, so nothing is trimmed. A date is kept as trimmed text and
    // is not checked here for being a date.
    if (name == "string") return PlistValue::makeString(std::move(*text));
    if (name == "date") return PlistValue::makeDate(std::string(trimmed(*text)));
    if (name == "true" || name == "false") {
        // The element's name is the value; only white space may stand inside.
        if (!trimmed(*text).empty()) return fail("text inside " + where(element));
        return PlistValue::makeBool(name == "true");
    }
    if (name == "integer") {
        auto number = parseInteger(*text);
        if (!number) return fail("not an integer: " + excerpt(*text) + ", " + where(element));
        return PlistValue::makeInteger(*number);
    }
    if (name == "real") {
        auto number = parseReal(*text);
        if (!number) return fail("not a real number: " + excerpt(*text) + ", " + where(element));
        return PlistValue::makeReal(*number);
    }
    if (name == "data") {
        auto bytes = decodeBase64(*text);
        if (!bytes) return fail("bad base64 data, " + where(element));
        return PlistValue::makeData(std::move(*bytes));
    }
    // dict() takes its keys itself, so a <key> that gets this far stands in an array or is the
    // document's own value.
    if (name == "key") return fail("key outside a dict, " + where(element));
    return fail("unknown element " + where(element));
}

// Once for each source and fault: every scene that asks for a broken file again (particles are
// made afresh on each visit) would repeat the same line.
PlistValue warnAndGiveNothing(const std::string& sourceName, const std::string& reason) {
    const std::string message = "Property list \"" + sourceName + "\": " + reason;
    Log::warnOnce("plist:" + message, message);
    return {};
}

// The one value the document holds: the child of <plist>, or a bare root value.
std::optional<pugi::xml_node> rootValue(const pugi::xml_document& document, std::string& fault) {
    pugi::xml_node root = document.document_element();
    if (!root) {
        fault = "no root element";
        return std::nullopt;
    }
    // Without the <plist> wrapper the root element itself is the value, and TreeBuilder judges
    // whether its name is known.
    if (std::string_view(root.name()) != "plist") return root;
    pugi::xml_node value;
    for (const auto& child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (value) {
            fault = "more than one value in <plist>";
            return std::nullopt;
        }
        value = child;
    }
    if (!value) {
        fault = "empty <plist>";
        return std::nullopt;
    }
    return value;
}

// A cursor over a geometry string such as "{{1,2},{3,4}}".
class GeometryReader {
public:
    explicit GeometryReader(std::string_view text) : text_(text) {}

    // Skips white space, then consumes `c` if it comes next. On a mismatch the character stays
    // unread.
    bool expect(char c) {
        skipSpaces();
        if (position_ >= text_.size() || text_[position_] != c) return false;
        ++position_;
        return true;
    }
    // The number runs up to a comma, closing brace or white space, which is left for expect() to
    // check. In "1,2}" the first call takes "1" and stops on the comma.
    std::optional<float> number() {
        skipSpaces();
        std::size_t end = position_;
        while (end < text_.size() && text_[end] != ',' && text_[end] != '}' && !isSpace(text_[end])) ++end;
        auto value = parseReal(text_.substr(position_, end - position_));
        // A float reaches about 3.4e38, so a value within this bound cannot overflow in the cast
        // below.
        if (!value || std::fabs(*value) > 1e30) return std::nullopt;
        position_ = end;
        return static_cast<float>(*value);
    }
    // Reads "{a,b}". After a failure the cursor stays partway through, so callers give up on the
    // reader then.
    std::optional<std::pair<float, float>> pair() {
        if (!expect('{')) return std::nullopt;
        auto first = number();
        if (!first || !expect(',')) return std::nullopt;
        auto second = number();
        if (!second || !expect('}')) return std::nullopt;
        return std::pair{*first, *second};
    }
    // Lets callers refuse trailing text: "{1,2} " passes, "{1,2}x" does not.
    bool atEnd() {
        skipSpaces();
        return position_ == text_.size();
    }

private:
    static bool isSpace(char c) { return std::string_view(kSpaces).find(c) != std::string_view::npos; }
    void skipSpaces() {
        while (position_ < text_.size() && isSpace(text_[position_])) ++position_;
    }

    // A view and not a copy: the characters must outlive the reader.
    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace

PlistValue PropertyList::parseText(std::string_view text, const std::string& sourceName) {
    // Checked here as well as in parseFile, because text can also be passed in directly.
    if (text.size() > kMaxFileBytes)
        return warnAndGiveNothing(sourceName, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    // Building the tree allocates for each value; running out of memory becomes an ordinary
    // failure with a warning instead of an exception for the caller.
    try {
        pugi::xml_document document;
        // parse_ws_pcdata_single keeps white space that is an element's only content, so "<string>
        // </string>" gives one space and not an empty string. Indentation between elements is
        // still dropped.
        auto result = document.load_buffer(text.data(), text.size(),
                                           pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!result)
            return warnAndGiveNothing(sourceName, std::string("malformed XML at byte ") +
                                                      std::to_string(result.offset) + " (" +
                                                      result.description() + ")");
        std::string fault;
        auto root = rootValue(document, fault);
        if (!root) return warnAndGiveNothing(sourceName, fault);
        TreeBuilder builder;
        auto value = builder.value(*root, 0);
        if (!value) return warnAndGiveNothing(sourceName, builder.fault());
        return std::move(*value);
    } catch (const std::bad_alloc&) {
        return warnAndGiveNothing(sourceName, "out of memory while reading");
    }
}

PlistValue PropertyList::parseFile(const std::string& name) {
    std::string path = AssetLocator::shared().fullPathForFilename(name);
    if (path.empty()) return warnAndGiveNothing(name, "file not found");
    std::error_code error;
    // The size is asked before reading, so an oversized file is refused with its own reason and
    // without loading it.
    auto size = std::filesystem::file_size(path, error);
    if (error) return warnAndGiveNothing(name, "cannot read " + path + ": " + error.message());
    if (size > kMaxFileBytes)
        return warnAndGiveNothing(name, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    auto text = AssetLocator::shared().readFile(name, kMaxFileBytes);
    if (!text) return warnAndGiveNothing(name, "cannot read " + path);
    return parseText(*text, name);
}

std::optional<Vec2> PropertyList::parsePoint(std::string_view text) {
    GeometryReader reader(text);
    auto pair = reader.pair();
    if (!pair || !reader.atEnd()) return std::nullopt;
    return Vec2(pair->first, pair->second);
}

// A size is written like a point, so x becomes the width and y the height. Negative sides are not
// refused here.
std::optional<Size> PropertyList::parseSize(std::string_view text) {
    auto point = parsePoint(text);
    if (!point) return std::nullopt;
    return Size(point->x, point->y);
}

// For "{{1,2},{3,4}}" the outer braces and the middle comma are checked here and pair() reads 1,2
// and then 3,4. Whether the rectangle makes sense for a picture is up to the caller.
std::optional<Rect> PropertyList::parseRect(std::string_view text) {
    GeometryReader reader(text);
    if (!reader.expect('{')) return std::nullopt;
    auto origin = reader.pair();
    if (!origin || !reader.expect(',')) return std::nullopt;
    auto size = reader.pair();
    if (!size || !reader.expect('}') || !reader.atEnd()) return std::nullopt;
    return Rect(origin->first, origin->second, size->first, size->second);
}

} // namespace platform
