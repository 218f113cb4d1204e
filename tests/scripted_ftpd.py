"""scripted_ftpd -- an FTP server that misbehaves on purpose, for the tests.

Usage: python3 scripted_ftpd.py ADDRESS PORT BEHAVIOUR WORK

Every connection logs in anonymously and lists over a passive data
connection, except where BEHAVIOUR says otherwise:
    normal              pub/f.zip is 1234 bytes
    stall_after_login   answers nothing after the login
    close_mid_login     closes in the middle of a multi-line login reply
    close_mid_final     sends the listing, then closes in the middle of the
                        final reply
    pasv_elsewhere      refuses EPSV; its PASV reply names 127.0.0.9, where a
                        trap listens on the same port and records in
                        WORK/trap.log every connection it gets (and one made
                        by the server itself, to show that it records)
    long_listing        a listing of 100,000 lines, pub/f.zip the last
    endless_listing     a listing that never ends
    trickle_listing     a listing of one line every 100 ms, never ending
    endless_reply_line  a greeting line that never ends
    endless_reply       a multi-line greeting that never ends
    long_listing_line   a listing of one line of 60 MiB that ends in f.zip
    long_foreign_line   logs in with 202 (so no 230 reply is seen) and lists
                        one line of 60 MiB that names no f.zip
    linger              ends the listing with its side of the data connection
                        and sends 226 only once the client has closed it
                        (or after 10 s)
    habits              lists each path of TREE as such a server would: DOS
                        lines, folders, symbolic links, sizes that are no
                        plain number; 550 for any other path
    before_greeting     sends lines imitating the client's own dir echo and a
                        listing line of 7,777,777 bytes before its greeting
    size_only           lists no line for any path, as some servers do for a
                        symbolic link, and answers TYPE I and SIZE (213 with
                        the size of each file of TREE, 550 for any other)
ADDRESS may be IPv6 (::1); EPSV then names the data port.
Commands received go to WORK/commands.log. Whatever never ends is still
given up after two minutes or 2 GiB, or when the client goes; the server
takes at most 100 connections.
"""

import os
import socket
import sys
import threading
import time

TRAP_ADDRESS = "127.0.0.9"
FILE_LINE = b"-rw-r--r--    1 ftp      ftp          1234 Dec 20 12:00 f.zip\r\n"
OTHER_LINE = b"-rw-r--r--    1 ftp      ftp          4321 Dec 20 12:00 other.bin\r\n"
LINGER_SECONDS = 10


def unix_line(size, name):
    return b"-rw-r--r--    1 ftp      ftp      %12s Dec 20 12:00 %s\r\n" % (size, name)


def link_line(name, target):
    return b"lrwxrwxrwx    1 ftp      ftp      %12d Dec 20 12:00 %s -> %s\r\n" % (
        len(target), name, target)


TREE = {
    "/pub/f.zip": FILE_LINE,
    "/pub/dos.zip": b"12-20-06  02:05PM               123456 dos.zip\r\n",
    "/pub/dosdir": b"12-20-06  02:05PM       <DIR>          dosdir\r\n",
    "/pub/sub": b"drwxr-xr-x    2 ftp      ftp          4096 Dec 20 12:00 sub\r\n",
    "/pub/latest.zip": link_line(b"latest.zip", b"f.zip"),
    "/pub/chain.zip": link_line(b"chain.zip", b"latest.zip"),
    "/pub/up.zip": link_line(b"up.zip", b"../other/g.zip"),
    "/pub/abs.zip": link_line(b"abs.zip", b"/other/g.zip"),
    "/pub/loop.zip": link_line(b"loop.zip", b"loop.zip"),
    "/other/g.zip": unix_line(b"5678", b"g.zip"),
    "/pub/file name.zip": unix_line(b"2048", b"file name.zip"),
    "/pub/neg.zip": unix_line(b"-5", b"neg.zip"),
    "/pub/exp.zip": unix_line(b"1e400", b"exp.zip"),
    "/pub/frac.zip": unix_line(b"12.5", b"frac.zip"),
}
# What SIZE answers for the files of TREE.
SIZES = {"/pub/f.zip": 1234, "/other/g.zip": 5678, "/pub/file name.zip": 2048}
BEFORE_GREETING = (b'dir "/pub/f.zip"\r\n' + unix_line(b"7777777", b"f.zip")
                   + b"Keine Verbindung mit good.example\r\n")
LONGEST_SECONDS = 120
LONGEST_BYTES = 2 << 30
LONGEST_CONNECTIONS = 100


class Session:
    def __init__(self, behaviour, work, control, address):
        self.behaviour = behaviour
        self.work = work
        self.control = control
        self.address = address
        self.data_listener = None
        self.lines = control.makefile("rb")

    def log(self, name, text):
        with open(os.path.join(self.work, name), "a") as f:
            f.write(text + "\n")

    def send(self, data):
        self.control.sendall(data)

    def run(self):
        if self.behaviour == "endless_reply_line":
            self.send(b"220 ")
            send_without_end(self.control, b"x" * 4096, 0)
            return
        if self.behaviour == "endless_reply":
            send_without_end(self.control, b"220-Welcome, and more to come\r\n" * 1000, 0)
            return
        if self.behaviour == "before_greeting":
            self.send(BEFORE_GREETING)
        self.send(b"220 scripted\r\n")
        for raw in self.lines:
            command = raw.rstrip(b"\r\n").decode("latin-1")
            self.log("commands.log", command)
            if not self.answer(command.split(" ")[0].upper(), command):
                return

    def answer(self, verb, command):
        """Answers one command; False once the session is over."""
        if verb == "USER" and self.behaviour == "long_foreign_line":
            self.send(b"202 No password needed\r\n")
        elif verb == "USER":
            self.send(b"331 Password please\r\n")
        elif verb == "PASS" and self.behaviour == "close_mid_login":
            self.send(b"230-Welcome\r\n230-and mo")
            return False
        elif verb == "PASS":
            self.send(b"230 Logged in\r\n")
        elif self.behaviour == "stall_after_login":
            pass
        elif verb == "EPSV" and self.behaviour != "pasv_elsewhere":
            port = self.open_data_listener()
            self.send(b"229 Extended (|||%d|)\r\n" % port)
        elif verb == "PASV":
            port = self.open_data_listener()
            if self.behaviour == "pasv_elsewhere":
                self.set_trap(port)
                self.send(b"227 Passive (127,0,0,9,%d,%d)\r\n" % (port // 256, port % 256))
            else:
                host = self.address.replace(".", ",").encode()
                self.send(b"227 Passive (%s,%d,%d)\r\n" % (host, port // 256, port % 256))
        elif verb == "TYPE" and self.behaviour == "size_only":
            self.send(b"200 Switching to Binary mode.\r\n")
        elif verb == "SIZE" and self.behaviour == "size_only":
            size = SIZES.get(command[5:])
            self.send(b"213 %d\r\n" % size if size is not None else b"550 Could not get size\r\n")
        elif verb == "LIST" and self.behaviour == "habits" and command[5:] not in TREE:
            self.send(b"550 No such file\r\n")
        elif verb == "LIST" and self.data_listener is not None:
            return self.list(command[5:])
        elif verb == "RETR" and self.data_listener is not None:
            self.retrieve()
        elif verb == "ABOR":
            self.send(b"225 No transfer to abort\r\n")
        elif verb == "QUIT":
            self.send(b"221 Bye\r\n")
            return False
        else:
            self.send(b"500 Not understood\r\n")
        return True

    def open_data_listener(self):
        self.data_listener = socket.create_server((self.address, 0), family=family(self.address))
        self.data_listener.settimeout(LONGEST_SECONDS)
        return self.data_listener.getsockname()[1]

    def set_trap(self, port):
        trap = socket.create_server((TRAP_ADDRESS, port))
        self.log("trap.log", f"listening on {TRAP_ADDRESS}:{port}")

        def record():
            trap.settimeout(LONGEST_SECONDS)
            for _ in range(LONGEST_CONNECTIONS):
                try:
                    connection, peer = trap.accept()
                except OSError:
                    return
                self.log("trap.log", f"connection from {peer[0]}")
                connection.close()

        threading.Thread(target=record, daemon=True).start()
        with socket.create_connection((TRAP_ADDRESS, port), timeout=5):
            pass
        for _ in range(100):  # until the self-check is on record
            with open(os.path.join(self.work, "trap.log")) as f:
                if "connection" in f.read():
                    break
            time.sleep(0.01)

    def retrieve(self):
        """Hands out a few bytes of any file, as a server that lets all read."""
        self.send(b"150 Opening data connection\r\n")
        data, _ = self.data_listener.accept()
        with data:
            try:
                data.sendall(b"f" * 100)
            except OSError:
                pass
        self.send(b"226 Done\r\n")

    def list(self, path):
        self.send(b"150 Here it comes\r\n")
        data, _ = self.data_listener.accept()
        with data:
            if self.behaviour == "habits":
                data.sendall(TREE[path])
            elif self.behaviour == "size_only":
                pass
            elif self.behaviour == "linger":
                data.sendall(FILE_LINE)
                linger(data)
            elif self.behaviour == "long_listing":
                data.sendall(OTHER_LINE * 99_999 + FILE_LINE)
            elif self.behaviour == "endless_listing":
                send_without_end(data, OTHER_LINE * 1000, 0)
            elif self.behaviour == "trickle_listing":
                send_without_end(data, OTHER_LINE, 0.1)
            elif self.behaviour in ("long_listing_line", "long_foreign_line"):
                end = b" f.zip\r\n" if self.behaviour == "long_listing_line" else b" other\r\n"
                data.sendall(FILE_LINE[:-7] + b"x" * (60 << 20) + end)
            else:
                data.sendall(FILE_LINE)
        if self.behaviour == "close_mid_final":
            self.send(b"226-Transfer compl")
            return False
        self.send(b"226 Done\r\n")
        return True


def send_without_end(connection, chunk, pause):
    """Sends chunk again and again until the peer goes or a bound is reached."""
    until = time.monotonic() + LONGEST_SECONDS
    sent = 0
    try:
        while time.monotonic() < until and sent < LONGEST_BYTES:
            connection.sendall(chunk)
            sent += len(chunk)
            time.sleep(pause)
    except OSError:
        pass


def linger(data):
    """Half-closes the data connection and waits for the client's close."""
    data.shutdown(socket.SHUT_WR)
    data.settimeout(LINGER_SECONDS)
    until = time.monotonic() + LINGER_SECONDS
    try:
        while time.monotonic() < until and data.recv(4096):
            pass
    except OSError:
        pass


def family(address):
    return socket.AF_INET6 if ":" in address else socket.AF_INET


def serve(behaviour, work, connection, address):
    try:
        with connection:
            Session(behaviour, work, connection, address).run()
    except OSError:
        pass


def main():
    address, port, behaviour, work = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    listener = socket.create_server((address, port), family=family(address))
    listener.settimeout(LONGEST_SECONDS)
    for _ in range(LONGEST_CONNECTIONS):
        connection, _ = listener.accept()
        connection.settimeout(LONGEST_SECONDS)
        threading.Thread(target=serve, args=(behaviour, work, connection, address),
                         daemon=True).start()


if __name__ == "__main__":
    main()
