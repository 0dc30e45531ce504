#!/usr/bin/env python3
"""The update server of the live-update tests, on 127.0.0.1 and a port of the system's
choosing, which it prints as its first line. It serves the files of --root, and:
  /silent     accepts the request and never answers
  /redirect   a redirect to /liveupdate/update.xml
  /endless    a body that never ends, sent as fast as it is taken
  /trickle    a body that never ends, one byte every fifth of a second
and writes the number of requests so far into --count after each one.
"""
import argparse
import functools
import http.server
import threading
import time

requests = 0
lock = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        global requests
        with lock:
            requests += 1
            with open(self.server.count_file, "w") as count:
                count.write(str(requests))
        if self.path == "/silent":
            time.sleep(3600)
            return
        if self.path in ("/endless", "/trickle"):
            self.send_response(200)
            self.end_headers()
            chunk, pause = (b"x" * 65536, 0) if self.path == "/endless" else (b"x", 0.2)
            try:
                while True:
                    self.wfile.write(chunk)
                    self.wfile.flush()
                    time.sleep(pause)
            except OSError:
                return
        if self.path == "/redirect":
            self.send_response(302)
            self.send_header("Location", "/liveupdate/update.xml")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        super().do_GET()

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--count", required=True)
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    server.count_file = args.count
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
