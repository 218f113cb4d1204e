// credit_note -- the line every annotated page ends with, and how a page
// that is an earlier run's output is told by it.
#include "annotator/credit_note.h"

#include "annotator/settings.h"

namespace annotator {

namespace {

constexpr const char* kCreditStart =
    "<small><small>Die Gr&ouml;&szlig;enangaben der downloadbaren Dateien wurden ";
// The first piece ends with a blank and the second begins with one.
constexpr const char* kCreditProgram = " mit dem Programme <a href=";

}  // namespace

std::string credit_note() {
  return std::string(kCreditStart) + kCreditProgram + kHomePage +
         ".html target=_blank>Size Tags</a>" + " automatisiert eingef&uuml;gt.</small></small>";
}

// Up to the link: a build with another home page writes the same start.
CreditNoteSearch::CreditNoteSearch() : mark_(std::string(kCreditStart) + kCreditProgram) {}

void CreditNoteSearch::take(std::string_view bytes) {
  if (found_ || bytes.empty()) return;
  std::string across = tail_;
  across.append(bytes.substr(0, mark_.size() - 1));
  found_ = across.find(mark_) != std::string::npos || bytes.find(mark_) != std::string_view::npos;
  size_t keep = mark_.size() - 1;
  tail_.append(bytes.substr(bytes.size() > keep ? bytes.size() - keep : 0));
  if (tail_.size() > keep) tail_.erase(0, tail_.size() - keep);
}

}  // namespace annotator
