#pragma once
// KREDANA_ZWIAZANY marks a parameter (or, after a member function's
// parameters, the object itself) that the function's result points into: a
// view or reference into the argument. clang then warns where such a result
// outlives its argument, e.g. a view kept of a temporary text; other compilers
// see nothing.
#if defined(__has_cpp_attribute)
#if __has_cpp_attribute(clang::lifetimebound)
#define KREDANA_ZWIAZANY [[clang::lifetimebound]]
#endif
#endif
#ifndef KREDANA_ZWIAZANY
#define KREDANA_ZWIAZANY
#endif

#include <string>
#include <type_traits>

namespace kredana {

// Enables an overload for a std::string argument exactly (a temporary one
// included), so that a view helper can take it by reference: clang follows
// the mark through a reference to the text, but not through a
// std::string_view made of it on the way in. (No C++20 concept here: moc
// cannot read one.)
template <typename T> using TTylkoTekstWlasny = std::enable_if_t<std::is_same_v<T, std::string>, int>;

} // namespace kredana
