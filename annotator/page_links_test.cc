// page_links_test -- the link each line of a page takes, read in order.
#include "annotator/page_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace annotator {
namespace {

// What a line takes, written short: "-" nothing, "u" a placeholder left
// without a link, "o TARGET" its own link, "c TARGET" a carried one.
std::string taken(PageLinks& links, const std::string& line) {
  std::string_view target;
  // An own target is a view into `line`, a carried one a view into the reader's copy of the last
  // link, so it is copied out before the next call can replace it. The other two results leave it
  // unread.
  switch (links.take_line(line, &target)) {
    case LineLink::none:
      return "-";
    case LineLink::unlinked:
      return "u";
    case LineLink::own:
      return "o " + std::string(target);
    case LineLink::carried:
      return "c " + std::string(target);
  }
  return "?";
}

// A placeholder line without its own link is judged against the last link seen. The anchor is
// compared before the line is read, so its tag or element must still be open where the line
// starts. Row tags are compared after the text before the placeholder is read, so "</tr><tr>" on
// the placeholder's own line has already raised the count by two and parts it from the link.
TEST(PageLinks, WrappedTagsTableRowsAndCarriedState) {
  const std::string f = "http://files.example/tool.zip";
  struct Case {
    const char* label;
    // `taken` holds one entry for each of `lines`. Where a value is carried over past a whole
    // line, the second line holds "://" and still gives "u", since all of it lies inside the
    // quoted title; on the third, reading starts after the two bytes "c'" and finds f.zip.
    std::vector<std::string> lines, taken;
  } cases[] = {
      {"a wrapped <a> tag",
       {"<a href=\"" + f + "\"", "   target=\"_blank\">Tool</a> [s]"},
       {"-", "c " + f}},
      {"a tag wrapped over three lines, the link on the second",
       {"<a", " href=\"" + f + "\"", " class=x>Tool</a> [s]"},
       {"-", "-", "c " + f}},
      {"inside the <a> element", {"<a href=\"" + f + "\">Tool", "[s]</a>"}, {"-", "c " + f}},
      {"a cell of its own in the row",
       {"<tr><td><a href=\"" + f + "\">Tool</a></td>", "    <td>[s]</td></tr>"},
       {"-", "c " + f}},
      {"the row's tags in capitals, cells over several lines",
       {"<TR>", "<TD><A HREF=\"" + f + "\">Tool</A></TD>", "<TD>Windows</TD>", "<TD>[s]</TD>",
        "</TR>"},
       {"-", "-", "-", "c " + f, "-"}},
      {"the next row does not take the link",
       {"<tr><td><a href=\"" + f + "\">Tool</a></td></tr>", "<tr><td>[s]</td></tr>"},
       {"-", "u"}},
      {"a row begun between link and placeholder on the placeholder's line",
       {"<tr><td><a href=\"" + f + "\">Tool</a></td>", "</tr><tr><td>[s]</td>"},
       {"-", "u"}},
      {"no table row and no open <a>",
       {"<p><a href=\"" + f + "\">Tool</a></p>", "<p>[s]</p>"},
       {"-", "u"}},
      {"the <a> element closed before the line",
       {"<a href=\"" + f + "\">Tool</a>", "[s]"},
       {"-", "u"}},
      {"no link above", {"<tr><td>Tool</td>", "<td>[s]</td></tr>"}, {"-", "u"}},
      {"the nearest link decides, not an earlier one of the row",
       {"<tr><td><a href=\"http://h/a.zip\">A</a></td>", "</tr>",
        "<p><a href=\"http://h/b.zip\">B</a></p>", "<tr><td>[s]</td></tr>"},
       {"-", "-", "-", "u"}},
      {"a line with a link of its own keeps it",
       {"<tr><td><a href=\"http://h/a.zip\">A</a></td>",
        "<td><a href=\"http://h/b.zip\">B</a> [s]</td></tr>"},
       {"-", "o http://h/b.zip"}},
      {"a relative link of its own is no link",
       {"<tr><td><a href=\"" + f + "\">Tool</a></td>", "<td><a href=\"notes.html\">[s]</a></td>"},
       {"-", "c " + f}},
      {"the <mb> line takes nothing and is not counted",
       {"<tr><td><a href=\"" + f + "\">Tool</a></td>", "<td><mb>[s]</mb></td></tr>"},
       {"-", "-"}},
      {"a value in quotes carried over, with \">\" in it",
       {"<a title=\"a", "b > c\" href=\"http://files.example/f1.zip\">x</a> [s]"},
       {"-", "o http://files.example/f1.zip"}},
      {"a value carried over past a whole line",
       {"<a title='a", "b href=\"http://h/no.zip\" [s]", "c' href=\"http://h/f.zip\">[s]</a>"},
       {"-", "u", "o http://h/f.zip"}},
      {"inside a tag, another attribute's value is skipped",
       {"<a", "title=\" href='http://h/no.zip'\" href=\"http://h/f.zip\">[s]"},
       {"-", "o http://h/f.zip"}},
      // What is not a tag: text with "<", a comment, a script.
      {"a \"<\" in text starts no tag",
       {"<p>a < b title=\"</p>", "<a href=\"http://h/f.zip\">[s]</a>"},
       {"-", "o http://h/f.zip"}},
      {"a link in a comment is no open <a>",
       {"<!-- <a href=\"" + f + "\"> -->", "[s]"},
       {"-", "u"}},
      {"a quote in a script opens no value",
       {"<script>if (a<b) s = \"x';</script>", "<a href=\"http://h/f.zip\">[s]</a>"},
       {"-", "o http://h/f.zip"}},
  };
  for (const Case& c : cases) {
    // The reader keeps its scan position and last link between lines, so each case needs a new
    // one. The capital S against "[s]" in the pages checks that letter case is ignored.
    PageLinks links("[S]");
    std::vector<std::string> got;
    for (const std::string& line : c.lines) got.push_back(taken(links, line));
    EXPECT_EQ(got, c.taken) << c.label;
  }
}

// Lines passed in bulk, as they go over unchanged, count as lines read one
// by one.
TEST(PageLinks, LinesPassedInBulkCarryTheirState) {
  PageLinks links("[s]");
  // The link's tag stays open and the title value runs on past the line end, so the next line must
  // be read as starting inside quotes.
  links.pass_lines("<tr><td><a href=\"http://h/f.zip\"\r\n title=\"x\r\n");
  std::string_view target;
  // No row tag has come since the link, so the placeholder still shares its row although the
  // element closes before it.
  EXPECT_EQ(links.take_line("y\">Tool</a></td><td>[s]</td>", &target), LineLink::carried);
  EXPECT_EQ(target, "http://h/f.zip");
  // Without "://" this text goes to the scanner in one piece. Its two row tags still count, so the
  // row open at the next placeholder is not mistaken for the link's.
  links.pass_lines("</tr>\r\n<tr>\r\n");
  EXPECT_EQ(links.take_line("<td>[s]</td>", &target), LineLink::unlinked);
}

}  // namespace
}  // namespace annotator
