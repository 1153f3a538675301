// The base of what is seen on a battlefield without being fought.
#pragma once

#include "platform/instance.h"

namespace oozeholm {

/// The battle's controller hides it while it is far from the view.
class FieldObject : public Instance {};

}  // namespace oozeholm
