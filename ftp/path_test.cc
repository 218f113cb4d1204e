// path_test -- decoding and encoding of ftp link paths.
#include "ftp/path.h"

#include <gtest/gtest.h>

namespace ftp {
namespace {

// "/50%2525" gives "/50%25" because decoding skips past each finished escape and does not scan its
// result again.
TEST(FtpPath, DecodesEscapesAndKeepsStrayPercentSigns) {
  struct Case {
    std::string url_path;
    std::string path;
  } cases[] = {
      {"/pub/file%20name.zip", "/pub/file name.zip"},
      {"/a%2fb%2Fc", "/a/b/c"},
      {"/100%.zip", "/100%.zip"},
      {"/x%4", "/x%4"},
      {"/x%", "/x%"},
      {"/%zz%4g", "/%zz%4g"},
      {"/50%2525", "/50%25"},
      {"/a%0D%0ADELE", "/a\r\nDELE"},
      {"/nul%00", std::string("/nul\0", 5)},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decoded_url_path(c.url_path), c.path) << c.url_path;
  }
}

TEST(FtpPath, EncodingKeepsPlainTextAndRoundTrips) {
  EXPECT_EQ(encoded_url_path("/pub/a b.zip"), "/pub/a b.zip");
  EXPECT_EQ(encoded_url_path("/100%\r\n\"x"), "/100%25%0D%0A%22x");
  // The explicit lengths keep the NUL in "/n\0l", where a plain literal would end. Byte 0xff
  // passes through unencoded, as only bytes below 32, 127, "%" and the double quote are escaped.
  for (std::string path :
       {std::string("/a%20b"), std::string("/\x01\x7f\xff%%", 6), std::string("/n\0l", 4)}) {
    std::string encoded = encoded_url_path(path);
    // The length 3 makes NUL one of the bytes searched for.
    EXPECT_EQ(encoded.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
    EXPECT_EQ(decoded_url_path(encoded), path);
  }
}

}  // namespace
}  // namespace ftp
