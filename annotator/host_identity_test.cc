// host_identity_test -- the spellings of one server give one host, and
// different servers stay apart.
#include "annotator/host_identity.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

TEST(HostIdentity, SpellingsOfOneServerAreOneHost) {
  struct Case {
    const char* target;
    const char* host;
  } cases[] = {
      {"http://a.example/f.zip", "a.example:80"},
      {"http://A.Example/f.zip", "a.example:80"},
      {"HTTP://a.example:80/f.zip", "a.example:80"},
      {"http://a.example:080/f.zip", "a.example:80"},
      {"http://a.example:/f.zip", "a.example:80"},      // an empty port is the default
      {"http://a.example:x/f.zip", "a.example:80"},     // so is one that is no number
      {"http://a.example:99999/f", "a.example:80"},     // or no port number
      {"https://a.example:000080/f", "a.example:443"},  // nor are six digits
      {"http://a.example?q=1", "a.example:80"},
      {"http://a.example#top", "a.example:80"},
      {"http://a.example", "a.example:80"},
      {"http://autor:geheim@a.example:8080/f.zip", "a.example:8080"},
      {"http://a.example\\pub\\f.zip", "a.example:80"},
      {"https://a.example/f.zip", "a.example:443"},
      {"https://a.example:443/f.zip", "a.example:443"},
      {"http://a.example:443/f.zip", "a.example:443"},  // the same server port
      {"https://a.example:80/f.zip", "a.example:80"},
      {"http://a.example:8080/f.zip", "a.example:8080"},
      {"ftp://a.example/pub/f.zip", "a.example:21"},
      {"ftp://a.example:2121/pub/f.zip", "a.example:2121"},
      {"http://b\xC3\xBC"
       "cher.example/f",
       "xn--bcher-kva.example:80"},
      {"http://B\xC3\x9C"
       "CHER.example:80/f",
       "xn--bcher-kva.example:80"},
      {"http://XN--BCHER-KVA.example/f", "xn--bcher-kva.example:80"},
      {"http://[::1]/f", "[::1]:80"},
      {"http://[::1]:8080/f", "[::1]:8080"},
      {"http://[2001:DB8::1]:80/f", "[2001:db8::1]:80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host_identity(c.target), c.host) << c.target;
  }
}

}  // namespace
}  // namespace annotator
