#include <gtest/gtest.h>

TEST(EngineRun, Placeholder) { GTEST_SKIP() << "no example data sets yet"; }
