// credit_note_test -- a page that is an earlier output, told by its credit note.
#include "annotator/credit_note.h"

#include <gtest/gtest.h>

#include <string>

namespace annotator {
namespace {

bool found_in_pieces(const std::string& page, size_t piece) {
  CreditNoteSearch search;
  for (size_t at = 0; at < page.size(); at += piece) search.take(page.substr(at, piece));
  return search.found();
}

TEST(CreditNoteSearch, FindsTheNoteWhereverThePiecesEnd) {
  std::string page = "<p><mb>MB?</mb></p>\r\n<a href=x>1 KB</a>\r\n" + credit_note() + "\r\n";
  for (size_t piece = 1; piece <= page.size(); ++piece) {
    EXPECT_TRUE(found_in_pieces(page, piece)) << piece;
  }
  // Cut anywhere short of its link, it is no note of this program.
  std::string start = credit_note().substr(0, credit_note().find("<a href=") + 7);
  EXPECT_FALSE(found_in_pieces("<p>" + start + "</p>", 5));
  EXPECT_FALSE(found_in_pieces("", 5));
}

}  // namespace
}  // namespace annotator
