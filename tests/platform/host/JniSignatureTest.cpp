// The type-signature notation the host bridge looks methods up by.
#include <gtest/gtest.h>

#include "platform/host/JniSignature.h"

using platform::JniSignature;
using Kind = JniSignature::Kind;

namespace {

TEST(JniSignatureTest, ParsesParametersAndReturnType) {
    struct Case {
        const char* text;
        std::vector<Kind> parameters;
        Kind returns;
    };
    // Types follow one another without separators, as in "ILjava/lang/String;". In the last row
    // "[I" and "[[Ljava/lang/String;" are one Array parameter each, whatever their depth, followed
    // by J for long and D for double.
    const Case cases[] = {
        {"()V", {}, Kind::Void},
        {"(Ljava/lang/String;)V", {Kind::Object}, Kind::Void},
        {"(I)V", {Kind::Int}, Kind::Void},
        {"(Z)V", {Kind::Boolean}, Kind::Void},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {Kind::Object, Kind::Object, Kind::Object, Kind::Int},
         Kind::Void},
        {"(ILjava/lang/String;)V", {Kind::Int, Kind::Object}, Kind::Void},
        {"()Lorg/tamboree/app/AppActivity;", {}, Kind::Object},
        {"([I[[Ljava/lang/String;JD)Z", {Kind::Array, Kind::Array, Kind::Long, Kind::Double}, Kind::Boolean},
    };
    for (const Case& c : cases) {
        auto signature = JniSignature::parse(c.text);
        ASSERT_TRUE(signature) << c.text;
        std::vector<Kind> kinds;
        for (const auto& type : signature->parameters()) kinds.push_back(type.kind);
        EXPECT_EQ(kinds, c.parameters) << c.text;
        EXPECT_EQ(signature->returnType().kind, c.returns) << c.text;
    }
    auto activity = JniSignature::parse("()Lorg/tamboree/app/AppActivity;");
    // The class name comes without the leading L and the closing semicolon.
    EXPECT_EQ(activity->returnType().className, "org/tamboree/app/AppActivity");
    EXPECT_TRUE(JniSignature::parse("(Ljava/lang/String;)V")->parameters()[0].isString());
    // For an array, className is the element type in full notation: one bracket is taken off,
    // while the L and the semicolon stay.
    EXPECT_EQ(JniSignature::parse("([[Ljava/lang/String;)V")->parameters()[0].className, "[Ljava/lang/String;");
}

TEST(JniSignatureTest, RefusesWhatAJvmWouldNeverFind) {
    // Void is allowed only as the return type, of which there must be exactly one. Class names
    // need their semicolon, use slashes, and have no empty part. An array needs an element type,
    // and that cannot be void.
    const char* malformed[] = {
        "",  "V",   "()",  "(V)V", "(I", "I)V", "()VV", "(L;)V", "(Ljava/lang/String)V", "(Ljava//String;)V",
        "(L/x;)V", "(Lx/;)V", "(Lx.y;)V", "(X)V", "([)V", "()[V",
        "(I;Ljava/lang/String;)V",  // a stray ';' after a primitive type
    };
    for (const char* text : malformed) EXPECT_FALSE(JniSignature::parse(text)) << '"' << text << '"';
    // The JVM allows at most 255 array dimensions, so 256 brackets are refused and 255 still
    // parse.
    EXPECT_FALSE(JniSignature::parse("(" + std::string(256, '[') + "I)V"));
    EXPECT_TRUE(JniSignature::parse("(" + std::string(255, '[') + "I)V"));
}

} // namespace
