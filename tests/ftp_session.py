"""ftp_session -- runs one command beside FTP servers on port 21.

Usage, inside tests/netns/run_in_netns:
    python3 ftp_session.py SERVERS_JSON COMMAND [ARG...]

SERVERS_JSON is a list of servers, each {"kind", "address", "root", "work",
"anonymous", "full", "behaviour"} and for a scripted one perhaps "port": kind "vsftpd" or "pyftpdlib" serves the
directory root on address:21 (configs and logs go to work); kind "pure-ftpd"
serves it anonymously too, from the unpacked program PURE_FTPD names, with
root mounted over the ftp user's home for this namespace; kind "silent"
accepts connections and never says a word; kind "scripted" is
scripted_ftpd.py with its behaviour. vsftpd logs its protocol to work/vsftpd.log,
pyftpdlib to work/pyftpdlib.out. A "full" vsftpd takes one connection per
address and already has one, held here, so it turns every client away; a
vsftpd or pure-ftpd with "max_per_ip" takes that many connections from one
address. The command runs with this script's standard output
once every server answers; the servers are stopped when it ends, and the
command's exit code is this script's.
"""

import json
import os
import pwd
import signal
import socket
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PORT = 21


def vsftpd_config(server):
    work = server["work"]
    empty = os.path.join(work, "empty")
    os.makedirs(empty, mode=0o755, exist_ok=True)
    lines = [
        "listen=YES", "listen_ipv6=NO", f"listen_address={server['address']}",
        f"listen_port={PORT}", "background=NO", "write_enable=NO",
        f"anon_root={server['root']}", f"secure_chroot_dir={empty}",
        "pasv_enable=YES", "pasv_min_port=30000", "pasv_max_port=30999",
        "seccomp_sandbox=NO", "isolate=NO", "isolate_network=NO",
        "hide_ids=YES", "xferlog_enable=YES", "log_ftp_protocol=YES", "syslog_enable=NO",
        f"vsftpd_log_file={os.path.join(work, 'vsftpd.log')}",
    ]
    if server.get("full"):
        lines.append("max_per_ip=1")
    elif server.get("max_per_ip"):
        lines.append(f"max_per_ip={server['max_per_ip']}")
    if server["anonymous"]:
        lines += ["anonymous_enable=YES", "local_enable=NO", "no_anon_password=NO"]
    else:
        # Refused at the user name already, so no password check is involved.
        deny = os.path.join(work, "deny.list")
        with open(deny, "w") as f:
            f.write("anonymous\nftp\n")
        lines += ["anonymous_enable=NO", "local_enable=YES", "pam_service_name=vsftpd",
                  "userlist_enable=YES", "userlist_deny=YES", f"userlist_file={deny}"]
    path = os.path.join(work, "vsftpd.conf")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return ["/usr/sbin/vsftpd", path]


def pure_ftpd_command(server):
    """pure-ftpd takes its anonymous root from the ftp user's home: the
    namespace's own mount puts root there, out of sight of the machine."""
    # run_in_netns empties resolv.conf for its namespace; a machine's own is not.
    if os.path.getsize("/etc/resolv.conf") != 0:
        sys.exit("ftp_session: pure-ftpd runs only inside netns/run_in_netns")
    program = os.environ.get("PURE_FTPD", "")
    if not os.access(program, os.X_OK):
        sys.exit(f"ftp_session: no pure-ftpd at {program!r} (scripts/setup unpacks it)")
    home = pwd.getpwnam("ftp").pw_dir
    subprocess.run(["mount", "--bind", server["root"], home], check=True, timeout=30)
    limit = ["--maxclientsperip", str(server["max_per_ip"])] if server.get("max_per_ip") else []
    return [program, "--bind", f"{server['address']},{PORT}", "--anonymousonly",
            "--dontresolve", "--passiveportrange", "31000:31999", "--chrooteveryone", *limit]


def start_process(server):
    if server["kind"] == "vsftpd":
        command = vsftpd_config(server)
    elif server["kind"] == "pure-ftpd":
        command = pure_ftpd_command(server)
    elif server["kind"] == "scripted":
        command = ["/usr/bin/python3", os.path.join(HERE, "scripted_ftpd.py"), server["address"],
                   str(server.get("port", PORT)), server["behaviour"], server["work"]]
    else:
        command = ["/usr/bin/python3", os.path.join(HERE, "pyftpd_server.py"), server["address"],
                   str(PORT), server["root"], "anonymous" if server["anonymous"] else "closed"]
    log = open(os.path.join(server["work"], server["kind"] + ".out"), "wb")
    return subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                            start_new_session=True)


def start_silent(server):
    listener = socket.create_server((server["address"], PORT))
    held = []

    def accept_forever():
        while True:
            try:
                held.append(listener.accept()[0])
            except OSError:
                return

    threading.Thread(target=accept_forever, daemon=True).start()
    return listener


def wait_for_port(address, process, port=PORT):
    for _ in range(200):
        if process is not None and process.poll() is not None:
            break
        try:
            with socket.create_connection((address, port), timeout=1):
                return
        except OSError:
            time.sleep(0.05)
    sys.exit(f"ftp_session: no server answers on {address}:{port}")


def hold_connection(address):
    """Connects until the server greets it (the readiness check's own
    connection may still count for a moment) and keeps that connection."""
    for _ in range(100):
        held = socket.create_connection((address, PORT), timeout=10)
        if held.recv(1024).startswith(b"220 "):
            return held
        held.close()
        time.sleep(0.05)
    sys.exit(f"ftp_session: {address}:{PORT} never let a connection in")


def stop(process):
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=10)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        os.killpg(process.pid, signal.SIGKILL)
        process.wait(timeout=10)


def main():
    servers = json.loads(sys.argv[1])
    processes, listeners = [], []
    try:
        for server in servers:
            if server["kind"] == "silent":
                listeners.append(start_silent(server))
                wait_for_port(server["address"], None)
            else:
                processes.append(start_process(server))
                wait_for_port(server["address"], processes[-1], server.get("port", PORT))
                if server.get("full"):
                    listeners.append(hold_connection(server["address"]))
        sys.stdout.flush()
        return subprocess.run(sys.argv[2:], stdin=subprocess.DEVNULL, timeout=120).returncode
    finally:
        for process in processes:
            stop(process)
        for listener in listeners:
            listener.close()


if __name__ == "__main__":
    sys.exit(main())
