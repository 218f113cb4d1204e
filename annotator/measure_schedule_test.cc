// measure_schedule_test -- pages and events played against the schedule, with no threads or
// folders.
#include "annotator/measure_schedule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace annotator {
namespace {

using Job = MeasureSchedule::Job;

// One link of a test page. `target` is only a pointer, so the characters behind it must live until
// read() has passed the link on; string literals always do.
struct Link {
  int64_t line;
  ProbeKind kind;
  const char* target;  // its host is what stands before the first '/'
};

// The budget for tests that aren't about memory. At a few hundred bytes a job, pages of at most
// eight links stay far below it, so only the host limits hold jobs back.
constexpr size_t kLargeBudget = 1024 * 1024;

// The fourth limit is three quarters of the budget, in whole numbers and divided first: 2000 gives
// 500 * 3 = 1500.
MeasureSchedule::Limits limits(int per_host, int per_ftp_host, size_t budget = kLargeBudget) {
  return {per_host, per_ftp_host, budget, budget / 4 * 3};
}

// "a/1" gives "a". A target without a slash is its own host, since find() then returns npos and
// substr() takes the whole text.
std::string host_of(const char* target) {
  std::string text(target);
  return text.substr(0, text.find('/'));
}

// Adds the links in the order given, which is the page order the schedule has to keep. What
// add_link returns is ignored here; the test of files kept on a half-read page calls it directly
// for that.
void read(MeasureSchedule& schedule, const std::vector<Link>& page) {
  for (const Link& link : page)
    schedule.add_link(link.line, link.kind, link.target, host_of(link.target));
}

// The targets of the jobs handed out, until none may start.
std::vector<std::string> started(MeasureSchedule& schedule, int threads,
                                 std::vector<std::shared_ptr<Job>>* jobs = nullptr) {
  // Nothing finishes inside this loop, so each job handed out keeps its place at its host. A
  // caller that passes no `jobs` gets names only and can't finish those jobs later: they count as
  // running for the rest of the test.
  std::vector<std::string> targets;
  while (std::shared_ptr<Job> job = schedule.next_job(threads)) {
    targets.push_back(job->request_target);
    if (jobs) jobs->push_back(job);
  }
  return targets;
}

using Targets = std::vector<std::string>;

TEST(MeasureSchedule, JobsStartInPageOrderWithinTheirHostsLimits) {
  // `first` is what starts while nothing has finished, `after_first_ends` what starts once the
  // first of those jobs has. The last case expects "a/1" twice because http and ftp links to one
  // target are separate jobs, while the two http lines share one.
  struct Case {
    const char* name;
    std::vector<Link> page;
    int per_host, per_ftp_host;
    Targets first, after_first_ends;
  } cases[] = {
      {"one host, two at once",
       {{1, ProbeKind::http, "a/1"}, {2, ProbeKind::http, "a/2"}, {3, ProbeKind::http, "a/3"}},
       2,
       2,
       {"a/1", "a/2"},
       {"a/3"}},
      {"a full host lets the next one's links go first",
       {{1, ProbeKind::http, "a/1"}, {2, ProbeKind::http, "a/2"}, {3, ProbeKind::http, "b/1"}},
       1,
       1,
       {"a/1", "b/1"},
       {"a/2"}},
      {"ftp servers have their own limit",
       {{1, ProbeKind::ftp, "f/1"}, {2, ProbeKind::ftp, "f/2"}, {3, ProbeKind::http, "w/1"}},
       6,
       1,
       {"f/1", "w/1"},
       {"f/2"}},
      {"a target repeated is one job",
       {{1, ProbeKind::http, "a/1"}, {2, ProbeKind::http, "a/1"}, {3, ProbeKind::ftp, "a/1"}},
       6,
       2,
       {"a/1", "a/1"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeasureSchedule schedule(limits(c.per_host, c.per_ftp_host));
    read(schedule, c.page);
    std::vector<std::shared_ptr<Job>> jobs;
    // 64 threads are more than any page here has links, so the thread count never decides the
    // result.
    EXPECT_EQ(started(schedule, 64, &jobs), c.first);
    // front() on an empty vector is undefined, so the test has to stop here rather than go on.
    ASSERT_FALSE(jobs.empty());
    schedule.finished(*jobs.front(), 0);
    EXPECT_EQ(started(schedule, 64), c.after_first_ends);
  }
}

// Six of eight links start. Halving the limit to 3 stops no running job: after three end, three
// still run and fill it. The fourth end leaves two, which makes room for a/7 alone.
TEST(MeasureSchedule, ALimitingServerGetsHalfAsManyNeverFewerThanOne) {
  MeasureSchedule schedule(limits(6, 2));
  std::vector<Link> page;
  const char* targets[] = {"a/1", "a/2", "a/3", "a/4", "a/5", "a/6", "a/7", "a/8"};
  for (int i = 0; i < 8; ++i) page.push_back({i + 1, ProbeKind::http, targets[i]});
  read(schedule, page);
  std::vector<std::shared_ptr<Job>> jobs;
  EXPECT_EQ(started(schedule, 64, &jobs).size(), 6u);
  schedule.fewer_at_once("a", ProbeKind::http);  // 3 at once from now on
  for (int i = 0; i < 3; ++i) schedule.finished(*jobs[i], 0);
  EXPECT_TRUE(started(schedule, 64).empty()) << "three still run";
  schedule.finished(*jobs[3], 0);
  EXPECT_EQ(started(schedule, 64), Targets{"a/7"});
  // The first call takes 3 down to 1 and the other three must leave it there. With jobs 4 and 5
  // ended, a/7 by itself fills the limit and a/8 keeps waiting.
  for (int i = 0; i < 4; ++i) schedule.fewer_at_once("a", ProbeKind::http);  // down to one
  schedule.finished(*jobs[4], 0);
  schedule.finished(*jobs[5], 0);
  EXPECT_TRUE(started(schedule, 64).empty()) << "a/7 runs, one at once";
}

// With three sessions allowed, f/1 to f/3 run and f/4 waits. The refused f/1 may try again only
// when f/2 and f/3 are out of the way, and until then even a freed place must not go to f/4.
TEST(MeasureSchedule, ARefusedSessionWaitsUntilAllOthersOfItsHostWaitOrEnd) {
  MeasureSchedule schedule(limits(6, 3));
  read(schedule, {{1, ProbeKind::ftp, "f/1"},
                  {2, ProbeKind::ftp, "f/2"},
                  {3, ProbeKind::ftp, "f/3"},
                  {4, ProbeKind::ftp, "f/4"}});
  std::vector<std::shared_ptr<Job>> jobs;
  started(schedule, 64, &jobs);
  ASSERT_EQ(jobs.size(), 3u);
  bool others = false;
  ASSERT_TRUE(schedule.session_refused("f", &others));  // the session of f/1
  EXPECT_TRUE(others);
  schedule.finished(*jobs[2], 0);
  EXPECT_TRUE(started(schedule, 64).empty()) << "nothing starts beside a refused session";
  EXPECT_FALSE(schedule.sessions_settled("f")) << "f/2 still runs";
  // This end is the one that settles the host, and the returned Freed says so; sessions_settled()
  // then agrees.
  MeasureSchedule::Freed freed = schedule.finished(*jobs[1], 0);
  EXPECT_TRUE(freed.host_sessions);
  EXPECT_TRUE(schedule.sessions_settled("f"));
  schedule.session_retries("f");
  // A second refusal is still accepted with no other session running; only `others` changes,
  // telling the caller that there is nobody to wait for.
  ASSERT_TRUE(schedule.session_refused("f", &others));
  EXPECT_FALSE(others) << "the only one under way was itself";
  schedule.session_retries("f");
  EXPECT_EQ(started(schedule, 64), Targets{"f/4"});
  // Once stopped, the schedule answers false to a refusal, so the caller can tell this from a
  // refusal worth waiting out.
  schedule.stop();
  EXPECT_FALSE(schedule.session_refused("f", &others));
}

TEST(MeasureSchedule, AFullBudgetStartsOnlyTheWindowPastTheAwaitedJob) {
  // Each job costs a few hundred bytes: the budget holds the first few.
  MeasureSchedule schedule(limits(64, 64, 2000));
  std::vector<Link> page;
  std::vector<std::string> targets;
  // All strings are in place before the next loop takes their c_str(). Doing both in one loop
  // would leave dangling pointers, because a growing vector moves its short strings and their
  // characters.
  for (int i = 0; i < 20; ++i) targets.push_back("h" + std::to_string(i) + "/x");
  for (int i = 0; i < 20; ++i) page.push_back({i + 1, ProbeKind::http, targets[i].c_str()});
  read(schedule, page);
  EXPECT_FALSE(schedule.budget_left_to_read());
  std::vector<std::shared_ptr<Job>> jobs;
  EXPECT_EQ(started(schedule, 2, &jobs), (Targets{"h0/x", "h1/x"})) << "window of two threads";
  bool room_again = false;
  std::shared_ptr<Job> first =
      schedule.awaited(1, MeasureSchedule::key_of(ProbeKind::http, "h0/x"), &room_again);
  ASSERT_EQ(first, jobs[0]);
  // await() returns true only when it moves the awaited place. Job h0 holds that place already;
  // awaiting h1 below moves it, and the window of two then covers h1 and h2.
  EXPECT_FALSE(schedule.await(*first)) << "the first job is awaited from the start";
  schedule.finished(*first, 100);
  EXPECT_TRUE(schedule.taken(first, &room_again));
  EXPECT_FALSE(room_again) << "still past the budget";
  // The key written out: "h", a space and the target for an http link, as key_of builds it.
  std::shared_ptr<Job> second = schedule.awaited(2, "h h1/x", &room_again);
  ASSERT_EQ(second, jobs[1]);
  EXPECT_TRUE(schedule.await(*second));
  EXPECT_EQ(started(schedule, 2), Targets{"h2/x"}) << "the window moved by one";
}

TEST(MeasureSchedule, PassedLinesAreDroppedAndTheirResultsCostNothing) {
  MeasureSchedule schedule(limits(6, 2));
  read(schedule,
       {{1, ProbeKind::http, "a/1"}, {2, ProbeKind::http, "a/2"}, {3, ProbeKind::http, "a/3"}});
  std::vector<std::shared_ptr<Job>> jobs;
  started(schedule, 64, &jobs);
  ASSERT_EQ(jobs.size(), 3u);
  bool room_again = false;
  // Line 1 was no link line to the annotating pass.
  std::shared_ptr<Job> job = schedule.awaited(2, "h a/2", &room_again);
  EXPECT_TRUE(jobs[0]->dropped);
  EXPECT_EQ(job, jobs[1]);
  // no_answer is also the default outcome. Setting another one first makes the check below prove
  // that finished() cleared the result of the dropped job.
  jobs[0]->result.outcome = Outcome::sized;
  schedule.finished(*jobs[0], 1000);
  EXPECT_EQ(jobs[0]->result.outcome, Outcome::no_answer) << "nothing is held for it";
  EXPECT_TRUE(schedule.taken(job, &room_again));
  // A line the reader ahead took for another link is measured in its turn.
  EXPECT_EQ(schedule.awaited(3, "h a/9", &room_again), nullptr);
  EXPECT_TRUE(jobs[2]->dropped);
  EXPECT_FALSE(schedule.lines_waiting());
}

TEST(MeasureSchedule, AJobMeasuredAgainInItsTurnIsTakenByEachOfItsLines) {
  MeasureSchedule schedule(limits(6, 2));
  read(schedule, {{1, ProbeKind::http, "a/1"}, {2, ProbeKind::http, "a/1"}});
  std::vector<std::shared_ptr<Job>> jobs;
  started(schedule, 64, &jobs);
  ASSERT_EQ(jobs.size(), 1u);
  jobs[0]->left_to_its_turn = true;
  schedule.finished(*jobs[0], 0);
  bool room_again = false;
  for (int64_t line : {1, 2}) {
    std::shared_ptr<Job> job = schedule.awaited(line, "h a/1", &room_again);
    ASSERT_EQ(job, jobs[0]);
    EXPECT_TRUE(job->done && job->left_to_its_turn);
    EXPECT_EQ(schedule.taken(job, &room_again), line == 2) << "its last line lets it go";
  }
}

TEST(MeasureSchedule, OnlyTheLastLinkOfEachKindKeepsItsFiles) {
  MeasureSchedule schedule(limits(6, 2));
  read(schedule, {{1, ProbeKind::http, "a/1"},
                  {2, ProbeKind::ftp, "f/1"},
                  {3, ProbeKind::http, "a/2"},
                  {4, ProbeKind::ftp, "f/2"},
                  {5, ProbeKind::http, "a/1"}});
  schedule.page_read_whole();
  std::vector<std::shared_ptr<Job>> jobs;
  started(schedule, 64, &jobs);
  ASSERT_EQ(jobs.size(), 4u);
  struct Expected {
    const char* target;
    bool last, keeps;
  } expected[] = {
      {"a/1", true, true}, {"f/1", false, false}, {"a/2", false, false}, {"f/2", true, true}};
  for (size_t i = 0; i < jobs.size(); ++i) {
    SCOPED_TRACE(expected[i].target);
    EXPECT_EQ(jobs[i]->request_target, expected[i].target);
    EXPECT_EQ(jobs[i]->last_of_kind, expected[i].last);
    EXPECT_EQ(schedule.keeps_files(*jobs[i]), expected[i].keeps);
    EXPECT_EQ(jobs[i]->files_gone, !expected[i].keeps);
  }
  // An FTP problem's report reads its dialogue: those files stay too.
  MeasureSchedule other(limits(6, 2));
  read(other, {{1, ProbeKind::ftp, "f/1"}, {2, ProbeKind::ftp, "f/2"}});
  other.page_read_whole();
  std::shared_ptr<Job> first = other.next_job(64);
  // f/1 is not the last ftp link, so only the transcript named here makes the schedule keep its
  // files.
  first->result.transcript_file = "ftp.log";
  EXPECT_TRUE(other.keeps_files(*first));
}

TEST(MeasureSchedule, FilesKeptOnAPageNotYetReadWholeGoOnceALaterLinkOfTheirKindIsRead) {
  MeasureSchedule schedule(limits(6, 2));
  read(schedule, {{1, ProbeKind::http, "a/1"}, {2, ProbeKind::ftp, "f/1"}});
  std::shared_ptr<Job> first = schedule.next_job(64);
  ASSERT_TRUE(first);
  EXPECT_TRUE(schedule.keeps_files(*first)) << "it may turn out the last";
  EXPECT_EQ(schedule.add_link(3, ProbeKind::ftp, "f/2", "f"), nullptr) << "another kind";
  // The new http link proves that a/1 was not the last of its kind, and add_link hands back the
  // job whose files are no longer needed.
  EXPECT_EQ(schedule.add_link(4, ProbeKind::http, "a/2", "a"), first);
  EXPECT_TRUE(first->files_gone);
  // The same target read again is measured anew: its new job may be the last.
  size_t jobs_before = schedule.jobs_made();
  // The first job for a/1 has lost its files, so it can't serve a line that may have to keep them;
  // hence a new job instead of a shared one.
  schedule.add_link(5, ProbeKind::http, "a/1", "a");
  EXPECT_EQ(schedule.jobs_made(), jobs_before + 1);
}

// c/1 is the last http link. With several threads it gets the turn only after a/1 and b/1 have
// finished, and the second of those ends reports the turn as free. With one thread it can't wait,
// as nobody else would measure the others.
TEST(MeasureSchedule, TheLastHttpLinkTakesTheDownloadTurnAfterTheOthers) {
  MeasureSchedule schedule(limits(6, 2));
  read(schedule,
       {{1, ProbeKind::http, "a/1"}, {2, ProbeKind::http, "b/1"}, {3, ProbeKind::http, "c/1"}});
  schedule.page_read_whole();
  std::vector<std::shared_ptr<Job>> jobs;
  started(schedule, 64, &jobs);
  ASSERT_EQ(jobs.size(), 3u);
  const Job& last = *jobs[2];
  EXPECT_TRUE(schedule.download_turn_free(jobs[0].get(), 8));
  EXPECT_FALSE(schedule.download_turn_free(&last, 8)) << "two others unfinished";
  EXPECT_TRUE(schedule.download_turn_free(&last, 1)) << "no other thread to measure them";
  EXPECT_FALSE(schedule.finished(*jobs[0], 0).download_turn);
  EXPECT_TRUE(schedule.finished(*jobs[1], 0).download_turn) << "only the last is left";
  EXPECT_TRUE(schedule.download_turn_free(&last, 8));
  schedule.download_started();
  // A null job stands for a download made in its turn, outside any scheduled job; it has to
  // respect the running download as well.
  EXPECT_FALSE(schedule.download_turn_free(nullptr, 8)) << "one download at a time, in turn too";
  schedule.download_ended();
  EXPECT_TRUE(schedule.download_turn_free(nullptr, 8));
}

TEST(MeasureSchedule, TheLastHttpLinkAwaitedTakesTheTurnAtOnce) {
  MeasureSchedule schedule(limits(6, 2));
  read(schedule, {{1, ProbeKind::http, "a/1"}, {2, ProbeKind::http, "b/1"}});
  schedule.page_read_whole();
  std::vector<std::shared_ptr<Job>> jobs;
  started(schedule, 64, &jobs);
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_FALSE(schedule.download_turn_free(jobs[1].get(), 8));
  // a/1 is still unfinished here. Being awaited is enough to lift the wait for the others.
  EXPECT_TRUE(schedule.await(*jobs[1]));
  EXPECT_TRUE(schedule.download_turn_free(jobs[1].get(), 8));
}

}  // namespace
}  // namespace annotator
