// port_number_test -- which digits spell a port.
#include "common/port_number.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// The length is checked before the value, so "000080" is refused though it spells 80. 4294967376
// is 2^32 + 80 and would wrap to 80 in uint32_t without that check.
TEST(PortNumber, OneToFiveDigitsFromOneTo65535) {
  struct Case {
    const char* digits;
    uint16_t port;
  } cases[] = {
      {"80", 80},   {"080", 80},  {"00080", 80}, {"000080", 0}, {"65535", 65535},
      {"65536", 0}, {"99999", 0}, {"0", 0},      {"00000", 0},  {"", 0},
      {"8o", 0},    {"+80", 0},   {" 80", 0},    {"1", 1},      {"4294967376", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(port_number(c.digits), c.port) << c.digits;
}

}  // namespace
}  // namespace common
