#pragma once
#include <map>
#include <string>

namespace eng {

// Text keys and values, listed in ascending key order whatever order the file wrote them in.
using TextProperties = std::map<std::string, std::string>;

} // namespace eng
