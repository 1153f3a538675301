// The flat names of all object types and parent types.
#pragma once

#include <string_view>

namespace oozeholm {

bool is_type_name(std::string_view name);

}  // namespace oozeholm
