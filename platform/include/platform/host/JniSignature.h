#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/HostArg.h"
#include "platform/host/HostValue.h"

namespace platform {

// A method's type signature in the JVM's notation: "(Ljava/lang/String;I)V" takes a String and an
// int and returns nothing. parse() accepts exactly the JVM grammar, so a signature a JVM would never
// find (such as "(I;Ljava/lang/String;)V") is refused here as well.
class JniSignature {
public:
    enum class Kind { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Object, Array };
    struct Type {
        Kind kind = Kind::Void;
        std::string className;  // Object: "java/lang/String"; Array: the element type's notation ("I", "[Lx/Y;")

        bool isString() const { return kind == Kind::Object && className == "java/lang/String"; }
        // Whether an argument of this kind can be passed for a parameter of this type.
        bool accepts(HostArg::Kind arg) const;
        // Whether a returned value fits this return type (nothing always fits an object or void).
        bool fits(const HostValue& value) const;
        std::string describe() const;
    };

    static std::optional<JniSignature> parse(std::string_view text);

    const std::vector<Type>& parameters() const { return parameters_; }
    const Type& returnType() const { return returnType_; }

private:
    std::vector<Type> parameters_;
    Type returnType_;
};

} // namespace platform
