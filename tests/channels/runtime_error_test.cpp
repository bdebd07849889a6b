/*
 * Checks how an error number becomes an exception and how a handler takes one. raiseError adds the
 * step last given to setCurrentStep, so the step must be set before raising. A handler refuses
 * errors until armed, takes one, and then keeps that error's number while refusing later ones.
 */
#include "channels/runtime_error.h"

#include <gtest/gtest.h>

namespace pasken {
namespace {

TEST(RaiseError, CarriesNumberAndCurrentStep) {
  setCurrentStep(23);
  try {
    raiseError(error::emptyPassReport);
    FAIL() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 44);
    EXPECT_EQ(e.step(), 23);
  }
}

TEST(RaiseError, ZeroIsNoErrorAndOutOfRangeNumbersBecomeFive) {
  setCurrentStep(7);
  EXPECT_NO_THROW(raiseError(0));
  // 32768 is one past the largest 16-bit signed integer.
  for (int number : {-1, 32768, 100000}) {
    try {
      raiseError(number);
      FAIL() << number;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), error::illegalFunctionCall) << number;
    }
  }
}

TEST(ErrorHandler, TakesOnlyTheFirstErrorOnceArmed) {
  ErrorHandler handler;
  EXPECT_FALSE(handler.take(RuntimeError(63, 5))) << "not armed yet";
  handler.arm();
  EXPECT_TRUE(handler.take(RuntimeError(54, 31)));
  EXPECT_EQ(handler.errorNumber(), 54);
  EXPECT_EQ(handler.errorStepNumber(), 31);
  EXPECT_TRUE(handler.busy());
  EXPECT_FALSE(handler.take(RuntimeError(63, 169))) << "busy for good";
  EXPECT_EQ(handler.errorNumber(), 54);
}

}  // namespace
}  // namespace pasken
