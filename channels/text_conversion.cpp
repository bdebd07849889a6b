#include "channels/text_conversion.h"
