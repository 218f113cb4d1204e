// page_links_test -- the link each line of a page takes, read in order.
#include "annotator/page_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace annotator {
namespace {

// What a line takes, written short: "-" nothing, "u" a placeholder left
// without a link, "o" its own links or "c" carried ones, each followed by
// the target each placeholder takes, in line order; "m TARGET" a link
// measured for a placeholder that the line holds only in another letter case.
std::string taken(PageLinks& links, const std::string& line) {
  // The result refers to the reader's own storage, which the next take_line clears, so the targets
  // are copied into `text` before this function returns.
  const LineLinks& taken = links.take_line(line);
  // Tells two empty results apart. "u" means a placeholder was seen in text or in a tag and got no
  // link; "-" also covers one in a comment or inside an href value, which the reader does not
  // count.
  if (taken.links.empty()) return taken.unlinked > 0 ? "u" : "-";
  // A link without a placed placeholder arises only when the line has links but no countable
  // placeholder; the reader then adds just the first one, so front() is the whole list.
  if (taken.placed.empty()) return "m " + std::string(taken.links.front());
  std::string text = taken.carried ? "c" : "o";
  // `link` is an index into `links`, where each target stands once. Two placeholders of one link
  // therefore print the same target twice, as in "o T T".
  for (const LineLinks::Placed& placed : taken.placed) {
    text += " " + std::string(taken.links[placed.link]);
  }
  // Shows only beside carried links: on a line with links of its own each counted placeholder gets
  // one, while pair_carried may place one placeholder and leave another.
  if (taken.unlinked > 0) text += " +u";
  return text;
}

// Feeds one reader line by line, so an open tag, row or quote from one line affects the next. The
// result has one entry per line, including lines without a placeholder.
std::vector<std::string> taken_lines(PageLinks& links, const std::vector<std::string>& lines) {
  std::vector<std::string> got;
  for (const std::string& line : lines) got.push_back(taken(links, line));
  return got;
}

// Follows a link across line ends: through an unfinished tag, into an open anchor, or to a later
// cell of the same row. Most cases therefore need at least two lines, and a first entry of "-"
// shows that the line with the link takes nothing itself.
TEST(PageLinks, WrappedTagsTableRowsAndCarriedState) {
  // The link that could be carried in most cases. Cases that need to tell two links apart spell
  // out their own addresses, such as a.zip in a row and b.zip in a later paragraph, where the
  // placeholder must get neither.
  const std::string f = "http://files.example/tool.zip";
  struct Case {
    const char* label;
    // Both lists must have the same length, since whole vectors are compared: an expected entry is
    // needed even for a line that takes nothing.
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
      // A quote that runs on past a whole line is a typo of its line.
      {"a value carried over past a whole line",
       {"<a title='a", "b href=\"http://h/no.zip\" [s]", "c' href=\"http://h/f.zip\">[s]</a>"},
       {"-", "u", "u"}},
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
    // A new reader for each case, so that an open row or tag of one case cannot give its link to
    // the next. With no base, relative links do not count.
    PageLinks links("[s]");
    EXPECT_EQ(taken_lines(links, c.lines), c.taken) << c.label;
  }
}

// How a link is written: quotes of either kind, blanks around "=" and in
// the value, values without quotes; the placeholder stands first on the line.
TEST(PageLinks, HowPagesWriteTheirLinks) {
  // Each case is a single line with a single placeholder, so only the reading of the href is at
  // stake, not the pairing.
  struct Case {
    // The markup without its placeholder, which the loop puts in front.
    std::string line;
    // When false, the expected result is "u" and `target` is not looked at.
    bool found;
    std::string target;
  } cases[] = {
      {"<a href=\"http://h/a b>c.zip\">x", true, "http://h/a b>c.zip"},
      {"<a href='http://h/f.zip'>x</a>", true, "http://h/f.zip"},
      {"<a href=\"http://h/it's\">x</a>", true, "http://h/it's"},
      {"<a href='http://h/\"q\"'>x</a>", true, "http://h/\"q\""},
      {"<a href = \"http://h/f\">", true, "http://h/f"},
      {"<a HREF\t=\t'http://h/f'>", true, "http://h/f"},
      {"<a\thref=\"http://h/f\">", true, "http://h/f"},
      // An href outside a tag is text.
      {"href=\"http://h/f\" and more", false, ""},
      {"<a href=\" \thttp://h/f \t\">", true, "http://h/f"},
      {"<a href=http://h/a.zip>x y", true, "http://h/a.zip"},
      {"<a href=http://h/a.zip x>y", true, "http://h/a.zip"},
      {"<a href=http://h/a.zip\tx>y", true, "http://h/a.zip"},
      {"<a href=http://h/a.zip", false, ""},
      {"<a href=\"http://h/no-close>x", false, ""},
      {"<a href='http://h/no-close\">x", false, ""},
      {"<a href=\"\">x", false, ""},
      // The first absolute target counts; relative ones before it are passed.
      {"<td><a href=\"notes.html\">N</a></td><td><a href=\"http://h/f.zip\">f</a>", true,
       "http://h/f.zip"},
      {"<a href=\"mailto:me@h\">m</a> <a href='ftp://h/f'>", true, "ftp://h/f"},
      {"<a href=\"a.html\">a</a><a href=b.html>b</a>", false, ""},
      {"<a href=\"sftp://h/f\">x</a> <a href=\"gopher://h/y\">", true, "sftp://h/f"},
      // Not an href attribute: glued to what comes before, text between tags,
      // another attribute's value, an href with no "=".
      {"<a xhref=\"http://h/f\">", false, ""},
      {"<p>see href=\"http://h/f\"</p>", false, ""},
      {"<a title=\"x href='http://h/t'\" href=\"http://h/f\">", true, "http://h/f"},
      {"<a title='>' href=\"http://h/f\">", true, "http://h/f"},
      {"<a href title=x>", false, ""},
      {"<a title=\"open", false, ""},
  };
  for (const Case& c : cases) {
    PageLinks links("[s]");
    // The placeholder stands at offset 0, ahead of each link and outside any tag. It is therefore
    // counted even when the markup after it is broken, which makes the failure result "u" and not
    // "-". A lone placeholder takes the first link kept, wherever it stands.
    EXPECT_EQ(taken(links, "[s] " + c.line), c.found ? "o " + c.target : "u") << c.line;
  }
}

// Pages as authors write them: only what a reader sees beside a placeholder
// gives it a link; where the reader could not tell, it takes none.
TEST(PageLinks, EachPlaceholderTakesTheLinkItStandsBeside) {
  // `q` is the decoy: it stands only where no link may be taken from, such as a comment, raw text,
  // or a link or base tag, and appears in no expected result.
  const std::string q = "http://h/q.zip", t = "http://h/tool.zip", a = "http://h/a.zip";
  // The pairing cases turn on which comes first. In "[s] 1 [s] 2 [s]" the placeholder leads, so
  // the first takes 1.pdf and the second 2.zip, each the next link after it. The third has none
  // after it and falls back to 2.zip. Where a link leads, as in "Satzung", each placeholder looks
  // back instead.
  struct Case {
    const char* label;
    // Where a placeholder gets a carried link, the line above it normally shows "-"; a "u" on the
    // later line means the link was there but does not belong to the placeholder.
    std::vector<std::string> lines, taken;
  } cases[] = {
      // Links are hrefs of <a> and <area>, outside comments and raw text.
      {"a <link> before the download",
       {"<link rel=\"alternate\" href=\"" + q + "\"><a href=\"" + t + "\">Tool</a> [s]"},
       {"o " + t}},
      {"a commented-out old version on the line",
       {"<!-- <a href=\"" + q + "\">alt</a> --> <a href=\"" + t + "\">Tool</a> [s]"},
       {"o " + t}},
      {"comments that end as they begin",
       {"<!--> <a href=\"" + t + "\">T</a> [s]", "<!---> <a href=\"" + a + "\">A</a> [s]"},
       {"o " + t, "o " + a}},
      {"an area of an image map", {"<area shape=rect href=\"" + t + "\"> [s]"}, {"o " + t}},
      {"links in raw text and comments are not carried",
       {"<tr><td><a href=\"" + t + "\">T</a></td>", "<td><!-- <a href=\"" + q + "\"> --></td>",
        "<td><textarea><a href=\"" + q + "\"></textarea></td>",
        "<td><xmp><a href=\"" + q + "\"></xmp></td>", "<td>[s]</td></tr>"},
       {"-", "-", "-", "-", "c " + t}},
      {"a base tag's href is no link", {"<base href=\"" + q + "\"> [s]"}, {"u"}},
      // Several placeholders on a line: the line's order pairs them.
      {"link, placeholder, link, placeholder",
       {"Satzung: <a href=\"http://h/Satzung.pdf\">PDF</a> ([s]) | <a href=\"http://h/Logo.zip\">"
        "ZIP</a> ([s])"},
       {"o http://h/Satzung.pdf http://h/Logo.zip"}},
      {"placeholder, link, placeholder, link",
       {"([s]) <a href=\"http://h/1.pdf\">PDF</a> | ([s]) <a href=\"http://h/2.zip\">ZIP</a>"},
       {"o http://h/1.pdf http://h/2.zip"}},
      {"a last placeholder with no link after it takes the one before",
       {"[s] <a href=\"http://h/1.pdf\">1</a> [s] <a href=\"http://h/2.zip\">2</a> [s]"},
       {"o http://h/1.pdf http://h/2.zip http://h/2.zip"}},
      {"two placeholders of one link",
       {"<a href=\"" + t + "\">Tool</a> [s] / [s]"},
       {"o " + t + " " + t}},
      {"a placeholder in the link's own address is no placeholder",
       {"<a href=\"http://h/get?[s]\">Tool</a> [s]"},
       {"o http://h/get?[s]"}},
      {"a placeholder in another letter case is measured, not placed",
       {"<a href=\"" + t + "\">Tool</a> [S]"},
       {"m " + t}},
      // Carried links, as the reader sees them.
      {"the size on the line after </a> in the same list item",
       {"<li><a href=\"" + t + "\">Tool</a>", "<small>[s]</small></li>"},
       {"-", "c " + t}},
      {"a non-breaking space and brackets between </a> and the placeholder",
       {"<p><a href=\"" + t + "\">Tool</a>", "&nbsp;(<b>[s]</b>)</p>"},
       {"-", "c " + t}},
      {"text between </a> and the placeholder",
       {"<li><a href=\"" + t + "\">Tool</a> f\xfcr Windows", "[s]</li>"},
       {"-", "u"}},
      {"ordinary text with the placeholder in another cell of the row",
       {"<tr><td><a href=\"" + a + "\">a</a> [s]</td>", "<td>Fragen[s] Mail an uns</td></tr>"},
       {"o " + a, "u"}},
      {"a later cell that holds more than the placeholder",
       {"<tr><td><a href=\"" + a + "\">a</a></td>", "<td>[s] Mail an uns</td></tr>"},
       {"-", "u"}},
      {"a cell of its own, its end on the next line",
       {"<tr><td><a href=\"" + a + "\">a</a></td>", "<td>", "  [s]", "</td></tr>"},
       {"-", "-", "c " + a, "-"}},
      {"an <a> never closed ends at the next block",
       {"<p><a href=\"" + a + "\">a", "<p>kommt bald: [s]</p>"},
       {"-", "u"}},
      {"inside an <a> never closed", {"<a href=\"" + a + "\">a", "[s]"}, {"-", "c " + a}},
      {"a row without </tr> ends at </table>",
       {"<table><tr><td><a href=\"" + a + "\">a</a></td>", "</table>",
        "<p>Something else: [s]</p>"},
       {"-", "-", "u"}},
      {"a cell of another table",
       {"<table><tr><td><a href=\"" + a + "\">a</a></td></table>",
        "<table><tr><td>[s]</td></tr></table>"},
       {"-", "u"}},
      {"a placeholder inside a tag or a comment takes no carried link",
       {"<tr><td><a href=\"" + a + "\">a</a></td>", "<td title=\"[s]\"><!-- [s] --></td>"},
       {"-", "u"}},
  };
  for (const Case& c : cases) {
    // State must start empty here too: several cases end with an anchor or a row still open.
    PageLinks links("[s]");
    // The label is printed on failure, as the loop's line number alone would not tell which case
    // broke.
    EXPECT_EQ(taken_lines(links, c.lines), c.taken) << c.label;
  }
}

// A quote that never ends swallows no more than its line.
TEST(PageLinks, AQuoteThatNeverEndsStaysOnItsLine) {
  // Checks both sides of a broken quote: what its own line still takes, and that the lines after
  // it are read as if the quote had ended.
  struct Case {
    const char* label;
    // In the first case the placeholder falls inside the runaway title value. It still takes the
    // link, because a hit in a tag counts unless it is in an href value. In the second case it is
    // inside the href value itself, so the line gives "-".
    std::vector<std::string> lines, taken;
    // Line numbers counted from 1, naming the line where the quote opens even if the next line is
    // what reveals the mistake. The last case expects an empty list, since its value does end on
    // the following line.
    std::vector<int64_t> unclosed;
  } cases[] = {
      {"a quote that swallows a tag on its line",
       {"<a href=\"http://h/a.zip\" title='Peters Datei>A</a> [s]",
        "<a href=\"http://h/b.zip\">B</a> [s]", "<a href=\"http://h/c.zip\">C</a> [s]"},
       {"o http://h/a.zip", "o http://h/b.zip", "o http://h/c.zip"},
       {1}},
      {"an unclosed href value",
       {"<a href=\"http://h/a.zip>A</a> [s]", "<a href=\"http://h/b.zip\">B</a> [s]"},
       {"-", "o http://h/b.zip"},
       {1}},
      {"a quote that runs on to a tag of the next line",
       {"<a href=\"http://h/a.zip\" title=\"Peters Datei [s]",
        "<a href=\"http://h/b.zip\">B</a> [s]"},
       {"o http://h/a.zip", "o http://h/b.zip"},
       {1}},
      {"a value that ends on the next line stays carried",
       {"<a title=\"a", "b\" href=\"http://h/f.zip\">x</a> [s]"},
       {"-", "o http://h/f.zip"},
       {}},
  };
  for (const Case& c : cases) {
    PageLinks links("[s]");
    EXPECT_EQ(taken_lines(links, c.lines), c.taken) << c.label;
    // Must come after all lines are read, and only once for each reader: the call hands over the
    // numbers gathered since the previous call.
    EXPECT_EQ(links.take_unclosed_quotes(), c.unclosed) << c.label;
  }
}

// With a base, relative links are links; an absolute one comes first.
TEST(PageLinks, RelativeLinksTakeTheBase) {
  // The closing slash matters: "archiv/Bericht.pdf" is added below downloads/, "../x/./a.zip"
  // climbs out of it to /x/a.zip, and "/b.zip" replaces the whole path. The reader keeps only a
  // view of this string, so it is declared outside the loop and outlives each reader.
  const std::string base = "https://www.verein.example/downloads/";
  struct Case {
    const char* label;
    // Relative targets are expected in resolved form, whether they are on the placeholder's own
    // line or carried from an earlier one.
    std::vector<std::string> lines, taken;
  } cases[] = {
      {"a relative link",
       {"<a href=\"archiv/Bericht.pdf\">Bericht</a> [s]"},
       {"o https://www.verein.example/downloads/archiv/Bericht.pdf"}},
      {"dot segments and a root path",
       {"<a href=\"../x/./a.zip\">a</a> [s]", "<a href=\"/b.zip\">b</a> [s]"},
       {"o https://www.verein.example/x/a.zip", "o https://www.verein.example/b.zip"}},
      {"an absolute link keeps its place",
       {"<a href=\"notes.html\">N</a> <a href=\"http://h/f.zip\">f</a> [s]"},
       {"o http://h/f.zip"}},
      {"mail, scripts and places on the page are no downloads",
       {"<a href=\"mailto:me@h\">me</a> [s]", "<a href=\"#top\">top</a> [s]",
        "<a href=\"javascript:go()\">go</a> [s]"},
       {"u", "u", "u"}},
      {"a relative link carried to its cell",
       {"<tr><td><a href=\"a.zip\">a</a></td>", "<td>[s]</td></tr>"},
       {"-", "c https://www.verein.example/downloads/a.zip"}},
  };
  for (const Case& c : cases) {
    PageLinks links("[s]", base);
    EXPECT_EQ(taken_lines(links, c.lines), c.taken) << c.label;
  }
  // The counterpart to the first case: the same line without a base must leave its placeholder
  // unlinked, which shows that the base alone turns the relative href into a link.
  PageLinks without_base("[s]");
  EXPECT_EQ(taken(without_base, "<a href=\"archiv/Bericht.pdf\">Bericht</a> [s]"), "u");
}

// Lines passed in bulk, as they go over unchanged, count as lines read one
// by one.
TEST(PageLinks, LinesPassedInBulkCarryTheirState) {
  // One reader serves the whole test, because the second half depends on the row and link left by
  // the first.
  PageLinks links("[s]");
  // Two lines in one call, neither with the placeholder and both ending in LF, as pass_lines
  // requires. The text stops inside the title value, so tag, quote and href must all survive until
  // the next line.
  links.pass_lines("<tr><td><a href=\"http://h/f.zip\"\r\n title=\"x\r\n");
  // The leading "y" and quote finish the title begun in bulk, then the tag closes. The "c" shows
  // that the href counts as coming from an earlier line, although its tag ends on this one.
  EXPECT_EQ(taken(links, "y\">Tool</a></td><td>[s]</td>"), "c http://h/f.zip");
  // Closes the row that holds the link and opens another, again in bulk.
  links.pass_lines("</tr>\r\n<tr>\r\n");
  // The link now belongs to a finished row. A result of "c" here would mean that pass_lines had
  // missed the row change.
  EXPECT_EQ(taken(links, "<td>[s]</td>"), "u");
}

}  // namespace
}  // namespace annotator
