// pool_room -- how many threads the machine's limits leave room for, each
// with the child process and the descriptors of one probe.
#pragma once

namespace platform {

/// At most `wanted`, and no more than the room left under RLIMIT_NPROC (the
/// tasks of our user), the pids.max of our cgroup and its parents, and
/// RLIMIT_NOFILE, once this process's own needs are set aside. 0 when there
/// is no room for even one.
int threads_with_room(int wanted);

}  // namespace platform
