// host_name_test -- host names with umlauts become their ASCII form.
#include "platform/host_name.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(AsciiHostName, NonAsciiNamesBecomeTheirIdnaForm) {
  struct Case {
    std::string host, ascii;
  } cases[] = {
      {"b\xC3\xBC"
       "cher.example",
       "xn--bcher-kva.example"},
      {"m\xC3\xBCller-shop.example", "xn--mller-shop-9db.example"},
      // UTS 46 maps capitals and the sharp s is kept (not "ss")
      {"B\xC3\x9C"
       "CHER.example",
       "xn--bcher-kva.example"},
      {"stra\xC3\x9F"
       "e.example",
       "xn--strae-oqa.example"},
      // ASCII names, even odd ones, pass as they are
      {"Files.Example", "Files.Example"},
      {"under_score.example", "under_score.example"},
      {"", ""},
      // no IDNA form (not UTF-8, a forbidden character): unchanged
      {"b\xFC"
       "cher.example",
       "b\xFC"
       "cher.example"},
      {"a\xE2\x98\x83\xC3\xBC b.example", "a\xE2\x98\x83\xC3\xBC b.example"},
  };
  for (const Case& c : cases) EXPECT_EQ(ascii_host_name(c.host), c.ascii) << c.host;
}

}  // namespace
}  // namespace platform
