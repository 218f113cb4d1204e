"""lengthless_server -- serves one file as an HTTP/1.0 body with no length.

Usage: python3 lengthless_server.py FILE PORT

Answers every request on 127.0.0.1:PORT with a status line, a content type
and the bytes of FILE, sent by the kernel (socket.sendfile), and marks the
end of the body by closing the connection. Meant for the benchmarks only.
"""

import socket
import sys
import threading

HEAD = b"HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n"


def serve_one(connection, path):
    with connection:
        request = b""
        while b"\r\n\r\n" not in request and len(request) < 65536:
            part = connection.recv(4096)
            if not part:
                return
            request += part
        connection.sendall(HEAD)
        if not request.startswith(b"HEAD "):
            with open(path, "rb") as body:
                connection.sendfile(body)
        connection.shutdown(socket.SHUT_WR)


def main(argv):
    path, port = argv[0], int(argv[1])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(16)
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve_one, args=(connection, path), daemon=True).start()


if __name__ == "__main__":
    main(sys.argv[1:])
