// measurement -- what a probe found out about one link, ready to be reported.
#include "annotator/measurement.h"

#include <cstdint>
#include <cstring>

namespace annotator {

namespace {

// Appends the eight bytes in this machine's own order, so they read back correctly only where the
// byte order is the same.
void put_number(std::string* out, uint64_t value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  out->append(bytes, sizeof value);
}

// The length goes first, so a text may hold any byte, zeros and line breaks included, without
// escaping.
void put_text(std::string* out, const std::string& text) {
  put_number(out, text.size());
  out->append(text);
}

void put_lines(std::string* out, const std::vector<std::string>& lines) {
  put_number(out, lines.size());
  for (const std::string& line : lines) put_text(out, line);
}

// Reads what put_* wrote; every read checks that the bytes are there.
class Reader {
 public:
  // Keeps only a reference, so the string must outlive the reader.
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  bool number(uint64_t* value) {
    // at_ moves only past bytes already checked, so it never exceeds the size and this subtraction
    // cannot wrap.
    if (bytes_.size() - at_ < sizeof *value) return false;
    std::memcpy(value, bytes_.data() + at_, sizeof *value);
    at_ += sizeof *value;
    return true;
  }
  bool text(std::string* text) {
    uint64_t size;
    // Comparing with the bytes left, instead of adding size to at_, keeps a huge length from
    // overflowing.
    if (!number(&size) || bytes_.size() - at_ < size) return false;
    text->assign(bytes_, at_, static_cast<size_t>(size));
    at_ += static_cast<size_t>(size);
    return true;
  }
  bool lines(std::vector<std::string>* lines) {
    uint64_t count;
    // Each line takes at least the 8 bytes of its length, so a count above the total size cannot
    // be true; refusing it bounds the resize below.
    if (!number(&count) || count > bytes_.size()) return false;
    lines->resize(static_cast<size_t>(count));
    for (std::string& line : *lines) {
      if (!text(&line)) return false;
    }
    return true;
  }
  bool at_end() const { return at_ == bytes_.size(); }

 private:
  const std::string& bytes_;
  size_t at_ = 0;
};

// Copies the bit pattern, so a double comes back exactly, with no rounding.
uint64_t bits_of(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double double_of(uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

Measurement failure(std::string console_text, std::string log_tag) {
  Measurement measurement;
  measurement.console_text = std::move(console_text);
  measurement.log_tag = std::move(log_tag);
  return measurement;
}

// Writes three numbers, six texts and two lists without field names, so decoded must read them in
// this very order. With every text and list empty that makes 24 + 48 + 16 = 88 bytes.
std::string encoded(const Measurement& m) {
  std::string out;
  uint64_t flags = (m.has_size ? 1u : 0u) | (m.number_before_placeholder ? 2u : 0u) |
                   (m.fetcher_missing ? 4u : 0u);
  put_number(&out, flags);
  put_number(&out, bits_of(m.size));
  // Widened with its sign first, so a negative status survives the trip through the unsigned
  // number.
  put_number(&out, static_cast<uint64_t>(static_cast<int64_t>(m.status)));
  for (const std::string* text : {&m.marker, &m.console_text, &m.log_tag, &m.console_notice,
                                  &m.fetcher_console, &m.log_copy_file}) {
    put_text(&out, *text);
  }
  put_lines(&out, m.size_log_lines);
  put_lines(&out, m.failure_log_lines);
  return out;
}

// On false, *m may already be partly overwritten, so callers must not use it then.
bool decoded(const std::string& bytes, Measurement* m) {
  Reader in(bytes);
  uint64_t flags, size_bits, status;
  if (!in.number(&flags) || !in.number(&size_bits) || !in.number(&status)) return false;
  m->has_size = (flags & 1u) != 0;
  m->number_before_placeholder = (flags & 2u) != 0;
  m->fetcher_missing = (flags & 4u) != 0;
  m->size = double_of(size_bits);
  m->status = static_cast<int>(static_cast<int64_t>(status));
  for (std::string* text : {&m->marker, &m->console_text, &m->log_tag, &m->console_notice,
                            &m->fetcher_console, &m->log_copy_file}) {
    if (!in.text(text)) return false;
  }
  // Bytes left over after the last list also count as a failure.
  return in.lines(&m->size_log_lines) && in.lines(&m->failure_log_lines) && in.at_end();
}

}  // namespace annotator
