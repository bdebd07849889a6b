#include "channels/errors/runtime_error.h"

#include <gtest/gtest.h>

#include "channels/errors/current_step.h"
#include "channels/errors/error_numbers.h"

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
  for (int number : {-1, 32768, 100000}) {
    try {
      raiseError(number);
      FAIL() << number;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), error::illegalFunctionCall) << number;
    }
  }
}

}  // namespace
}  // namespace pasken
