// measure_ahead -- links measured side by side, ahead of their turn.
//
// A second reader goes through the converted page ahead of the annotating
// pass and starts a probe for each link line it finds, each in a process and
// a private folder of its own: at most a set number at once and at most six
// to one host, a repeated link target once. The annotating pass then takes
// the measurements in page order, so the console, the page and the log are
// what a run one link after another gives. When a link's measurement has
// been reported, the files its probe left stay in its folder while it is the
// last of its kind, and move into the page's folder at the end, so the last
// link's result files are there, as they would be.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "annotator/measurer.h"
#include "annotator/run_values.h"

namespace annotator {

/// How many probes measure at once: SIZETAGS_PARALLEL, else 12. One means
/// one link after another, every request in page order.
int probes_at_once();

class MeasureAhead : public Measurer {
 public:
  MeasureAhead(const RunValues& run, int most_at_once);
  ~MeasureAhead() override;
  MeasureAhead(const MeasureAhead&) = delete;
  MeasureAhead& operator=(const MeasureAhead&) = delete;

  Measurement measure(int64_t line_number, ProbeKind kind,
                      std::string_view request_target) override;

 private:
  struct Job;
  struct Pending {
    int64_t line_number;
    std::shared_ptr<Job> job;
  };

  void read_ahead();
  void add_link(int64_t line_number, ProbeKind kind, std::string_view request_target);
  void start_jobs();
  void start(Job& job);
  void wait_for(Job& job);
  void take_finished();
  void move_in(std::shared_ptr<Job>& job);
  void retire(const std::shared_ptr<Job>& job);
  Measurement measure_in_turn(ProbeKind kind, std::string_view request_target);

  const RunValues& run_;
  const int most_at_once_;
  const int most_per_host_;
  bool ahead_open_ = false;
  int64_t ahead_line_ = 0;
  std::string ahead_buffer_;
  std::deque<Pending> pending_;
  std::map<std::string, std::shared_ptr<Job>> by_request_;
  std::map<std::string, int> running_per_host_;
  std::vector<Job*> running_;
  // The last job reported of each kind (http, ftp), its folder kept.
  std::shared_ptr<Job> last_reported_[2];
};

}  // namespace annotator
