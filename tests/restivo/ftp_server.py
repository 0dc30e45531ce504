#!/usr/bin/python3
"""The FTP server of the live-update download tests, on 127.0.0.1 and a port of the
system's choosing, which it prints as its first line. One user with a password and
--root as its home, and two scripted answers for what a hostile server could send:
  NAME.list   beside a requested NAME: LIST NAME answers the lines of this file
  NAME.cut    beside NAME: RETR NAME sends only its first half (SIZE still tells all)
--throttle limits every transfer to that many bytes a second.
Run it with Debian's python3: pyftpdlib comes from python3-pyftpdlib.
"""
import argparse
import os
import tempfile

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


class ScriptedFS(AbstractedFS):
    def open(self, filename, mode):
        if os.path.exists(filename + ".cut"):
            with open(filename, "rb") as whole:
                data = whole.read()
            half = tempfile.TemporaryFile()
            half.write(data[: len(data) // 2])
            half.seek(0)
            return half
        return super().open(filename, mode)


class ScriptedHandler(FTPHandler):
    abstracted_fs = ScriptedFS

    def ftp_LIST(self, path):
        scripted = path + ".list"
        if os.path.isfile(scripted):
            with open(scripted, "rb") as lines:
                data = b"".join(line.rstrip(b"\n") + b"\r\n" for line in lines)
            self.push_dtp_data(data, isproducer=False, cmd="LIST")
            return path
        return super().ftp_LIST(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--throttle", type=int, default=0)
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr")
    ScriptedHandler.authorizer = authorizer
    ScriptedHandler.permit_privileged_ports = False
    if args.throttle:
        ThrottledDTPHandler.write_limit = args.throttle
        ScriptedHandler.dtp_handler = ThrottledDTPHandler
    server = FTPServer(("127.0.0.1", 0), ScriptedHandler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    import logging
    logging.disable(logging.CRITICAL)
    main()
