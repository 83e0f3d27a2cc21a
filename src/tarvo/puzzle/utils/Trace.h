#pragma once

#include <iostream>
#include <string_view>

namespace tarvo::puzzle {

// A plain developer trace line: ":: KRT :: " + the class, the method and the message.
// Debug output only: never pass a token, a request envelope or a reply body.
inline void trace(std::string_view text) { std::clog << ":: KRT :: " << text << '\n'; }

}  // namespace tarvo::puzzle
