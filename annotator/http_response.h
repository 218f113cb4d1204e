// http_response -- what the HTTP size probe reads from pagefetch's result files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "annotator/measurement.h"
#include "platform/folder.h"

namespace annotator {

/// What a probe's answers said of the link: the header run's status line
/// (ending in " 200 ok", in " 404 not found", or neither), and once a
/// download run has given the size, whether the header said 200 OK or not.
enum class Verdict { unknown, ok, not_found, downloaded_after_ok, downloaded_after_not_ok };

/// What the header lines of a stored response say.
struct HeaderFacts {
  double size = -1;                         // the stated length; below 0 when there is none
  Verdict verdict = Verdict::unknown;       // ok, not_found or unknown
  SizeProblem problem = SizeProblem::none;  // why a stated length is none
  bool html = false;                        // the answer is a text/html page
};

/// Reads every line of the stored response: its "content-length:" lines
/// give the size when they all name one plain whole number (`size` when
/// there is none), the status line the verdict. A 206 answer's size is the
/// total its "content-range: bytes A-B/TOTAL" lines agree on, none for "*",
/// another form or totals that differ; a chunked answer and a 204, 205 or
/// 304 answer state no size.
HeaderFacts read_header_facts(platform::FolderReader& response, double size);

/// The three-digit status of a first line "HTTP/<version> <ddd>"; 0 when the
/// line has another form.
int status_code_of(const std::string& first_line);

/// The status code of the stored response; reads no more than its start.
int stored_status_code(platform::FolderReader& response);

/// The size a stored GET response gives: the decoded length of a chunked
/// body (none when it is cut or broken); else the content length of a 2xx
/// answer that states one, as read_header_facts reads it (none for a 206
/// without a usable total: a part is no file's size); else the body bytes
/// received (all after the first CR LF CR LF or LF LF; the whole answer
/// without either); none for a 204, 205 or 304 answer, which has no body.
/// Only header lines are read for a length. Where there is none though an
/// answer came, `problem` (when given) says why.
double downloaded_size(platform::FolderReader& response, SizeProblem* problem = nullptr);

/// The stored response from its final answer on: the interim answers (1xx,
/// such as 103 Early Hints or 100 Continue) a server may send before it say
/// nothing of the file. The file itself keeps every byte received.
std::unique_ptr<platform::FolderReader> final_answer(
    std::unique_ptr<platform::FolderReader> response);

}  // namespace annotator
