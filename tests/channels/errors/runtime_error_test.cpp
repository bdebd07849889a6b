#include "channels/errors/runtime_error.h"

#include <gtest/gtest.h>

#include "channels/errors/error_numbers.h"

namespace pasken {
namespace {

TEST(RaiseError, CarriesTheNumberAndNoStep) {
  try {
    raiseError(error::emptyPassReport);
    FAIL() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 44);
    EXPECT_EQ(e.step(), RuntimeError::noStep);
  }
}

TEST(RaiseError, ZeroIsNoErrorAndOutOfRangeNumbersBecomeFive) {
  EXPECT_NO_THROW(raiseError(0));
  for (int number : {-1, 32768, 100000}) {
    try {
      raiseError(number);
      FAIL() << number;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), error::illegalFunctionCall) << number;
    }
  }
}

// An error passes the owners of several stretches on its way out; the innermost, where it was
// raised, gives the step.
TEST(RuntimeError, KeepsTheFirstStepAdded) {
  RuntimeError error(63);
  error.addStep(22);
  error.addStep(88);
  EXPECT_EQ(error.step(), 22);
  EXPECT_EQ(error.number(), 63);
  EXPECT_STREQ(error.what(), "runtime error 63 at step 22");
}

}  // namespace
}  // namespace pasken
