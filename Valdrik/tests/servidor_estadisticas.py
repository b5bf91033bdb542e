"""Fake usage-statistics endpoint for the tests: answers every POST with the status given
on the command line and appends each request (path and body) as one JSON line to the
log file. Prints "PORT <n>" once bound to 127.0.0.1; stops by itself after 120 s."""
import http.server
import json
import sys
import threading

estado = int(sys.argv[1])
registro = sys.argv[2]


class Manejador(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        largo = int(self.headers.get('Content-Length', '0'))
        cuerpo = self.rfile.read(largo).decode('utf-8')
        with open(registro, 'a', encoding='utf-8') as f:
            f.write(json.dumps({'ruta': self.path,
                                'tipo': self.headers.get('Content-Type', ''),
                                'cuerpo': cuerpo}) + '\n')
        self.send_response(estado)
        self.send_header('Content-Length', '0')
        self.end_headers()

    def log_message(self, *args):
        pass


servidor = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Manejador)
print('PORT %d' % servidor.server_address[1], flush=True)
alto = threading.Timer(120, servidor.shutdown)
alto.daemon = True
alto.start()
servidor.serve_forever(poll_interval=0.05)
