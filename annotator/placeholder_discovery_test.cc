// placeholder_discovery_test -- the placeholder found in pieces, as line
// reading of the whole converted page finds it.
#include "annotator/placeholder_discovery.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/file_table.h"
#include "testing/scoped_temp_dir.h"

namespace annotator {
namespace {

using testing_support::ScopedTempDir;
using testing_support::write_file;

struct Found {
  std::string placeholder;
  bool any_absolute_link = false;
  bool operator==(const Found& o) const {
    return placeholder == o.placeholder && any_absolute_link == o.any_absolute_link;
  }
};

// The discovery pass as it was: the file read line by line.
Found read_line_by_line(const std::string& bytes) {
  write_file("page.out", bytes);
  Found found;
  EXPECT_TRUE(common::open_file("page.out", common::OpenMode::input, 1));
  std::string line;
  while (!common::at_end(1)) {
    common::read_line(1, &line);
    placeholder_in_line(line, &found.placeholder);
    found.any_absolute_link = found.any_absolute_link || line.find("://") != std::string::npos;
  }
  common::close_file(1);
  return found;
}

Found in_pieces(const std::string& bytes, size_t piece) {
  PlaceholderDiscovery discovery;
  for (size_t at = 0; at < bytes.size(); at += piece) {
    discovery.take(std::string_view(bytes).substr(at, piece));
  }
  discovery.finish();
  return {discovery.placeholder(), discovery.any_absolute_link()};
}

TEST(PlaceholderDiscovery, PiecesOfAnySizeFindWhatLineReadingFinds) {
  ScopedTempDir dir;
  std::string plain;
  for (int i = 0; i < 300; ++i) plain += "<p>plain line " + std::to_string(i) + "</p>\r\n";
  const std::vector<std::string> pages = {
      "",
      "<mb>[size]</mb>\r\n" + plain,
      plain + "<MB>  Size  </Mb>\r\n" + plain + "<mb>?</mb> <mb>x</mb>\r\n" + plain,
      // The last pair decides, even when empty; a pair over a line end is none.
      "<mb>a</mb>\r\n" + plain + "<mb>   </mb>\r\n" + plain + "<mb>b\r\n</mb>\r\n",
      // Line ends line reading changes, a last line without one, a byte 26.
      plain + "<mb>cr</mb>\r\r\n" + "lone\nlf<mb>lf</mb>\n" + "<mb>last</mb>",
      plain + "<mb>before</mb>\r\n\x1a<mb>after</mb>\r\n",
      plain + "<mb>mark</mb>\x1a\r\n",
      plain + "http://host/x\r\n" + plain,
      "<mb>" + std::string(5000, 'p') + "</mb>" + std::string(3000, ' ') + "\r\n" + plain,
  };
  for (const std::string& page : pages) {
    Found expected = read_line_by_line(page);
    for (size_t piece : {1, 2, 3, 5, 31, 64, 1000, 1 << 20}) {
      EXPECT_EQ(in_pieces(page, piece), expected)
          << "piece " << piece << " found " << in_pieces(page, piece).placeholder << " not "
          << expected.placeholder;
    }
  }
}

TEST(PlaceholderDiscovery, NoPairLeavesItEmptyAndNothingCountsAfterAByte26) {
  EXPECT_EQ(in_pieces("<mb>open only\r\nclose only</mb>\r\n", 4).placeholder, "");
  Found after_mark = in_pieces("<mb>a</mb>\r\n\x1ahttp://x <mb>b</mb>\r\n", 3);
  EXPECT_EQ(after_mark.placeholder, "a");
  EXPECT_FALSE(after_mark.any_absolute_link);
  EXPECT_TRUE(in_pieces("x:/\r\n:/ ok ://\r\n", 1).any_absolute_link);
  EXPECT_FALSE(in_pieces("x:/\r\n/ no\r\n", 1).any_absolute_link);
}

}  // namespace
}  // namespace annotator
