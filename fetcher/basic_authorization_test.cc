// basic_authorization_test -- a URL's user and password as browsers send them.
#include "fetcher/basic_authorization.h"

#include <gtest/gtest.h>

namespace fetcher {
namespace {

TEST(BasicAuthorization, Base64OfTheDecodedPair) {
  struct Case {
    std::string user_info, value;
  } cases[] = {
      {"autor:geheim", "Basic YXV0b3I6Z2VoZWlt"},
      {"Aladdin:open sesame", "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
      {"a%40b.example:p%3Ass", "Basic YUBiLmV4YW1wbGU6cDpzcw=="},  // a@b.example:p:ss
      {"nur", "Basic bnVyOg=="},                                   // nur:
      {"u:", "Basic dTo="},
      {"u:100%", "Basic dToxMDAl"},  // a "%" that escapes nothing stays
      {"\xe4:\xff", "Basic 5Dr/"},
  };
  for (const Case& c : cases) EXPECT_EQ(basic_authorization(c.user_info), c.value) << c.user_info;
}

}  // namespace
}  // namespace fetcher
