// run_ending -- how a run ends: one thread takes the ending signals, and one
// registry, under one lock, knows what must not outlive the run.
//
// The registry holds the children being waited for, the probe folders, the
// sockets of in-process FTP sessions and the temporary files. A signal ends
// the run through it (children ended, folders and temporaries removed, the
// terminal put back, the program ended by the signal itself); an early stop
// ends the children and sessions at once and lets the run go on to its end.
// Once the run ends or stops, nothing new is started through it.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

/// To be called in main before any thread or child exists. SIGPIPE is
/// ignored from now on; SIGTERM, SIGINT and SIGHUP are blocked in this
/// thread and so in every thread made later, and one thread of its own
/// takes them and ends the run. A signal ignored at start stays ignored.
void take_ending_signals();

/// SIGPIPE ignored (a reader or a peer that goes away shows as a failed
/// write); false when it cannot be.
bool ignore_broken_pipes();

/// The signals a child must get at their defaults: the one the run ends its
/// children by (SIGTERM), and each the run set for itself (SIGPIPE, unless
/// it was started ignoring it). Every other disposition the run was started
/// with, an ignored SIGINT, SIGHUP or SIGQUIT included, is the child's too.
sigset_t signals_reset_for_children();

/// Ends the children and FTP sessions of the run at once (SIGTERM, SIGKILL
/// for a child still there after a short wait); from now on no child,
/// session or probe folder is started. For a run that stops early and does
/// not wait for what it started.
void stop_run_early();

/// True once the run ends by a signal or has stopped early. It takes no
/// lock, so an ending run's thread may ask too.
bool run_stopped();

/// Waits `delay_ms`, or less when the run ends or stops meanwhile: a wait
/// for a busy server must not hold up a run that is over. False when the
/// wait was cut so, or the run had stopped before it.
bool wait_while_run_goes_on(uint64_t delay_ms);

/// What start_noted_child gives when this machine could not start a child.
constexpr pid_t kNoChildStarted = -2;

/// Runs `start` under the registry's lock unless the run is ending or
/// stopping, and notes the child it gives (its pid, or -1 when none could
/// be started). Returns that pid; -1 when the run is ending or stopping;
/// kNoChildStarted when the system gave no child (or no room to note one).
pid_t start_noted_child(const std::function<pid_t()>& start);

/// Forgets a child that has ended and is not yet reaped, so that no signal
/// reaches a pid that could be reused. While the run ends, it waits for the end.
void forget_child(pid_t child);

/// Runs `make` under the lock unless the run is ending or stopping; the
/// folder it names (in the current directory) is noted. False when nothing
/// was made.
bool make_noted_folder(const std::function<bool(std::string* name)>& make);

/// Forgets a probe folder once it is gone.
void forget_folder(const std::string& name);

/// Runs `make` under the lock unless the run is ending; the temporary file
/// it names is noted until forgotten. False when nothing was made.
bool make_noted_temporary(const std::function<bool(std::string* path)>& make);

/// Forgets a temporary file once it has been renamed into place or removed.
void forget_temporary(const std::string& path);

/// A socket of an in-process session (or one being connected), noted while
/// this lives: an early stop or an ending run shuts it down, so the wait on
/// it ends at once.
class SessionSocketNote {
 public:
  /// Not noted (`noted` false) once the run is ending or stopping.
  explicit SessionSocketNote(int fd);
  ~SessionSocketNote() { forget(); }
  SessionSocketNote(const SessionSocketNote&) = delete;
  SessionSocketNote& operator=(const SessionSocketNote&) = delete;

  bool noted() const { return fd_ >= 0; }
  /// To be called before the socket is closed.
  void forget();

 private:
  int fd_ = -1;
};

}  // namespace platform
