/*
 * Reads JNI method signatures and compares their types with the values passed in a call. Parsing
 * walks the text once, with one position moved on by each field type read, and yields nothing
 * unless the whole text fits the notation. The resulting types then say which arguments they
 * accept and which returned values fit.
 */
#include "platform/host/JniSignature.h"

namespace platform {

namespace {

constexpr int kMaxArrayDepth = 255;  // the JVM's limit

using Kind = JniSignature::Kind;

// 'V' is not here: void is only allowed as a return type, which parse handles itself, so "(V)V"
// and "[V" are refused.
std::optional<Kind> primitiveKind(char code) {
    switch (code) {
        case 'Z': return Kind::Boolean;
        case 'B': return Kind::Byte;
        case 'C': return Kind::Char;
        case 'S': return Kind::Short;
        case 'I': return Kind::Int;
        case 'J': return Kind::Long;
        case 'F': return Kind::Float;
        case 'D': return Kind::Double;
        default: return std::nullopt;
    }
}

// A class name of the notation: segments separated by '/', none empty, none holding . ; [ ( ).
bool validClassName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '.' || c == ';' || c == '[' || c == '(' || c == ')') return false;
        // Looking one ahead stays in range, as the last character is known not to be '/'.
        if (c == '/' && name[i + 1] == '/') return false;
    }
    return true;
}

// Reads one field type at `at` (advancing it); nothing when the text there is not one.
std::optional<JniSignature::Type> readFieldType(std::string_view text, std::size_t& at) {
    // Kept so that an array can take its element type from the text once the end is known.
    std::size_t start = at;
    int depth = 0;
    while (at < text.size() && text[at] == '[') {
        if (++depth > kMaxArrayDepth) return std::nullopt;
        ++at;
    }
    if (at >= text.size()) return std::nullopt;
    JniSignature::Type type;
    if (auto kind = primitiveKind(text[at])) {
        type.kind = *kind;
        ++at;
    } else if (text[at] == 'L') {
        // A class type runs to the first ';': "Ljava/lang/String;" gives the class name
        // java/lang/String.
        std::size_t end = text.find(';', at);
        if (end == std::string_view::npos || !validClassName(text.substr(at + 1, end - at - 1))) return std::nullopt;
        type.kind = Kind::Object;
        type.className = std::string(text.substr(at + 1, end - at - 1));
        at = end + 1;
    } else {
        return std::nullopt;
    }
    if (depth > 0) {
        type.kind = Kind::Array;
        // Drops just the first '[': "[[I" is an array whose className is "[I", and "[I" has "I".
        type.className = std::string(text.substr(start + 1, at - start - 1));  // one level down
    }
    return type;
}

} // namespace

// No widening: an integer fits an int parameter only, not a long or a short, and text fits only
// String.
bool JniSignature::Type::accepts(HostArg::Kind arg) const {
    switch (arg) {
        case HostArg::Kind::Text: return isString();
        case HostArg::Kind::Integer: return kind == Kind::Int;
        case HostArg::Kind::Boolean: return kind == Kind::Boolean;
    }
    return false;
}

// No value fits void, and also an object or array type, where it stands for a null reference. A
// primitive return type needs a value of its own kind.
bool JniSignature::Type::fits(const HostValue& value) const {
    if (value.isNone()) return kind == Kind::Void || kind == Kind::Object || kind == Kind::Array;
    if (value.boolean()) return kind == Kind::Boolean;
    if (value.integer()) return kind == Kind::Int;
    if (value.text()) return isString();
    // What is left counts as an object. It fits any class type but String, whose values must come
    // as text; the class names are not compared.
    return kind == Kind::Object && !isString();
}

std::string JniSignature::Type::describe() const {
    switch (kind) {
        case Kind::Void: return "void";
        case Kind::Boolean: return "boolean";
        case Kind::Byte: return "byte";
        case Kind::Char: return "char";
        case Kind::Short: return "short";
        case Kind::Int: return "int";
        case Kind::Long: return "long";
        case Kind::Float: return "float";
        case Kind::Double: return "double";
        case Kind::Object: return isString() ? "String" : className;
        case Kind::Array: return "array " + className;
    }
    return "?";
}

// Example: "(I[J)V" gives an int parameter, an array parameter with className "J" and no return
// value.
std::optional<JniSignature> JniSignature::parse(std::string_view text) {
    if (text.empty() || text.front() != '(') return std::nullopt;
    JniSignature signature;
    std::size_t at = 1;
    while (at < text.size() && text[at] != ')') {
        auto type = readFieldType(text, at);
        if (!type) return std::nullopt;
        signature.parameters_.push_back(std::move(*type));
    }
    if (at >= text.size()) return std::nullopt;  // no ')'
    ++at;
    // For 'V' the return type stays as it was constructed.
    if (at < text.size() && text[at] == 'V') {
        ++at;
    } else {
        auto type = readFieldType(text, at);
        if (!type) return std::nullopt;
        signature.returnType_ = std::move(*type);
    }
    if (at != text.size()) return std::nullopt;  // trailing text
    return signature;
}

} // namespace platform
