// ftp_listing_test -- listing lines of the long and the MS-DOS form.
#include "annotator/ftp_listing.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

TEST(ReadListingLine, SizesFoldersAndLinks) {
  struct Case {
    const char* line;
    ListingKind kind;
    double size;
    const char* link_target;
  } cases[] = {
      {"-rw-r--r--    1 ftp      ftp       1234567 Dec 20 12:00 file.zip", ListingKind::file,
       1234567, ""},
      {"12-20-06  02:05PM               123456 file.zip", ListingKind::file, 123456, ""},
      {"12-20-2006  14:05               77 file.zip", ListingKind::file, 77, ""},
      {"12-20-06  02:05PM       <DIR>          pub", ListingKind::folder, 0, ""},
      {"drwxr-xr-x    2 ftp      ftp          4096 Dec 20 12:00 pub", ListingKind::folder, 0, ""},
      {"lrwxrwxrwx    1 ftp      ftp            10 Dec 20 12:00 latest.zip -> file-2.zip",
       ListingKind::link, 0, "file-2.zip"},
      {"lrwxrwxrwx 1 o g 12 Dec 20 12:00 up.zip -> ../a b/x.zip", ListingKind::link, 0,
       "../a b/x.zip"},
      // A link the server shows without its target is read like a file.
      {"lrwxrwxrwx 1 o g 12 Dec 20 12:00 up.zip", ListingKind::file, 12, ""},
      // Not the long form: the fifth field, whatever the first letter.
      {"dir x y z 55 f.zip", ListingKind::file, 55, ""},
      {"-rw-r--r-- 1 o g 9007199254740991 Dec 20 big", ListingKind::file, 9007199254740991.0, ""},
  };
  for (const Case& c : cases) {
    ListingEntry entry = read_listing_line(c.line);
    EXPECT_EQ(entry.kind, c.kind) << c.line;
    EXPECT_EQ(entry.size, c.size) << c.line;
    EXPECT_EQ(entry.link_target, c.link_target) << c.line;
  }
}

TEST(ReadListingLine, ASizeFieldThatIsNoPlainWholeNumberGivesZero) {
  for (const char* field : {"-5", "-1", "-0x", "1e400", "12.5", "+7", "1,234", "12abc",
                            "9007199254740992", "99999999999999999999999"}) {
    std::string unix_line = std::string("-rw-r--r-- 1 o g ") + field + " Dec 20 12:00 f.zip";
    std::string dos_line = std::string("12-20-06  02:05PM ") + field + " f.zip";
    EXPECT_EQ(read_listing_line(unix_line).size, 0) << unix_line;
    EXPECT_EQ(read_listing_line(dos_line).size, 0) << dos_line;
  }
  // Zero itself is an honest size, and leading zeros do not change one.
  EXPECT_EQ(read_listing_line("-rw-r--r-- 1 o g 0042 Dec 20 f.zip").size, 42);
}

TEST(ReadListingLine, OnlyTrueDosDatesAndTimesMakeTheDosForm) {
  // Without a DOS date and time the size is the fifth field, as ever.
  EXPECT_EQ(read_listing_line("12-20-06 02:05XM 300 f.zip 9").size, 9);
  EXPECT_EQ(read_listing_line("1-20-06 02:05PM 300 f.zip 9").size, 9);
  EXPECT_EQ(read_listing_line("12-20-06 2:05PM 300 f.zip 9").size, 9);
}

}  // namespace
}  // namespace annotator
