#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable C++ name of a type ("TitleScreen", "platform::Sprite"), as the compiler spells it.
std::string demangledTypeName(const std::type_info& type);

// True for names of the platform's own classes (namespace platform).
bool isPlatformTypeName(const std::string& name);

} // namespace platform
