#!/usr/bin/python3
"""A source of element data on 127.0.0.1 for the fetch's tests.

element_server.py DATA MODE LOG: serves the file DATA at any path; prints its port on standard
output once it listens. Before each answer it reads the file MODE, which says how to answer:
  data      DATA, with an ETag of its bytes and a Last-Modified; 304 to a request that
            names that ETag
  html      an HTML error page with status 200
  empty     status 200 and no body
  error     status 500
  silent    nothing for 30 seconds
  loop      a redirect to the same address
  redirect  a redirect to /moved/..., where DATA is
Each request is appended to LOG as one line: the path, If-None-Match, If-Modified-Since and
User-Agent, separated by tabs.
"""
import hashlib
import http.server
import sys
import time

data_file, mode_file, log_file = sys.argv[1:4]
LAST_MODIFIED = "Sun, 21 Jan 2018 00:00:00 GMT"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        with open(log_file, "a") as log:
            log.write("\t".join([self.path, self.headers.get("If-None-Match", ""),
                                 self.headers.get("If-Modified-Since", ""),
                                 self.headers.get("User-Agent", "")]) + "\n")
        with open(mode_file) as mode_text:
            mode = mode_text.read().strip()
        if mode == "redirect" and not self.path.startswith("/moved/"):
            self.answer(301, b"<html><body>Moved to <a href=\"/moved/\">here</a></body></html>",
                        [("Location", "/moved" + self.path)])
        elif mode in ("data", "redirect"):
            with open(data_file, "rb") as data:
                body = data.read()
            tag = '"' + hashlib.sha256(body).hexdigest()[:16] + '"'
            validators = [("ETag", tag), ("Last-Modified", LAST_MODIFIED)]
            if self.headers.get("If-None-Match") == tag:
                self.answer(304, headers=validators)
            else:
                self.answer(200, body, validators + [("Content-Type", "text/plain")])
        elif mode == "html":
            self.answer(200, b"<!DOCTYPE html>\n<html><head><title>Service Unavailable</title>"
                        b"</head><body>Try again later.</body></html>\n",
                        [("Content-Type", "text/html")])
        elif mode == "empty":
            self.answer(200, headers=[("Content-Type", "text/plain")])
        elif mode == "error":
            self.answer(500, b"Internal Server Error\n")
        elif mode == "silent":
            time.sleep(30)
        elif mode == "loop":
            self.answer(302, headers=[("Location", self.path)])
        else:
            self.answer(400, b"unknown mode " + mode.encode() + b"\n")


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
