#pragma once
// A test fixture whose three screen stacks are set up once per suite (setting
// them up is the slow part) and whose element state starts from the defaults
// in every test.
#include <gtest/gtest.h>

#include "render/screen_stack.h"
#include "theme/element_catalogue.h"

namespace velmora {

class SharedScreenStacks : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetElementState();
    if (!stacks_) {
      stacks_ = new TScreenStacks;
      stacks_->Setup();
    }
  }
  static void TearDownTestSuite() {
    delete stacks_;
    stacks_ = nullptr;
  }
  static inline TScreenStacks* stacks_ = nullptr;
};

}  // namespace velmora
