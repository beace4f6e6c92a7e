#include "TestSupport.h"

static auto* const juceEnvironment = ::testing::AddGlobalTestEnvironment (new hftest::JuceEnvironment());
