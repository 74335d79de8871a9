#!/usr/bin/env python3
"""Serves a static directory (the browser build's site) on 127.0.0.1 with the MIME types the game needs.

Only files inside the directory are served: the standard handler drops ".." and absolute segments of a
request path before it looks at the disk, and anything that resolves outside the directory (a link) is
refused here too.
"""
import argparse
import functools
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".txt": "text/plain; charset=utf-8",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def translate_path(self, path):
        resolved = os.path.realpath(super().translate_path(path))
        root = os.path.realpath(self.directory)
        if resolved != root and not resolved.startswith(root + os.sep):
            return os.path.join(root, "\0refused")  # a name no file has: 404
        return resolved

    def end_headers(self):
        # The game's own files change with every build; the content may be cached for a day.
        if self.path.startswith("/content/"):
            self.send_header("Cache-Control", "public, max-age=86400")
        else:
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def handle(self):
        # A browser that goes away in the middle of a reply (a closed tab, a reload) is no error.
        try:
            super().handle()
        except (ConnectionResetError, BrokenPipeError):
            pass

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("directory")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="do not log each request")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.directory, "index.html")):
        sys.exit(f"serve-web: {args.directory} has no index.html: build the browser version first")
    handler = functools.partial(SiteHandler, directory=args.directory)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError as e:
        sys.exit(f"serve-web: cannot listen on 127.0.0.1:{args.port}: {e.strerror}")
    server.quiet = args.quiet
    print(f"Serving {args.directory} on http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
