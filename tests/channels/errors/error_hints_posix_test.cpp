#include "channels/errors/error_hints.h"

#include <gtest/gtest.h>

#include "channels/errors/error_numbers.h"
#include "channels/errors/system_errors.h"

namespace pasken {
namespace {

// Whatever the system answers, the number it translates to tells the user what to do.
TEST(ErrorHints, EveryTranslatedErrnoValueHasAHintOfItsOwn) {
  const std::string_view faultHint = errorHint(error::badChannelNumber);
  for (int value = 0; value < 200; ++value) {
    for (FileOperation operation :
         {FileOperation::other, FileOperation::read, FileOperation::write}) {
      EXPECT_NE(errorHint(errorNumberOfErrno(value, operation)), faultHint) << "errno " << value;
    }
  }
}

}  // namespace
}  // namespace pasken
