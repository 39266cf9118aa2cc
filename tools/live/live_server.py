#!/usr/bin/env python3
"""A small live-services server for Peelworks, for local use and the tests (Python standard library).

  GET  /settings   the settings file (a JSON object, `$window` rules and all), with an ETag; a
                   request whose If-None-Match names the current ETag gets 304 Not Modified. The
                   file is read at each request, so an edit is served at the next fetch.
  POST /analytics  a batch of JSON lines (the game's X-Peelworks-Batch header names it); its lines
                   are appended to the --analytics-out file, once per batch id: a batch sent again
                   (the game was killed before it saw the answer) is acknowledged and not stored twice.

Every request is logged as one line ("GET /settings 200", "POST /analytics 200 <batch> <lines>") to
--log (or stdout). The server stops by itself after --lifetime seconds or --max-requests requests,
so a test that goes wrong cannot leave it behind.

Hostile answers for the tests (--mode, for /settings; `error` also for /analytics):
  slow           one byte a second          huge        an endless answer, no length given
  redirect-loop  a redirect to itself       wrong-type  200 with text/html
  error          500                        cut         half the answer, then the connection closed
--hold N reads and records the first N analytics batches and never answers them (as if the game
were killed while it waited). --tls CERT KEY serves HTTPS.

  python3 tools/live/live_server.py --settings assets/data/remote_schedule.json \\
      --analytics-out /tmp/analytics.jsonl --port 8765
"""

import argparse
import hashlib
import http.server
import os
import ssl
import sys
import threading
import time

MAX_BATCH_BYTES = 4 << 20


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--settings', required=True, help='the JSON object file served at /settings')
    ap.add_argument('--analytics-out', help='where analytics lines are appended')
    ap.add_argument('--host', default='127.0.0.1')
    ap.add_argument('--port', type=int, default=0, help='0: a free port (see --port-file)')
    ap.add_argument('--port-file', help='the port is written here once the server listens')
    ap.add_argument('--log', help='request log (default: stdout)')
    ap.add_argument('--lifetime', type=float, default=600, help='seconds before the server stops itself')
    ap.add_argument('--max-requests', type=int, default=10000, help='requests before the server stops itself')
    ap.add_argument('--mode', default='normal',
                    choices=['normal', 'slow', 'huge', 'redirect-loop', 'wrong-type', 'error', 'cut'])
    ap.add_argument('--hold', type=int, default=0, help='analytics batches read and never answered')
    ap.add_argument('--tls', nargs=2, metavar=('CERT', 'KEY'))
    args = ap.parse_args()

    lock = threading.Lock()
    state = {'requests': 0, 'held': 0, 'batches': set()}
    log_file = open(args.log, 'a', buffering=1) if args.log else sys.stdout

    def log(line):
        with lock:
            log_file.write(line + '\n')
            log_file.flush()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = 'HTTP/1.1'

        def log_message(self, fmt, *a):  # the request log is ours
            pass

        def count(self):
            with lock:
                state['requests'] += 1
                n = state['requests']
            if n >= args.max_requests:
                threading.Thread(target=server.shutdown, daemon=True).start()

        def cors(self):
            self.send_header('Access-Control-Allow-Origin', '*')
            self.send_header('Access-Control-Expose-Headers', 'ETag')
            self.send_header('Access-Control-Allow-Headers', 'Content-Type, If-None-Match, X-Peelworks-Batch')

        def answer(self, status, body=b'', content_type='application/json', extra=()):
            self.send_response(status)
            self.cors()
            if status != 304:
                self.send_header('Content-Type', content_type)
                self.send_header('Content-Length', str(len(body)))
            for k, v in extra:
                self.send_header(k, v)
            self.end_headers()
            if status != 304:
                self.wfile.write(body)

        def do_OPTIONS(self):
            self.count()
            self.answer(204, b'', 'text/plain', [('Access-Control-Allow-Methods', 'GET, POST')])

        def do_GET(self):
            self.count()
            if self.path.split('?')[0] != '/settings':
                log(f'GET {self.path} 404')
                return self.answer(404, b'{}')
            mode = args.mode
            try:
                with open(args.settings, 'rb') as f:
                    body = f.read()
            except OSError as e:
                log(f'GET /settings 500 {e}')
                return self.answer(500, b'{}')
            etag = '"' + hashlib.sha256(body).hexdigest()[:20] + '"'
            if mode == 'redirect-loop':
                log('GET /settings 302')
                return self.answer(302, b'', 'text/plain', [('Location', '/settings')])
            if mode == 'error':
                log('GET /settings 500')
                return self.answer(500, b'{"error":"broken"}')
            if mode == 'wrong-type':
                log('GET /settings 200 text/html')
                return self.answer(200, b'<html><body>maintenance</body></html>', 'text/html')
            if mode == 'normal' and self.headers.get('If-None-Match') == etag:
                log('GET /settings 304')
                return self.answer(304, extra=[('ETag', etag)])
            if mode == 'slow':
                return self.slow(body)
            if mode == 'huge':
                return self.huge()
            if mode == 'cut':
                log('GET /settings 200 cut')
                self.send_response(200)
                self.send_header('Content-Type', 'application/json')
                self.send_header('Content-Length', str(len(body)))
                self.end_headers()
                self.wfile.write(body[:len(body) // 2])
                self.wfile.flush()
                self.close_connection = True
                return
            log('GET /settings 200')
            self.answer(200, body, 'application/json', [('ETag', etag)])

        def slow(self, body):
            self.send_response(200)
            self.send_header('Content-Type', 'application/json')
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            sent = 0
            try:
                for i in range(len(body)):
                    self.wfile.write(body[i:i + 1])
                    self.wfile.flush()
                    sent += 1
                    time.sleep(1)
                log('GET /settings 200 slow, sent whole')
            except OSError:
                log(f'GET /settings 200 slow, the client left after {sent} bytes')
            self.close_connection = True

        def huge(self):
            self.send_response(200)
            self.send_header('Content-Type', 'application/json')
            self.end_headers()  # no length: the answer runs until the connection closes
            sent = 0
            chunk = b'{"PAD":"' + b'x' * 65536
            try:
                while sent < (256 << 20):
                    self.wfile.write(chunk)
                    sent += len(chunk)
                    chunk = b'x' * 65536
                log('GET /settings 200 huge, sent 256 MiB')
            except OSError:
                log(f'GET /settings 200 huge, the client left after {sent} bytes')
            self.close_connection = True

        def do_POST(self):
            self.count()
            if self.path.split('?')[0] != '/analytics':
                log(f'POST {self.path} 404')
                return self.answer(404, b'{}')
            try:
                length = int(self.headers.get('Content-Length', '0'))
            except ValueError:
                length = -1
            if length < 0 or length > MAX_BATCH_BYTES:
                log('POST /analytics 413')
                self.close_connection = True
                return self.answer(413, b'{"error":"too large"}')
            data = self.rfile.read(length)
            batch = self.headers.get('X-Peelworks-Batch', '')
            lines = [l for l in data.decode('utf-8', 'replace').split('\n') if l.strip()]
            if args.mode == 'error':
                log(f'POST /analytics 500 {batch} {len(lines)}')
                return self.answer(500, b'{"error":"broken"}')
            with lock:
                duplicate = batch in state['batches']
                hold = not duplicate and state['held'] < args.hold
                if not duplicate:
                    state['batches'].add(batch)
                    if args.analytics_out:
                        with open(args.analytics_out, 'a') as out:
                            for l in lines:
                                out.write(l + '\n')
                if hold:
                    state['held'] += 1
            if hold:
                log(f'POST /analytics held {batch} {len(lines)}')
                time.sleep(args.lifetime)  # never answered; the game is killed meanwhile
                return
            log(f'POST /analytics 200 {batch} {len(lines)}' + (' duplicate' if duplicate else ''))
            self.answer(200, b'{"accepted":%d}' % (0 if duplicate else len(lines)))

    class Server(http.server.ThreadingHTTPServer):
        daemon_threads = True

        def get_request(self):
            sock, addr = super().get_request()
            if context is not None:
                sock.settimeout(5)
                try:
                    sock = context.wrap_socket(sock, server_side=True)
                except (ssl.SSLError, OSError) as e:
                    log(f'TLS handshake failed: {e.__class__.__name__}')
                    sock.close()
                    raise OSError('handshake failed')
            return sock, addr

    context = None
    if args.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.tls[0], args.tls[1])

    server = Server((args.host, args.port), Handler)
    if args.port_file:
        tmp = args.port_file + '.tmp'
        with open(tmp, 'w') as f:
            f.write(str(server.server_address[1]))
        os.replace(tmp, args.port_file)
    timer = threading.Timer(args.lifetime, server.shutdown)
    timer.daemon = True
    timer.start()
    try:
        server.serve_forever(poll_interval=0.2)
    finally:
        server.server_close()


if __name__ == '__main__':
    main()
