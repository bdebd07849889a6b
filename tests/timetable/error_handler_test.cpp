/*
 * Checks that an error handler refuses errors until it is armed, takes the first one after that,
 * and then stays busy, keeping that error's number and step.
 */
#include "timetable/error_handler.h"

#include <gtest/gtest.h>

namespace pasken {
namespace {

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
