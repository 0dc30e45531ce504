#!/usr/bin/python3
"""The FTP server of the live-update download tests, on 127.0.0.1 and a port of the
system's choosing, which it prints as its first line. One user with a password and
--root as its home, and two scripted answers for what a hostile server could send:
  NAME.list   beside a requested NAME: LIST NAME answers the lines of this file
  NAME.cut    beside NAME: RETR NAME sends only its first half (SIZE still tells all)
--throttle limits every transfer to that many bytes a second.
--stall PHASE freezes the whole server, after printing "stalled", at that point: before
the greeting ("greeting"), on a command (USER, PASS, PWD, CWD, EPRT, LIST, RETR...) before
answering it, or halfway through a file's bytes ("transfer").
Run it with Debian's python3: pyftpdlib comes from python3-pyftpdlib.
"""
import argparse
import io
import os
import tempfile
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


STALL = None


def stall():
    """What a server that hangs looks like from outside: nothing more, ever."""
    print("stalled", flush=True)
    while True:
        time.sleep(3600)


class StallingFile(io.BytesIO):
    """A file whose first read gives half of it and whose next read never returns."""

    def __init__(self, data):
        super().__init__(data[: len(data) // 2])
        self.reads = 0

    def read(self, size=-1):
        self.reads += 1
        if self.reads > 1:
            stall()
        return super().read(size)


class ScriptedFS(AbstractedFS):
    def open(self, filename, mode):
        if STALL == "transfer":
            with open(filename, "rb") as whole:
                return StallingFile(whole.read())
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

    def handle(self):
        if STALL == "greeting":
            stall()
        super().handle()

    def process_command(self, cmd, *args, **kwargs):
        if cmd == STALL:
            stall()
        super().process_command(cmd, *args, **kwargs)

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
    parser.add_argument("--stall")
    args = parser.parse_args()
    global STALL
    STALL = args.stall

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
