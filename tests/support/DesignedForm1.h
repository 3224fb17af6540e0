#pragma once

#include "app/Form1Design.h"

namespace testing_support {

using DesignedForm1 = app::DesignedForm1;

}  // namespace testing_support
