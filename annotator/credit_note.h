// credit_note -- the line every annotated page ends with, and how a page
// that is an earlier run's output is told by it.
#pragma once

#include <string>
#include <string_view>

namespace annotator {

/// The credit note line, without its line end.
std::string credit_note();

/// Finds the credit note's start in a page given piece by piece, so a page
/// that is an earlier SIZETAGS.OUT is known without reading it again.
class CreditNoteSearch {
 public:
  CreditNoteSearch();
  void take(std::string_view bytes);
  bool found() const { return found_; }

 private:
  std::string mark_;
  std::string tail_;  // the last bytes before `take`'s, for a mark across pieces
  bool found_ = false;
};

}  // namespace annotator
